#include "canvas/items/ItemPainting.h"

#include "canvas/items/SelectionFrameBatch.h"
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

namespace {
QPen cosmeticPen(const QColor &color)
{
    return QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

QPen layerPen(int layer)
{
    QColor color(Qt::black);
    if (layer >= 1 && layer <= layerColorList.size())
        color = layerColorList.at(layer - 1);
    // Every item asks for its pen on every frame: a pen kept per layer is
    // shared instead of built, and rebuilt when the layer's colour changes.
    thread_local QList<QPen> pens;
    const qsizetype slot = layer >= 1 && layer <= layerColorList.size() ? layer : 0;
    if (pens.size() <= slot)
        pens.resize(slot + 1, cosmeticPen(Qt::black));
    if (pens.at(slot).color() != color)
        pens[slot] = cosmeticPen(color);
    return pens.at(slot);
}

QPen layerPen(const QString &layerIndex)
{
    bool ok = false;
    const int layer = layerIndex.toInt(&ok, 10);
    return layerPen(ok ? layer : 0);
}

QPen selectionFramePen()
{
    return cosmeticPen(QColor(135, 206, 250)); // lightskyblue
}

void drawSelectionFrame(QPainter *painter, const QRectF &boundingRect)
{
    const QRectF frame = boundingRect.adjusted(-10, -10, 10, 10);
    if (SelectionFrameBatch::collect(painter, frame))
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(selectionFramePen());
    painter->drawRect(frame);
}

} // namespace ItemPainting
