#include "canvas/items/SizeHandleRect.h"

#include "canvas/items/ItemPainting.h"

#include <QPainter>
#include <QToolTip>

SizeHandleRect::SizeHandleRect(QGraphicsItem *parent, int direction, int kind)
    : QGraphicsRectItem(-5, -5, 10, 10, parent), m_direction(direction), m_kind(kind)
{
    setAcceptHoverEvents(true);
    hide();
}

void SizeHandleRect::setState(int state)
{
    if (m_lockedHidden || state == m_state)
        return;
    if (state == 0) {
        m_usable = true;
        hide();
    } else if ((state == 1 || state == 2) && m_usable) {
        show();
    }
    m_color = Qt::white;
    m_state = state;
}

void SizeHandleRect::setUsable(bool usable)
{
    if (m_lockedHidden || usable == m_usable)
        return;
    m_usable = usable;
    if (!usable)
        hide();
    else if (m_state == 1 || m_state == 2)
        show();
}

QRectF SizeHandleRect::boundingRect() const
{
    return QRectF(m_localRect.topLeft() * m_displayScale, m_localRect.size() * m_displayScale);
}

QPainterPath SizeHandleRect::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return ItemPainting::shapeFromPath(path, pen());
}

void SizeHandleRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(QPen(Qt::black));
    painter->setBrush(QBrush(m_color));

    // Undo the view's zoom so the handle keeps its size in device pixels.
    const double m11 = painter->transform().m11();
    if (m11 != 0.0)
        m_displayScale = 1.0 / m11;
    painter->scale(m_displayScale, m_displayScale);

    if (m_kind != 0 || m_direction == Rotate) {
        painter->setPen(QPen(Qt::red, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(QBrush(Qt::green));
        painter->drawEllipse(m_localRect.center(), 4, 4);
    } else {
        setRect(m_localRect);
        painter->drawRect(m_localRect);
    }
    painter->restore();
}

void SizeHandleRect::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_color = Qt::blue;
    update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void SizeHandleRect::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_color = Qt::white;
    update();
    QGraphicsRectItem::hoverLeaveEvent(event);
    QToolTip::hideText();
}
