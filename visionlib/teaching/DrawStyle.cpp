/*
 * Turns a picture's size into line, text and dot sizes. The shorter side over a reference gives a
 * factor, which multiplies a base for each size; a lower limit per size keeps small pictures
 * legible.
 */
#include "teaching/DrawStyle.h"

#include <algorithm>
#include <cmath>

namespace {
double factor(int rows, int cols, double reference)
{
    return std::max(std::min(std::min(rows, cols) / reference, 2.0), 0.4);
}

int atLeast(int least, double value)
{
    return std::max(least, int(std::lround(value)));
}
} // namespace

DrawStyle DrawStyle::forPicture(int rows, int cols)
{
    const double s = factor(rows, cols, 1080.0);
    DrawStyle style;
    style.lineThickness = atLeast(1, 2 * s);
    style.labelScale = std::max(0.8 * s, 0.4);
    style.scoreScale = std::max(0.4 * s, 0.3);
    style.textThickness = atLeast(1, 2.5 * s);
    style.centreRadius = atLeast(2, 3 * s);
    style.pointRadius = atLeast(1, 1.5 * s);
    return style;
}

DrawStyle DrawStyle::forConveyorPicture(int rows, int cols)
{
    const double s = factor(rows, cols, 720.0);
    DrawStyle style;
    style.lineThickness = atLeast(1, 2 * s);
    // An even width is raised by one: 2 at 720 rows becomes 3.
    if (style.lineThickness % 2 == 0)
        ++style.lineThickness;
    style.labelScale = std::max(0.8 * s, 0.4);
    style.scoreScale = std::max(0.4 * s, 0.3);
    style.textThickness = atLeast(1, 2 * s);
    style.centreRadius = atLeast(2, 3 * s);
    style.pointRadius = atLeast(1, 1.5 * s);
    return style;
}
