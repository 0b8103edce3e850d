/*
 * Sets up a square handle centred on its own origin, so setPos places its centre; dragging is left
 * to the view.
 */
#include "roi/HandleItem.h"

#include <QBrush>
#include <QPen>

HandleItem::HandleItem(int index, double halfSide)
    : QGraphicsRectItem(-4, -4, 8, 8)
    , index(index)
{
    setRect(-halfSide, -halfSide, 2 * halfSide, 2 * halfSide);
    setPen(QPen(QBrush(Qt::blue), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    setBrush(Qt::white);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
    setAcceptHoverEvents(true);
}
