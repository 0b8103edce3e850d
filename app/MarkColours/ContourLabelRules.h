#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Size and place of the contour number labels. Pure functions.
namespace ContourLabelRules {

// The point size that keeps labels readable over the visible part of the
// contour view: 3 % of its longer side in scene units, rounded, between 1
// and 400. 0 for an empty area, which leaves the labels as they are.
int pointSize(const QRectF &visibleArea);

// The top-left corner that puts a label of the given size with its centre
// on the contour's centre moved by the label's offset.
QPointF topLeft(const QPointF &contourCentre, const QSizeF &labelSize, const QPointF &labelOffset);

} // namespace ContourLabelRules
