/*
 * Draws and hit-tests a pie between two angles, or the whole ellipse when they span a full turn,
 * as the defaults 40 and 400 do. The angles shape only the drawn outline and shape(); the baked
 * path, from which the base class makes polygons and fill, ignores them. Stretching and recentring
 * are inherited.
 */
#include "canvas/items/GraphicsShapeEllipseItem.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/PainterStateKeeper.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsShapeEllipseItem::GraphicsShapeEllipseItem(const QRect &rect, QGraphicsItem *parent)
    : GraphicsShapeRectItem(rect, false, parent)
{
    shapeId = EllipseShapeId;
    updateHandles();
}

int GraphicsShapeEllipseItem::sweep() const
{
    // Never negative, as the smaller angle is the start whichever member holds it: 90 and 0 give
    // 90, while 0 and 500 are cut to 360.
    const int span = std::max(startAngle, spanAngle) - sweepStart();
    return span <= 360 ? span : 360;
}

QPainterPath GraphicsShapeEllipseItem::shape() const
{
    QPainterPath path;
    if (localRect.isNull())
        return path;
    const int degrees = sweep();
    // The sweep lies between 0 and 360, so both ends, equal angles included, take the full
    // ellipse. Otherwise the path runs from the centre along the arc, and closing it adds the
    // second straight edge.
    if (degrees % 360 != 0) {
        path.moveTo(localRect.center());
        path.arcTo(localRect, sweepStart(), degrees);
    } else {
        path.addEllipse(localRect);
    }
    path.closeSubpath();
    return path;
}

QPainterPath GraphicsShapeEllipseItem::bakedOutline() const
{
    QPainterPath path;
    path.addEllipse(localRect);
    return path;
}

void GraphicsShapeEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(ItemPainting::layerPen(1));
    paintPreviews(painter);
    const int degrees = sweep();
    // The same choice as in shape(), so the picture and the hit area agree. drawPie() counts in
    // sixteenths of a degree: 90 becomes 1440.
    if (degrees % 360 != 0)
        painter->drawPie(localRect, sweepStart() * 16, degrees * 16);
    else
        painter->drawEllipse(localRect);
    painter->setPen(ItemPainting::layerPen(layerIndex));
    if (!stretched)
        paintFillPreview(painter);
    if (option && (option->state & QStyle::State_Selected))
        ItemPainting::drawSelectionFrame(painter, boundingRect());
}

QGraphicsItem *GraphicsShapeEllipseItem::duplicate() const
{
    auto *copy = new GraphicsShapeEllipseItem(rect().toRect(), nullptr);
    copy->width = width;
    copy->height = height;
    copy->startAngle = startAngle;
    copy->spanAngle = spanAngle;
    copyItemStateTo(copy);
    // Recentres and bakes the copy, so the size and item state must be set by now.
    copy->updateCoordinate(false);
    return copy;
}

bool GraphicsShapeEllipseItem::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("ellipse"));
    xml->writeAttribute(QStringLiteral("startAngle"), ItemXml::integer(startAngle));
    xml->writeAttribute(QStringLiteral("spanAngle"), ItemXml::integer(spanAngle));
    writeGeometryXml(xml);
    xml->writeEndElement();
    return true;
}

bool GraphicsShapeEllipseItem::loadFromXml(QXmlStreamReader *xml)
{
    // Attributes can be read only while the reader stands on the start element, so they come
    // before anything that moves it on.
    startAngle = ItemXml::toInt(xml->attributes(), QStringLiteral("startAngle"));
    spanAngle = ItemXml::toInt(xml->attributes(), QStringLiteral("spanAngle"));
    readGeometryXml(xml);
    xml->skipCurrentElement();
    updateCoordinate(false);
    return true;
}
