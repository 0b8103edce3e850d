#pragma once

#include "SolvaneGlobal.h"
#include "slicing/LayerStack.h"

#include <QList>
#include <QVector3D>

#include <functional>
#include <vector>

// Every point of a stack in layer, group and point order, with where each
// layer and each group starts in that list.
struct SOLVANE_EXPORT FlatLayerPoints
{
    QList<Vertex> points;
    QList<int> layerStarts;
    QList<int> groupStarts;
    int layerCount = 0;
    int groupCount = 0;
};

// Cuts a point cloud into planes along the normal and orders each plane into
// a path. Both slicings replace the stack with one single-group layer per
// plane in ascending depth, and fill spaces with the depth steps between
// consecutive layers. A stop request leaves stack and spaces as they were.

// Scales the positions about the origin (unless the scale is at most 1e-6 or
// within 1e-6 of 1), then slices with sliceIntoLayers.
SOLVANE_EXPORT void scaleAndSlice(LayerStack &layers, const QVector3D &normal,
                                  QList<float> &spaces, const QVector3D &firstAxis,
                                  const QVector3D &secondAxis, float scale,
                                  float mergeTolerance);

// Layers form where depths cluster: a point joins the current layer while
// it lies within the tolerance of the layer's running mean depth. An empty
// input stays unchanged.
SOLVANE_EXPORT void sliceIntoLayers(LayerStack &layers, const QVector3D &normal,
                                    QList<float> &spaces, const QVector3D &firstAxis,
                                    const QVector3D &secondAxis, float mergeTolerance);

// Layers are depth bins of a fixed thickness starting at the smallest depth;
// a depth on a boundary opens the next bin, empty bins give no layer. An
// empty input gives no layers. Returns false, touching nothing, when the
// thickness is not positive and finite or a stop was requested.
SOLVANE_EXPORT bool sliceIntoQuantizedLayers(LayerStack &layers, const QVector3D &normal,
                                             QList<float> &spaces, const QVector3D &firstAxis,
                                             const QVector3D &secondAxis, float thickness);

// Each point as (dot(position, firstAxis), dot(position, secondAxis)), in
// the shape of the stack.
SOLVANE_EXPORT PlaneLayers projectLayersToPlane(const LayerStack &layers,
                                                const QVector3D &firstAxis,
                                                const QVector3D &secondAxis);

SOLVANE_EXPORT FlatLayerPoints flattenLayers(const LayerStack &layers);

// A slicing before any vertex is copied: each layer's path as indices into
// the positions sliced, and the depth steps between consecutive layers.
struct SOLVANE_EXPORT LayerPaths
{
    std::vector<std::vector<int>> layers;
    QList<float> spaces;
};

// The two slicings on bare positions, the first path starting nearest the
// reference; the stack versions copy each vertex once, into its place. False
// on a stop request or, for the quantised one, a thickness that is not
// positive and finite. The clustered one tells `progress` the share of the
// points placed (0 to 1) as it goes, from the calling thread.
SOLVANE_EXPORT bool clusteredLayerPaths(const std::vector<QVector3D> &positions,
                                        const QVector3D &normal, const QVector3D &firstAxis,
                                        const QVector3D &secondAxis, float mergeTolerance,
                                        const QVector3D &reference, LayerPaths &paths,
                                        const std::function<void(double done)> &progress = {});
SOLVANE_EXPORT bool quantizedLayerPaths(const std::vector<QVector3D> &positions,
                                        const QVector3D &normal, const QVector3D &firstAxis,
                                        const QVector3D &secondAxis, float thickness,
                                        const QVector3D &reference, LayerPaths &paths);

// projectLayersToPlane for paths over positions.
SOLVANE_EXPORT PlaneLayers projectPathsToPlane(const std::vector<QVector3D> &positions,
                                               const LayerPaths &paths,
                                               const QVector3D &firstAxis,
                                               const QVector3D &secondAxis);
