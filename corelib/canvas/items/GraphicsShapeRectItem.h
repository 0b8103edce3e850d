#pragma once

#include "canvas/items/GraphicsBaseShape.h"

// Rubber band of the rectangle tool: rectangle (id 3) or rounded rectangle
// (id 4). The tool turns it into a vector-file shape at the release.
class GraphicsShapeRectItem : public GraphicsBaseShape
{
    Q_OBJECT
public:
    GraphicsShapeRectItem(const QRect &rect, bool round, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override { return localRect; }
    QPainterPath shape() const override { return roundedOrPlainRect(localRect); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void control(int handle, const QPointF &scenePos) override
    {
        Q_UNUSED(handle)
        Q_UNUSED(scenePos)
    }
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    void bakeTransform() override;
    QGraphicsItem *duplicate() const override;

protected:
    // The outline the bake marks: the (rounded) rectangle on localRect.
    virtual QPainterPath bakedOutline() const { return roundedOrPlainRect(localRect); }
    // Step of the shape paint shared with the ellipse.
    void paintFillPreview(QPainter *painter) const;
};
