#pragma once

#include "canvas/items/GraphicsPolygonItem.h"

// Bezier (id 6, flag set: cubic segments through the points in groups of
// three) or polyline (id 8, flag clear: straight segments).
class GraphicsBezier : public GraphicsPolygonItem
{
    Q_OBJECT
public:
    explicit GraphicsBezier(bool bezier, QGraphicsItem *parent = nullptr);

    bool isBezier() const { return m_bezier; }
    // Open outline through the points; used for the shape, the paint and the
    // tool's replacement of a finished bezier.
    static QPainterPath bezierOutline(const QList<QPointF> &points, bool bezier);

    QString displayName() const override { return tr("bezier"); }
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QString elementName() const override { return m_bezier ? QStringLiteral("bezier") : QStringLiteral("polyline"); }

private:
    bool m_bezier;
};
