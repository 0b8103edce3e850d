/*
 * Turns a DXF spline into a polyline in scene units. splineOutline() samples the parameter range
 * evenly, and evalBSplinePoint() makes each sample a weighted mean of control points, with
 * bsplineBasis() supplying the blending values recursively. evaluable() has to hold before
 * parameterRange() or bsplineBasis() is called, because neither checks its knot indices. A spline
 * that fails it is drawn through its control points, or its fit points if it has none.
 */
#include "imported/DxfBSpline.h"

#include "UnitHelpers.h"
#include "imported/DxfEntity.h"

#include <QDebug>

#include <algorithm>

namespace {

// The recursion costs 2^p per basis value; drawings use degree 3 and
// rarely more than 5.
constexpr int MaxDegree = 11;

struct Range
{
    double start = 0.0;
    double end = 0.0;
    bool valid = false;
};

// Four control points of degree 3 need at least 4 + 3 + 1 = 8 knots; extra ones are accepted.
// Testing p >= 1 first keeps a negative degree out of the unsigned conversions.
bool evaluable(int p, const std::vector<double> &knots, size_t controlCount)
{
    return p >= 1 && p <= MaxDegree && size_t(p) < controlCount
           && knots.size() >= controlCount + size_t(p) + 1
           && std::is_sorted(knots.begin(), knots.end());
}

Range parameterRange(int p, const std::vector<double> &knots)
{
    const size_t k = knots.size();
    Range range;
    // For the cubic knots 0 0 0 0 1 1 1 1 this takes knots[3] = 0 and knots[4] = 1. If that span
    // is empty the whole knot range serves instead, and it is invalid only when all knots are
    // equal.
    range.start = knots[size_t(p)];
    range.end = knots[k - size_t(p) - 1];
    if (range.start >= range.end) {
        range.start = knots.front();
        range.end = knots.back();
    }
    range.valid = range.start < range.end;
    return range;
}

} // namespace

double bsplineBasis(int i, int p, double t, const std::vector<double> &knots)
{
    const auto K = [&knots](int index) { return knots[size_t(index)]; };
    // Half-open, so a t on a knot counts in one span only. The last knot belongs to none, which is
    // why evalBSplinePoint() answers the range's end before it gets here.
    if (p == 0)
        return (K(i) <= t && t < K(i + 1)) ? 1.0 : 0.0;
    double value = 0.0;
    // Repeated knots make this width zero; the term is then left out instead of dividing by zero.
    const double left = K(i + p) - K(i);
    if (left != 0.0)
        value += (t - K(i)) / left * bsplineBasis(i, p - 1, t, knots);
    const double right = K(i + p + 1) - K(i + 1);
    if (right != 0.0)
        value += (K(i + p + 1) - t) / right * bsplineBasis(i + 1, p - 1, t, knots);
    return value;
}

QPointF evalBSplinePoint(double t, int degree, const std::vector<double> &knots,
                         const std::vector<QPointF> &controlPoints, const std::vector<double> &weights)
{
    const int p = degree;
    const size_t m = controlPoints.size();
    if (!evaluable(p, knots, m))
        return QPointF();
    const Range range = parameterRange(p, knots);
    if (!range.valid)
        return QPointF();
    if (t <= range.start)
        return controlPoints.front();
    if (t >= range.end)
        return controlPoints.back();

    // Only the p + 1 basis functions whose support holds t are non-zero;
    // the others would add exact zeros.
    const size_t span = size_t(std::upper_bound(knots.begin(), knots.end(), t) - knots.begin()) - 1;
    // With the knots 0 0 0 0 1 1 1 1 and t = 0.5, span is 3 and i runs from 0 to 3. The lower
    // bound matters when the range fell back to all knots, the upper one also when there are
    // surplus knots.
    const size_t first = span >= size_t(p) ? span - size_t(p) : 0;
    const size_t last = std::min(span, m - 1);
    double x = 0.0;
    double y = 0.0;
    double d = 0.0;
    for (size_t i = first; i <= last; ++i) {
        // Missing weights count as 1; dividing by the sum d below is what makes the curve
        // rational.
        const double w = i < weights.size() ? weights[i] : 1.0;
        const double n = bsplineBasis(int(i), p, t, knots);
        x += w * n * controlPoints[i].x();
        y += w * n * controlPoints[i].y();
        d += w * n;
    }
    if (d == 0.0)
        return QPointF();
    return QPointF(x / d, y / d);
}

QPolygonF splineOutline(const DxfEntity &spline)
{
    const int p = spline.degree;
    const size_t m = spline.controlPoints.size();
    QPolygonF points;
    if (p >= 1 && size_t(p) < m && !spline.knots.empty()) {
        if (!evaluable(p, spline.knots, m)) {
            // Too few knots, knots out of order or a degree beyond use.
            qDebug().noquote() << "[splineOutline] spline cannot be evaluated, drawn through its control points";
        } else {
            const Range range = parameterRange(p, spline.knots);
            if (!range.valid)
                return points;
            // 16 samples per control point but at least 64: 4 points give 64, 10 give 160. The cap
            // on m keeps the product within int.
            const int samples = std::max(64, int(16 * std::min<size_t>(m, 1 << 20)));
            points.reserve(samples + 1);
            for (int j = 0; j <= samples; ++j) {
                const double t = range.start + (range.end - range.start) * j / samples;
                const QPointF q = evalBSplinePoint(t, p, spline.knots, spline.controlPoints, spline.weights);
                points << QPointF(toSceneUnit(q.x()), toSceneUnit(q.y()));
            }
            return points;
        }
    }
    const std::vector<QPointF> &source = m > 0 ? spline.controlPoints : spline.fitPoints;
    for (const QPointF &q : source)
        points << QPointF(toSceneUnit(q.x()), toSceneUnit(q.y()));
    return points;
}
