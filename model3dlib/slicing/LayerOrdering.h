#pragma once

#include "SolvaneGlobal.h"
#include "types/Vertex.h"

#include <QList>
#include <QVector3D>

#include <vector>

// How the occupancy test grids a layer. The slicings always use the defaults.
struct SOLVANE_EXPORT LayerOccupancyParams
{
    bool adaptiveCells = true;
    float cellFactor = 1.5f;
    int defaultCells = 20;
    float occupancyThreshold = 0.45f;
    int minPoints = 50;
};

struct SOLVANE_EXPORT LayerOccupancy
{
    bool dense = false;
    float occupiedFraction = 0.0f;
};

// Whether the points cover most of their bounding rectangle in the plane of
// the two axes. Fewer than minPoints points are never dense.
SOLVANE_EXPORT LayerOccupancy analyseLayerOccupancy(const QList<Vertex> &group,
                                                    const QVector3D &firstAxis,
                                                    const QVector3D &secondAxis,
                                                    const LayerOccupancyParams &params);

// Serpentine raster: bands across the first axis, scanned along the second,
// alternating direction; reversed when the reference point (unless exactly
// the origin) lies nearer its end. Empty when a stop is requested.
SOLVANE_EXPORT QList<Vertex> orderDenseLayer(const QList<Vertex> &group,
                                             const QVector3D &secondAxis,
                                             const QVector3D &firstAxis,
                                             const QVector3D &reference);

// Greedy nearest-neighbour chain starting next to the reference point.
// Empty when a stop is requested.
SOLVANE_EXPORT QList<Vertex> orderSparseLayer(const QList<Vertex> &group,
                                              const QVector3D &reference);

// The same three decisions on bare positions, for callers that keep their
// points elsewhere and copy each only once, into its place in the path. The
// orders are indices into positions; empty when a stop is requested.
SOLVANE_EXPORT LayerOccupancy analyseLayerOccupancy(const std::vector<QVector3D> &positions,
                                                    const QVector3D &firstAxis,
                                                    const QVector3D &secondAxis,
                                                    const LayerOccupancyParams &params);
SOLVANE_EXPORT std::vector<int> denseLayerOrder(const std::vector<QVector3D> &positions,
                                                const QVector3D &secondAxis,
                                                const QVector3D &firstAxis,
                                                const QVector3D &reference);
// Whether a dense layer's raster, from `first` to `last`, is run backwards
// from the reference: when the reference (unless exactly the origin) lies
// nearer its last point than its first.
SOLVANE_EXPORT bool denseLayerReversed(const QVector3D &first, const QVector3D &last,
                                       const QVector3D &reference);
SOLVANE_EXPORT std::vector<int> sparseLayerOrder(const std::vector<QVector3D> &positions,
                                                 const QVector3D &reference);
