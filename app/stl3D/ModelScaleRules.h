#pragma once

#include <optional>

// How a size typed for one axis of the model becomes the one uniform scale
// that keeps the model's proportions.
class ModelScaleRules
{
public:
    // wanted / sizeAtUnitScale; nothing when the model has no extent on that
    // axis (a flat model), where any scale would give a size of 0.
    static std::optional<double> scaleForSize(double wanted, double sizeAtUnitScale);
};
