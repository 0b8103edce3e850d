/*
 * Joins one list of points into an open path, as curves or straight lines, and draws, copies and
 * loads the item built on it. The path is never stored: shape and paint each derive it from
 * m_points and m_bezier through bezierOutline, so hit testing and drawing follow the same
 * geometry.
 */
#include "canvas/items/GraphicsBezier.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/PainterStateKeeper.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>

GraphicsBezier::GraphicsBezier(bool bezier, QGraphicsItem *parent) : GraphicsPolygonItem(parent), m_bezier(bezier)
{
    brush = QBrush(Qt::NoBrush);
}

QPainterPath GraphicsBezier::bezierOutline(const QList<QPointF> &points, bool bezier)
{
    QPainterPath path;
    const qsizetype n = points.size();
    if (n == 0)
        return path;
    path.moveTo(points.first());
    qsizetype i = 1;
    // Each curve starts at the current end and takes two control points and an end point. With 6
    // points, 1 to 3 make a curve, then i is 4 and 4 + 2 < 6 fails, leaving points 4 and 5.
    while (bezier && i + 2 < n) {
        path.cubicTo(points.at(i), points.at(i + 1), points.at(i + 2));
        i += 3;
    }
    // Points that do not complete a group of three are joined straight.
    for (; i < n; ++i)
        path.lineTo(points.at(i));
    return path;
}

QPainterPath GraphicsBezier::shape() const
{
    return ItemPainting::shapeFromPath(bezierOutline(m_points, m_bezier), pen);
}

void GraphicsBezier::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(ItemPainting::layerPen(layerIndex));
    painter->drawPath(bezierOutline(m_points, m_bezier));
    if (option && (option->state & QStyle::State_Selected)) {
        QPen controlPen(Qt::lightGray);
        // A cosmetic pen keeps its width in pixels at any zoom.
        controlPen.setCosmetic(true);
        painter->setPen(controlPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(QPolygonF(m_points));
        ItemPainting::drawSelectionFrame(painter, boundingRect());
    }
}

QGraphicsItem *GraphicsBezier::duplicate() const
{
    auto *copy = new GraphicsBezier(m_bezier, nullptr);
    copyPointsTo(copy);
    copy->updateCoordinate(false);
    return copy;
}

bool GraphicsBezier::loadFromXml(QXmlStreamReader *xml)
{
    // The element name is a file keyword, never a translated text.
    m_bezier = xml->name() == QLatin1String("bezier");
    // Must follow the name test: reading on moves the reader off this element.
    return GraphicsPolygonItem::loadFromXml(xml);
}
