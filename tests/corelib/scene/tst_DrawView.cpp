/*
 * Tests the drawing view and its rulers through real widgets: zooming, centring, ruler geometry,
 * file names, and what a repaint shows of a selection. Small fixtures pair a scene with a view,
 * and the tests drive them with direct calls or hand-made events, then read back transforms,
 * geometry or grabbed pixels. The selection cases go further and compare a grabbed image with a
 * stored picture, which a special run can rewrite. The screen size and the layer colours are
 * process-wide, so tests that change them must put them back before a check can leave the
 * function.
 */
#include "SceneTestSupport.h"
#include "UnitHelpers.h"
#include "canvas/items/GraphicsShapeEllipseItem.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawView.h"
#include "canvas/scene/QtRuleBar.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QWheelEvent>

#include "TestRegistry.h"

namespace {

// Ties one scene to one view for the length of a test. The view is a raw pointer owned here; the
// scene is a plain member and is destroyed after the destructor body has deleted the view, so the
// view never outlives the scene it shows.
struct Canvas
{
    Canvas()
    {
        scene.setSceneRect(0, 0, sceneRectSize, sceneRectSize);
        view = new DrawView(&scene);
        scene.setView(view);
    }
    ~Canvas() { delete view; }

    DrawScene scene;
    DrawView *view;
};

// A small canvas of every kind of drawing a selection involves: outlines
// on three layers, hatch lines, a round rectangle, an ellipse, a turned
// shape and a group, with selected and unselected items side by side. The
// view is set up the way the main window's canvas is.
struct SelectionCanvas : Canvas
{
    // zoom: view pixels per scene unit (at 4 the hairlines are 4 pixels
    // wide); the view is centred on the scene's middle moved by look.
    // gridSide: that many rows and columns of 2 mm rectangles at 1 mm
    // pitch, every one selected, about the middle of the view, as an
    // imported drawing gives them.
    explicit SelectionCanvas(int selectedCount, double zoom = 0.25, const QPointF &look = QPointF(-40, -40),
                             int gridSide = 0)
    {
        view->setRenderHint(QPainter::Antialiasing);
        view->setCacheMode(QGraphicsView::CacheBackground);
        view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        // At the default zoom of 0.25 these 330 pixels span about 1320 scene units, enough for all
        // five top-level shapes. The size is also part of the reference images: changing it makes
        // the comparison fail on size before a pixel is read.
        view->resize(330, 330);
        // Replaces the scale the view starts with. It has to come before centerOn, which turns the
        // scene point into scroll positions using the current scale.
        view->setTransform(QTransform::fromScale(zoom, zoom));
        const QPointF c(sceneRectSize / 2, sceneRectSize / 2);
        view->centerOn(c + look);

        auto *plain = new GraphicsShapeRectItem(QRect(-200, -150, 400, 300), false);
        plain->setPos(c + QPointF(-400, -400));
        auto *hatched = new GraphicsShapeRectItem(QRect(-200, -100, 400, 200), true);
        hatched->layerIndex = QStringLiteral("2");
        // Baking builds the outlines the items draw.
        for (GraphicsShapeRectItem *item : {plain, hatched})
            item->updateCoordinate(true);
        // Swaps whatever the bake left for five known hatch lines, at y = -80, -40, 0, 40 and 80.
        // Each pair of points is one line from x = -180 to 180. This must follow updateCoordinate,
        // so that the picture rests on these points.
        hatched->fillPoints.clear();
        for (int y = -80; y <= 80; y += 40)
            hatched->fillPoints << QPointF(-180, y) << QPointF(180, y);
        hatched->setPos(c + QPointF(300, -400));
        auto *ellipse = new GraphicsShapeEllipseItem(QRect(-150, -100, 300, 200));
        ellipse->layerIndex = QStringLiteral("3");
        ellipse->setPos(c + QPointF(-400, 300));
        BakedShape *turned = addSquare(scene, c + QPointF(300, 300), 300, 150);
        turned->setRotation(30);
        BakedShape *memberA = addSquare(scene, c + QPointF(-100, 0), 120, 120);
        BakedShape *memberB = addSquare(scene, c + QPointF(100, 60), 120, 80);
        memberB->layerIndex = QStringLiteral("2");
        for (GraphicsItem *item : {static_cast<GraphicsItem *>(plain), static_cast<GraphicsItem *>(hatched),
                                   static_cast<GraphicsItem *>(ellipse)})
            scene.addItem(item);
        GraphicsItemGroup *group = scene.createGroup({memberA, memberB});
        // The selection order is part of the test data: a count of 1 picks only the plain
        // rectangle, 5 picks everything. The group stands in for its two members, and counts
        // beyond the list are cut off by the loop.
        const QList<QGraphicsItem *> order{plain, turned, group, hatched, ellipse};
        for (int i = 0; i < selectedCount && i < order.size(); ++i)
            order.at(i)->setSelected(true);
        const QPointF gridCentre = c + look;
        // Fills the grid row by row, with the column in i % gridSide and the row in i / gridSide.
        // The halves are whole-number divisions, so a side of 20 gives offsets from -500 to 450,
        // half a pitch off centre. Layers run 1, 2, 3, 1 and so on along a row. With gridSide 0
        // nothing is added, and cells are selected whatever selectedCount says.
        for (int i = 0; i < gridSide * gridSide; ++i) {
            auto *cell = new GraphicsShapeRectItem(QRect(-50, -50, 100, 100), false);
            cell->layerIndex = QString::number(1 + i % 3);
            cell->updateCoordinate(true);
            cell->setPos(gridCentre + QPointF((i % gridSide - gridSide / 2) * 50, (i / gridSide - gridSide / 2) * 50));
            scene.addItem(cell);
            cell->setSelected(true);
        }
        // The handles follow the selection once the event loop turns.
        QCoreApplication::processEvents();
    }

    // Sends one full key stroke straight to the scene, so neither keyboard focus nor a shown
    // window is needed. The events are then processed so that work queued by the move is done
    // before the next stroke or grab.
    void nudge(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene, &press);
        QCoreApplication::sendEvent(&scene, &release);
        QCoreApplication::processEvents();
    }

    // Renders the viewport into an image, which also works while the view is hidden. RGB32 has no
    // transparency, so two pixels are equal exactly when their colours are.
    QImage grab() const { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Empty when the image matches data/<caseName>.png pixel for pixel;
// otherwise how many pixels differ and where, with the image written beside
// the build for a look. VELTRANE_TEST_GENERATE=1 rewrites the reference.
QString compareWithReference(const QImage &actual, const QString &caseName)
{
    const QString fileName = QDir(QStringLiteral(TEST_DATA_DIR)).filePath(caseName + QStringLiteral(".png"));
    // Only the value 1 switches this on; an unset variable reads as 0. In this mode nothing is
    // compared: the image replaces the reference and the result is empty, so the test passes as
    // long as the file can be written.
    if (qEnvironmentVariableIntValue("VELTRANE_TEST_GENERATE") == 1) {
        QDir().mkpath(QStringLiteral(TEST_DATA_DIR));
        return actual.save(fileName) ? QString() : QStringLiteral("cannot write %1").arg(fileName);
    }
    const QImage expected(fileName);
    if (expected.isNull())
        return QStringLiteral("%1 is missing; run with VELTRANE_TEST_GENERATE=1 to write it").arg(fileName);
    // Checked before the loop, which walks the actual image's size and would otherwise read
    // outside a smaller reference.
    if (expected.size() != actual.size())
        return QStringLiteral("size %1 x %2, reference %3 x %4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    const QImage reference = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QRect where;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != reference.pixel(x, y)) {
                // Joining with an empty QRect yields the other rectangle, so the first difference
                // starts the area and later ones widen it. QRect's right and bottom are inclusive:
                // a single bad pixel at (10, 20) is reported as (10, 20) to (10, 20).
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing == 0)
        return QString();
    const QString kept = QDir(QStringLiteral(TEST_SHOT_DIR)).filePath(caseName + QStringLiteral(".actual.png"));
    actual.save(kept);
    return QStringLiteral("%1 pixels differ within (%2, %3) to (%4, %5); image kept as %6")
        .arg(differing).arg(where.left()).arg(where.top()).arg(where.right()).arg(where.bottom()).arg(kept);
}

} // namespace

// Qt Test runs the slots in the order they are declared, with initTestCase first and
// cleanupTestCase last, and calls a slot once for each row of the slot of the same name ending in
// _data. Each test builds its own canvas, so they affect one another only through process-wide
// state.
class TestDrawView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A fixed screen keeps the fitted scale at 0.11616 on whatever machine the tests run; the
        // exact scales and the pixel tolerances below depend on it.
        setScreenSizeProvider([] { return QSize(1920, 1080); });
    }

    void cleanupTestCase() { setScreenSizeProvider({}); }

    // Runs first: the names count per process.
    void newFileNamesCount()
    {
        // A new test that calls newFile must not run before this one in the same process, or the
        // numbering no longer starts at 1. In the title, [*] is Qt's placeholder for the modified
        // mark, so it stays in the text windowTitle returns.
        Canvas canvas;
        QVERIFY(canvas.view->isUntitled());
        canvas.view->newFile();
        QCOMPARE(canvas.view->filePath(), QStringLiteral("drawing1.xml"));
        canvas.view->newFile();
        QCOMPARE(canvas.view->filePath(), QStringLiteral("drawing2.xml"));
        QCOMPARE(canvas.view->windowTitle(), QStringLiteral("drawing2.xml[*]"));
    }

    void fitUsesTheScreenSize()
    {
        Canvas canvas;
        QCOMPARE(DrawView::fitFactor(), 0.11616);
        QCOMPARE(canvas.view->transform().m11(), 0.11616);
        QCOMPARE(canvas.view->transform().m22(), 0.11616);
        // Moves the scale away to 0.139392 first, so that the last check shows Original brings the
        // fitted scale back and is not just reading an untouched one.
        canvas.view->zoomIn();
        canvas.view->Original();
        QCOMPARE(canvas.view->transform().m11(), 0.11616);
    }

    void noScreenLeavesTheViewUnscaled()
    {
        setScreenSizeProvider([] { return QSize(); });
        Canvas canvas;
        // The fit is applied while the canvas is being built, so the empty size has to be in place
        // before that and can go right after it. Restoring it ahead of the check matters: a failed
        // QVERIFY returns at once and would leave later tests without a screen.
        setScreenSizeProvider([] { return QSize(1920, 1080); });
        QVERIFY(canvas.view->transform().isIdentity());
    }

    // A window that grows after it is shown (maximised, a larger screen)
    // still shows the work area in the middle, and a resize keeps whatever
    // the operator scrolled to in the middle rather than the top-left
    // corner.
    void resizeKeepsTheMiddle()
    {
        Canvas canvas;
        canvas.view->resize(400, 300);
        canvas.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas.view));
        // Finds the scene point under the exact middle of the viewport. Inverting the transform
        // with fractional pixels avoids the rounding of mapToScene, which takes whole ones and
        // would be off for odd sizes.
        const auto middle = [&canvas] {
            const QWidget *viewport = canvas.view->viewport();
            return canvas.view->viewportTransform().inverted().map(
                QPointF(viewport->width() / 2.0, viewport->height() / 2.0));
        };
        canvas.view->Original();
        // Four pixels expressed in scene units, about 34.4 at the fitted scale. Scroll positions
        // are whole pixels, so the middle cannot be expected to match exactly.
        const double unit = 4 / canvas.view->transform().m11(); // four pixels
        const QPointF centre = canvas.scene.sceneRect().center();
        QVERIFY(QLineF(middle(), centre).length() < unit);
        for (const QSize size : {QSize(1400, 900), QSize(600, 500)}) {
            canvas.view->resize(size);
            QCoreApplication::processEvents();
            QVERIFY(QLineF(middle(), centre).length() < unit);
        }
        const QPointF looked = centre + QPointF(-1500, 800);
        canvas.view->centerOn(looked);
        // Measured after centring instead of using the requested point, so the rounding of
        // centerOn itself does not count against the resize.
        const QPointF before = middle();
        canvas.view->resize(1000, 700);
        QCoreApplication::processEvents();
        QVERIFY(QLineF(middle(), before).length() < unit);
    }

    void zoomInThenOutRestoresTheTransform()
    {
        Canvas canvas;
        const QTransform before = canvas.view->transform();
        canvas.view->zoomIn();
        QCOMPARE(canvas.view->transform().m11(), before.m11() * 1.2);
        // Zooming out has to be the true inverse of zooming in: 0.11616 times 1.2 is 0.139392, and
        // dividing by 1.2 returns to the start. A factor of 0.8 would end at 0.96 of it.
        canvas.view->zoomOut();
        QCOMPARE(canvas.view->transform().m11(), before.m11());
        QCOMPARE(canvas.view->transform().m22(), before.m22());
    }

    void wheelZoomsAboutTheCursor_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("factor");
        // Unlike zoomIn and zoomOut, the two wheel factors are not inverses: one step forward and
        // one back leave 1.1 times 0.9, or 0.99, of the scale.
        QTest::newRow("forward") << 120 << 1.1;
        QTest::newRow("backward") << -120 << 0.9;
        QTest::newRow("zero counts as backward") << 0 << 0.9;
    }

    void wheelZoomsAboutTheCursor()
    {
        QFETCH(int, delta);
        QFETCH(double, factor);
        Canvas canvas;
        canvas.view->resize(800, 600);
        canvas.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas.view));
        canvas.view->centerOn(25000, 25000);
        // Lies well off the middle on purpose. Zooming about the middle instead of the cursor
        // would move the scene point under this pixel by some 136 units going forward, far beyond
        // the tolerance of about 16.
        const QPointF target(24000, 24500);
        const QPoint pixel = canvas.view->mapFromScene(target);
        const double scale = canvas.view->transform().m11();
        // Qt takes the cursor position both in viewport and in global coordinates. The turn of the
        // wheel goes in as the vertical angle delta; the pixel delta is left empty.
        QWheelEvent event(QPointF(pixel), canvas.view->viewport()->mapToGlobal(QPointF(pixel)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas.view->viewport(), &event);
        QVERIFY(qFuzzyCompare(canvas.view->transform().m11(), scale * factor));
        const QPointF after = canvas.view->mapToScene(pixel);
        // One viewport pixel spans 1 / scale scene units.
        QVERIFY2((after - target).manhattanLength() < 2 / (scale * factor),
                 qPrintable(QStringLiteral("%1, %2").arg(after.x()).arg(after.y())));
    }

    void rulerLabels_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("label");
        // Labels count millimetres from the scene position 25000, at 50 units each: (25050 -
        // 25000) / 50 gives 1 and (0 - 25000) / 50 gives -500. Fractions are cut towards zero, so
        // -0.5 becomes 0 and must not print as -1 or -0.
        QTest::newRow("centre") << 25000.0 << "0";
        QTest::newRow("one millimetre right") << 25050.0 << "1";
        QTest::newRow("one millimetre left") << 24950.0 << "-1";
        QTest::newRow("half a millimetre left cuts to 0") << 24975.0 << "0";
        QTest::newRow("scene origin") << 0.0 << "-500";
    }

    void rulerLabels()
    {
        QFETCH(double, x);
        QFETCH(QString, label);
        QCOMPARE(QtRuleBar::labelText(x), label);
    }

    void rulerTickScale_data()
    {
        QTest::addColumn<double>("increment");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<double>("scale");
        // The result is a tick distance in scene units whose width in pixels has room for the
        // label. In the fitted view 500 units take 58.08 pixels, enough for a 50 pixel label. The
        // sign of the increment does not matter. At 1e-6 even 100000 units take only 0.1 pixel,
        // and the largest scale is returned all the same.
        QTest::newRow("1 px per unit") << 1.0 << 30.0 << 50.0;
        QTest::newRow("negative increment") << -1.0 << 30.0 << 50.0;
        QTest::newRow("fitted view") << 0.11616 << 50.0 << 500.0;
        QTest::newRow("nothing fits: largest scale") << 1e-6 << 50.0 << 100000.0;
    }

    void rulerTickScale()
    {
        QFETCH(double, increment);
        QFETCH(double, labelWidth);
        QFETCH(double, scale);
        QCOMPARE(QtRuleBar::tickScale(increment, labelWidth), scale);
    }

    void rulersFollowTheView()
    {
        Canvas canvas;
        canvas.view->resize(800, 600);
        canvas.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas.view));
        QtRuleBar *h = canvas.view->horizontalRuler();
        QtRuleBar *v = canvas.view->verticalRuler();
        // Each ruler is 30 pixels thick, starts past the corner the two share and stops one pixel
        // short of the edge: 800 - 30 - 1 is 769 and 600 - 30 - 1 is 569.
        QCOMPARE(h->geometry(), QRect(30, 0, 769, 30));
        QCOMPARE(v->geometry(), QRect(0, 30, 30, 569));
        const double s = canvas.view->transform().m11();
        const QPointF topLeft = canvas.view->mapToScene(QPoint(0, 0));
        QVERIFY(std::abs(h->lower() - topLeft.x()) < 1 / s);
        QVERIFY(std::abs(v->lower() - topLeft.y()) < 1 / s);
        // The range covers 770 pixels, the view's width less the corner, in scene units: about
        // 6629 at the fitted scale. After zoomIn the same pixels cover 1.2 times less, about 5524.
        QVERIFY(std::abs(h->maxSize() - 770 / s) < 1e-6);
        canvas.view->zoomIn();
        QVERIFY(std::abs(h->maxSize() - 770 / (s * 1.2)) < 1e-6);
        // Painting the rulers at this zoom must end and draw something.
        const QImage ruler = h->grab().toImage();
        QVERIFY(!ruler.isNull());

        QSignalSpy moved(canvas.view, &DrawView::positionChanged);
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 80), canvas.view->viewport()->mapToGlobal(QPointF(100, 80)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.view->viewport(), &move);
        // The ruler receives the viewport position as it is, without its own offset of 30 taken
        // off, while positionChanged reports scene coordinates.
        QCOMPARE(h->cursorPos(), QPoint(100, 80));
        // Also guards the call to last() below, which must not be made on an empty list.
        QVERIFY(!moved.isEmpty());
        const QPointF scenePos = canvas.view->mapToScene(QPoint(100, 80));
        QCOMPARE(moved.last().at(0).toDouble(), scenePos.x());

        canvas.view->resize(90, 600);
        QCoreApplication::processEvents();
        // By the sum used above a width of 90 would give a ruler of 59 pixels, but a view this
        // narrow leaves the ruler's geometry as it was.
        QCOMPARE(h->geometry(), QRect(30, 0, 769, 30));
    }

    void selectionFramesOfARepaint_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("selected");
        QTest::newRow("upright") << 0.0 << true;
        QTest::newRow("turned") << 30.0 << true;
        QTest::newRow("not selected") << 0.0 << false;
    }

    // The view strokes the frames of all selected items together after the
    // items; each still lands where its item is, turned with it.
    void selectionFramesOfARepaint()
    {
        QFETCH(double, angle);
        QFETCH(bool, selected);
        Canvas canvas;
        canvas.view->resize(600, 600);
        BakedShape *shape = addSquare(canvas.scene, QPointF(sceneRectSize / 2, sceneRectSize / 2), 1000, 600);
        // A second selected shape shows that frames stroked together do not land on one item's
        // position. It sits 2000 units to the right, about 232 pixels, which is still inside the
        // 600 pixel view.
        BakedShape *other = addSquare(canvas.scene, QPointF(sceneRectSize / 2 + 2000, sceneRectSize / 2), 500, 500);
        shape->setRotation(angle);
        shape->setSelected(selected);
        other->setSelected(selected);
        canvas.view->centerOn(shape);

        const QImage image = canvas.view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb frameColour = ItemPainting::selectionFramePen().color().rgb();
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only exact matches count, so pixels blended with the background are ignored. The
                // row without a selection confirms that nothing else in the picture has this
                // colour.
                if (image.pixel(x, y) == frameColour)
                    found |= QRect(x, y, 1, 1);
            }
        }
        if (!selected) {
            QVERIFY(found.isNull());
            return;
        }
        // The frame runs 10 units outside the bounding rectangle, a little over one pixel at this
        // scale. It is widened in the item's own coordinates, before mapping, so that it turns
        // with the shape.
        const QRectF frame = shape->boundingRect().adjusted(-10, -10, 10, 10);
        // Mapping gives a polygon, and its upright bounds are what the pixel scan can find for a
        // turned frame. The first shape sets the left, top and bottom of the joined area and the
        // other one the right.
        QRectF expected = canvas.view->mapFromScene(shape->mapToScene(frame)).boundingRect();
        expected |= canvas.view->mapFromScene(other->mapToScene(other->boundingRect().adjusted(-10, -10, 10, 10)))
                        .boundingRect();
        expected &= QRectF(image.rect());
        // The two pixels of slack take in pen width and rounding, and also the different edges:
        // right and bottom of the scanned QRect name the last pixel, those of the QRectF the
        // position after it.
        QVERIFY2(std::abs(found.left() - expected.left()) <= 2 && std::abs(found.top() - expected.top()) <= 2
                     && std::abs(found.right() - expected.right()) <= 2
                     && std::abs(found.bottom() - expected.bottom()) <= 2,
                 qPrintable(QStringLiteral("frames at (%1, %2, %3, %4), expected (%5, %6, %7, %8)")
                                .arg(found.left()).arg(found.top()).arg(found.right()).arg(found.bottom())
                                .arg(expected.left()).arg(expected.top()).arg(expected.right())
                                .arg(expected.bottom())));
    }

    void selectionLooksAsBefore_data()
    {
        QTest::addColumn<int>("selectedCount");
        QTest::addColumn<int>("nudges");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("look");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("gridSide");
        const QPointF middle(-40, -40);
        QTest::newRow("nothing selected") << 0 << 0 << 0.25 << middle << QStringLiteral("selection-none") << 0;
        QTest::newRow("one item with handles") << 1 << 0 << 0.25 << middle << QStringLiteral("selection-one") << 0;
        QTest::newRow("all selected") << 5 << 0 << 0.25 << middle << QStringLiteral("selection-all") << 0;
        // Ten presses of one unit move the shapes by under two pixels at this
        // zoom: only the smoothed edges show where they stand.
        QTest::newRow("all selected, nudged")
            << 5 << 10 << 0.25 << middle << QStringLiteral("selection-all-nudged") << 0;
        QTest::newRow("one nudged") << 1 << 10 << 0.25 << middle << QStringLiteral("selection-one-nudged") << 0;
        // Pens several pixels wide, upright and turned, around a centre cross.
        const QString closeUp = QStringLiteral("selection-close-up");
        // At zoom 4 the view shows about 82 units. The hatched rectangle's centre, at (300, -400),
        // lies 10 units left of and below the view's middle, so its cross appears 40 pixels off it
        // on each axis.
        QTest::newRow("close up, wide pens") << 5 << 3 << 4.0 << QPointF(310, -410) << closeUp << 0;
        QTest::newRow("close up, turned")
            << 5 << 3 << 4.0 << QPointF(300, 300) << closeUp + QStringLiteral("-turned") << 0;
        // Hundreds of overlapping selected rectangles on three layers, whose
        // frames share rows and columns, nudged and close enough for the
        // centre crosses to show.
        QTest::newRow("many overlapping, nudged")
            << 5 << 3 << 0.25 << middle << QStringLiteral("selection-many-nudged") << 20;
    }

    // What a repaint shows of a selection, against references painted item by
    // item before any of the shortcuts for large selections.
    void selectionLooksAsBefore()
    {
        QFETCH(int, selectedCount);
        QFETCH(int, nudges);
        QFETCH(double, zoom);
        QFETCH(QPointF, look);
        QFETCH(QString, reference);
        QFETCH(int, gridSide);
        const QList<QColor> savedColours = layerColorList;
        // Three fixed colours for the three layers in use, set before the canvas is built and
        // painted, so the references do not depend on what the list held before.
        layerColorList = {QColor(Qt::black), QColor(Qt::blue), QColor(Qt::red)};
        {
            SelectionCanvas canvas(selectedCount, zoom, look, gridSide);
            // A frame painted before the moves, as on the screen.
            QVERIFY(!canvas.grab().isNull());
            // Every third press goes up and the others right. Ten presses make seven right and
            // three up, or 1.75 and 0.75 pixels at zoom 0.25; three presses make two right and one
            // up, or 8 and 4 pixels at zoom 4.
            for (int i = 0; i < nudges; ++i)
                canvas.nudge(i % 3 == 2 ? Qt::Key_Up : Qt::Key_Right);
            const QString difference = compareWithReference(canvas.grab(), reference);
            // Put back before the check below, because a failed QVERIFY2 leaves the function at
            // once and later tests would paint with these colours.
            layerColorList = savedColours;
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        layerColorList = savedColours;
    }

    void currentProjectSetsTheFileState()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.pvkx"));
        QFile file(path);
        // The file has to exist on disk, if only empty: canonicalFilePath returns an empty string
        // for a missing one.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Canvas canvas;
        // The needless /./ shows that the path is stored in canonical form and not as it was
        // passed in; the title then carries only the file name.
        canvas.view->setCurrentProject(dir.path() + QStringLiteral("/./job.pvkx"));
        QCOMPARE(canvas.view->filePath(), QFileInfo(path).canonicalFilePath());
        QVERIFY(!canvas.view->isUntitled());
        QCOMPARE(canvas.view->windowTitle(), QStringLiteral("job.pvkx[*]"));
        // Nothing has been changed since the project was set, so there is nothing to save and the
        // answer must be true.
        QVERIFY(canvas.view->maybeSave());
    }
};

// The moc include has to stay below the class: with Q_OBJECT in a .cpp file, the generated code is
// compiled as part of it and needs the full class definition.
VELTRANE_TEST(TestDrawView)
#include "tst_DrawView.moc"
