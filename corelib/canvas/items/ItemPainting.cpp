#include "canvas/items/ItemPainting.h"

#include "canvas/items/GraphicsItem.h"
#include "canvas/scene/CanvasValues.h"

#include <QPainter>

namespace ItemPainting {

QPainterPath shapeFromPath(const QPainterPath &path, const QPen &pen)
{
    if (path.isEmpty() || pen.style() == Qt::NoPen)
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    // A zero width would give an empty stroke.
    stroker.setWidth(pen.widthF() <= 0.0 ? 0.00000001 : pen.widthF());
    QPainterPath widened = stroker.createStroke(path);
    widened.addPath(path);
    return widened;
}

QPen layerPen(int layer)
{
    QColor color(Qt::black);
    if (layer >= 1 && layer <= layerColorList.size())
        color = layerColorList.at(layer - 1);
    return QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen layerPen(const QString &layerIndex)
{
    bool ok = false;
    const int layer = layerIndex.toInt(&ok, 10);
    return layerPen(ok ? layer : 0);
}

void drawSelectionFrame(QPainter *painter, const QRectF &boundingRect)
{
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(QColor(QStringLiteral("lightskyblue"))), 0, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    painter->drawRect(boundingRect.adjusted(-10, -10, 10, 10));
}

void drawEditFeedback(QPainter *painter, const GraphicsItem &item, const QPen &pen)
{
    if (item.stretched) {
        painter->setPen(pen);
        painter->drawPath(item.displayPath);
    } else if (item.rotating) {
        painter->setPen(pen);
        painter->drawPath(item.rotationPreview);
    } else if (item.isSelected()) {
        drawSelectionFrame(painter, item.boundingRect());
    }
}

} // namespace ItemPainting
