#pragma once

#include "SolvaneGlobal.h"
#include "slicing/LayerPointTree.h"

#include <QVector3D>

#include <memory>
#include <vector>

// The greedy nearest-neighbour chain of a sparse layer, in two steps: the
// search trees, which do not depend on where the chain starts and can be
// built ahead on any thread, and the chain itself from a reference point.
//
// The tree that cycles x, y, z decides between equally near points, as it
// always has; where every distance is a plain finite number, a second tree
// split along the widest axis finds the nearest points quickly, and the
// cycling tree is only built once two points tie.
class SOLVANE_EXPORT SparseLayerChain
{
public:
    explicit SparseLayerChain(std::vector<QVector3D> positions);

    // The chain as indices into the positions, starting next to the
    // reference; empty when a stop is requested (for two points or more).
    // Runs once: the trees keep which points the chain has visited.
    std::vector<int> order(const QVector3D &reference);

    size_t size() const { return m_positions.size(); }

private:
    LayerPointTree &cycling();

    std::vector<QVector3D> m_positions;
    std::unique_ptr<LayerPointTree> m_cycling;
    std::unique_ptr<LayerPointTree> m_widest;
};
