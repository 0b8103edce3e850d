#pragma once

#include "canvas/items/GraphicsPolygonItem.h"

// Straight line (id 2) between its first two points. It has only its two
// vertex handles and stays a line on the canvas and in the project.
class GraphicsLineItem : public GraphicsPolygonItem
{
    Q_OBJECT
public:
    explicit GraphicsLineItem(QGraphicsItem *parent = nullptr);

    QString displayName() const override { return tr("line"); }
    QGraphicsItem *duplicate() const override;
    int handleCount() const override { return int(handles().size()) + 9; }
    bool loadFromXml(QXmlStreamReader *xml) override;
    QPointF opposite(int code) const override;
    void updateHandles() override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // Only the vertex handles, which the points bring.
    void makeHandles() override {}
    QString elementName() const override { return QStringLiteral("line"); }
    int vertexHandleKind(int index) const override { return index == 0 ? 0 : 1; }
    int vertexHandleState() const override { return 2; }
    bool stretchKeepsAspect() const override { return false; }
    int vertexHandleIndex(int n) const override { return n; }
};
