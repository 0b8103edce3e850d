#pragma once

#include <QColor>
#include <QPen>

// How the contour view draws a contour and its number label in each state.
// The highlighted contour sits above the rest; a contour that once was
// highlighted stays above those never touched, so the last ones looked at
// are not hidden under a neighbour's outline.
namespace ContourAppearance {

constexpr double PlainWidth = 1.5;
constexpr double CreatedZ = 0;
constexpr double FormerHighlightZ = 10;
constexpr double HighlightZ = 100;
constexpr double LabelZ = 105;

// Solid, square caps, bevel joins, as every contour outline is drawn.
QPen outlinePen(const QColor &colour, double width);
QPen plainPen();

} // namespace ContourAppearance
