/*
 * Keeps a rectangle in item coordinates and stretches, recentres, paints, copies and stores it.
 * localRect is the current rectangle, width and height repeat its size, and initialRect is the
 * base that stretch() scales. updateCoordinate() turns the stretched result into the new base, so
 * it has to run between one drag and the next. Copying and loading go through it too.
 */
#include "canvas/items/GraphicsRectItem.h"

#include "canvas/items/PainterStateKeeper.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawOrder.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

GraphicsRectItem::GraphicsRectItem(const QRect &rect, bool round, QGraphicsItem *parent)
    : GraphicsItem(parent), round(round), initialRect(rect)
{
    localRect = QRectF(rect);
    width = rect.width();
    height = rect.height();
    updateHandles();
}

// The radii come from the width and height members, not from the rect passed in, so those must
// already match it: width 90 with a ratio of one third gives an x radius of 30.5.
QPainterPath GraphicsRectItem::roundedOrPlainRect(const QRectF &rect) const
{
    QPainterPath path;
    if (round)
        path.addRoundedRect(rect, radiusX(), radiusY(), Qt::AbsoluteSize);
    else
        path.addRect(rect);
    return path;
}

QPainterPath GraphicsRectItem::shape() const
{
    return roundedOrPlainRect(localRect);
}

void GraphicsRectItem::drawStretchCross(QPainter *painter) const
{
    // Under one device pixel across the cross leaves no visible mark, while
    // its scaled pen is the dearest thing an item draws.
    constexpr int Arm = 6;
    const QTransform &t = painter->worldTransform();
    // Each hypot is the scale along one item axis, whatever the rotation. At 0.05 the cross spans
    // 12 * 0.05 = 0.6 pixels and is skipped.
    if (std::hypot(t.m11(), t.m12()) * 2 * Arm < 1 && std::hypot(t.m21(), t.m22()) * 2 * Arm < 1)
        return;
    static const QPen blue(Qt::blue);
    painter->setPen(blue);
    const int x = int(stretchOrigin.x());
    const int y = int(stretchOrigin.y());
    // Both arms in one call: every call sets up the engine's stroker again.
    const QLine arms[2] = {QLine(x - Arm, y, x + Arm, y), QLine(x, y - Arm, x, y + Arm)};
    painter->drawLines(arms, 2);
}

void GraphicsRectItem::paintRectangle(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    painter->setPen(ItemPainting::layerPen(1));
    if (round)
        painter->drawRoundedRect(rect(), radiusX(), radiusY(), Qt::AbsoluteSize);
    else
        painter->drawRect(rect().toRect());
    drawStretchCross(painter);
    if (option && (option->state & QStyle::State_Selected))
        ItemPainting::drawSelectionFrame(painter, boundingRect());
}

void GraphicsRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    paintRectangle(painter, option);
}

bool GraphicsRectItem::sideFactors(int handle, double &sx, double &sy)
{
    // The axis a side handle can't move is set to 1 before the check: Right with (1.5, 0) becomes
    // (1.5, 1) and passes, while a corner handle with those factors is refused.
    if (handle == SizeHandleRect::Top || handle == SizeHandleRect::Bottom)
        sx = 1;
    if (handle == SizeHandleRect::Right || handle == SizeHandleRect::Left)
        sy = 1;
    return sx != 0 && sy != 0 && std::isfinite(sx) && std::isfinite(sy);
}

QTransform GraphicsRectItem::scaleAbout(const QPointF &origin, double sx, double sy)
{
    QTransform t;
    // Each call takes effect before the ones already in t, so a point is moved by -origin, scaled,
    // then moved back: with origin x 10 and sx 2, x 15 becomes 20.
    t.translate(origin.x(), origin.y());
    t.scale(sx, sy);
    t.translate(-origin.x(), -origin.y());
    return t;
}

void GraphicsRectItem::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    if (!sideFactors(handle, sx, sy))
        return;
    stretched = true;
    stretchOrigin = origin;
    const QTransform t = scaleAbout(origin, sx, sy);
    prepareGeometryChange();
    // Maps initialRect, not the last result, so the factors of one drag don't pile up: width 100
    // stretched by 1.2 and then by 1.5 gives 150, not 180.
    localRect = t.mapRect(initialRect);
    width = localRect.width();
    height = localRect.height();
    updateHandles();
}

void GraphicsRectItem::updateCoordinate(bool)
{
    const QPointF a = mapToScene(transformOriginPoint());
    const QPointF c = mapToScene(localRect.center());
    // Centres the rectangle on (0, 0) and moves the position by c - a to make up for it: (0, 0,
    // 100, 50) at position (0, 0) becomes (-50, -25, 100, 50) at (50, 25). A child item only
    // renews initialRect.
    if (!parentItem()) {
        prepareGeometryChange();
        localRect = QRectF(-width / 2, -height / 2, width, height);
        width = localRect.width();
        height = localRect.height();
        const QPointF d = a - c;
        setTransform(transform().translate(d.x(), d.y()));
        setTransformOriginPoint(localRect.center());
        moveBy(-d.x(), -d.y());
        // Cancels the translation added above, so only the position has changed in the end.
        setTransform(transform().translate(-d.x(), -d.y()));
        stretchOrigin = QPointF();
        updateHandles();
    }
    initialRect = localRect;
}

void GraphicsRectItem::copyItemStateTo(GraphicsItem *copy) const
{
    copy->setPos(pos());
    copy->pen = pen;
    copy->brush = brush;
    copy->setTransform(transform());
    copy->setTransformOriginPoint(transformOriginPoint());
    copy->setRotation(rotation());
    copy->setScale(scale());
    copy->setZValue(DrawOrder::fileZ(this) + 0.1);
}

void GraphicsRectItem::copyRectStateTo(GraphicsRectItem *copy) const
{
    copy->width = width;
    copy->height = height;
    copy->rxRatio = rxRatio;
    copy->ryRatio = ryRatio;
    copyItemStateTo(copy);
    // Has to come last: it rebuilds localRect from the width and height and maps its centre
    // through the position and transform just copied.
    copy->updateCoordinate(false);
}

QGraphicsItem *GraphicsRectItem::duplicate() const
{
    auto *copy = new GraphicsRectItem(rect().toRect(), round, nullptr);
    copyRectStateTo(copy);
    return copy;
}

bool GraphicsRectItem::saveToXml(QXmlStreamWriter *xml)
{
    if (round) {
        xml->writeStartElement(QStringLiteral("roundrect"));
        xml->writeAttribute(QStringLiteral("rx"), ItemXml::number(rxRatio));
        xml->writeAttribute(QStringLiteral("ry"), ItemXml::number(ryRatio));
    } else {
        xml->writeStartElement(QStringLiteral("rect"));
    }
    writeGeometryXml(xml);
    xml->writeEndElement();
    return true;
}

bool GraphicsRectItem::loadFromXml(QXmlStreamReader *xml)
{
    // The element name overrides the constructor's choice; a plain rect leaves both ratios as they
    // were.
    round = xml->name() == QLatin1String("roundrect");
    if (round) {
        rxRatio = ItemXml::toDouble(xml->attributes(), QStringLiteral("rx"));
        ryRatio = ItemXml::toDouble(xml->attributes(), QStringLiteral("ry"));
    }
    readGeometryXml(xml);
    updateCoordinate(false);
    xml->skipCurrentElement();
    return true;
}
