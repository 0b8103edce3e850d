#pragma once

#include "canvas/tools/DrawTool.h"

class GraphicsBaseShape;

// Shape ids 3, 4 and 5: a rectangle, rounded rectangle or ellipse dragged
// open from its top-left corner. The rubber band is replaced by a vector
// shape with the same id when the mouse is released.
class RectTool : public DrawTool
{
public:
    explicit RectTool(int shapeId);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    GraphicsBaseShape *item = nullptr;

private:
    void dropItem(DrawScene *scene);
};
