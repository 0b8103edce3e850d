#include "geometry/EvenOddRow.h"

#include <algorithm>
#include <cmath>

EvenOddRow::EvenOddRow(const QList<QPolygonF> &polygons, double y)
    : m_y(y)
{
    for (const QPolygonF &polygon : polygons) {
        if (polygon.isEmpty())
            continue;
        for (qsizetype i = 1; i < polygon.size(); ++i)
            addEdge(polygon.at(i - 1), polygon.at(i));
        // An open polygon is closed implicitly; the point comparison is the
        // fuzzy one of QPointF, as in the per-point test.
        if (polygon.constLast() != polygon.constFirst())
            addEdge(polygon.constLast(), polygon.constFirst());
    }
    std::sort(m_crossings.begin(), m_crossings.end());
}

void EvenOddRow::addEdge(const QPointF &p1, const QPointF &p2)
{
    double x1 = p1.x(), y1 = p1.y();
    double x2 = p2.x(), y2 = p2.y();
    // Horizontal edges never cross a row.
    if (qFuzzyCompare(y1, y2))
        return;
    if (y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (m_y >= y1 && m_y < y2) {
        const double x = x1 + ((x2 - x1) / (y2 - y1)) * (m_y - y1);
        // A NaN crossing is never at or left of a point: leave it out, it
        // would only spoil the order.
        if (!std::isnan(x))
            m_crossings.push_back(x);
    }
}

bool EvenOddRow::contains(double x) const
{
    if (std::isnan(x))
        return false;
    // Crossings at or left of x toggle the inside state.
    const auto left = std::upper_bound(m_crossings.begin(), m_crossings.end(), x);
    return (left - m_crossings.begin()) % 2 != 0;
}
