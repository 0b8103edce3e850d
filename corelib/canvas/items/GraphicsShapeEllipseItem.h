#pragma once

#include "canvas/items/GraphicsShapeRectItem.h"

// Rubber band of the ellipse tool (id 5). It is drawn from the smaller to
// the larger of its two angles, but always marks the full ellipse.
class GraphicsShapeEllipseItem : public GraphicsShapeRectItem
{
    Q_OBJECT
public:
    explicit GraphicsShapeEllipseItem(const QRect &rect, QGraphicsItem *parent = nullptr);

    QString displayName() const override { return tr("ellipse"); }
    QRectF boundingRect() const override { return shape().controlPointRect(); }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;

    // Degrees drawn, from min(startAngle, spanAngle), at most 360.
    int sweep() const;
    int sweepStart() const { return std::min(startAngle, spanAngle); }

    int startAngle = 40;
    int spanAngle = 400;

protected:
    QPainterPath bakedOutline() const override;
};
