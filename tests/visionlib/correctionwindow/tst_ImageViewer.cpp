/*
 * Tests an image viewer from outside: double clicks pick points, the wheel zooms, dragging pans,
 * and grabs of the widget show what is drawn. Most cases fit a white 1000 x 500 picture into an
 * 800 x 600 view, where it is drawn at scale 0.8 from (0, 100). Expected positions are given in
 * picture coordinates and turned into view positions by the viewer's own mapping, or worked out by
 * hand from that scale and offset. The undo history is checked both by fixed steps and against a
 * simple model.
 */
#include <QRandomGenerator>
#include <QSignalSpy>
#include "TestWait.h"

#include "GrabChecks.h"
#include "TestRegistry.h"
#include "ViewerInput.h"

namespace {
// A viewer of the given size showing a picture fitted into it.
struct Viewer
{
    ImageViewer view;
    Viewer(QSize viewSize, QSize imageSize, int mode)
    {
        // The size comes first because setting the picture fits it to the view as it is then; the
        // scales and offsets expected below depend on that.
        view.resize(viewSize);
        view.setImage(filledImage(imageSize.width(), imageSize.height()));
        view.setPointMode(mode);
    }
    // The view position of picture point (x, y).
    QPointF at(double x, double y) const { return view.imageToView(QPointF(x, y)); }
};

// The area must lie inside the image. QRect's bottom() and right() are the last row and column
// inside it, hence the <= in both loops: QRect(10, 28, 90, 16) covers x 10 to 99 and y 28 to 43.
int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += test(image.pixel(x, y)) ? 1 : 0;
    return found;
}
// Looser than isRed and isBlue: a green of 80 is enough, so darker text counts too.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 80 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}
bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}
// Also counts faint, smoothed edges of text that isDark passes over.
bool isNotWhite(QRgb pixel)
{
    return qGray(pixel) < 250;
}
} // namespace

// Each case builds its own viewer, so no points, zoom or history carry over from one to the next.
class TestImageViewer : public QObject
{
    Q_OBJECT
private slots:
    // Each mode stops at its own number of points; mode 1 picks none.
    void pickingStopsAtTheModeLimit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("kept");
        QTest::newRow("mode 0: tenth ignored") << 0 << 10 << 9;
        QTest::newRow("mode 1: none") << 1 << 3 << 0;
        QTest::newRow("mode 2: third ignored") << 2 << 3 << 2;
        QTest::newRow("mode 3: 26th ignored") << 3 << 26 << 25;
        QTest::newRow("mode 4: 50th ignored") << 4 << 50 << 49;
        QTest::newRow("mode 5: 82nd ignored") << 5 << 82 << 81;
    }
    void pickingStopsAtTheModeLimit()
    {
        QFETCH(int, mode);
        QFETCH(int, clicks);
        QFETCH(int, kept);
        Viewer v(QSize(800, 600), QSize(1000, 500), mode);
        QList<QPointF> expected;
        for (int i = 0; i < clicks; ++i) {
            // Ten points to a row, 90 apart, with rows 50 apart. All are distinct and inside the
            // picture: the 82nd (i = 81) is at (100, 410).
            const QPointF point(10 + (i % 10) * 90, 10 + (i / 10) * 50);
            doubleClick(&v.view, v.at(point.x(), point.y()));
            if (i < kept)
                expected << point;
        }
        // Order counts as well: the first points stay, and a click past the limit neither replaces
        // one nor is added.
        QCOMPARE(v.view.getPoints(), expected);
    }

    // Picking maps through zoom and pan; the right and bottom edges belong
    // to the picture, a pixel beyond them does not.
    void pickingAtThePictureEdges_data()
    {
        QTest::addColumn<QPointF>("click"); // view position; the picture is 200 x 100 at scale 1
        QTest::addColumn<bool>("taken");
        QTest::newRow("top-left corner") << QPointF(0, 0) << true;
        // The last pixel column is 199, yet 200 is accepted: the limit is the picture's outer
        // edge, not the index of its last pixel.
        QTest::newRow("right edge") << QPointF(200, 50) << true;
        QTest::newRow("bottom edge") << QPointF(120, 100) << true;
        QTest::newRow("bottom-right corner") << QPointF(200, 100) << true;
        QTest::newRow("a pixel right") << QPointF(201, 50) << false;
        QTest::newRow("a pixel below") << QPointF(120, 101) << false;
        QTest::newRow("a pixel left") << QPointF(-1, 50) << false;
        QTest::newRow("a pixel above") << QPointF(120, -1) << false;
    }
    void pickingAtThePictureEdges()
    {
        QFETCH(QPointF, click);
        QFETCH(bool, taken);
        // View and picture have the same size, so the scale is 1 and the offset 0. A click
        // position is then also the picture position expected below.
        Viewer v(QSize(200, 100), QSize(200, 100), 0);
        QCOMPARE(v.view.scale(), 1.0);
        doubleClick(&v.view, click);
        QCOMPARE(v.view.getPoints(), taken ? QList<QPointF>{click} : QList<QPointF>{});
    }

    void undoRedoHistory()
    {
        Viewer v(QSize(800, 600), QSize(1000, 500), 0);
        QSignalSpy status(&v.view, &ImageViewer::updateUndoRedoStatus);
        const QPointF p1(100, 100), p2(300, 200), p3(500, 400);
        QVERIFY(!v.view.canUndo());
        doubleClick(&v.view, v.at(p1.x(), p1.y()));
        doubleClick(&v.view, v.at(p2.x(), p2.y()));
        // One status signal for each pick.
        QCOMPARE(status.size(), 2);
        QVERIFY(v.view.canUndo());
        QVERIFY(!v.view.canRedo());

        v.view.undo();
        QCOMPARE(v.view.getPoints(), QList<QPointF>{p1});
        QVERIFY(v.view.canRedo());
        v.view.redo();
        QCOMPARE(v.view.getPoints(), (QList<QPointF>{p1, p2}));
        QVERIFY(!v.view.canRedo());

        v.view.undo();
        v.view.undo();
        QCOMPARE(v.view.getPoints(), QList<QPointF>{});
        QVERIFY(!v.view.canUndo());
        v.view.undo(); // nothing left: no change, no signal
        const int signalsBefore = status.size();
        v.view.undo();
        QCOMPARE(status.size(), signalsBefore);

        // Only one of the two undone steps comes back, so p2 is still waiting to be redone when p3
        // is picked.
        v.view.redo();
        QCOMPARE(v.view.getPoints(), QList<QPointF>{p1});
        doubleClick(&v.view, v.at(p3.x(), p3.y()));
        QCOMPARE(v.view.getPoints(), (QList<QPointF>{p1, p3}));
        QVERIFY(!v.view.canRedo()); // a new pick drops what was undone
        v.view.undo();
        QCOMPARE(v.view.getPoints(), QList<QPointF>{p1});
    }

    // A new picture clears the points but not the history: the first undo
    // brings back the last picture's points; clearPoints forgets them.
    void historyOutlivesANewPicture()
    {
        Viewer v(QSize(800, 600), QSize(1000, 500), 0);
        const QPointF p1(100, 100), p2(300, 200);
        doubleClick(&v.view, v.at(p1.x(), p1.y()));
        doubleClick(&v.view, v.at(p2.x(), p2.y()));
        v.view.setImage(filledImage(1000, 500));
        QCOMPARE(v.view.getPoints(), QList<QPointF>{});
        QVERIFY(v.view.canUndo());
        // Setting a picture counts as one step of the history, so a single undo brings back both
        // points at once, and redo empties the list again.
        v.view.undo();
        QCOMPARE(v.view.getPoints(), (QList<QPointF>{p1, p2}));
        QVERIFY(v.view.canRedo());
        v.view.redo();
        QCOMPARE(v.view.getPoints(), QList<QPointF>{});

        v.view.clearPoints();
        QVERIFY(!v.view.canUndo());
        QVERIFY(!v.view.canRedo());
    }

    // Random picks, undos and redos against a plain linear history (a list
    // of states and a cursor): the points and both flags agree at every step.
    void historyMatchesALinearReplay_data()
    {
        // A fixed seed repeats the same sequence, so a failing row can be run again and stopped at
        // the step it names.
        QTest::addColumn<uint>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 7") << 7u;
        QTest::newRow("seed 20261214") << 20261214u;
    }
    void historyMatchesALinearReplay()
    {
        QFETCH(uint, seed);
        // Mode 5 has the highest limit, 81 points, which leaves the most room for a deep history.
        Viewer v(QSize(800, 600), QSize(1000, 500), 5);
        QRandomGenerator random(seed);
        // The model starts with one empty state. The cursor therefore has a state to point at from
        // the beginning, and 0 means that nothing can be undone.
        QList<QList<QPointF>> states{{}};
        int cursor = 0;
        for (int step = 0; step < 400; ++step) {
            const int action = random.bounded(3);
            QString what;
            if (action == 0) {
                // x runs from 0 to 799 and y from 100 to 499, which is the area where the picture
                // is drawn, so no pick misses it.
                const QPointF at(random.bounded(800), 100 + random.bounded(400));
                doubleClick(&v.view, at);
                const QList<QPointF> now = v.view.getPoints();
                if (now != states[cursor]) { // the limit may refuse the pick
                    // A new pick drops the undone states first. With five states and the cursor at
                    // 2, three are kept, the new one gets index 3 and the cursor moves there.
                    states.resize(cursor + 1);
                    states << now;
                    ++cursor;
                }
                what = QStringLiteral("pick");
            } else if (action == 1) {
                v.view.undo();
                // An undo at the start changes nothing, and neither does a redo at the end; the
                // two clamps give the model the same rule.
                cursor = std::max(cursor - 1, 0);
                what = QStringLiteral("undo");
            } else {
                v.view.redo();
                cursor = std::min(cursor + 1, int(states.size()) - 1);
                what = QStringLiteral("redo");
            }
            const QString where = QStringLiteral("step %1 (%2)").arg(step).arg(what);
            QVERIFY2(v.view.getPoints() == states[cursor], qPrintable(where));
            QVERIFY2(v.view.canUndo() == (cursor > 0), qPrintable(where));
            QVERIFY2(v.view.canRedo() == (cursor < states.size() - 1), qPrintable(where));
        }
    }

    void ninthPointCompletesOnce()
    {
        // Mode 3 takes 25 points, so picking goes on well past the ninth and would show a second
        // signal.
        Viewer v(QSize(800, 600), QSize(1000, 500), 3);
        QSignalSpy completed(&v.view, &ImageViewer::pointsCompleted);
        for (int i = 0; i < 25; ++i) {
            doubleClick(&v.view, v.at(20 + (i % 5) * 150, 20 + (i / 5) * 90));
            // Checked after each pick: nothing for i = 0 to 7, one signal at i = 8, and still one
            // after the 25th.
            QCOMPARE(completed.size(), i >= 8 ? 1 : 0);
        }
        // The signal carries the points as they were when it was sent: nine, although 25 have been
        // picked by now.
        QCOMPARE(completed.first().first().value<QList<QPointF>>().size(), 9);
    }

    // Wheel steps of 1.5, capped at 20 and 0.1; the picture point under
    // the cursor stays there while no bound moves the picture.
    void wheelZoomsAboutTheCursor_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("scale");
        QTest::newRow("in 1") << 120 << 1 << 1.5;
        QTest::newRow("in 2") << 120 << 2 << 2.25;
        QTest::newRow("in 3") << 120 << 3 << 3.375;
        // 1.5 to the 7th is 17.0859375. One more step would give about 25.6, so the next row ends
        // at the cap of 20.
        QTest::newRow("in 7") << 120 << 7 << 17.0859375;
        QTest::newRow("in 8 capped") << 120 << 8 << 20.0;
        // Five steps out give about 0.132. A sixth would give about 0.088, so it stops at 0.1, and
        // a seventh changes nothing.
        QTest::newRow("out 5") << -120 << 5 << 1.0 / 7.59375;
        QTest::newRow("out 6 capped") << -120 << 6 << 0.1;
        QTest::newRow("out 7 stays") << -120 << 7 << 0.1;
        // Only a positive delta zooms in; zero takes the same way as a negative one.
        QTest::newRow("zero delta zooms out") << 0 << 1 << 1.0 / 1.5;
    }
    void wheelZoomsAboutTheCursor()
    {
        QFETCH(int, angle);
        QFETCH(int, steps);
        QFETCH(double, scale);
        Viewer v(QSize(800, 600), QSize(800, 600), 0);
        QCOMPARE(v.view.scale(), 1.0);
        const QPointF cursor(300, 200);
        for (int i = 0; i < steps; ++i)
            wheel(&v.view, cursor, angle);
        // Repeated steps gather rounding errors, so the scale is compared with a relative
        // tolerance. 17 digits print a double in full.
        QVERIFY2(qFuzzyCompare(v.view.scale(), scale), qPrintable(QString::number(v.view.scale(), 'g', 17)));
        // At scale 1 the cursor is over picture point (300, 200). After one step it stays there
        // only if the offset becomes (-150, -100), since 300 - 300 * 1.5 = -150 and 200 - 200 *
        // 1.5 = -100.
        if (angle > 0)
            QCOMPARE(v.view.viewToImage(cursor), QPointF(300, 200));
    }

    void wheelWithoutPictureDoesNothing()
    {
        // Made directly, because the Viewer helper always sets a picture.
        ImageViewer view;
        view.resize(400, 300);
        wheel(&view, QPointF(100, 100), 120);
        QCOMPARE(view.scale(), 1.0);
    }

    // However far it is dragged, at least 10 px of the picture stay in view.
    void panningKeepsAStripInView_data()
    {
        QTest::addColumn<QPointF>("move");
        QTest::addColumn<QPointF>("offset");
        // 1000 x 500 in 800 x 600: scale 0.8, drawn 800 x 400 at (0, 100).
        QTest::newRow("small move") << QPointF(30, -40) << QPointF(30, 60);
        // The offset is the picture's top-left corner: 800 - 10 and 600 - 10 leave 10 px at the
        // right and bottom. Towards the other side it is 10 - 800 and 10 - 400, from the drawn
        // size.
        QTest::newRow("far right and down") << QPointF(5000, 5000) << QPointF(790, 590);
        QTest::newRow("far left and up") << QPointF(-5000, -5000) << QPointF(-790, -390);
    }
    void panningKeepsAStripInView()
    {
        QFETCH(QPointF, move);
        QFETCH(QPointF, offset);
        Viewer v(QSize(800, 600), QSize(1000, 500), 0);
        drag(&v.view, QPointF(400, 300), QPointF(400, 300) + move);
        QCOMPARE(v.view.offset(), offset);
        // The small move is the telling row: a second pan would take the picture to (60, 20),
        // whereas in the far rows it is already at its limit.
        drag(&v.view, QPointF(400, 300), QPointF(400, 300) + move, Qt::RightButton); // only the left button pans
        QCOMPARE(v.view.offset(), offset);
    }

    void fitToViewCentresThePicture()
    {
        Viewer v(QSize(800, 600), QSize(1000, 500), 0);
        // The smaller ratio wins: 800 / 1000 = 0.8 against 600 / 500 = 1.2. The drawn height is
        // 400, and half of the 200 left over gives the offset of 100.
        QCOMPARE(v.view.scale(), 0.8);
        QCOMPARE(v.view.offset(), QPointF(0, 100));
        QCOMPARE(v.view.imageToView(QPointF(1000, 500)), QPointF(800, 500)); // drawn 800 x 400
        // Zooming away from the centre changes both scale and offset, so fitToView has to restore
        // both.
        wheel(&v.view, QPointF(10, 10), 120);
        v.view.fitToView();
        QCOMPARE(v.view.scale(), 0.8);
        QCOMPARE(v.view.offset(), QPointF(0, 100));
    }

    void emptyViewSaysSo()
    {
        ImageViewer view;
        view.resize(400, 300);
        const QImage grab = view.grab().toImage();
        keepGrab(grab, QStringLiteral("viewer-empty"));
        QCOMPARE(grab.size(), QSize(400, 300));
        const QRect middle(100, 130, 200, 40);
        QVERIFY(countPixels(grab, middle, isDark) > 20);
        // Equal counts for the whole view and the middle mean that nothing is drawn outside the
        // middle.
        QCOMPARE(countPixels(grab, QRect(0, 0, 400, 300), isNotWhite), countPixels(grab, middle, isNotWhite));
    }

    // A white 1000 x 500 picture fitted into 800 x 600: a band of white
    // with a solid red dot where the point was picked, and the count top left.
    void pickedPointIsDrawn()
    {
        Viewer v(QSize(800, 600), QSize(1000, 500), 0);
        const QPointF dot = v.at(500, 300);
        doubleClick(&v.view, dot);
        QCOMPARE(v.view.getPoints(), QList<QPointF>{QPointF(500, 300)});
        const QImage grab = v.view.grab().toImage();
        keepGrab(grab, QStringLiteral("viewer-one-point"));
        // Picture point (500, 300) is at (400, 340) in the view: 500 * 0.8 and 100 + 300 * 0.8.
        const QPoint centre = dot.toPoint();
        // Samples around the centre, up to about 3.6 px away, tell a filled dot from a ring or a
        // cross.
        for (const QPoint &step : {QPoint(0, 0), QPoint(3, 0), QPoint(0, -3), QPoint(-3, 2)})
            QVERIFY2(isRed(grab.pixel(centre + step)),
                     qPrintable(QStringLiteral("at %1,%2").arg(step.x()).arg(step.y())));
        QCOMPARE(grab.pixel(centre + QPoint(40, 40)), qRgb(255, 255, 255));
        // The text lies above the picture, which starts at y = 100, so only the count can be green
        // here. A number of pixels is asked for, not their shape, since fonts differ.
        QVERIFY(countPixels(grab, QRect(10, 28, 90, 16), isGreen) > 20);      // "Points: 1/9"
        QCOMPARE(countPixels(grab, QRect(10, 48, 150, 16), isGreen), 0);      // not complete yet
        QCOMPARE(countPixels(grab, QRect(500, 420, 200, 60), isNotWhite), 0); // the picture itself

        v.view.setPointMode(1); // nothing drawn over the picture in mode 1
        const QImage plain = v.view.grab().toImage();
        QCOMPARE(grab.pixel(centre + QPoint(40, 40)), qRgb(255, 255, 255));
        QVERIFY(!isRed(plain.pixel(centre)));
        QCOMPARE(countPixels(plain, QRect(10, 28, 90, 16), isGreen), 0);
    }
};

VELTRANE_TEST(TestImageViewer)
#include "tst_ImageViewer.moc"
