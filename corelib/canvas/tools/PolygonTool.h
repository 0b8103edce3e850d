#pragma once

#include "canvas/tools/DrawTool.h"

#include <QList>
#include <QPointF>

class GraphicsPLTShape;
class GraphicsPolygonItem;

// Shape ids 2 (line), 6 (bezier), 7 (polygon) and 8 (polyline), drawn point
// by point: each press adds a vertex and a rubber point that follows the
// mouse; a double-click ends the outline (a line ends at its release). With
// preset points every press places that closed polygon instead.
class PolygonTool : public DrawTool
{
public:
    // Item data key marking an item the tool is still drawing: it is not
    // copied, and it stays the tool's when the canvas is cleared.
    static constexpr int UnderConstructionKey = 10000;

    explicit PolygonTool(int shapeId);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    // Drops an unfinished bezier or polyline; polygons and lines in
    // progress stay.
    void dropUnfinishedItem() override;

    // The position on the scene's grid when snapping is on and the grid
    // width is positive; otherwise unchanged.
    QPointF snapped(const QPointF &position, const DrawScene *scene) const;

    GraphicsPolygonItem *item = nullptr;
    int pointCount = 0;
    QPointF firstPoint;
    QList<QPointF> presetPoints;
    bool finished = false;
    DrawScene *scene = nullptr;
    bool snapToGrid = false;

private:
    void reset(DrawScene *scene);
    // Announces the vector shape that replaces the item, selected alone,
    // and drops the item.
    void finishWith(GraphicsPLTShape *shape, DrawScene *scene);
};
