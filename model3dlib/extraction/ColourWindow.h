#pragma once

#include "SolvaneGlobal.h"
#include "types/Triangle.h"

#include <QList>
#include <QVector3D>

// Area and mean corner colour of one triangle, in list order.
struct SOLVANE_EXPORT TriangleColour
{
    float area = 0.0f;
    QVector3D mean;
};

// Where a triangle's colour lies along the model's dominant colour
// direction: between the 5th and 95th percentile projections of its
// triangles, or judged by brightness alone when the model is uniform.
struct SOLVANE_EXPORT ColourWindow
{
    QVector3D axis {0.0f, 0.0f, 1.0f};
    float low = 0.0f;
    float high = 1.0f;
    float range = 1.0f;
    bool uniform = false;

    // Sharpened weight in [0, 1]: 0 picks the sparse density, 1 the dense.
    float brightnessWeight(const TriangleColour &colour) const;
};

// Triangles smaller than this take no part in the analysis nor the sampling.
inline bool isSampledTriangle(const TriangleColour &colour)
{
    return colour.area > 1e-12f;
}

// One record per triangle. False, with the list partial, when a stop came.
SOLVANE_EXPORT bool collectTriangleColours(const QList<Triangle> &triangles,
                                           QList<TriangleColour> &colours);

// Unit principal direction of the colours of the sampled triangles (power
// iteration on their scatter matrix), with a non-negative component sum.
SOLVANE_EXPORT QVector3D dominantColourAxis(const QList<TriangleColour> &colours);

SOLVANE_EXPORT ColourWindow analyseColourWindow(const QList<TriangleColour> &colours,
                                                const QVector3D &axis);

// x² (3 − 2x) applied four times: nearly a step at 0.5.
SOLVANE_EXPORT float sharpenWeight(float weight);
