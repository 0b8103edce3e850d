/*
 * Paints the label by handing straight over to QGraphicsTextItem's own painting.
 */
#include "MarkColours/CustomTextItem.h"

void CustomTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsTextItem::paint(painter, option, widget);
}
