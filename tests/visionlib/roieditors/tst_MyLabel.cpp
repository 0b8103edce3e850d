/*
 * Drives a MyLabel with simulated mouse, wheel, hover and resize input and checks what it shows,
 * crops and reports, then hit-tests the ellipse and freehand shapes directly. Most tests start
 * from a Drawing, whose pixels encode their own position, so the place of a crop can be read from
 * its first pixel. A stroke needs drawing enabled before the press; once finished it emits
 * SendNewModelSignal and leaves drawing disabled. Outlines are burnt into the label's working
 * image, where the tests find them by counting pure red pixels.
 */
#include "roi/shapes/EllipseShape.h"
#include "roi/shapes/FreehandShape.h"
#include "widgets/MyLabel.h"

#include <QSignalSpy>
#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include "KeepPicture.h"
#include "TestRegistry.h"

namespace {
// A 200 x 100 picture (blue = x, green = y, red 0) in a 200 x 200 label: shown
// at scale 1 from widget row 50, so image (x, y) is widget (x, y + 50).
struct Drawing
{
    MyLabel label;
    QLabel preview;
    QLabel coordinates;
    QLabel gray;
    // The largest column is 199 and the largest row 99, so both coordinates fit a uchar without
    // wrapping. Red stays 0, which leaves that channel free to reveal outlines.
    cv::Mat picture = cv::Mat(100, 200, CV_8UC3);

    Drawing()
    {
        for (int y = 0; y < picture.rows; ++y)
            for (int x = 0; x < picture.cols; ++x)
                picture.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y), 0);
        preview.resize(50, 50);
        label.resize(200, 200);
        label.setCompanionLabels(&preview, &coordinates, &gray);
        label.setSourceImage(picture);
        label.show();
    }
    // The 100 rows of the picture are centred in 200 widget rows, so (200 - 100) / 2 = 50 rows lie
    // above it.
    static QPoint at(const QPoint &image) { return image + QPoint(0, 50); }
    // All points are image coordinates. Drawing is enabled on every call because a finished stroke
    // switches it off; via adds corners between press and release, which matter for a freehand
    // line.
    void drag(const QPoint &from, const QPoint &to, bool enable = true, const QList<QPoint> &via = {})
    {
        label.setDrawingEnabled(enable);
        QTest::mousePress(&label, Qt::LeftButton, {}, at(from));
        for (const QPoint &p : via)
            QTest::mouseMove(&label, at(p));
        QTest::mouseMove(&label, at(to));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, at(to));
    }
    // Works only while the crop is cut from pixels without outlines: a red corner pixel would read
    // back as origin (0, 0). An empty crop gives a null rectangle.
    QRect cropOf() const
    {
        // The crop's origin read back from its pixel values (blue x, green y).
        const cv::Mat crop = label.croppedRegion();
        if (crop.empty())
            return QRect();
        const cv::Vec3b first = crop.at<cv::Vec3b>(0, 0);
        return QRect(first[0], first[1], crop.cols, crop.rows);
    }
    // Pure red pixels burnt into the working image.
    int redPixels() const
    {
        cv::Mat red;
        // Lower and upper bound are equal, so only exact (0, 0, 255) pixels count and blended edge
        // pixels do not. The picture itself has no red, so each hit comes from an outline.
        cv::inRange(label.workingImage(), cv::Scalar(0, 0, 255), cv::Scalar(0, 0, 255), red);
        return cv::countNonZero(red);
    }
};
} // namespace

// QtTest runs each slot once per row of the matching _data slot. The tests build their own labels,
// so no state passes from one to the next.
class TestMyLabel : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<QSize>("labelSize");
        QTest::addColumn<QSize>("imageSize"); // columns x rows
        QTest::addColumn<QRectF>("shown");
        QTest::addColumn<QPointF>("widget");
        QTest::addColumn<QPointF>("image");
        // Scale is 100 / 400 = 0.25, giving 100 x 50 shown from row (100 - 50) / 2 = 25. Widget
        // (10, 35) is then image (10 / 0.25, 10 / 0.25) = (40, 40).
        QTest::newRow("landscape scaled down") << QSize(100, 100) << QSize(400, 200) << QRectF(0, 25, 100, 50)
                                               << QPointF(10, 35) << QPointF(40, 40);
        // The height limits the scale to 50 / 200 = 0.25. The 25 spare columns all stay on the
        // right: a narrow picture is centred vertically only, so x needs no offset.
        QTest::newRow("portrait scaled down") << QSize(50, 50) << QSize(100, 200) << QRectF(0, 0, 25, 50)
                                              << QPointF(10, 20) << QPointF(40, 80);
        // Widget row 10 is above the first shown row 25, and such points map to (-1, -1) instead
        // of being clamped to the edge.
        QTest::newRow("outside the picture") << QSize(100, 100) << QSize(400, 200) << QRectF(0, 25, 100, 50)
                                             << QPointF(10, 10) << QPointF(-1, -1);
    }
    void geometry()
    {
        QFETCH(QSize, labelSize);
        QFETCH(QSize, imageSize);
        QFETCH(QRectF, shown);
        QFETCH(QPointF, widget);
        QFETCH(QPointF, image);
        MyLabel label;
        label.resize(labelSize);
        label.setSourceImage(cv::Mat(imageSize.height(), imageSize.width(), CV_8UC3, cv::Scalar(1, 2, 3)));
        QCOMPARE(label.shownImageRect(), shown);
        QCOMPARE(label.toImagePoint(widget), image);
        QVERIFY(!label.pixmap().isNull());
        QCOMPARE(label.pixmap().size(), shown.size().toSize());
    }

    void crops_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QPoint>("center");
        QTest::newRow("rectangle down-right") << 0 << QPoint(20, 10) << QPoint(60, 40) << QRect(20, 10, 40, 30)
                                              << QPoint(40, 25);
        QTest::newRow("rectangle up-left crops the same") << 0 << QPoint(60, 40) << QPoint(20, 10)
                                                          << QRect(20, 10, 40, 30) << QPoint(40, 25);
        // The press is the centre and the radius is 20, so the circle spans columns -10 to 30 and
        // rows 30 to 70. Only the columns are cut, at 0, while the reported centre stays at the
        // press and not at the middle of the crop.
        QTest::newRow("circle partly outside crops the inside")
            << 2 << QPoint(10, 50) << QPoint(30, 50) << QRect(0, 30, 30, 40) << QPoint(10, 50);
        // Semi-axes 20 and 50 along x: the whole drawn ellipse is cropped.
        QTest::newRow("ellipse crops the drawn ellipse") << 3 << QPoint(100, 50) << QPoint(140, 50)
                                                         << QRect(80, 0, 41, 100) << QPoint(100, 50);
    }
    void crops()
    {
        QFETCH(int, type);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, crop);
        QFETCH(QPoint, center);
        Drawing d;
        d.label.setRoiType(type);
        // Created after the type is set and before the stroke, so it counts only what the stroke
        // emits.
        QSignalSpy finished(&d.label, &MyLabel::SendNewModelSignal);
        d.drag(from, to);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(d.cropOf(), crop);
        QCOMPARE(d.label.croppedCenter(), center);
        QVERIFY(!d.preview.pixmap().isNull());
        QVERIFY(d.redPixels() > 0);
        QVERIFY(!d.label.isDrawingEnabled());
    }

    void thinRectangleKeepsThePreviousCrop()
    {
        Drawing d;
        d.drag(QPoint(20, 10), QPoint(60, 40));
        const QRect first = d.cropOf();
        QSignalSpy finished(&d.label, &MyLabel::SendNewModelSignal);
        // Press and release share column 100, so the rectangle has no width and nothing to crop.
        // The signal is still expected, and the old crop has to survive.
        d.drag(QPoint(100, 10), QPoint(100, 60));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(d.cropOf(), first);
        QVERIFY(!d.preview.pixmap().isNull());

        // With nothing cropped before, the preview stays empty (no crash on an
        // empty crop) and the signal still comes.
        Drawing fresh;
        QSignalSpy freshFinished(&fresh.label, &MyLabel::SendNewModelSignal);
        fresh.drag(QPoint(100, 10), QPoint(100, 60));
        QCOMPARE(freshFinished.size(), 1);
        QVERIFY(fresh.label.croppedRegion().empty());
        QVERIFY(fresh.preview.pixmap().isNull());
    }

    void markingShapesNeverCrop_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("rotated rectangle") << 1;
        QTest::newRow("freehand") << 4;
    }
    // A first stroke with the default type leaves a crop behind; the marking stroke that follows
    // must draw its outline and signal its end without replacing that crop.
    void markingShapesNeverCrop()
    {
        QFETCH(int, type);
        Drawing d;
        d.drag(QPoint(20, 10), QPoint(60, 40));
        const QRect first = d.cropOf();
        const int before = d.redPixels();
        d.label.setRoiType(type);
        QSignalSpy finished(&d.label, &MyLabel::SendNewModelSignal);
        d.drag(QPoint(120, 30), QPoint(160, 60), true, {QPoint(140, 20), QPoint(170, 40)});
        QCOMPARE(finished.size(), 1);
        QCOMPARE(d.cropOf(), first);
        // The earlier count already holds the first outline, so the marking stroke has to raise
        // the total by more than 40 pixels.
        QVERIFY(d.redPixels() > before + 40);
    }

    void ignoredPresses_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("widgetPress");
        QTest::newRow("drawing disabled") << false << QPoint(50, 80);
        QTest::newRow("above the picture") << true << QPoint(50, 20);
    }
    void ignoredPresses()
    {
        QFETCH(bool, enabled);
        QFETCH(QPoint, widgetPress);
        Drawing d;
        d.label.setDrawingEnabled(enabled);
        QSignalSpy finished(&d.label, &MyLabel::SendNewModelSignal);
        QTest::mousePress(&d.label, Qt::LeftButton, {}, widgetPress);
        QVERIFY(!d.label.isDrawingShape());
        // The release lies inside the picture, so the press alone decides that nothing is drawn.
        // Drawing ends up disabled even in the row that enabled it, so an ignored press uses up
        // the permission too.
        QTest::mouseRelease(&d.label, Qt::LeftButton, {}, Drawing::at(QPoint(60, 40)));
        QVERIFY(!d.label.isDrawingEnabled());
        QCOMPARE(finished.size(), 0);
        QVERIFY(d.label.croppedRegion().empty());
    }

    void resizeShowsTheSourceWithoutOutlines()
    {
        Drawing d;
        d.drag(QPoint(20, 10), QPoint(60, 40));
        // Returns the strongest red in the displayed pixmap. A maximum is used because scaling can
        // blend an outline, so exact red may not survive on screen.
        auto reddest = [&d] {
            const QImage shown = d.label.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            int most = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    most = std::max(most, qRed(shown.pixel(x, y)));
            return most;
        };
        QVERIFY(reddest() > 200);
        keepPicture(&d.label, QStringLiteral("drawing-label"));
        // Twice the label size doubles the scale, so the 200 columns fill 400. The display is
        // rebuilt from the source, while the working image keeps its outline.
        d.label.resize(400, 400);
        QCOMPARE(d.label.pixmap().width(), 400);
        QVERIFY(reddest() < 10);
        QVERIFY(d.redPixels() > 0);
    }

    void wheelDoesNothing()
    {
        Drawing d;
        const QImage before = d.label.pixmap().toImage();
        const QRectF rect = d.label.shownImageRect();
        QWheelEvent event(QPointF(50, 80), d.label.mapToGlobal(QPointF(50, 80)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&d.label, &event);
        // A plain QWidget ignores wheel events, so an accepted one shows that the label consumes
        // it, although neither picture nor geometry changes.
        QVERIFY(event.isAccepted());
        QCOMPARE(d.label.pixmap().toImage(), before);
        QCOMPARE(d.label.shownImageRect(), rect);
    }

    void readout()
    {
        Drawing d;
        QTest::mouseMove(&d.label, Drawing::at(QPoint(30, 20)));
        QCOMPARE(d.coordinates.text(), QStringLiteral("坐标：30,20"));
        // BGR (30, 20, 0) to gray: 0.114 * 30 + 0.587 * 20.
        QCOMPARE(d.gray.text(), QStringLiteral("灰度值：15"));
        QEvent leave(QEvent::HoverLeave);
        QCoreApplication::sendEvent(&d.label, &leave);
        QCOMPARE(d.coordinates.text(), QStringLiteral("坐标：-1,-1"));
        QCOMPARE(d.gray.text(), QStringLiteral("灰度值：-1"));

        // Without companion labels moving and leaving are harmless.
        MyLabel bare;
        bare.resize(100, 100);
        bare.setSourceImage(d.picture);
        // The picture is shown at scale 0.5 in rows 25 to 75, so this point is over it and the
        // move takes the readout path with no label to write to.
        QTest::mouseMove(&bare, QPoint(20, 40));
        QCoreApplication::sendEvent(&bare, &leave);
    }

    void shapeHitTests()
    {
        EllipseShape ellipse(cv::Point(50, 50));
        ellipse.update(cv::Point(50, 90)); // a = 20 along +y
        // The drag of 40 gives a semi-axis of 20 along y, so 19 from the centre is inside and 21
        // is outside. Across the drag the reach does not depend on its length: 49 is still inside.
        QVERIFY(ellipse.contains(cv::Point(50, 69)));
        QVERIFY(!ellipse.contains(cv::Point(50, 71)));
        QVERIFY(ellipse.contains(cv::Point(99, 50)));
        ellipse.update(cv::Point(50, 50)); // flat: nothing inside
        QVERIFY(!ellipse.contains(cv::Point(50, 50)));

        FreehandShape line(cv::Point(0, 0));
        // A single point defines no line, so not even that point is a hit.
        QVERIFY(!line.contains(cv::Point(0, 0)));
        line.addPoint(cv::Point2f(10, 0));
        // The line, not the segment: far along it still counts.
        QVERIFY(line.contains(cv::Point(100, 5)));
        // The line runs along y = 0, so the distance is simply y: 5 is the last whole unit that
        // counts.
        QVERIFY(!line.contains(cv::Point(100, 6)));
    }
};

VELTRANE_TEST(TestMyLabel)
#include "tst_MyLabel.moc"
