/*
 * Divides the typed size by the axis length at scale 1: 50 over 20 gives 2.5.
 */
#include "stl3D/ModelScaleRules.h"

#include <cmath>

std::optional<double> ModelScaleRules::scaleForSize(double wanted, double sizeAtUnitScale)
{
    if (!std::isfinite(wanted) || !std::isfinite(sizeAtUnitScale) || sizeAtUnitScale <= 0.0)
        return std::nullopt;
    return wanted / sizeAtUnitScale;
}
