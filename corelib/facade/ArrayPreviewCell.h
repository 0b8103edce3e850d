#pragma once

#include <QGraphicsItem>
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

// One cell of an array preview: the shared look at the cell's place,
// selectable and fixed. A cell weighs little more than its place, so that
// a preview of tens of thousands of cells opens at once.
class ArrayPreviewCell : public QGraphicsItem
{
public:
    // Apart from the canvas's shapes and groups.
    enum { Type = UserType + 40 };

    explicit ArrayPreviewCell(std::shared_ptr<ArrayPreviewCellLook> look);

    int type() const override { return Type; }
    void setLook(std::shared_ptr<ArrayPreviewCellLook> look);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    std::shared_ptr<ArrayPreviewCellLook> m_look;
};
