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

    // The row over count points whose x, pointX(i), never falls as i grows
    // and is never NaN: the indices at which contains() changes, ascending
    // (an index may appear twice, which cancels). contains(pointX(i)) holds
    // exactly when an odd number of them are <= i, so a walk along the row
    // handles whole spans instead of testing each point.
    template<typename PointX>
    std::vector<int> changes(int count, PointX pointX) const
    {
        std::vector<int> result;
        result.reserve(m_crossings.size());
        for (const double c : m_crossings) {
            // A crossing counts for the points at or right of it: find the
            // first index whose x reaches it.
            int lo = 0, hi = count;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (pointX(mid) >= c)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            if (lo < count)
                result.push_back(lo);
        }
        return result;
    }

private:
    void addEdge(const QPointF &p1, const QPointF &p2);

    double m_y = 0.0;
    std::vector<double> m_crossings; // ascending
};
