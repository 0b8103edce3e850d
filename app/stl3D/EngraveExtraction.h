#pragma once

#include "types/engraveParams.h"

// What the engraving page asks the view to extract. The scale is the
// operator's; every other value is the generator's own and fixed: the page
// offers no field for them, so none is kept in a widget either, where a
// value nobody can see would still reach the job.
namespace EngraveExtraction {
// Handed on as they always were; the extraction reads neither (the gaps
// between slices come from the model).
inline constexpr float layerSpacing = 0.001f;
inline constexpr float ditherCoefficient = 0.01f;
// Neighbouring sparse layers closer than this merge into one.
inline constexpr float mergeCoefficient = 0.006f;
// Surface samples per square millimetre of an untextured model, and the
// shells added round them.
inline constexpr float untexturedDensity = 3238.67f;
inline constexpr qint32 untexturedThickenLayers = 1;
// A textured model's sampling.
inline constexpr float texturedDensity = 4488.2f;
inline constexpr float texturedSparsity = 738.46f;
inline constexpr float densityThreshold = 19.45f;

inline engraveParams request(double scale)
{
    engraveParams params;
    params.layerSpacing = layerSpacing;
    params.uniformScaleFactor = float(scale);
    params.ditherCoefficient = ditherCoefficient;
    params.mergeCoefficient = mergeCoefficient;
    params.untexturedDensity = untexturedDensity;
    params.untexturedThickenLayers = untexturedThickenLayers;
    params.texturedDensity = texturedDensity;
    params.texturedSparsity = texturedSparsity;
    params.densityThreshold = densityThreshold;
    return params;
}
} // namespace EngraveExtraction
