/*
 * Selects, moves, resizes, rotates and edits vertices of canvas items. The press picks one mode
 * from the selection and the handle under the mouse, moves apply that mode, and the release
 * announces the result and clears the state. Press point, last point, handle and mode are the
 * static fields of the base, so the rectangle and placing tools can set them and then forward
 * their own moves and releases here. The stretch is always measured from the press point to the
 * last point.
 */
#include "canvas/tools/SelectTool.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/scene/DrawScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace {
SelectTool selectTool;

bool scrollDragging(DrawScene *scene)
{
    return scene->view() && scene->view()->property("DragMode").toString() == QLatin1String("Scroll");
}

void setDragMode(DrawScene *scene, QGraphicsView::DragMode mode)
{
    // While the view's property asks for scrolling, hand dragging replaces whatever mode was
    // requested, rubber band included.
    if (scene->view())
        scene->view()->setDragMode(scrollDragging(scene) ? QGraphicsView::ScrollHandDrag : mode);
}
} // namespace

SelectTool::SelectTool() : DrawTool(SelectShapeId) {}

SelectTool *SelectTool::instance()
{
    return &selectTool;
}

void SelectTool::setIdleDragMode(DrawScene *scene)
{
    setDragMode(scene, QGraphicsView::NoDrag);
}

void SelectTool::setCursor(DrawScene *scene, Qt::CursorShape shape)
{
    if (scene && scene->view())
        scene->view()->setCursor(shape);
}

// Stores the point, in item coordinates, that the stretch factors are measured from. Since zeros
// become 1, a stored point is never null, and a null one means that none was taken yet for this
// drag.
void SelectTool::takeOpposite(QGraphicsItem *item)
{
    CanvasItemCast::visit(item, [this](auto *shape) { oppositePoint = shape->opposite(activeHandle); });
    // A zero coordinate would divide by zero in the stretch factors.
    if (oppositePoint.x() == 0)
        oppositePoint.setX(1);
    if (oppositePoint.y() == 0)
        oppositePoint.setY(1);
}

void SelectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    pressPoint = lastPoint = event->scenePos();
    if (event->button() != Qt::LeftButton)
        return;
    // The scene gets the press before the selection is read, so an item it selects now can be
    // dragged at once. Over a handle the press is held back and the selection stays as it is.
    if (!hover)
        scene->mouseEvent(event);

    activeHandle = 0;
    selectMode = NoMode;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() == 1) {
        QGraphicsItem *item = selected.constFirst();
        setIdleDragMode(scene);
        if (CanvasItemCast::isShapeOrGroup(item)) {
            int h = 0;
            CanvasItemCast::visit(item, [&h, event](auto *shape) { h = shape->collidesWithHandle(event->scenePos()); });
            activeHandle = h;
            // No handle means a move, 8 rotates, 1 to 7 and 9 resize, and 10 or more edits a
            // vertex: 3 gives a resize, 12 a vertex edit.
            if (h < 1)
                selectMode = MoveMode;
            else if (h > 9)
                selectMode = VertexEdit;
            else if (h == 8)
                selectMode = RotateMode;
            else
                selectMode = ResizeMode;
            if (selectMode == RotateMode) {
                const QList<GraphicsItem *> shapes = CanvasItemCast::isShape(item)
                                                         ? QList<GraphicsItem *>{static_cast<GraphicsItem *>(item)}
                                                         : QList<GraphicsItem *>();
                // The preview starts from the baked path. In a group each member that is a shape
                // gets its own; other members are skipped.
                for (GraphicsItem *shape : shapes)
                    shape->rotationPreview = shape->bakedPath;
                if (CanvasItemCast::isGroup(item)) {
                    const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(item)->members();
                    for (QGraphicsItem *member : members) {
                        if (CanvasItemCast::isShape(member))
                            static_cast<GraphicsItem *>(member)->rotationPreview =
                                static_cast<GraphicsItem *>(member)->bakedPath;
                    }
                }
            }
            if (h >= 1 && h <= 9)
                takeOpposite(item);
        } else {
            selectMode = MoveMode;
        }
        setCursor(scene, Qt::ClosedHandCursor);
    } else if (selected.size() > 1) {
        selectMode = MoveMode;
    }
    // The mode is still unset only when nothing is selected, so the drag draws a selection frame.
    if (selectMode == NoMode) {
        selectMode = RubberBand;
        setDragMode(scene, QGraphicsView::RubberBandDrag);
    }
    if (selectMode == MoveMode && selected.size() == 1)
        initialPosition = selected.constFirst()->pos();
}

void SelectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // On a scene that is not editable the last point stays at the press point, so the drag has no
    // effect and the release counts as not moved.
    if (scene->isEditable())
        lastPoint = event->scenePos();
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() == 1 && CanvasItemCast::isShapeOrGroup(selected.constFirst())) {
        QGraphicsItem *item = selected.constFirst();
        if (activeHandle != 0 && selectMode == ResizeMode) {
            // A drag begun by the rectangle tool never passed through the press above, so its
            // fixed point is taken at the first move.
            if (oppositePoint.isNull())
                takeOpposite(item);
            const QPointF a = item->mapFromScene(lastPoint);
            const QPointF b = item->mapFromScene(pressPoint);
            const QPointF o = oppositePoint;
            // With the fixed point at x 10, the press at 30 and the mouse at 50, sx is 40 / 20 =
            // 2. The mouse at 10 gives 0, and left of it the factor turns negative.
            const double sx = (a.x() - o.x()) / (b.x() - o.x());
            const double sy = (a.y() - o.y()) / (b.y() - o.y());
            const int h = activeHandle;
            CanvasItemCast::visit(item, [h, sx, sy, o](auto *shape) { shape->stretch(h, sx, sy, o); });
            // A coordinate of exactly 1, which also stands in for 0, keeps the signal from being
            // sent; the stretch itself still happens.
            if (o.x() != 1.0 && o.y() != 1.0)
                emit scene->itemResize(item, h, QPointF(sx, sy));
        } else if (activeHandle > 9 && selectMode == VertexEdit) {
            const int h = activeHandle;
            CanvasItemCast::visit(item, [h](auto *shape) { shape->control(h, lastPoint); });
        } else if (activeHandle == SizeHandleRect::Rotate && selectMode == RotateMode) {
            CanvasItemCast::visit(item, [](auto *shape) { shape->control(SizeHandleRect::Rotate, lastPoint); });
        } else if (activeHandle == 0) {
            int h = 0;
            CanvasItemCast::visit(item, [&h, event](auto *shape) { h = shape->collidesWithHandle(event->scenePos()); });
            // The next press reads this flag to decide whether the scene gets the event first.
            hover = h != 0;
            setCursor(scene, hover ? Qt::OpenHandCursor : Qt::ArrowCursor);
        }
    }
    if (selectMode == MoveMode) {
        setCursor(scene, Qt::ClosedHandCursor);
        // The position is worked out from the start of the drag, so no error builds up: an item at
        // (5, 5), pressed at (100, 100) and dragged to (130, 90), goes to (35, -5). Several
        // selected items are not moved here.
        if (selected.size() == 1)
            selected.constFirst()->setPos(lastPoint + initialPosition - pressPoint);
    }
    if (selectMode != MoveMode && selectMode != ResizeMode)
        scene->mouseEvent(event);
}

void SelectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // A release where the press was makes the select tool current, whatever the button.
    if (event->scenePos() == pressPoint)
        currentShapeId = SelectShapeId;
    setCursor(scene, Qt::ArrowCursor);
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    const bool moved = lastPoint != pressPoint;
    if (selected.size() == 1) {
        QGraphicsItem *item = selected.constFirst();
        if (selectMode == MoveMode && moved) {
            item->setPos(lastPoint + initialPosition - pressPoint);
            emit scene->itemMoved(item, lastPoint - pressPoint);
        } else if ((selectMode == ResizeMode || selectMode == VertexEdit) && moved) {
            // Settles the coordinates once at the end of a resize or vertex edit, not on each
            // move.
            CanvasItemCast::updateCoordinate(item, true);
        }
    } else if (selected.size() > 1 && selectMode == MoveMode && moved) {
        // A null item stands for the whole selection; the receiver gets just the common offset.
        emit scene->itemMoved(nullptr, lastPoint - pressPoint);
    }
    if (selectMode == RubberBand)
        setIdleDragMode(scene);
    if (selectMode == RotateMode && selected.size() == 1 && CanvasItemCast::isShape(selected.constFirst())) {
        auto *shape = static_cast<GraphicsItem *>(selected.constFirst());
        // Reports the shape's angle plus the turn of the handle. A group sends no such signal.
        emit scene->itemRotate(shape, shape->angle + shape->handleAngle);
    }
    if (selectMode == ResizeMode && selected.size() == 1) {
        QGraphicsItem *item = selected.constFirst();
        // The stretch state is cleared on the members as well as on the group itself.
        if (CanvasItemCast::isGroup(item)) {
            const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(item)->members();
            for (QGraphicsItem *member : members)
                CanvasItemCast::clearStretched(member);
        }
        CanvasItemCast::clearStretched(item);
    }
    // The state is cleared before the scene and the signal's receivers are told, so they find the
    // tool idle. The null fixed point makes the next resize take a new one. When the rectangle
    // tool forwards its release, mouseRelease is sent before its vector shape is announced.
    selectMode = NoMode;
    activeHandle = 0;
    hover = false;
    oppositePoint = QPointF();
    scene->mouseEvent(event);
    emit scene->mouseRelease();
}
