/*
 * Paints one cell, either by asking the shape's copy directly or by drawing a cached picture of
 * it. The picture serves raster devices at plain scales while the cell stays within 1024 pixels a
 * side, and is remade when the scale or the device pixel ratio changes. It is rendered unselected,
 * so the selection frame is added after it.
 */
#include "facade/ArrayPreviewCellLook.h"

#include "canvas/items/ItemPainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {
// Every cell shows the same picture, made once per scale: up to a cell
// this wide or high on the screen, beyond which few cells show at once.
constexpr double PreviewPicturePixels = 1024.0;
constexpr int PreviewPictureMargin = 2;
} // namespace

// m_bounds reads the member because the parameter is already moved from; this relies on m_copy
// being declared first.
ArrayPreviewCellLook::ArrayPreviewCellLook(std::unique_ptr<QGraphicsItem> copy)
    : m_copy(std::move(copy))
    , m_bounds(m_copy ? m_copy->boundingRect() : QRectF())
{
}

ArrayPreviewCellLook::~ArrayPreviewCellLook() = default;

void ArrayPreviewCellLook::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!m_copy)
        return;
    const QPaintDevice *device = painter->device();
    const QTransform t = painter->combinedTransform();
    const QRectF shown = t.mapRect(m_bounds);
    const bool raster = device
        && (device->devType() == QInternal::Widget || device->devType() == QInternal::Image
            || device->devType() == QInternal::Pixmap);
    // A picture made from m11 and m22 alone cannot show rotation or shear, and a large cell would
    // need a large image.
    if (!raster || t.type() > QTransform::TxScale || shown.width() > PreviewPicturePixels
        || shown.height() > PreviewPicturePixels) {
        m_copy->paint(painter, option, widget);
        return;
    }
    // The picture holds the cell unselected; a selected cell gets its
    // frame drawn over it.
    const QTransform scale(t.m11(), 0, 0, t.m22(), 0, 0);
    const qreal ratio = device->devicePixelRatioF();
    if (m_picture.isNull() || scale != m_pictureScale || m_picture.devicePixelRatio() != ratio) {
        const QRectF scaled = scale.mapRect(m_bounds);
        const QPointF origin(std::floor(scaled.left()) - PreviewPictureMargin,
                             std::floor(scaled.top()) - PreviewPictureMargin);
        // With scaled edges at 3.4 and 10.2 the origin is 3 - 2 = 1 and the width ceil(9.2) + 2 =
        // 12, so at least two pixels stay spare on both sides.
        const QSize size(int(std::ceil(scaled.right() - origin.x())) + PreviewPictureMargin,
                         int(std::ceil(scaled.bottom() - origin.y())) + PreviewPictureMargin);
        m_picture = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter cellPainter(&m_picture);
        cellPainter.setRenderHints(painter->renderHints());
        cellPainter.setWorldTransform(scale * QTransform::fromTranslate(-origin.x(), -origin.y()));
        QStyleOptionGraphicsItem plain;
        if (option)
            plain = *option;
        plain.state &= ~QStyle::State_Selected;
        m_copy->paint(&cellPainter, &plain, nullptr);
        m_pictureScale = scale;
        m_pictureOrigin = origin;
    }
    const QPointF at = t.map(QPointF(0, 0)) + m_pictureOrigin;
    painter->save();
    // The picture is already scaled, so the painter's scale must not apply to it a second time.
    painter->resetTransform();
    painter->drawImage(QPointF(std::round(at.x()), std::round(at.y())), m_picture);
    painter->restore();
    // Drawn after restore, so m_bounds maps through the cell's own transform again.
    if (option && (option->state & QStyle::State_Selected))
        ItemPainting::drawSelectionFrame(painter, m_bounds);
}
