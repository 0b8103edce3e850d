/*
 * Plays mouse input into a DrawScene and checks what the drawing tools make of it: the signals
 * sent, the shapes handed over and the state left behind. DrawTool::currentShapeId selects the
 * tool that the scene's events reach, and DrawTool::selectMode tells what a press on a selected
 * item has started. Both are static, and the tools found by DrawTool::findTool outlive a single
 * test, so a test that changes a tool has to put it back. A finished shape arrives through
 * itemAdded without being in the scene, and the test that receives it deletes it.
 */
#include "../editing/EditingTestSupport.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsPolygonItem.h"
#include "canvas/tools/DelayTool.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/tools/PolygonTool.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Delivers one event and returns after the scene has handled it, so results can be checked on the
// next line. A release reports no button as held; other types, moves included, report the given
// button as held.
void send(DrawScene &scene, QEvent::Type type, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(&scene, &event);
}

// A press and a release at one point with no move between them, which the tools must tell apart
// from a drag.
void click(DrawScene &scene, const QPointF &pos)
{
    send(scene, QEvent::GraphicsSceneMousePress, pos);
    send(scene, QEvent::GraphicsSceneMouseRelease, pos);
}

// The offset is the second argument of itemMoved. Without a signal the result is not a number, so
// a comparison with a real offset fails cleanly where reading the first entry of an empty spy
// would not.
QPointF firstOffset(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QPointF(qQNaN(), qQNaN()) : spy.constFirst().at(1).toPointF();
}

// Scene points of the first marking polygon of a shape.
QPolygonF scenePolygon(const GraphicsItem *shape)
{
    // Adding the position is enough only for a shape that is neither rotated nor scaled.
    return shape->polygons().value(0).translated(shape->pos());
}

} // namespace

class TestDrawingTools : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so a shape id left by a test that stopped
    // halfway does not reach the next one.
    void init() { DrawTool::currentShapeId = SelectShapeId; }

    void everyShapeIdHasOneTool()
    {
        // The list leaves out 1, 17 and 18, so it cannot be replaced by a plain loop from 0 to 20.
        for (int id : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20})
            QVERIFY2(DrawTool::findTool(id), qPrintable(QString::number(id)));
        QVERIFY(!DrawTool::findTool(GroupShapeId));
    }

    // The shape follows the pointer during the drag, but the signal comes once, at the end, with
    // the whole way from the press: two moves of 50 give one offset of 100.
    void dragMovesTheSelectedItemAndReportsTheOffset()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 200, 200);
        shape->setSelected(true);
        QSignalSpy moved(canvas.scene.get(), &DrawScene::itemMoved);
        send(*canvas.scene, QEvent::GraphicsSceneMousePress, {1000, 1000});
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, {1050, 1000});
        QCOMPARE(shape->pos(), QPointF(1050, 1000));
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, {1100, 1000});
        send(*canvas.scene, QEvent::GraphicsSceneMouseRelease, {1100, 1000});
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.constFirst().at(0).value<QGraphicsItem *>(), static_cast<QGraphicsItem *>(shape));
        QCOMPARE(firstOffset(moved), QPointF(100, 0));
        QCOMPARE(shape->pos(), QPointF(1100, 1000));
        // The release has to end the mode that the press began, or the next press would start from
        // a stale one.
        QCOMPARE(DrawTool::selectMode, int(DrawTool::NoMode));

        // A click in place reports nothing and keeps the select tool.
        click(*canvas.scene, {1100, 1000});
        QCOMPARE(moved.size(), 1);
        QCOMPARE(DrawTool::currentShapeId, int(SelectShapeId));
    }

    // With two items selected the signal cannot name one, so its item is null and the offset
    // stands for the whole selection.
    void dragOfSeveralItemsReportsANullItem()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 200, 200);
        GraphicsPLTShape *b = addRect(*canvas.scene, {2000, 1000}, 200, 200);
        a->setSelected(true);
        b->setSelected(true);
        QSignalSpy moved(canvas.scene.get(), &DrawScene::itemMoved);
        send(*canvas.scene, QEvent::GraphicsSceneMousePress, {1000, 1000});
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, {1000, 1040});
        send(*canvas.scene, QEvent::GraphicsSceneMouseRelease, {1000, 1040});
        QCOMPARE(moved.size(), 1);
        QVERIFY(!moved.constFirst().at(0).value<QGraphicsItem *>());
        QCOMPARE(firstOffset(moved), QPointF(0, 40));
        // Unlike in the drag of a single item, pos() reads the same as before the drag; the move
        // shows in the signal's offset.
        QCOMPARE(a->pos(), QPointF(1000, 1000));
    }

    void handleDragsStretchAndRotate_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("drag"); // relative to the handle
        QTest::addColumn<int>("resizeReports");
        // The bounds are 120 x 70, that is 100 x 50 with 10 added on each side. A drag of 60 and
        // 35 makes them 180 x 105, a factor of 1.5 both ways.
        QTest::newRow("corner") << 5 << QPointF(60, 35) << 2;
        // Here 60 is added to the width of 120, again a factor of 1.5. The height follows, but
        // this signal is not sent for a side handle.
        QTest::newRow("side") << 4 << QPointF(60, 0) << 0;
    }

    void handleDragsStretchAndRotate()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, drag);
        QFETCH(int, resizeReports);
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 100, 50);
        shape->setSelected(true);
        // The handles show before the next paint; the user presses later.
        QCoreApplication::processEvents();
        // itemResize is overloaded, so the signature has to be spelled out for the spy to pick
        // one.
        QSignalSpy resized(canvas.scene.get(), qOverload<QGraphicsItem *, int, const QPointF &>(&DrawScene::itemResize));
        const QPointF start = shape->mapToScene(shape->handlePos(handle));
        // Hovering over a handle keeps the selection at the press.
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, start);
        send(*canvas.scene, QEvent::GraphicsSceneMousePress, start);
        QCOMPARE(DrawTool::selectMode, int(DrawTool::ResizeMode));
        // Two moves, halfway and full. The final factor must be 1.5 measured from the press;
        // factors multiplied up from move to move would give more.
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, start + drag / 2);
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, start + drag);
        send(*canvas.scene, QEvent::GraphicsSceneMouseRelease, start + drag);
        // The handles sit on the bounds, 10 outside the 100 x 50 outline, so
        // the drag stretches by 1.5 about the opposite handle; a shape keeps
        // its aspect ratio.
        QCOMPARE(resized.size(), resizeReports);
        // Without reports there is no last entry to look at, so the size below is the check for
        // the side handle.
        if (resizeReports)
            QCOMPARE(resized.constLast().at(2).toPointF(), QPointF(1.5, 1.5));
        QCOMPARE(QSizeF(shape->width, shape->height), QSizeF(150, 75));
        QVERIFY(!shape->stretched);
    }

    void rotationHandleReportsTheNewAngle()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 100, 50);
        shape->setSelected(true);
        // The handles show before the next paint; the user presses later.
        QCoreApplication::processEvents();
        QSignalSpy rotated(canvas.scene.get(), &DrawScene::itemRotate);
        const QPointF start = shape->mapToScene(shape->handlePos(SizeHandleRect::Rotate));
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, start);
        send(*canvas.scene, QEvent::GraphicsSceneMousePress, start);
        QCOMPARE(DrawTool::selectMode, int(DrawTool::RotateMode));
        // The pointer ends straight below the shape's position. As y grows downwards in a scene,
        // that direction is a quarter turn clockwise from the right, hence 90.
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, {1000, 1000 + 250});
        send(*canvas.scene, QEvent::GraphicsSceneMouseRelease, {1000, 1000 + 250});
        QCOMPARE(rotated.size(), 1);
        QCOMPARE(rotated.constFirst().at(1).toDouble(), 90.0);
    }

    void rectangleToolDrawsAVectorShape()
    {
        CanvasFixture canvas;
        QSignalSpy added(canvas.scene.get(), &DrawScene::itemAdded);
        DrawTool::currentShapeId = RectShapeId;
        send(*canvas.scene, QEvent::GraphicsSceneMousePress, {1000, 1000});
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, {1250, 1150});
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, {1500, 1300});
        send(*canvas.scene, QEvent::GraphicsSceneMouseRelease, {1500, 1300});

        QCOMPARE(added.size(), 1);
        // The signal carries a plain QGraphicsItem. The static cast below is checked by nothing
        // itself, so isShape has to confirm the type first; qobject_cast then tests for the exact
        // class.
        auto *item = added.constFirst().at(0).value<QGraphicsItem *>();
        QVERIFY(CanvasItemCast::isShape(item));
        auto *shape = qobject_cast<GraphicsPLTShape *>(static_cast<GraphicsItem *>(item));
        QVERIFY(shape);
        QCOMPARE(shape->shapeId, int(RectShapeId));
        const QRectF r = sceneBounds(shape);
        // The outline may be off by a little: up to 2 units at the left and top, 1 at the right
        // and bottom.
        QVERIFY2(std::abs(r.left() - 1000) <= 2 && std::abs(r.top() - 1000) <= 2 && std::abs(r.right() - 1500) <= 1
                     && std::abs(r.bottom() - 1300) <= 1,
                 qPrintable(QStringLiteral("bounds %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        // The rubber band is gone; the receiver of itemAdded puts the shape in.
        QVERIFY(canvas.topItems().isEmpty());
        // One shape ends the tool, and the next press selects again.
        QCOMPARE(DrawTool::currentShapeId, int(SelectShapeId));
        // No scene took the shape in, so it would leak without this.
        delete item;
    }

    // Uses the ellipse id. A press creates something to stretch, and a release at the same point
    // must remove it without a signal.
    void rectangleClickWithoutDragLeavesNothing()
    {
        CanvasFixture canvas;
        QSignalSpy added(canvas.scene.get(), &DrawScene::itemAdded);
        DrawTool::currentShapeId = EllipseShapeId;
        click(*canvas.scene, {1000, 1000});
        QCOMPARE(added.size(), 0);
        QVERIFY(canvas.topItems().isEmpty());
    }

    void polylineSnapsToTheGrid()
    {
        CanvasFixture canvas;
        // One grid unit is 50 scene units, so points snap to multiples of 250: (260, 10) goes to
        // (250, 0) and (740, 260) to (750, 250).
        canvas.scene->setGridSize(QSizeF(5, 5)); // 250 scene units
        auto *tool = static_cast<PolygonTool *>(DrawTool::findTool(PolylineShapeId));
        tool->snapToGrid = true;
        QSignalSpy added(canvas.scene.get(), &DrawScene::itemAdded);
        DrawTool::currentShapeId = PolylineShapeId;
        click(*canvas.scene, {260, 10});
        send(*canvas.scene, QEvent::GraphicsSceneMouseMove, {740, 260});
        click(*canvas.scene, {740, 260});
        // A double click ends the line. It comes at the place of the last click and must not add a
        // third point.
        send(*canvas.scene, QEvent::GraphicsSceneMouseDoubleClick, {740, 260});
        send(*canvas.scene, QEvent::GraphicsSceneMouseRelease, {740, 260});
        // Put back before the checks, because a failing check leaves the function at once and the
        // shared tool would go on snapping in later tests.
        tool->snapToGrid = false;

        QCOMPARE(added.size(), 1);
        auto *shape = static_cast<GraphicsItem *>(added.constFirst().at(0).value<QGraphicsItem *>());
        QCOMPARE(shape->shapeId, int(PolylineShapeId));
        QCOMPARE(scenePolygon(shape), QPolygonF({QPointF(250, 0), QPointF(750, 250)}));
        QVERIFY(canvas.topItems().isEmpty());
        QVERIFY(!tool->item);
        QVERIFY(tool->finished);
        QCOMPARE(DrawTool::currentShapeId, int(SelectShapeId));
        delete shape;
    }

    void unfinishedItemIsDropped_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("polyline") << int(PolylineShapeId) << true;
        QTest::newRow("bezier") << int(BezierShapeId) << true;
        QTest::newRow("polygon stays") << int(PolygonShapeId) << false;
    }

    void unfinishedItemIsDropped()
    {
        QFETCH(int, shapeId);
        QFETCH(bool, dropped);
        CanvasFixture canvas;
        auto *tool = static_cast<PolygonTool *>(DrawTool::findTool(shapeId));
        DrawTool::currentShapeId = shapeId;
        click(*canvas.scene, {100, 100});
        QCOMPARE(canvas.topItems().size(), 1);
        // An item still being drawn sits in the scene with this mark under data key 10000.
        QCOMPARE(canvas.topItems().constFirst()->data(10000).toInt(), 10000);
        DrawTool::dropUnfinishedItems();
        QCOMPARE(canvas.topItems().isEmpty(), dropped);
        QCOMPARE(!tool->item, dropped);
        // The polygon stays with the tool, so the test has to clean up. It takes the item out of
        // the scene, deletes it and clears the pointer; otherwise the scene would delete the item
        // at its end and leave the shared tool pointing at it.
        if (!dropped) {
            canvas.scene->removeItem(tool->item);
            delete tool->item;
            tool->item = nullptr;
        }
    }

    void presetPolygonIsPlacedAtEveryClick()
    {
        CanvasFixture canvas;
        auto *tool = static_cast<PolygonTool *>(DrawTool::findTool(PolygonShapeId));
        // Six corners around the origin, so the point clicked sets the place. With preset points a
        // single click is enough for a whole shape.
        tool->presetPoints = {{0, -100}, {87, -50}, {87, 50}, {0, 100}, {-87, 50}, {-87, -50}};
        QSignalSpy added(canvas.scene.get(), &DrawScene::itemAdded);
        for (const QPointF &at : {QPointF(5000, 5000), QPointF(8000, 6000)}) {
            // Set again for each click, since a finished shape can hand over to the select tool.
            DrawTool::currentShapeId = PolygonShapeId;
            click(*canvas.scene, at);
        }
        // Cleared before the checks, so that a failure does not leave the preset to later polygon
        // tests.
        tool->presetPoints.clear();
        QCOMPARE(added.size(), 2);
        for (int i = 0; i < 2; ++i) {
            auto *shape = static_cast<GraphicsItem *>(added.at(i).at(0).value<QGraphicsItem *>());
            QCOMPARE(shape->shapeId, int(PolygonShapeId));
            // Seven points for six corners, as the closed outline repeats the first. The width
            // runs from -87 to 87, which is 174, and is rounded because it is a floating-point
            // value.
            QCOMPARE(shape->polygons().value(0).size(), 7);
            QCOMPARE(std::round(shape->width), 174.0);
            delete shape;
        }
    }

    void delayIsPlacedOutsideTheScene()
    {
        CanvasFixture canvas;
        auto *tool = static_cast<DelayTool *>(DrawTool::findTool(DelayShapeId));
        tool->delayValue = 500;
        tool->setDelay(1);
        QSignalSpy added(canvas.scene.get(), &DrawScene::itemAdded);
        // Programmatic placement: a synthetic press and release at the centre.
        DrawTool::currentShapeId = DelayShapeId;
        // One event object serves for both calls. They go to the tool directly and not through the
        // scene, so the event's type, which stays a press, does not choose the handler.
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(Qt::LeftButton);
        event.setScenePos(QPointF(sceneRectSize / 2, sceneRectSize / 2));
        tool->mousePressEvent(&event, canvas.scene.get());
        tool->mouseReleaseEvent(&event, canvas.scene.get());

        QCOMPARE(added.size(), 1);
        auto *delay = static_cast<GraphicsDelayShape *>(added.constFirst().at(0).value<QGraphicsItem *>());
        // The click was at the centre, but a delay has no outline to mark and gets this fixed
        // place, whatever the event says.
        QCOMPARE(delay->pos(), QPointF(-100000, -100000));
        QCOMPARE(delay->delayTime(), 500);
        QCOMPARE(delay->delayType(), 1);
        QVERIFY(!tool->item);
        QCOMPARE(DrawTool::currentShapeId, int(SelectShapeId));
        delete delay;
    }

    void rightButtonPressDrawsNothing()
    {
        CanvasFixture canvas;
        DrawTool::currentShapeId = RectShapeId;
        send(*canvas.scene, QEvent::GraphicsSceneMousePress, {100, 100}, Qt::RightButton);
        QVERIFY(canvas.topItems().isEmpty());
        // Sent after the check so that the press has its matching release before the scene goes
        // away.
        send(*canvas.scene, QEvent::GraphicsSceneMouseRelease, {100, 100}, Qt::RightButton);
    }
};

VELTRANE_TEST(TestDrawingTools)
#include "tst_DrawingTools.moc"
