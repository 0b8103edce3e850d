/*
 * Passes left-button releases on to QMenu and drops all others.
 */
#include "CommonPropertyBar/LeftClickMenu.h"

#include <QMouseEvent>

void LeftClickMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QMenu::mouseReleaseEvent(event);
}
