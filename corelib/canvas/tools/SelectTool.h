#pragma once

#include "canvas/tools/DrawTool.h"

#include <QPointF>

class QGraphicsItem;

// Shape id 0: selects (click, rubber band), moves, stretches by the handles,
// rotates by the rotation handle and drags vertices. It never edits the undo
// stack: it reports through the scene's signals, and the receiver records.
// The drawing and placing tools run its move and release for their items.
class SelectTool : public DrawTool
{
public:
    SelectTool();

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    // The registered select tool.
    static SelectTool *instance();
    // The view's drag mode between two drags, from its "DragMode" property.
    static void setIdleDragMode(DrawScene *scene);
    static void setCursor(DrawScene *scene, Qt::CursorShape shape);

    QPointF initialPosition;
    QPointF oppositePoint; // item coordinates; (0, 0) while unset

private:
    void takeOpposite(QGraphicsItem *item);
};
