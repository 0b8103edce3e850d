#pragma once

#include "algo/LargePages.h"

#include <QVector3D>

#include <functional>
#include <utility>
#include <vector>

// Orders the points of consecutive layers into paths, each layer starting
// next to where the one before it ended. What does not depend on that
// start (a layer's points in the plane, dense or sparse, a dense layer's
// raster, a sparse layer's search trees) the machine's other cores prepare
// a few layers ahead; the chains then follow one another on the calling
// thread, which also reports progress. A stack of several thousand layers
// thus costs about its chains alone.
class LayerPathOrderer
{
public:
    // `points` holds (depth, index into positions) in layer order; layer i
    // is points[layerStarts[i]] up to points[layerStarts[i + 1]].
    LayerPathOrderer(const std::vector<QVector3D> &positions,
                     const LargeList<std::pair<float, int>> &points,
                     const std::vector<size_t> &layerStarts, const QVector3D &firstAxis,
                     const QVector3D &secondAxis);

    // One path of indices into positions per layer; false, with the paths
    // unfinished, when a stop was requested. `progress` is told the share
    // of the points ordered (0 to 1) from the calling thread.
    bool order(const QVector3D &reference, std::vector<std::vector<int>> &paths,
               const std::function<void(double done)> &progress) const;

private:
    const std::vector<QVector3D> &m_positions;
    const LargeList<std::pair<float, int>> &m_points;
    const std::vector<size_t> &m_layerStarts;
    QVector3D m_firstAxis;
    QVector3D m_secondAxis;
};
