#pragma once

#include <QPointF>
#include <QPolygonF>

#include <vector>

struct DxfEntity;

// B-spline evaluation for drawing splines.

// Basis value N(i, p) at t by the Cox-de Boor recursion; a term whose
// denominator is 0 counts as 0. Reads knots[i] .. knots[i + p + 1].
double bsplineBasis(int i, int p, double t, const std::vector<double> &knots);

// Point of the rational B-spline at t. The range is [K[p], K[k - p - 1]],
// or the whole knot vector when that is empty; t at or beyond an end gives
// the end control point. (0, 0) when the spline cannot be evaluated: fewer
// control points than degree + 1, fewer knots than control points +
// degree + 1, or an empty range.
QPointF evalBSplinePoint(double t, int degree, const std::vector<double> &knots,
                         const std::vector<QPointF> &controlPoints, const std::vector<double> &weights);

// The points a spline is drawn through, in scene units: S + 1 samples of the
// curve (S = max(64, 16 x control points)) when it can be evaluated, else its
// control points, else its fit points. Empty when there is nothing to draw.
QPolygonF splineOutline(const DxfEntity &spline);
