#pragma once

#include <QGraphicsTextItem>

// The number label of a contour on the colour-marking page.
class CustomTextItem : public QGraphicsTextItem
{
public:
    using QGraphicsTextItem::QGraphicsTextItem;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
