#include "canvas/items/SizeHandleRect.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/scene/SelectionHandles.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QToolTip>

SizeHandleRect::SizeHandleRect(QGraphicsItem *owner, int direction, int kind)
    : QGraphicsRectItem(-5, -5, 10, 10), m_owner(owner), m_direction(direction), m_kind(kind)
{
    setAcceptHoverEvents(true);
    hide();
}

void SizeHandleRect::setShown(bool shown)
{
    if (!shown) {
        hide();
        // Leaving the scene first also leaves the owner, without passing
        // through the scene's list of top-level items: joining and leaving
        // that list walks and sorts every top-level item of the canvas.
        if (QGraphicsScene *current = scene()) {
            // Items added since the event loop last ran wait in the scene's
            // list of items to polish, and each removal searches that list:
            // a job adding thousands of items in one go would pay for all of
            // them at every deselection. Polishing now, as the event loop
            // would next, keeps the list short.
            QMetaObject::invokeMethod(current, "_q_polishItems", Qt::DirectConnection);
            current->removeItem(this);
        }
        if (parentItem())
            setParentItem(nullptr);
        return;
    }
    if (m_owner && parentItem() != m_owner) {
        setParentItem(m_owner);
        // Handles used to be the owner's first children: a group's members
        // still paint over them.
        const QList<QGraphicsItem *> siblings = m_owner->childItems();
        for (QGraphicsItem *sibling : siblings) {
            if (sibling != this && sibling->zValue() == zValue() && !dynamic_cast<SizeHandleRect *>(sibling)) {
                stackBefore(sibling);
                break;
            }
        }
    }
    show();
}

void SizeHandleRect::setState(int state)
{
    if (m_lockedHidden || state == m_state)
        return;
    if (state == 0) {
        m_usable = true;
        setShown(false);
    } else if ((state == 1 || state == 2) && m_usable) {
        setShown(true);
    }
    m_color = Qt::white;
    m_state = state;
}

void SizeHandleRect::followSelection(bool selected)
{
    if (selected && SelectionHandles::decidesFor(m_owner))
        setUsable(false);
    setState(selected ? 2 : 0);
}

void SizeHandleRect::followScene(const QGraphicsScene *next)
{
    if (m_owner && m_owner->isSelected() && SelectionHandles::decidesFor(next))
        setUsable(false);
}

void SizeHandleRect::lockHidden()
{
    setShown(false);
    m_lockedHidden = true;
}

void SizeHandleRect::setUsable(bool usable)
{
    if (m_lockedHidden || usable == m_usable)
        return;
    m_usable = usable;
    if (!usable)
        setShown(false);
    else if (m_state == 1 || m_state == 2)
        setShown(true);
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
