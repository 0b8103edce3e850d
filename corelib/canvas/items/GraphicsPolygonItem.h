#pragma once

#include "canvas/items/GraphicsBaseShape.h"

// Point-based outline built click by click: the polygon (id 7) and the base
// of the bezier, polyline and line. Vertex n has the handle code 10 + n.
class GraphicsPolygonItem : public GraphicsBaseShape
{
    Q_OBJECT
public:
    explicit GraphicsPolygonItem(QGraphicsItem *parent = nullptr);

    // Appends a vertex given in scene coordinates.
    virtual void addPoint(const QPointF &scenePoint);
    // Ends the point input: drops the rubber point the tool left unmoved.
    virtual void endPoint(const QPointF &scenePoint);

    QList<QPointF> points() const { return m_points; }
    QList<QPointF> savedPoints() const { return m_savedPoints; }

    QString displayName() const override { return tr("polygon"); }
    void control(int handle, const QPointF &scenePos) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    void updateHandles() override;
    QRectF boundingRect() const override { return shape().controlPointRect(); }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void bakeTransform() override;

protected:
    virtual QString elementName() const { return QStringLiteral("polygon"); }
    // Handle kind and initial state of the vertex just appended.
    virtual int vertexHandleKind(int index) const
    {
        Q_UNUSED(index)
        return 1;
    }
    virtual int vertexHandleState() const { return 0; }
    // Whether a stretch keeps a flat side flat and honours keepRatio.
    virtual bool stretchKeepsAspect() const { return true; }
    // The index in `handles` of vertex n's handle.
    virtual int vertexHandleIndex(int n) const { return n + 9; }
    SizeHandleRect *appendVertexHandle(int kind, int state);
    void appendPointXml(QXmlStreamReader *xml);
    void readGeometryAndPointsXml(QXmlStreamReader *xml);
    void copyPointsTo(GraphicsPolygonItem *copy) const;
    void updateLocalRectFromPoints();

    QList<QPointF> m_points; // item coordinates, input order
    QList<QPointF> m_savedPoints; // what every stretch maps
};
