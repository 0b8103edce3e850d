#pragma once

#include "SolvaneGlobal.h"
#include "extraction/PointCloud.h"
#include "types/Vertex.h"

#include <QList>
#include <QVector3D>

#include <functional>
#include <vector>

// Unit direction from a sample towards the distance-weighted centre of its
// k nearest samples (itself included); (0, 0, 1) when they balance out.
SOLVANE_EXPORT QVector3D neighbourOffsetDirection(const PointCloudIndex &index,
                                                  const PointCloud &positions,
                                                  const QVector3D &position, int k);

// Told the share of the samples done, between 0 and 1, from the calling
// thread only.
using ThickeningProgress = std::function<void(double done)>;

// neighbourOffsetDirection for every sample, in sample order, found through
// a NeighbourGrid of the given cell edge (0: one fitted to the cloud). The
// samples are shared among the machine's cores; every one of them answers a
// stop request within a sample, and a stop gives an empty list.
SOLVANE_EXPORT std::vector<QVector3D>
neighbourOffsetDirections(const std::vector<QVector3D> &positions, int k, float cellEdge = 0.0f,
                          const ThickeningProgress &progress = {});

// The offset M of the shell: a thousandth of the smallest extent of the
// cloud, 1e-6 for a flat one.
SOLVANE_EXPORT float thickeningOffset(const std::vector<QVector3D> &positions);

// Turns a surface cloud into a thin shell: per sample, copies at +M, 0 and -M
// along its neighbour direction for layer counts 3 or more, 0 and -M for 2,
// -M for 1, nothing for 0 or less. M is a thousandth of the smallest extent
// of the cloud (1e-6 for a flat one). A stop request gives an empty list.
SOLVANE_EXPORT QList<Vertex> thickenPointCloud(const QList<Vertex> &samples, int k,
                                               int layerCount);

// thickenPointCloud on bare positions, the copies' positions alone. Given
// the samples to keep, one copy per sample takes their place.
SOLVANE_EXPORT std::vector<QVector3D>
thickenPositions(const std::vector<QVector3D> &samples, int k, int layerCount,
                 float cellEdge = 0.0f, const ThickeningProgress &progress = {});
SOLVANE_EXPORT std::vector<QVector3D>
thickenPositions(std::vector<QVector3D> &&samples, int k, int layerCount, float cellEdge = 0.0f,
                 const ThickeningProgress &progress = {});
