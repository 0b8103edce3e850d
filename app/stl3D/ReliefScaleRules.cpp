/*
 * Converts between slider positions, scale factors and their text, and steps the view's zoom, as
 * pure arithmetic without state. The slider has two unequal halves around 0, so each conversion
 * treats factors above and below 1 separately.
 */
#include "stl3D/ReliefScaleRules.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kFitSide = 40.0; // mm the largest side of a new model gets
constexpr double kZoomFactor = 1.15;
} // namespace

double ReliefScaleRules::sliderToScale(int value)
{
    if (value == 0)
        return 1.0;
    // 1 gives 2 and 99 gives 100; below 0, -50 gives 0.5.
    if (value > 0)
        return value + 1.0;
    return std::max(minimumScale, 1.0 + value / 100.0);
}

QString ReliefScaleRules::scaleText(double scale)
{
    const double whole = std::round(scale);
    if (std::abs(scale - whole) < 0.001 && scale >= 1.0)
        return QString::number(qint64(whole));
    return QString::number(scale, 'f', 2);
}

double ReliefScaleRules::clampScale(double scale)
{
    return std::clamp(scale, minimumScale, maximumScale);
}

int ReliefScaleRules::editedSliderValue(double scale)
{
    if (scale == 1.0)
        return 0;
    // 1.3 gives floor(0.8) = 0 and 1.5 gives floor(1.0) = 1, the position of factor 2.
    if (scale > 1.0)
        return int(std::min(std::floor(scale - 1.0 + 0.5), double(sliderMaximum)));
    return int(std::max(std::round((scale - 1.0) * 100.0), double(sliderMinimum)));
}

int ReliefScaleRules::scaleToSliderValue(double scale)
{
    if (scale == 1.0)
        return 0;
    if (scale > 1.0)
        return int(std::min(std::round(scale - 1.0), double(sliderMaximum)));
    return int(std::max(std::round((scale - 1.0) * 100.0), double(sliderMinimum)));
}

double ReliefScaleRules::fitScale(double largestSide)
{
    // Tested before the division; a side of 80 mm then gives 0.5.
    if (!std::isfinite(largestSide) || largestSide <= 0.0)
        return 1.0;
    return clampScale(kFitSide / largestSide);
}

double ReliefScaleRules::zoomStep(double current, bool up, double minimum, double maximum)
{
    if (up)
        return std::min(current * kZoomFactor, maximum);
    return std::max(current / kZoomFactor, minimum);
}
