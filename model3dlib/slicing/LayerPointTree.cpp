#include "slicing/LayerPointTree.h"

#include <algorithm>

namespace {
bool heapLess(const std::pair<float, int> &a, const std::pair<float, int> &b)
{
    return a.first < b.first;
}
} // namespace

LayerPointTree::LayerPointTree(const QList<Vertex> &group)
    : m_group(group)
{
    std::vector<int> indices(static_cast<size_t>(group.size()));
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<int>(i);
    m_nodes.reserve(indices.size());
    m_nodeOfPoint.assign(indices.size(), -1);
    m_root = build(indices, 0, static_cast<int>(indices.size()), 0, -1);
}

int LayerPointTree::build(std::vector<int> &indices, int begin, int end, int depth, int parent)
{
    if (begin >= end)
        return -1;
    const int axis = depth % 3;
    // NaN coordinates sort last, so the order stays a strict weak one.
    std::sort(indices.begin() + begin, indices.begin() + end, [&](int a, int b) {
        const float ca = m_group[a].position[axis];
        const float cb = m_group[b].position[axis];
        if (ca != ca)
            return false;
        if (cb != cb)
            return true;
        return ca < cb;
    });
    const int middle = begin + (end - begin) / 2;
    const int node = static_cast<int>(m_nodes.size());
    const int point = indices[static_cast<size_t>(middle)];
    m_nodes.push_back(Node{point, axis, -1, -1, parent, end - begin});
    m_nodeOfPoint[static_cast<size_t>(point)] = node;
    const int left = build(indices, begin, middle, depth + 1, node);
    const int right = build(indices, middle + 1, end, depth + 1, node);
    m_nodes[static_cast<size_t>(node)].left = left;
    m_nodes[static_cast<size_t>(node)].right = right;
    return node;
}

std::vector<std::pair<float, int>> LayerPointTree::findNearest(
    const QVector3D &query, const std::vector<unsigned char> &visited, int k) const
{
    std::vector<std::pair<float, int>> heap;
    if (k <= 0 || visited.size() < static_cast<size_t>(m_group.size()))
        return heap;
    heap.reserve(static_cast<size_t>(k));
    search(m_root, query, visited, k, heap);
    return heap;
}

void LayerPointTree::markVisited(int point)
{
    if (point < 0 || static_cast<size_t>(point) >= m_nodeOfPoint.size())
        return;
    for (int node = m_nodeOfPoint[static_cast<size_t>(point)]; node >= 0;
         node = m_nodes[static_cast<size_t>(node)].parent)
        --m_nodes[static_cast<size_t>(node)].unvisited;
}

void LayerPointTree::search(int nodeIndex, const QVector3D &query,
                            const std::vector<unsigned char> &visited, int k,
                            std::vector<std::pair<float, int>> &heap) const
{
    if (nodeIndex < 0)
        return;
    const Node &node = m_nodes[static_cast<size_t>(nodeIndex)];
    if (node.unvisited <= 0)
        return;
    const QVector3D &p = m_group[node.point].position;
    if (!visited[static_cast<size_t>(node.point)]) {
        const float d2 = (p - query).lengthSquared();
        if (static_cast<int>(heap.size()) < k) {
            heap.emplace_back(d2, node.point);
            std::push_heap(heap.begin(), heap.end(), heapLess);
        } else if (d2 < heap.front().first) {
            std::pop_heap(heap.begin(), heap.end(), heapLess);
            heap.back() = {d2, node.point};
            std::push_heap(heap.begin(), heap.end(), heapLess);
        }
    }
    const float split = p[node.axis];
    const float diff = query[node.axis] - split;
    const bool goRight = split <= query[node.axis];
    search(goRight ? node.right : node.left, query, visited, k, heap);
    if (static_cast<int>(heap.size()) < k || heap.front().first > diff * diff)
        search(goRight ? node.left : node.right, query, visited, k, heap);
}
