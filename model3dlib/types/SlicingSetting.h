/*
 * Groups a plane normal with the stride, scale, merge and density settings as one copyable value.
 */
#pragma once

#include "SolvaneGlobal.h"

#include <QVector3D>

// What the slicing settings dialog hands back.
struct SOLVANE_EXPORT SlicingSetting
{
    // Starts as the zero vector, which has no direction, so it must be set before it can serve as
    // a normal.
    QVector3D planeNormal;
    float slicingStride = 0.001f;
    float ditherCoefficient = 0.01f;
    float mergeCoefficient = 0.001f;
    float uniformScaleFactor = 1.0f;
    float untexturedDensity = 3238.67f;
    qint32 untexturedThickenLayers = 1;
    float texturedDensity = 4488.21f;
    float texturedSparsity = 738.458f;
    float densityThreshold = 19.45f;

    SlicingSetting();
    SlicingSetting(const SlicingSetting &other);
    SlicingSetting(SlicingSetting &&other) noexcept;
    SlicingSetting &operator=(const SlicingSetting &other);
    SlicingSetting &operator=(SlicingSetting &&other) noexcept;
};
