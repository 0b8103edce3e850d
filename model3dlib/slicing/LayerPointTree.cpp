#include "slicing/LayerPointTree.h"

#include <algorithm>

namespace {
bool heapLess(const std::pair<float, int> &a, const std::pair<float, int> &b)
{
    return a.first < b.first;
}
} // namespace

LayerPointTree::LayerPointTree(const QList<Vertex> &group)
{
    std::vector<Located> points;
    points.reserve(static_cast<size_t>(group.size()));
    for (qsizetype i = 0; i < group.size(); ++i)
        points.push_back({group[i].position, static_cast<int>(i)});
    buildAll(points);
}

LayerPointTree::LayerPointTree(const std::vector<QVector3D> &positions)
{
    std::vector<Located> points;
    points.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        points.push_back({positions[i], static_cast<int>(i)});
    buildAll(points);
}

void LayerPointTree::buildAll(std::vector<Located> &points)
{
    m_nodes.reserve(points.size());
    m_nodeOfPoint.assign(points.size(), -1);
    m_root = build(points, 0, static_cast<int>(points.size()), 0, -1);
}

int LayerPointTree::build(std::vector<Located> &points, int begin, int end, int depth, int parent)
{
    if (begin >= end)
        return -1;
    const int axis = depth % 3;
    // NaN coordinates sort last, so the order stays a strict weak one.
    std::sort(points.begin() + begin, points.begin() + end,
              [axis](const Located &a, const Located &b) {
                  const float ca = a.position[axis];
                  const float cb = b.position[axis];
                  if (ca != ca)
                      return false;
                  if (cb != cb)
                      return true;
                  return ca < cb;
              });
    const int middle = begin + (end - begin) / 2;
    const int node = static_cast<int>(m_nodes.size());
    const Located &split = points[static_cast<size_t>(middle)];
    m_nodes.push_back(Node{split.position, split.point, axis, -1, -1, parent, end - begin});
    m_nodeOfPoint[static_cast<size_t>(split.point)] = node;
    const int left = build(points, begin, middle, depth + 1, node);
    const int right = build(points, middle + 1, end, depth + 1, node);
    m_nodes[static_cast<size_t>(node)].left = left;
    m_nodes[static_cast<size_t>(node)].right = right;
    return node;
}

std::vector<std::pair<float, int>> LayerPointTree::findNearest(
    const QVector3D &query, const std::vector<unsigned char> &visited, int k) const
{
    std::vector<std::pair<float, int>> heap;
    if (k <= 0 || visited.size() < m_nodeOfPoint.size())
        return heap;
    heap.reserve(static_cast<size_t>(k));
    search(m_root, query, visited, k, heap);
    return heap;
}

int LayerPointTree::nearestUnvisited(const QVector3D &query,
                                     const std::vector<unsigned char> &visited) const
{
    if (visited.size() < m_nodeOfPoint.size())
        return -1;
    std::pair<float, int> best{0.0f, -1};
    searchOne(m_root, query, visited, best);
    return best.second;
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
    const QVector3D &p = node.position;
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

// search() for k = 1, deciding exactly as the heap of one entry would.
void LayerPointTree::searchOne(int nodeIndex, const QVector3D &query,
                               const std::vector<unsigned char> &visited,
                               std::pair<float, int> &best) const
{
    if (nodeIndex < 0)
        return;
    const Node &node = m_nodes[static_cast<size_t>(nodeIndex)];
    if (node.unvisited <= 0)
        return;
    const QVector3D &p = node.position;
    if (!visited[static_cast<size_t>(node.point)]) {
        const float d2 = (p - query).lengthSquared();
        if (best.second < 0 || d2 < best.first)
            best = {d2, node.point};
    }
    const float split = p[node.axis];
    const float diff = query[node.axis] - split;
    const bool goRight = split <= query[node.axis];
    searchOne(goRight ? node.right : node.left, query, visited, best);
    if (best.second < 0 || best.first > diff * diff)
        searchOne(goRight ? node.left : node.right, query, visited, best);
}
