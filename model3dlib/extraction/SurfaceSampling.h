#pragma once

#include "SolvaneGlobal.h"
#include "types/Triangle.h"
#include "types/Vertex.h"

#include <QList>
#include <QVector3D>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// Uniform value in [0, 1) from the top 24 bits of one 32-bit draw.
inline float uniformDraw(std::mt19937 &generator)
{
    return float(generator() >> 8) * (1.0f / 16777216.0f);
}

SOLVANE_EXPORT float triangleArea(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2);

// About one sample per spacing² of surface, spread uniformly over each
// triangle. Seeded afresh on every call, so a model always gives the same
// samples. A stop request returns what was sampled so far.
SOLVANE_EXPORT QList<Vertex> sampleMeshSurface(const QList<Triangle> &triangles, float spacing);

// sampleMeshSurface's positions alone, the same ones in the same order.
// Told the share of the surface area sampled so far, between 0 and 1, a
// few hundred times at most over the run.
SOLVANE_EXPORT std::vector<QVector3D>
sampleSurfacePositions(const QList<Triangle> &triangles, float spacing,
                       const std::function<void(double done)> &progress = {});
