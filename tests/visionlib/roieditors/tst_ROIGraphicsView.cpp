/*
 * Exercises ROIGraphicsView through mouse and wheel events on its viewport: drawing, selecting,
 * resizing, moving, restoring and clearing one region over a picture. An Editor holds the view at
 * scale 1 and converts scene points to viewport points, so the tests can speak in scene
 * coordinates. Drawing starts with a mode and falls back to Edit when done; a click on the region
 * then brings up eight handles, which a resize needs. Reported rectangles include the pen, one
 * unit on each side of the drawn shape. Changes are observed through templateChanged, and type 4
 * is reported while there is no region.
 */
#include "roi/HandleItem.h"
#include "roi/ROIGraphicsView.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QScrollBar>
#include <QSignalSpy>
#include "TestWait.h"

#include "KeepPicture.h"
#include "TestRegistry.h"

namespace {
// A 200 x 150 gray picture whose value is (x + y) / 2, shown at scale 1 so
// scene points are viewport points plus the scroll offset.
struct Editor
{
    ROIGraphicsView view;

    // Without a picture the view starts empty, which lets withoutImage check drawing and readout
    // on their own.
    explicit Editor(bool withImage = true)
    {
        view.resize(260, 210);
        view.show();
        if (withImage) {
            cv::Mat picture(150, 200, CV_8UC1);
            for (int y = 0; y < picture.rows; ++y)
                for (int x = 0; x < picture.cols; ++x)
                    picture.at<uchar>(y, x) = uchar((x + y) / 2);
            view.setImage(picture);
        }
        // Comes after setImage so that any scaling applied while showing the picture is dropped;
        // the tests count on one scene unit being one pixel.
        view.resetTransform();
    }
    QPoint at(const QPointF &scene) const { return view.mapFromScene(scene); }
    QWidget *port() { return view.viewport(); }
    // Goes through the base class so that QGraphicsView's own scene() is called. The list includes
    // hidden items, and its size is used as a count: the picture, the region and the handles.
    QList<QGraphicsItem *> items() { return static_cast<QGraphicsView &>(view).scene()->items(); }

    void press(const QPointF &p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(port(), b, {}, at(p)); }
    void moveTo(const QPointF &p) { QTest::mouseMove(port(), at(p)); }
    void release(const QPointF &p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(port(), b, {}, at(p)); }
    // The stop halfway gives the view two moves, as a real drag would, so results that build up
    // over several moves are covered.
    void drag(const QPointF &from, const QPointF &to)
    {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }
    // The mode has to be set for every region, because a finished drawing returns the view to Edit
    // and a further drag would no longer draw.
    void draw(int mode, const QPointF &from, const QPointF &to)
    {
        view.setDrawMode(mode);
        drag(from, to);
    }
    // Scene positions of the handles by index; empty when none are shown.
    QMap<int, QPointF> handlePositions()
    {
        // Keyed by index, so two handles sharing an index would count once and fail the checks for
        // eight.
        QMap<int, QPointF> found;
        for (QGraphicsItem *item : items()) {
            if (auto *handle = qgraphicsitem_cast<HandleItem *>(item))
                found.insert(handle->index, handle->scenePos());
        }
        return found;
    }
    // A press and release at the same point is a plain click. The point has to hit the region; the
    // tests use the middle of its left side, which lies on the outline of rectangle, circle and
    // ellipse alike.
    void select(const QPointF &insideOutline)
    {
        press(insideOutline);
        release(insideOutline);
    }
};
} // namespace

class TestROIGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    void drawing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("type");
        QTest::addColumn<QRectF>("bounds");
        // The drawn 50 x 30 rectangle at (20, 30) grows by the pen's one unit per side to 52 x 32
        // at (19, 29).
        QTest::newRow("rectangle forward") << 0 << QPointF(20, 30) << QPointF(70, 60) << 0 << QRectF(19, 29, 52, 32);
        QTest::newRow("rectangle backward") << 0 << QPointF(70, 60) << QPointF(20, 30) << 0
                                            << QRectF(19, 29, 52, 32);
        // The sides are 50 and 30; the larger one wins, and the circle hangs from the top-left
        // corner (20, 30) although the drag began at the other end. With the pen that is 52 x 52.
        QTest::newRow("circle grows from the top-left with the larger side")
            << 1 << QPointF(70, 60) << QPointF(20, 30) << 1 << QRectF(19, 29, 52, 52);
        QTest::newRow("ellipse") << 2 << QPointF(20, 30) << QPointF(90, 60) << 2 << QRectF(19, 29, 72, 32);
    }
    void drawing()
    {
        QFETCH(int, mode);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, type);
        QFETCH(QRectF, bounds);
        Editor e;
        QSignalSpy changed(&e.view, &ROIGraphicsView::templateChanged);
        e.draw(mode, from, to);
        // One signal for the whole drag: intermediate moves must not report a change.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(e.view.currentDrawMode(), int(ROIGraphicsView::Edit));
        const RoiInfo info = e.view.roiInfo();
        QCOMPARE(info.type, type);
        QCOMPARE(info.rect, bounds);
        QCOMPARE(e.view.roiCenter(), bounds.center());
    }

    void clickLeavesPenSizedRegion()
    {
        Editor e;
        // The drawn rectangle has no size, so only the pen's unit on each side remains: 2 x 2 from
        // (49, 39).
        e.draw(0, QPointF(50, 40), QPointF(50, 40));
        const cv::Mat crop = e.view.roiImage();
        QCOMPARE(crop.cols, 2);
        QCOMPARE(crop.rows, 2);
        QCOMPARE(int(crop.at<uchar>(0, 0)), (49 + 39) / 2);
    }

    void handleResize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPointF>("drawTo");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QRectF>("bounds");
        // Region drawn from (40, 40): the handles sit on its outline.
        QTest::newRow("right edge stops at 10 wide")
            << 0 << QPointF(100, 80) << 4 << QPointF(-80, 0) << QRectF(39, 39, 12, 42);
        QTest::newRow("bottom-right corner grows") << 0 << QPointF(100, 80) << 7 << QPointF(10, 5)
                                                   << QRectF(39, 39, 72, 47);
        QTest::newRow("top-left corner moves the origin") << 0 << QPointF(100, 80) << 0 << QPointF(-10, 5)
                                                          << QRectF(29, 44, 72, 37);
        // The drag widens 40 to 60, and the height follows although the handle moved only
        // sideways: 60 x 60, or 62 x 62 with the pen.
        QTest::newRow("circle by the right handle stays a circle")
            << 1 << QPointF(80, 80) << 4 << QPointF(20, 0) << QRectF(39, 39, 62, 62);
        // Grabbing a handle and letting go must not grow the region by the pen.
        QTest::newRow("handle drag without moving keeps the region")
            << 2 << QPointF(100, 80) << 6 << QPointF(0, 0) << QRectF(39, 39, 62, 42);
    }
    void handleResize()
    {
        QFETCH(int, mode);
        QFETCH(QPointF, drawTo);
        QFETCH(int, handle);
        QFETCH(QPointF, delta);
        QFETCH(QRectF, bounds);
        Editor e;
        e.draw(mode, QPointF(40, 40), drawTo);
        e.select(QPointF(40, 60));
        QVERIFY(e.view.roiInfo().type != 4);
        QCOMPARE(e.handlePositions().size(), 8);
        // Handle positions on the outline by index.
        const QRectF r = e.view.roiInfo().rect.adjusted(1, 1, -1, -1);
        // Indices run row by row: 0 to 2 along the top, 3 left, 4 right, 5 to 7 along the bottom.
        // The reported rectangle was shrunk by the pen first, since the handles sit on the drawn
        // outline and a press beside them would miss.
        const QPointF positions[8] = {r.topLeft(), {r.center().x(), r.top()}, r.topRight(), {r.left(), r.center().y()},
                                      {r.right(), r.center().y()}, r.bottomLeft(), {r.center().x(), r.bottom()},
                                      r.bottomRight()};
        const QPointF start = positions[handle];
        QSignalSpy changed(&e.view, &ROIGraphicsView::templateChanged);
        e.press(start);
        e.moveTo(start + delta / 2);
        e.moveTo(start + delta);
        // The region may follow the mouse live, but the change is announced only on release.
        QCOMPARE(changed.size(), 0);
        e.release(start + delta);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(e.view.roiInfo().rect, bounds);
        // The handles follow the new outline.
        const QRectF now = bounds.adjusted(1, 1, -1, -1);
        const auto placed = e.handlePositions();
        QCOMPARE(placed.size(), 8);
        // Three handles that depend on different edges are enough to catch a layout that was not
        // refreshed after the resize.
        QCOMPARE(placed.value(0), now.topLeft());
        QCOMPARE(placed.value(6), QPointF(now.center().x(), now.bottom()));
        QCOMPARE(placed.value(7), now.bottomRight());
    }

    void moves_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QPointF>("shift");
        // The distance is about 1.4. The region still follows the mouse by (1, 1); only the signal
        // is held back.
        QTest::newRow("under two units is a click") << QPointF(1, 1) << 0 << QPointF(1, 1);
        QTest::newRow("beyond two units is a move") << QPointF(15, -5) << 1 << QPointF(15, -5);
    }
    void moves()
    {
        QFETCH(QPointF, delta);
        QFETCH(int, emitted);
        QFETCH(QPointF, shift);
        Editor e;
        e.draw(0, QPointF(40, 40), QPointF(100, 80));
        const QRectF before = e.view.roiInfo().rect;
        QSignalSpy changed(&e.view, &ROIGraphicsView::templateChanged);
        e.drag(QPointF(40, 60), QPointF(40, 60) + delta);
        QCOMPARE(changed.size(), emitted);
        QCOMPARE(e.view.roiInfo().rect, before.translated(shift));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("emitted");
        QTest::newRow("rectangle ignores the wheel") << 0 << 120 << QSizeF(62, 42) << 0;
        // The wheel scales the drawn 60 x 40 by 1.05 to 63 x 42, and the pen is added afterwards:
        // 65 x 44. Scaling the reported 62 x 42 instead would give 65.1 x 44.1.
        QTest::newRow("ellipse grows") << 2 << 120 << QSizeF(65, 44) << 1;
        // Factor 0.95 gives 57 x 38, or 59 x 40 with the pen.
        QTest::newRow("ellipse shrinks") << 2 << -120 << QSizeF(59, 40) << 1;
    }
    void wheel()
    {
        QFETCH(int, mode);
        QFETCH(int, delta);
        QFETCH(QSizeF, size);
        QFETCH(int, emitted);
        Editor e;
        e.draw(mode, QPointF(40, 40), QPointF(100, 80));
        e.select(QPointF(40, 60));
        const QTransform before = e.view.transform();
        const QPoint scroll(e.view.horizontalScrollBar()->value(), e.view.verticalScrollBar()->value());
        QSignalSpy changed(&e.view, &ROIGraphicsView::templateChanged);
        const QPoint at = e.at(QPointF(70, 60));
        QWheelEvent event(at, e.port()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent to the viewport, because a scroll area receives its wheel events there.
        QCoreApplication::sendEvent(e.port(), &event);
        QCOMPARE(changed.size(), emitted);
        const QSizeF got = e.view.roiInfo().rect.size();
        QVERIFY2(qAbs(got.width() - size.width()) < 0.5 && qAbs(got.height() - size.height()) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
        // The handles stay on the (scaled) outline.
        QCOMPARE(e.handlePositions().value(7), e.view.roiInfo().rect.adjusted(1, 1, -1, -1).bottomRight());
        // A QGraphicsView scrolls on the wheel by default, so transform and scroll position are
        // checked for every row, including the rectangle that ignores the wheel.
        QCOMPARE(e.view.transform(), before);
        QCOMPARE(QPoint(e.view.horizontalScrollBar()->value(), e.view.verticalScrollBar()->value()), scroll);
    }

    void restoredRegion_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QRectF>("stored");
        QTest::addColumn<QRect>("crop");
        QTest::newRow("rectangle") << 0 << QRectF(19, 29, 52, 42) << QRect(19, 29, 52, 42);
        QTest::newRow("circle") << 1 << QRectF(10, 10, 40, 40) << QRect(10, 10, 40, 40);
        // The crop starts at column 0 but stays 30 wide, so it covers columns the stored region
        // does not reach. The region itself keeps its stored position.
        QTest::newRow("past the left edge keeps its width") << 0 << QRectF(-15, 5, 30, 20) << QRect(0, 5, 30, 20);
    }
    void restoredRegion()
    {
        QFETCH(int, type);
        QFETCH(QRectF, stored);
        QFETCH(QRect, crop);
        Editor e;
        QSignalSpy changed(&e.view, &ROIGraphicsView::templateChanged);
        // The stored rectangle already includes the pen and has to come back unchanged; adding the
        // pen again would grow a region on each save and load.
        e.view.setRoi({type, stored});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(e.view.roiInfo().type, type);
        QCOMPARE(e.view.roiInfo().rect, stored);
        const cv::Mat image = e.view.roiImage();
        QCOMPARE(QSize(image.cols, image.rows), crop.size());
        // The first pixel tells where the crop was taken: for the rectangle at (19, 29) it is 48 /
        // 2 = 24.
        QCOMPARE(int(image.at<uchar>(0, 0)), (crop.x() + crop.y()) / 2);
        const cv::Mat mask = e.view.roiMask();
        QCOMPARE(QSize(mask.cols, mask.rows), crop.size());
        if (type == 0) {
            QCOMPARE(cv::countNonZero(mask), crop.width() * crop.height());
        } else {
            // A round region leaves the corner of its bounding box unset, while the middle is set.
            QCOMPARE(int(mask.at<uchar>(0, 0)), 0);
            QCOMPARE(int(mask.at<uchar>(crop.height() / 2, crop.width() / 2)), 255);
        }
        // A stored rectangle that is not valid leaves the region alone.
        e.view.setRoi({0, QRectF(5, 5, 0, 10)});
        QCOMPARE(e.view.roiInfo().rect, stored);
    }

    void withoutImage()
    {
        Editor e(false);
        // A region can be drawn on an empty view, but with no pixels behind it the gray value is
        // -1 and both crop and mask are empty.
        e.draw(0, QPointF(10, 10), QPointF(40, 30));
        QCOMPARE(e.view.roiInfo().type, 0);
        QCOMPARE(e.view.grayAt(QPointF(12, 12)), -1);
        QVERIFY(e.view.roiImage().empty());
        QVERIFY(e.view.roiMask().empty());
    }

    void unshowablePictureIsNotFakedByTheOldOne()
    {
        Editor e;
        // Tells whether the first pixmap item in the scene holds a picture. The item may stay in
        // the scene, so a null pixmap is what counts as nothing shown.
        auto shown = [&e] {
            for (QGraphicsItem *item : e.items()) {
                if (auto *pixmap = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
                    return !pixmap->pixmap().isNull();
            }
            return false;
        };
        QVERIFY(shown());
        e.view.setImage(cv::Mat(40, 40, CV_16UC1, cv::Scalar(1000)));
        QVERIFY(!shown());
        // The 16-bit picture is kept as the current image even though it cannot be shown, so data
        // and display differ here on purpose.
        QCOMPARE(e.view.currentImage().type(), CV_16UC1);
        QCOMPARE(e.view.grayAt(QPointF(5, 5)), -1);
        // An empty picture changes nothing.
        e.view.setImage(cv::Mat());
        QCOMPARE(e.view.currentImage().type(), CV_16UC1);
    }

    void clearAndHide()
    {
        Editor e;
        e.draw(0, QPointF(40, 40), QPointF(100, 80));
        e.select(QPointF(40, 60));
        // One picture, one region and eight handles.
        QCOMPARE(e.items().size(), 10);
        e.view.setRoisVisible(false);
        // Hiding removes the handles but keeps the region as an invisible item, so two remain.
        QCOMPARE(e.items().size(), 2);
        QVERIFY(!e.items().constLast()->isVisible() || !e.items().constFirst()->isVisible());
        QSignalSpy changed(&e.view, &ROIGraphicsView::templateChanged);
        e.view.clearRois();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(e.items().size(), 1);
        // After clearing, the region reads as type 4 with its centre at the origin, so callers
        // have to check the type before using the centre.
        QCOMPARE(e.view.roiInfo().type, 4);
        QCOMPARE(e.view.roiCenter(), QPointF(0, 0));
    }

    // The scene dies after the view's own members; a selected region used to
    // call back into the destroyed view and corrupt the heap on teardown.
    void teardownWithSelectedRegion()
    {
        for (int round = 0; round < 3; ++round) {
            auto e = std::make_unique<Editor>();
            e->draw(0, QPointF(40, 40), QPointF(100, 80));
            e->select(QPointF(40, 60));
            QCOMPARE(e->handlePositions().size(), 8);
            // Destroys the view while the region is still selected, which is the state that
            // matters here.
            e.reset();
        }
        auto after = std::make_unique<Editor>();
        QVERIFY(after->items().size() == 1);
    }

    void middleButtonPans()
    {
        Editor e;
        // Enlarged to 600 x 450, the picture exceeds the viewport, so the scroll bars get a range
        // to pan in.
        e.view.scale(3, 3);
        QScrollBar *h = e.view.horizontalScrollBar();
        QScrollBar *v = e.view.verticalScrollBar();
        h->setValue(100);
        v->setValue(100);
        QSignalSpy moved(&e.view, &ROIGraphicsView::mouseMoved);
        QTest::mousePress(e.port(), Qt::MiddleButton, {}, QPoint(100, 100));
        QTest::mouseMove(e.port(), QPoint(80, 90));
        QTest::mouseMove(e.port(), QPoint(70, 85));
        QTest::mouseRelease(e.port(), Qt::MiddleButton, {}, QPoint(70, 85));
        // The mouse went 30 left and 15 up in two steps, so the scroll values rise by the same
        // amounts from 100. The picture follows the cursor.
        QCOMPARE(h->value(), 130);
        QCOMPARE(v->value(), 115);
        // Panning must not feed the readout, nor start a region.
        QCOMPARE(moved.size(), 0);
        QCOMPARE(e.view.roiInfo().type, 4);
    }

    void mouseReadout()
    {
        Editor e;
        QSignalSpy moved(&e.view, &ROIGraphicsView::mouseMoved);
        e.moveTo(QPointF(30, 50));
        QVERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(0).toPointF(), QPointF(30, 50));
        // Gray at (30, 50) is 80 / 2.
        QCOMPARE(moved.last().at(1).toInt(), 40);
    }

    // What the operator sees: a selected rectangle carries eight blue-edged
    // handle squares on its corners and edge midpoints, over the picture.
    void handlesOnScreen()
    {
        Editor e;
        e.draw(0, QPointF(40, 40), QPointF(100, 80));
        e.select(QPointF(40, 60));
        QCoreApplication::processEvents();
        keepPicture(&e.view, QStringLiteral("roi-editor"));
        const QImage shot = e.port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRectF r(40, 40, 60, 40);
        // The corners and edge midpoints of the drawn rectangle, without the pen, written out by
        // hand so that the check does not lean on the code that places the handles.
        const QPointF centres[8] = {r.topLeft(), {70, 40}, r.topRight(), {40, 60}, {100, 60}, r.bottomLeft(),
                                    {70, 80}, r.bottomRight()};
        for (const QPointF &c : centres) {
            const QPoint p = e.at(c);
            // White fill inside, blue outline at the half side of 3 units.
            QCOMPARE(shot.pixel(p + QPoint(1, 1)), qRgb(255, 255, 255));
            const QRgb edge = shot.pixel(p + QPoint(3, 0));
            QVERIFY2(qBlue(edge) > 150 && qRed(edge) < 100, qPrintable(QString::number(edge, 16)));
        }
        // The picture shows between the handles: gray (x + y) / 2.
        const QRgb inside = shot.pixel(e.at(QPointF(60, 70)));
        // The value at (60, 70) is 130 / 2 = 65. Equal red and green show that the region is not
        // tinting the picture.
        QVERIFY(qAbs(qRed(inside) - 65) <= 2 && qRed(inside) == qGreen(inside));
    }
};

VELTRANE_TEST(TestROIGraphicsView)
#include "tst_ROIGraphicsView.moc"
