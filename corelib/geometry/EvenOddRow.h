#pragma once

#include <QList>
#include <QPolygonF>

#include <vector>

// One horizontal row through a set of polygons under the even-odd rule:
// the row's edge crossings are found once, after which each point of the
// row costs a binary search instead of a pass over every edge. A point is
// inside exactly when QPolygonF::containsPoint(Qt::OddEvenFill) holds for an
// odd number of the polygons: edges are taken, skipped and crossed the way
// that test does it, so both agree to the last bit.
class EvenOddRow
{
public:
    EvenOddRow() = default;
    EvenOddRow(const QList<QPolygonF> &polygons, double y);

    // Whether the point (x, y of the row) is inside.
    bool contains(double x) const;

private:
    void addEdge(const QPointF &p1, const QPointF &p2);

    double m_y = 0.0;
    std::vector<double> m_crossings; // ascending
};
