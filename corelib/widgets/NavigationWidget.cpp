/*
 * Scrolls the strip with the pointer's sideways movement and, on release, selects the label under
 * it. Each move replaces m_step, so the release judges by the last step alone.
 */
#include "NavigationWidget.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

NavigationWidget::NavigationWidget(QWidget *parent) : QScrollArea(parent) {}

void NavigationWidget::mousePressEvent(QMouseEvent *event)
{
    m_lastPos = event->position().toPoint();
    m_dragging = event->button() == Qt::LeftButton;
    // A long step left from an earlier flick would keep a plain click from selecting.
    m_step = 0;
    QScrollArea::mousePressEvent(event);
}

void NavigationWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        m_step = pos.x() - m_lastPos.x();
        // The minus makes the content follow the pointer: 10 pixels to the right lower the bar's
        // value by 10.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - m_step);
        m_lastPos = pos;
    }
    QScrollArea::mouseMoveEvent(event);
}

void NavigationWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    // A long last step was a flick, not a click. Positions are the
    // viewport's: the scroll area hands its viewport's events on.
    if (qAbs(m_step) < 100) {
        auto *child = qobject_cast<QLabel *>(
            widget() ? widget()->childAt(widget()->mapFrom(viewport(), event->position().toPoint())) : nullptr);
        if (child) {
            child->setStyleSheet(QStringLiteral("color: blue;"));
            // Clicking the selected label again must not turn it black.
            if (m_selected && m_selected != child)
                m_selected->setStyleSheet(QStringLiteral("color: black;"));
            m_selected = child;
            // The status tip carries the label's number; text that is not a number gives 0.
            emit labClicked(child->statusTip().toInt());
        } else {
            qDebug() << "Clicked on scroll area";
        }
    }
    QScrollArea::mouseReleaseEvent(event);
}
