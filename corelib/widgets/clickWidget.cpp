/*
 * Emits clicked() on the press, before QWidget handles the event.
 */
#include "clickWidget.h"

void clickWidget::mousePressEvent(QMouseEvent *event)
{
    emit clicked();
    QWidget::mousePressEvent(event);
}
