/*
 * Fills the work area white and draws the grid outwards from its centre, first across and then
 * down, skipping an axis whose spacing is not positive.
 */
#include "canvas/scene/SceneGrid.h"

#include <QPainter>

void SceneGrid::paintGrid(QPainter *painter, const QRect &rect) const
{
    // Set before save(), so restore() leaves this pen in place.
    painter->setPen(QPen(QBrush(Qt::darkCyan), 1.0, Qt::DashLine));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, Qt::white);

    const int w = m_spacing.width();
    const int h = m_spacing.height();
    const QPoint c = rect.center();
    // A spacing that rounded to nothing would never end; such a grid shows
    // no lines.
    if (w > 0) {
        for (int x = c.x(); x >= rect.left(); x -= w)
            painter->drawLine(x, rect.top(), x, rect.bottom());
        // Starts one spacing further on, since the loop above already drew the centre line.
        for (int x = c.x() + w; x <= rect.right(); x += w)
            painter->drawLine(x, rect.top(), x, rect.bottom());
    }
    if (h > 0) {
        for (int y = c.y(); y >= rect.top(); y -= h)
            painter->drawLine(rect.left(), y, rect.right(), y);
        for (int y = c.y() + h; y <= rect.bottom(); y += h)
            painter->drawLine(rect.left(), y, rect.right(), y);
    }
    painter->restore();
}
