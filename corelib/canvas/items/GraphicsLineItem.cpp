/*
 * Draws, hit-tests, copies and loads a straight line held in the points and vertex handles that
 * its base class manages. Dragging, stretching, recentring and saving run through the inherited
 * code, which calls updateHandles() here once the points have changed. Painting needs two points,
 * while hit testing uses a band around the line and copes with fewer.
 */
#include "canvas/items/GraphicsLineItem.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/scene/SceneNeighbourIndex.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <cmath>

GraphicsLineItem::GraphicsLineItem(QGraphicsItem *parent) : GraphicsPolygonItem(parent)
{
    pen.setColor(Qt::black);
}

// Codes 1 to 4 and 9 answer with the second vertex handle, 5 to 7 with the first; any other code
// gives the origin.
QPointF GraphicsLineItem::opposite(int code) const
{
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 9: return handlePos(SizeHandleRect::FirstVertex + 1);
    case 5:
    case 6:
    case 7: return handlePos(SizeHandleRect::FirstVertex);
    default: return QPointF();
    }
}

void GraphicsLineItem::updateHandles()
{
    // The base version is not called from this override, so the index is told of the change here.
    SceneNeighbourIndex::noteGeometryChange(this);
    for (SizeHandleRect *handle : std::as_const(m_handles)) {
        const int index = handle->dir() - SizeHandleRect::FirstVertex;
        if (index >= 0 && index < m_points.size())
            handle->setPos(m_points.at(index));
    }
    update();
}

QPainterPath GraphicsLineItem::shape() const
{
    QPainterPath path;
    if (m_points.isEmpty())
        return path;
    const QPointF p = m_points.first();
    const QPointF q = m_points.last();
    const double length = QLineF(p, q).length();
    if (length == 0) {
        // No direction: a square of the band's width keeps the point hittable.
        path.addRect(QRectF(p - QPointF(40, 40), QSizeF(80, 80)));
    } else {
        // u is the unit direction and v the normal, 40 long. From (0,0) to (100,0), v is (0,40)
        // and the band covers y from -40 to 40, with no margin beyond the ends.
        const QPointF u = (q - p) / length;
        const QPointF v = QPointF(-u.y(), u.x()) * 40;
        path.addPolygon(QPolygonF({p - v, p + v, q + v, q - v}));
        path.closeSubpath();
    }
    return ItemPainting::shapeFromPath(path, pen);
}

void GraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(ItemPainting::layerPen(layerIndex));
    if (m_points.size() >= 2)
        painter->drawLine(m_points.at(0), m_points.at(1));
}

QGraphicsItem *GraphicsLineItem::duplicate() const
{
    auto *copy = new GraphicsLineItem(nullptr);
    copy->width = width;
    copy->height = height;
    copy->localRect = localRect;
    copy->bakedPath = bakedPath;
    copy->displayPath = displayPath;
    copy->cornerPolygon = cornerPolygon;
    copy->mappedCornerPolygon = mappedCornerPolygon;
    copy->m_savedPoints = m_savedPoints;
    copy->shapeId = shapeId;
    copy->markParam = markParam;
    for (const QPointF &p : std::as_const(m_points)) {
        copy->m_points.append(p);
        copy->appendVertexHandle(copy->vertexHandleKind(int(copy->m_points.size()) - 1), 2);
    }
    copyItemStateTo(copy);
    copy->updateCoordinate(true);
    return copy;
}

bool GraphicsLineItem::loadFromXml(QXmlStreamReader *xml)
{
    readGeometryAndPointsXml(xml);
    // Forced, so a line that already has a parent is recentred and baked too.
    updateCoordinate(true);
    updateHandles();
    return true;
}
