#include "ShxDrawWidget.h"

#include <QPainter>

ShxDrawWidget::ShxDrawWidget(QWidget *parent) : QWidget(parent) {}

void ShxDrawWidget::setPath(const QPainterPath &path)
{
    m_path = path;
    update();
}

void ShxDrawWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    if (m_path.isEmpty())
        return;
    // Whole pixels, so that the origin sits on a pixel corner.
    painter.translate(width() / 2, 2 * height() / 3);
    painter.scale(1, -1);
    painter.drawPath(m_path);
}
