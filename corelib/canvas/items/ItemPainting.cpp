#include "canvas/items/ItemPainting.h"

#include "canvas/items/GraphicsItem.h"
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

void drawFillLines(QPainter *painter, const GraphicsItem &item)
{
    painter->setPen(layerPen(item.layerIndex));
    bool customLayers = false;
    for (const fillParam &f : std::as_const(item.fillParams))
        customLayers = customLayers || f.useCustom;
    customLayers = customLayers && !item.m_subPathLayers.isEmpty();
    QString currentLayer = item.layerIndex;
    const QList<QPointF> &points = item.fillPoints;
    for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
        if (customLayers) {
            // The run key after the segment names its layer; 100009 to
            // 100011 stand for the custom layers of the three fill settings.
            const auto run = item.m_subPathLayers.upperBound(int(i));
            if (run != item.m_subPathLayers.cend()) {
                QString layer = run.value();
                const int custom = layer.toInt() - 100009;
                if (custom >= 0 && custom < 3 && custom < item.fillParams.size())
                    layer = item.fillParams.at(custom).fillLayer;
                const int number = layer.toInt();
                if (layer != currentLayer && number >= 1 && number <= layerColorList.size()) {
                    painter->setPen(layerPen(number));
                    currentLayer = layer;
                }
            }
        }
        painter->drawLine(points.at(i), points.at(i + 1));
    }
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
