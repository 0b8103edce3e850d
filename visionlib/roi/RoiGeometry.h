#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <array>

#include <opencv2/core.hpp>

// The arithmetic of the region editor, kept apart from the view so each rule
// can be checked on plain numbers. Scene units are image pixels.
namespace RoiGeometry {

// Region pens are 2 wide, so a region's bounding rectangle lies this far
// outside its own rectangle on every side.
constexpr double penHalfWidth = 1.0;
constexpr double minimumSide = 10.0;
// A press that moves no more than this (Manhattan) is a click, not a move.
constexpr double moveThreshold = 2.0;

// An ellipse whose sides differ by less than one unit is a circle.
bool isCircle(const QRectF &rect);

// Half the side of a handle square for an image of that size.
double handleHalfSide(int rows, int columns);

// Handle positions in index order: 0 top-left, 1 top-centre, 2 top-right,
// 3 left-centre, 4 right-centre, 5 bottom-left, 6 bottom-centre, 7 bottom-right.
std::array<QPointF, 8> handlePositions(const QRectF &rect);

// The rectangle after dragging handle `index` by `delta` from `start`.
// Sides never fall below minimumSide; a circle stays a circle on its larger side.
QRectF resized(const QRectF &start, int index, const QPointF &delta, bool keepCircle);

// The rectangle a drawing drag spans; a circle grows as a square from the
// spanned rectangle's top-left corner with the larger side.
QRectF spanned(const QPointF &from, const QPointF &to, bool circle);

// One wheel step on an ellipse: larger for a positive delta, smaller otherwise,
// top-left kept; a circle takes the smaller of the new sides.
QRectF wheelScaled(const QRectF &rect, int angleDelta);

// The own rectangle that a stored rectangle restores to, so the restored
// region's bounding rectangle equals the stored one again.
QRectF restoredOwnRect(const QRectF &stored);

// The image area a region's bounding rectangle crops: a region past the left
// or top edge is moved to it, not cut. Empty when nothing of the image is left.
QRect cropArea(const QRectF &bounds, int columns, int rows);

// The mask of a region of that crop size: a filled inscribed ellipse for
// ellipse regions, all set otherwise.
cv::Mat regionMask(const QSize &size, bool ellipse);

// The gray value under a scene point, -1 outside the image or without one.
int grayAt(const cv::Mat &image, const QPointF &point);

} // namespace RoiGeometry
