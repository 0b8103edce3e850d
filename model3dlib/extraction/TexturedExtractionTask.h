#pragma once

#include "SolvaneGlobal.h"
#include "extraction/ColourWindow.h"
#include "extraction/ExtractionReport.h"
#include "types/extractionParams.h"

#include <cstdint>

// What a textured run reads besides the model: both densities widened to
// double, the scale the sampling spacing uses and the generator's seed.
struct SOLVANE_EXPORT TexturedRun
{
    extractionParams params;
    double sparsity = 0.0;
    double density = 0.0;
    float effectiveScale = 1.0f;
    std::uint32_t seed = 0;
};

// Points per triangle, area / spacing², for a triangle of this area and
// sharpened weight; not a number when the density is below zero.
SOLVANE_EXPORT double expectedTexturedCount(float area, float weight, double sparsity,
                                            double density, float effectiveScale);

// Samples a textured mesh with a density that follows where each triangle's
// colour lies in the model's colour window, then slices the samples into
// ordered layers. Emits nothing for a model without triangles and nothing
// further when a stop comes before the slicing.
SOLVANE_EXPORT void texturedExtractionTask(const TexturedRun &run, const ExtractionReport &report);
