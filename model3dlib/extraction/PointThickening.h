#pragma once

#include "SolvaneGlobal.h"
#include "extraction/PointCloud.h"
#include "types/Vertex.h"

#include <QList>
#include <QVector3D>

// Unit direction from a sample towards the distance-weighted centre of its
// k nearest samples (itself included); (0, 0, 1) when they balance out.
SOLVANE_EXPORT QVector3D neighbourOffsetDirection(const PointCloudIndex &index,
                                                  const PointCloud &positions,
                                                  const QVector3D &position, int k);

// Turns a surface cloud into a thin shell: per sample, copies at +M, 0 and -M
// along its neighbour direction for layer counts 3 or more, 0 and -M for 2,
// -M for 1, nothing for 0 or less. M is a thousandth of the smallest extent
// of the cloud (1e-6 for a flat one). A stop request gives an empty list.
SOLVANE_EXPORT QList<Vertex> thickenPointCloud(const QList<Vertex> &samples, int k,
                                               int layerCount);
