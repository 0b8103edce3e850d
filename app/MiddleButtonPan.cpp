/*
 * Turns middle-button mouse events into scroll bar steps: a press starts a pan, each move scrolls
 * by the distance since the previous event, and the release ends it. Events outside a pan return
 * false, so the caller can pass them on.
 */
#include "MiddleButtonPan.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>

bool MiddleButtonPan::handle(QAbstractScrollArea *area, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton)
            return false;
        m_panning = true;
        m_lastPos = mouse->position().toPoint();
        area->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_panning)
            return false;
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + (m_lastPos.x() - pos.x()));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + (m_lastPos.y() - pos.y()));
        // Steps count from the last event, not from the press: a move from x 100 to 110 takes 10
        // off the horizontal bar, and keeping 100 would count those 10 again.
        m_lastPos = pos;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton || !m_panning)
            return false;
        m_panning = false;
        area->viewport()->unsetCursor();
        return true;
    }
    default:
        return false;
    }
}
