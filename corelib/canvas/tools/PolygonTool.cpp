/*
 * Draws lines, polygons, polylines and beziers point by point with a temporary item that sits in
 * the scene meanwhile. Each press adds points, moves drag the newest one, and the end of the
 * drawing announces the result through itemAdded. A line is announced as the drawn item itself;
 * the other shapes are replaced by a vector copy and the temporary item is deleted. The item is
 * kept between presses, while the mode, active handle and current shape id are shared with the
 * other tools.
 */
#include "canvas/tools/PolygonTool.h"

#include "canvas/scene/DrawScene.h"
#include "canvas/items/GraphicsBezier.h"
#include "canvas/items/GraphicsLineItem.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/tools/SelectTool.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {
PolygonTool lineTool(LineShapeId);
PolygonTool bezierTool(BezierShapeId);
PolygonTool polygonTool(PolygonShapeId);
PolygonTool polylineTool(PolylineShapeId);

constexpr int UnderConstructionKey = PolygonTool::UnderConstructionKey;

// Takes over the id and layer of the drawn item. For an unrotated item at (100, 50) and a path
// spanning (0, 0) to (10, 4), the centre (5, 2) puts the copy at (105, 52), where the drawn
// outline lay.
GraphicsPLTShape *vectorCopy(const GraphicsPolygonItem *item, const QPainterPath &path)
{
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->shapeId = item->shapeId;
    shape->layerIndex = item->layerIndex;
    // The vector shape centres the outline on its origin.
    shape->setPos(item->mapToScene(path.boundingRect().center()));
    return shape;
}
} // namespace

PolygonTool::PolygonTool(int shapeId) : DrawTool(shapeId) {}

void PolygonTool::dropUnfinishedItem()
{
    if (shapeId() != BezierShapeId && shapeId() != PolylineShapeId)
        return;
    if (finished || !scene || !item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
    item = nullptr;
}

QPointF PolygonTool::snapped(const QPointF &position, const DrawScene *scene) const
{
    if (!snapToGrid || !scene)
        return position;
    // The width is rounded to a whole number first, so a width of 0.4 becomes 0 and turns snapping
    // off. It serves both axes: with a width of 10, the point (14, 15) goes to (10, 20).
    const double g = std::round(scene->gridSize().width());
    if (g <= 0)
        return position;
    return QPointF(std::round(position.x() / g) * g, std::round(position.y() / g) * g);
}

// Hands the canvas back to the select tool. The item is forgotten but not deleted, because a
// finished line stays in the scene as the item it was drawn with.
void PolygonTool::reset(DrawScene *scene)
{
    item = nullptr;
    selectMode = NoMode;
    activeHandle = 0;
    currentShapeId = SelectShapeId;
    pointCount = 0;
    SelectTool::setCursor(scene, Qt::ArrowCursor);
}

void PolygonTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    pressPoint = lastPoint = event->scenePos();
    pressPoint = lastPoint = snapped(event->scenePos(), scene);
    this->scene = scene;
    if (event->button() != Qt::LeftButton)
        return;

    // The preset polygon never joins the scene as a temporary item. It only carries the path and
    // the click position to the release, which makes the vector copy; the preset points therefore
    // count from the click.
    if (!presetPoints.isEmpty()) {
        item = new GraphicsPolygonItem;
        item->shapeId = PolygonShapeId;
        item->setPos(event->scenePos());
        QPainterPath path;
        path.moveTo(presetPoints.constFirst());
        for (qsizetype i = 1; i < presetPoints.size(); ++i)
            path.lineTo(presetPoints.at(i));
        path.closeSubpath();
        item->displayPath = path;
        return;
    }

    if (item && !item->scene())
        item = nullptr;
    if (!item) {
        finished = false;
        switch (currentShapeId) {
        case PolygonShapeId: item = new GraphicsPolygonItem; break;
        case BezierShapeId: item = new GraphicsBezier(true); break;
        case PolylineShapeId: item = new GraphicsBezier(false); break;
        case LineShapeId: item = new GraphicsLineItem; break;
        default: return;
        }
        item->shapeId = currentShapeId;
        // Marks the item as still being drawn until the drawing ends.
        item->setData(UnderConstructionKey, UnderConstructionKey);
        item->setPos(event->scenePos());
        scene->addItem(item);
        firstPoint = pressPoint;
        item->addPoint(pressPoint);
        item->setSelected(true);
        ++pointCount;
    }
    // The rubber point that follows the mouse.
    item->addPoint(pressPoint + QPointF(1, 0));
    // The first press adds the start point and the rubber point, so the count is 2; each further
    // press adds one, so the second gives 3.
    ++pointCount;
    selectMode = ResizeMode;
    // The highest handle number is the one that moves pass on to control().
    activeHandle = item->handleCount();
}

void PolygonTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (scene->isEditable())
        lastPoint = event->scenePos();
    lastPoint = snapped(event->scenePos(), scene);
    SelectTool::setCursor(scene, Qt::CrossCursor);
    if (item && activeHandle != 0 && selectMode == ResizeMode)
        item->control(activeHandle, lastPoint);
}

void PolygonTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (!item) {
        reset(scene);
        return;
    }
    pressPoint = lastPoint = event->scenePos();
    // A line needs just one press and release. For the other shapes drawn by hand the release
    // leaves the item and the mode alone, so that the next press continues the outline.
    if (currentShapeId == LineShapeId) {
        item->endPoint(event->scenePos());
        item->updateCoordinate(false);
        item->setSelected(true);
        // The mark goes before the signal, so a receiver already sees a finished line.
        item->setData(UnderConstructionKey, QVariant());
        emit scene->itemAdded(item);
        reset(scene);
        return;
    }
    if (!presetPoints.isEmpty())
        finishWith(vectorCopy(item, item->displayPath), scene);
}

void PolygonTool::finishWith(GraphicsPLTShape *shape, DrawScene *scene)
{
    emit scene->itemAdded(shape);
    // The selection is cleared after the signal and before the new shape is selected; the other
    // way round the new shape would lose its selection.
    scene->clearSelection();
    shape->setSelected(true);
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
    item = nullptr;
    selectMode = NoMode;
    currentShapeId = SelectShapeId;
    pointCount = 0;
}

void PolygonTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (!item)
        return;
    // Qt sends a double-click in place of the second press, so the last point is settled here. The
    // release that follows finds no item and just resets the tool.
    item->endPoint(snapped(event->scenePos(), scene));
    item->updateCoordinate(false);

    const QList<QPointF> points = item->points();
    QPainterPath path;
    if (item->shapeId == BezierShapeId) {
        path = GraphicsBezier::bezierOutline(points, true);
    } else if (!points.isEmpty()) {
        path.moveTo(points.constFirst());
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
    }
    // The drawn item is the selection alone, as every placed one is: the
    // next typed size or position is meant for it.
    finishWith(vectorCopy(item, path), scene);
    finished = true;
}
