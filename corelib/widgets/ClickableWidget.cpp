/*
 * Closes the target on a press of any button, if there is one.
 */
#include "ClickableWidget.h"

void ClickableWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_target)
        m_target->close();
    QFrame::mousePressEvent(event);
}
