#include "teaching/DrawStyle.h"

#include <algorithm>
#include <cmath>

DrawStyle DrawStyle::forPicture(int rows, int cols)
{
    const double s = std::max(std::min(std::min(rows, cols) / 1080.0, 2.0), 0.4);
    const auto atLeast = [](int least, double value) { return std::max(least, int(std::lround(value))); };
    DrawStyle style;
    style.lineThickness = atLeast(1, 2 * s);
    style.labelScale = std::max(0.8 * s, 0.4);
    style.scoreScale = std::max(0.4 * s, 0.3);
    style.textThickness = atLeast(1, 2.5 * s);
    style.centreRadius = atLeast(2, 3 * s);
    style.pointRadius = atLeast(1, 1.5 * s);
    return style;
}
