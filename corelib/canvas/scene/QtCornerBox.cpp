/*
 * Paints a white square with dashed lines through its centre, then closes the right and bottom
 * edges with the same dashed pen.
 */
#include "canvas/scene/QtCornerBox.h"

#include <QPainter>

void QtCornerBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::white);
    painter.setPen(Qt::DashLine);
    painter.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
    painter.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}
