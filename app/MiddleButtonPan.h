#pragma once

#include <QPoint>

class QAbstractScrollArea;
class QEvent;

// Pans a scroll area (the canvas view) while the middle mouse button is held:
// the content follows the mouse, so the scroll bars move against it.
class MiddleButtonPan
{
public:
    // Returns true when the event belonged to a pan and is consumed.
    bool handle(QAbstractScrollArea *area, QEvent *event);
    bool isPanning() const { return m_panning; }

private:
    bool m_panning = false;
    QPoint m_lastPos;
};
