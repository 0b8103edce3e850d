#include "slicing/SparseLayerChain.h"

#include "algo/AlgoStop.h"

#include <algorithm>
#include <cmath>

namespace {
// Finite and small enough that squared distances cannot overflow, so
// comparing distances is exact and a split bounds the distances beyond it.
bool sparseChainSearchable(const QVector3D &position)
{
    constexpr float limit = 1e18f;
    return std::abs(position.x()) <= limit && std::abs(position.y()) <= limit
           && std::abs(position.z()) <= limit;
}
} // namespace

SparseLayerChain::SparseLayerChain(std::vector<QVector3D> positions)
    : m_positions(std::move(positions))
{
    if (m_positions.size() <= 1)
        return;
    if (std::all_of(m_positions.begin(), m_positions.end(), sparseChainSearchable))
        m_widest = std::make_unique<LayerPointTree>(m_positions, LayerPointTree::Split::WidestAxis);
    else
        cycling();
}

LayerPointTree &SparseLayerChain::cycling()
{
    if (!m_cycling)
        m_cycling = std::make_unique<LayerPointTree>(m_positions);
    return *m_cycling;
}

std::vector<int> SparseLayerChain::order(const QVector3D &reference)
{
    std::vector<int> path;
    if (m_positions.size() <= 1) {
        path.resize(m_positions.size(), 0);
        return path;
    }

    // The cycling tree only answers queries the widest one cannot, and
    // orders ties; it walks the same points, so it never needs the marks.
    LayerPointTree &marked = m_widest ? *m_widest : cycling();
    std::vector<unsigned char> visited(m_positions.size(), 0);
    std::vector<int> ties;
    const auto nearest = [&](const QVector3D &query) {
        if (!m_widest || !sparseChainSearchable(query))
            return cycling().nearestUnvisited(query, visited);
        bool tied = false;
        const int point = m_widest->nearestUnvisitedOrTie(query, visited, tied);
        if (!tied)
            return point;
        m_widest->nearestTies(query, visited, ties);
        return cycling().firstFound(ties, query);
    };
    const auto take = [&](int point) {
        path.push_back(point);
        visited[static_cast<size_t>(point)] = 1;
        marked.markVisited(point);
    };

    path.reserve(m_positions.size());
    int current = std::max(0, nearest(reference));
    take(current);

    size_t firstUnvisited = 0;
    for (size_t step = 1; step < m_positions.size(); ++step) {
        if (algoStopRequested.load())
            return {};
        const int next = nearest(m_positions[static_cast<size_t>(current)]);
        if (next >= 0) {
            current = next;
        } else {
            // NaN positions never compare nearer; take them in list order.
            while (firstUnvisited < visited.size() && visited[firstUnvisited])
                ++firstUnvisited;
            if (firstUnvisited == visited.size())
                break;
            current = static_cast<int>(firstUnvisited);
        }
        take(current);
    }
    return path;
}
