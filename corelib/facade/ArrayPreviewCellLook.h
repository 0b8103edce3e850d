#pragma once

#include <QGraphicsItem>
#include <QRectF>
#include <QImage>
#include <QPointF>
#include <QTransform>

#include <memory>

// What every cell of one array preview shows: the previewed shape's single
// copy, and a picture of it for views where a cell takes few pixels, made
// once per scale and shared by all cells.
class ArrayPreviewCellLook
{
public:
    // copy: a single cell of the shape, in no scene, owned by the look.
    explicit ArrayPreviewCellLook(std::unique_ptr<QGraphicsItem> copy);
    ~ArrayPreviewCellLook();

    QRectF bounds() const { return m_bounds; }
    // Paints the cell on the painter, which maps the copy's own coordinates.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget);

private:
    std::unique_ptr<QGraphicsItem> m_copy;
    QRectF m_bounds;
    // The picture for the last scale: the cell drawn at that scale, and
    // where its top-left pixel lies from the cell's origin.
    QImage m_picture;
    QTransform m_pictureScale;
    QPointF m_pictureOrigin;
};
