/*
 * Counts left-button releases and judges the count only once the single-shot timer, restarted by
 * each of them, has run out.
 */
#include "ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(800);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Six clicks are the least that count, and a burst emits once, at its end.
        if (m_clicks > 5)
            emit continuousClick();
        m_clicks = 0;
    });
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        ++m_clicks;
        m_timer.start();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}
