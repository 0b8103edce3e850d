#pragma once

#include "SolvaneGlobal.h"

#include <QtGlobal>

// The host's engraving request, passed by value to Domain::engrave. The
// host compiles against this declaration: field order and types are fixed.
struct SOLVANE_EXPORT engraveParams
{
    float layerSpacing = 0.0f; // as the user entered it; not used by the extraction
    float uniformScaleFactor = 1.0f;
    float ditherCoefficient = 0.01f; // not used by the extraction
    float mergeCoefficient = 0.001f;
    float untexturedDensity = 3238.67f;
    qint32 untexturedThickenLayers = 1;
    float texturedDensity = 4488.21f;
    float texturedSparsity = 738.458f;
    float densityThreshold = 19.45f;

    engraveParams();
    engraveParams(const engraveParams &other);
    engraveParams(engraveParams &&other) noexcept;
    engraveParams &operator=(const engraveParams &other);
    engraveParams &operator=(engraveParams &&other) noexcept;
};
