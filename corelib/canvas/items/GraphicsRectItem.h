#pragma once

#include "canvas/items/GraphicsItem.h"

// Rectangle geometry under every marking shape; never created on its own.
// The delay object paints with its routine.
class GraphicsRectItem : public GraphicsItem
{
    Q_OBJECT
public:
    GraphicsRectItem(const QRect &rect, bool round, QGraphicsItem *parent = nullptr);

    QString displayName() const override { return tr("rectangle"); }
    QRectF boundingRect() const override { return localRect; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    void move(const QPointF &delta) override { moveBy(delta.x(), delta.y()); }
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;

    // Corner radii in scene units: ratio x size + 0.5; 0 for a ratio <= 0.
    double radiusX() const { return rxRatio > 0 ? rxRatio * width + 0.5 : 0.0; }
    double radiusY() const { return ryRatio > 0 ? ryRatio * height + 0.5 : 0.0; }

    bool round;
    double ryRatio = 1.0 / 3.0;
    double rxRatio = 1.0 / 3.0;
    QRectF initialRect; // where a stretch starts from
    QPointF stretchOrigin; // drawn as a small blue cross

protected:
    // The rectangle paint: outline in the first layer colour and the cross.
    void paintRectangle(QPainter *painter, const QStyleOptionGraphicsItem *option);
    // The scale a stretch uses after the side handles have pinned an axis;
    // false when a factor is zero (such a stretch is refused).
    static bool sideFactors(int handle, double &sx, double &sy);
    // Scaling by (sx, sy) about origin.
    static QTransform scaleAbout(const QPointF &origin, double sx, double sy);
    void copyItemStateTo(GraphicsItem *copy) const;
    // Finishes a duplicate: rectangle sizes and ratios, then the item state.
    void copyRectStateTo(GraphicsRectItem *copy) const;
    void drawStretchCross(QPainter *painter) const;
    QPainterPath roundedOrPlainRect(const QRectF &rect) const;
};
