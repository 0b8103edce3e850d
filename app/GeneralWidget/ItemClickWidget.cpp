/*
 * Turns a mouse press into itemClicked with the stored map, and recolours the label, if one is
 * set, as the pointer enters and leaves.
 */
#include "GeneralWidget/ItemClickWidget.h"

#include <QLabel>
#include <QMouseEvent>

ItemClickWidget::ItemClickWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

void ItemClickWidget::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press from reaching the parent widget.
    event->accept();
    emit itemClicked(m_data);
}

void ItemClickWidget::enterEvent(QEnterEvent *event)
{
    if (m_label)
        m_label->setStyleSheet(QStringLiteral("color: #ffffff;"));
    QWidget::enterEvent(event);
}

void ItemClickWidget::leaveEvent(QEvent *event)
{
    if (m_label)
        m_label->setStyleSheet(QStringLiteral("color: #000000;"));
    QWidget::leaveEvent(event);
}
