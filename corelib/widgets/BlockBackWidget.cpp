/*
 * Accepting Back stops it here; every other key goes on to QWidget.
 */
#include "BlockBackWidget.h"

#include <QKeyEvent>

void BlockBackWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
