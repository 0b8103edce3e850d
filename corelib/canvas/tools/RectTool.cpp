/*
 * Lets the user drag open a temporary rectangle or ellipse, then swaps it for a vector shape. The
 * press puts the temporary item into the scene as the sole selection with its corner handle
 * active, and the select tool does the stretching on moves and release. The release then copies
 * the path, announces the copy and deletes the temporary item.
 */
#include "canvas/tools/RectTool.h"

#include "canvas/scene/DrawScene.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/items/GraphicsShapeEllipseItem.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "canvas/tools/SelectTool.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

namespace {
RectTool rectTool(RectShapeId);
RectTool roundRectTool(RoundRectShapeId);
RectTool ellipseTool(EllipseShapeId);

// The temporary item starts as the 1 x 1 rectangle at (1, 1); its
// bottom-right corner, where the drag starts, is item point (2, 2).
const QPointF CornerOffset(2, 2);
} // namespace

RectTool::RectTool(int shapeId) : DrawTool(shapeId) {}

void RectTool::dropItem(DrawScene *scene)
{
    if (!item)
        return;
    item->setSelected(false);
    if (item->scene())
        item->scene()->removeItem(item);
    else if (scene)
        scene->removeItem(item);
    delete item;
    item = nullptr;
}

void RectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    // An item still held from an earlier press is removed before a new one starts.
    dropItem(scene);
    qDebug() << "RectTool removeItem:";
    // The select tool resizes only a selection of one, so nothing else may stay selected.
    scene->clearSelection();
    pressPoint = lastPoint = event->scenePos();
    const QRect unit(1, 1, 1, 1);
    switch (currentShapeId) {
    case RectShapeId: item = new GraphicsShapeRectItem(unit, false); break;
    case RoundRectShapeId: item = new GraphicsShapeRectItem(unit, true); break;
    case EllipseShapeId: item = new GraphicsShapeEllipseItem(unit); break;
    default: return;
    }
    item->shapeId = currentShapeId;
    // A click at (100, 50) gives the press point (102, 52), the scene position of the corner being
    // dragged, so the stretch is measured from that corner.
    pressPoint += CornerOffset;
    item->setPos(event->scenePos());
    scene->addItem(item);
    item->setSelected(true);
    selectMode = ResizeMode;
    activeHandle = SizeHandleRect::RightBottom;
}

void RectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::setCursor(scene, Qt::CrossCursor);
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void RectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    // This must come before the copy: it calls updateCoordinate on the dragged item, whose path is
    // read below.
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    // Taking the offset off again gives the real click point; a release exactly there is a plain
    // click and places nothing.
    if (event->scenePos() == pressPoint - CornerOffset) {
        dropItem(scene);
        qDebug() << "RectTool removeItem:";
    } else if (item) {
        auto *shape = new GraphicsPLTShape(QString(), true, QPainterPath(item->displayPath));
        shape->shapeId = item->shapeId;
        shape->layerIndex = item->layerIndex;
        if (item->shapeId == RoundRectShapeId)
            shape->setProperty("round", item->property("round"));
        shape->setPos(item->mapToScene(item->displayPath.boundingRect().center()));
        emit scene->itemAdded(shape);
        shape->setSelected(true);
        dropItem(scene);
    }
    currentShapeId = SelectShapeId;
}
