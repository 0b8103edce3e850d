/*
 * Fixes the height to the current page's size hint at each resize.
 */
#include "ResizableStackedWidget.h"

void ResizableStackedWidget::resizeEvent(QResizeEvent *event)
{
    if (currentIndex() >= 0 && currentWidget())
        setFixedHeight(currentWidget()->sizeHint().height());
    QStackedWidget::resizeEvent(event);
}
