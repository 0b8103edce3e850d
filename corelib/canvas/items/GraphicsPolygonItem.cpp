/*
 * Keeps an outline as a list of points in item coordinates, with one handle for each point, and
 * turns edits of either into new geometry. Points arrive from the drawing tool, a copy or a
 * project element; each is appended before its handle, because the handle's number comes from the
 * point count. m_savedPoints holds the last settled outline, from which stretch() works, and
 * updateCoordinate() settles the current one. For an item without a parent, or when forced, that
 * step also recentres the points on the item, rebuilds the paths and regenerates the fill.
 */
#include "canvas/items/GraphicsPolygonItem.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/PainterStateKeeper.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsPolygonItem::GraphicsPolygonItem(QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    pen.setColor(Qt::black);
    keepRatio = false;
}

SizeHandleRect *GraphicsPolygonItem::appendVertexHandle(int kind, int state)
{
    // Vertex handles come after the item's other handles.
    handles();
    // The point must already be in m_points: the first one gets number 10, the second 11.
    // control() and updateHandles() turn that number back into a point index.
    auto *handle = new SizeHandleRect(this, 9 + int(m_points.size()), kind);
    m_handles.append(handle);
    handle->setState(state);
    return handle;
}

void GraphicsPolygonItem::addPoint(const QPointF &scenePoint)
{
    m_points.append(mapFromScene(scenePoint));
    appendVertexHandle(vertexHandleKind(int(m_points.size()) - 1), vertexHandleState());
}

void GraphicsPolygonItem::endPoint(const QPointF &)
{
    // With two points or fewer nothing is dropped, so a line keeps both ends even when they
    // coincide.
    const qsizetype n = m_points.size();
    if (n > 2) {
        const QPointF last = m_points.at(n - 1);
        const QPointF previous = m_points.at(n - 2);
        // The tool keeps a rubber point 1 unit right of each click; it is
        // dropped when the mouse did not move before the input ended.
        const bool unmoved = last == previous || (last.x() - 1 == previous.x() && last.y() == previous.y());
        // A last click at (50,20) leaves a rubber point at (51,20), which counts as unmoved. Its
        // handle goes with it, or the handle would be left without a point.
        if (unmoved) {
            const int index = vertexHandleIndex(int(n) - 1);
            if (index >= 0 && index < m_handles.size())
                delete m_handles.takeAt(index);
            m_points.removeLast();
        }
    }
    m_savedPoints = m_points;
}

void GraphicsPolygonItem::updateLocalRectFromPoints()
{
    localRect = QPolygonF(m_points).boundingRect();
    width = localRect.width();
    height = localRect.height();
}

void GraphicsPolygonItem::control(int handle, const QPointF &scenePos)
{
    const int index = handle - SizeHandleRect::FirstVertex;
    if (handle < SizeHandleRect::FirstVertex || index >= m_points.size())
        return;
    m_points[index] = mapFromScene(scenePos);
    prepareGeometryChange();
    updateLocalRectFromPoints();
    // The dragged position becomes the base for the next stretch, which would otherwise bring the
    // old point back.
    m_savedPoints = m_points;
    updateHandles();
}

void GraphicsPolygonItem::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    if (!sideFactors(handle, sx, sy))
        return;
    stretched = true;
    // Factors apply to the saved points, not to the result of the previous call, so they don't
    // compound during a drag: 1.5 followed by 2 gives twice the saved size, not three times.
    // m_savedPoints stays as it was until updateCoordinate() runs.
    const QTransform t =
        stretchKeepsAspect() ? stretchTransform(sx, sy, origin, keepRatio) : scaleAbout(origin, sx, sy);
    m_points.clear();
    for (const QPointF &p : std::as_const(m_savedPoints))
        m_points.append(t.map(p));
    prepareGeometryChange();
    updateLocalRectFromPoints();
    updateHandles();
}

void GraphicsPolygonItem::updateCoordinate(bool force)
{
    // A child item, such as a group member, skips the recentring unless forced and only has its
    // current points saved.
    if (!parentItem() || force) {
        QList<QPointF> scenePoints;
        for (const QPointF &p : std::as_const(m_points))
            scenePoints.append(mapToScene(p));
        // Both positions are taken before any point changes. With the item and its transform
        // origin at (0,0), points (100,0) and (300,0) have their centre d at (200,0); shifting by
        // o - d makes them (-100,0) and (100,0), and setPos(d) puts them back where they were in
        // the scene. The position is set last because mapFromScene() depends on it.
        const QPointF o = mapToScene(transformOriginPoint());
        const QPointF d = mapToScene(boundingRect().center());
        prepareGeometryChange();
        for (qsizetype i = 0; i < scenePoints.size(); ++i)
            m_points[i] = mapFromScene(scenePoints.at(i) + (o - d));
        updateLocalRectFromPoints();
        bakeTransform();
        setPos(d);
        updateHandles();
    }
    m_savedPoints = m_points;
}

void GraphicsPolygonItem::bakeTransform()
{
    QPainterPath path;
    if (!m_points.isEmpty()) {
        path.moveTo(m_points.first());
        for (qsizetype i = 1; i < m_points.size(); ++i)
            path.lineTo(m_points.at(i));
    }
    displayPath = path;
    bakedPath = path;
    m_polygons = path.toSubpathPolygons();
    restartFillSources();
    generateFill();
}

void GraphicsPolygonItem::updateHandles()
{
    GraphicsBaseShape::updateHandles();
    for (SizeHandleRect *handle : std::as_const(m_handles)) {
        // Handles other than vertex handles give a negative index and keep the place the base
        // class gave them.
        const int index = handle->dir() - SizeHandleRect::FirstVertex;
        if (index >= 0 && index < m_points.size())
            handle->setPos(m_points.at(index));
    }
}

QPainterPath GraphicsPolygonItem::shape() const
{
    QPainterPath path;
    path.addPolygon(QPolygonF(m_points));
    path.closeSubpath();
    return ItemPainting::shapeFromPath(path, pen);
}

void GraphicsPolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(ItemPainting::layerPen(layerIndex));
    painter->drawPolygon(QPolygonF(m_points), Qt::OddEvenFill);
    if (!stretched) {
        // Without a prepared hatch the full fill is drawn. Points are taken in pairs, one pair to
        // a line, and an odd one at the end is ignored.
        const ItemPainting::ShownHatch *shown = ItemPainting::shownHatch(painter, fillPoints, {}, m_shownHatch);
        const QList<QPointF> &lines = shown ? shown->points : fillPoints;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            painter->drawLine(lines.at(i), lines.at(i + 1));
    }
    if (option && (option->state & QStyle::State_Selected))
        ItemPainting::drawSelectionFrame(painter, boundingRect());
}

void GraphicsPolygonItem::copyPointsTo(GraphicsPolygonItem *copy) const
{
    for (const QPointF &p : std::as_const(m_points)) {
        // Point first, then handle: the kind and the number both follow from the copy's own point
        // count.
        copy->m_points.append(p);
        copy->appendVertexHandle(copy->vertexHandleKind(int(copy->m_points.size()) - 1), 0);
    }
    copyItemStateTo(copy);
}

QGraphicsItem *GraphicsPolygonItem::duplicate() const
{
    auto *copy = new GraphicsPolygonItem(nullptr);
    copyPointsTo(copy);
    copy->updateCoordinate(false);
    return copy;
}

bool GraphicsPolygonItem::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(elementName());
    writeGeometryXml(xml);
    for (const QPointF &p : std::as_const(m_points)) {
        xml->writeStartElement(QStringLiteral("point"));
        xml->writeAttribute(QStringLiteral("x"), ItemXml::number(p.x()));
        xml->writeAttribute(QStringLiteral("y"), ItemXml::number(p.y()));
        xml->writeEndElement();
    }
    xml->writeEndElement();
    return true;
}

void GraphicsPolygonItem::appendPointXml(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    m_points.append(QPointF(ItemXml::toCoordinate(attributes, QStringLiteral("x")),
                            ItemXml::toCoordinate(attributes, QStringLiteral("y"))));
    appendVertexHandle(vertexHandleKind(int(m_points.size()) - 1), 0);
}

void GraphicsPolygonItem::readGeometryAndPointsXml(QXmlStreamReader *xml)
{
    readGeometryXml(xml);
    // Children other than "point" are skipped; the reader ends on our end element.
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("point"))
            appendPointXml(xml);
        // Needed after a "point" as well: appendPointXml() reads only the attributes and leaves
        // the reader on the start tag.
        xml->skipCurrentElement();
    }
}

bool GraphicsPolygonItem::loadFromXml(QXmlStreamReader *xml)
{
    readGeometryAndPointsXml(xml);
    // Not forced: an item that already has a parent keeps its points as read, without recentring
    // or baking.
    updateCoordinate(false);
    return true;
}
