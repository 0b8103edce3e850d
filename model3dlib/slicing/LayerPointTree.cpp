#include "slicing/LayerPointTree.h"

#include <algorithm>
#include <limits>

namespace {
// Entries of the search's own stack: two per level of a tree far deeper
// than median splits make.
constexpr int LayerPointTreeStackDepth = 256;

bool heapLess(const std::pair<float, int> &a, const std::pair<float, int> &b)
{
    return a.first < b.first;
}

// The axis along which the points spread widest; NaN coordinates are ignored.
template<typename Iterator>
int widestAxis(Iterator begin, Iterator end)
{
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    for (Iterator it = begin; it != end; ++it) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], it->position[axis]);
            high[axis] = std::max(high[axis], it->position[axis]);
        }
    }
    int widest = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (high[axis] - low[axis] > high[widest] - low[widest])
            widest = axis;
    return widest;
}
} // namespace

LayerPointTree::LayerPointTree(const QList<Vertex> &group)
{
    std::vector<Located> points;
    points.reserve(static_cast<size_t>(group.size()));
    for (qsizetype i = 0; i < group.size(); ++i)
        points.push_back({group[i].position, static_cast<int>(i)});
    buildAll(points, Split::CycleAxes);
}

LayerPointTree::LayerPointTree(const std::vector<QVector3D> &positions, Split split)
{
    std::vector<Located> points;
    points.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        points.push_back({positions[i], static_cast<int>(i)});
    buildAll(points, split);
}

void LayerPointTree::buildAll(std::vector<Located> &points, Split split)
{
    m_nodes.reserve(points.size());
    m_nodeOfPoint.assign(points.size(), -1);
    m_root = build(points, 0, static_cast<int>(points.size()), 0, -1, split);
}

int LayerPointTree::build(std::vector<Located> &points, int begin, int end, int depth, int parent,
                          Split split)
{
    if (begin >= end)
        return -1;
    const auto first = points.begin() + begin;
    const auto last = points.begin() + end;
    const int middle = begin + (end - begin) / 2;
    const int axis = split == Split::CycleAxes ? depth % 3 : widestAxis(first, last);
    // NaN coordinates sort last, so the order stays a strict weak one.
    const auto less = [axis](const Located &a, const Located &b) {
        const float ca = a.position[axis];
        const float cb = b.position[axis];
        if (ca != ca)
            return false;
        if (cb != cb)
            return true;
        return ca < cb;
    };
    // The cycling tree keeps its full sort: which of several equal
    // coordinates lands in the middle shapes the tree, and so its ties.
    if (split == Split::CycleAxes)
        std::sort(first, last, less);
    else
        std::nth_element(first, points.begin() + middle, last, less);
    const int node = static_cast<int>(m_nodes.size());
    const Located &at = points[static_cast<size_t>(middle)];
    m_nodes.push_back(Node{at.position, at.point, axis, -1, -1, parent, depth, end - begin});
    m_nodeOfPoint[static_cast<size_t>(at.point)] = node;
    const int left = build(points, begin, middle, depth + 1, node, split);
    const int right = build(points, middle + 1, end, depth + 1, node, split);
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

// Every search walks the tree alike: a node, then the side of the query,
// then the far side when farther(split distance²) says nothing nearer can
// lie there. offer(point, distance²) sees each unvisited point on the way.
template<typename Offer, typename Farther>
void LayerPointTree::walk(int nodeIndex, const QVector3D &query,
                          const std::vector<unsigned char> &visited, const Offer &offer,
                          const Farther &farther) const
{
    if (nodeIndex < 0)
        return;
    const Node &node = m_nodes[static_cast<size_t>(nodeIndex)];
    if (node.unvisited <= 0)
        return;
    const QVector3D &p = node.position;
    if (!visited[static_cast<size_t>(node.point)])
        offer(node.point, (p - query).lengthSquared());
    const float split = p[node.axis];
    const float diff = query[node.axis] - split;
    const bool goRight = split <= query[node.axis];
    walk(goRight ? node.right : node.left, query, visited, offer, farther);
    if (!farther(diff * diff))
        walk(goRight ? node.left : node.right, query, visited, offer, farther);
}

void LayerPointTree::search(int nodeIndex, const QVector3D &query,
                            const std::vector<unsigned char> &visited, int k,
                            std::vector<std::pair<float, int>> &heap) const
{
    const auto offer = [&heap, k](int point, float d2) {
        if (static_cast<int>(heap.size()) < k) {
            heap.emplace_back(d2, point);
            std::push_heap(heap.begin(), heap.end(), heapLess);
        } else if (d2 < heap.front().first) {
            std::pop_heap(heap.begin(), heap.end(), heapLess);
            heap.back() = {d2, point};
            std::push_heap(heap.begin(), heap.end(), heapLess);
        }
    };
    const auto farther = [&heap, k](float split2) {
        return !(static_cast<int>(heap.size()) < k || heap.front().first > split2);
    };
    walk(nodeIndex, query, visited, offer, farther);
}

// search() for k = 1, deciding exactly as the heap of one entry would.
void LayerPointTree::searchOne(int nodeIndex, const QVector3D &query,
                               const std::vector<unsigned char> &visited,
                               std::pair<float, int> &best) const
{
    const auto offer = [&best](int point, float d2) {
        if (best.second < 0 || d2 < best.first)
            best = {d2, point};
    };
    const auto farther = [&best](float split2) {
        return !(best.second < 0 || best.first > split2);
    };
    walk(nodeIndex, query, visited, offer, farther);
}

void LayerPointTree::nearestTies(const QVector3D &query, const std::vector<unsigned char> &visited,
                                 std::vector<int> &ties) const
{
    ties.clear();
    if (visited.size() < m_nodeOfPoint.size())
        return;
    float best = 0.0f;
    const auto offer = [&best, &ties](int point, float d2) {
        if (ties.empty() || d2 < best) {
            best = d2;
            ties.assign(1, point);
        } else if (d2 == best) {
            ties.push_back(point);
        }
    };
    // A point beyond a split is at least the split distance away, so the
    // far side is skipped only when that alone is farther than the best:
    // ties stay in.
    const auto farther = [&best, &ties](float split2) { return !ties.empty() && split2 > best; };
    walk(m_root, query, visited, offer, farther);
}

int LayerPointTree::nearestUnvisitedOrTie(const QVector3D &query,
                                          const std::vector<unsigned char> &visited,
                                          bool &tied) const
{
    tied = false;
    if (visited.size() < m_nodeOfPoint.size() || m_root < 0)
        return -1;
    float best = 0.0f;
    int found = -1;
    // The walk of walk() without recursion: a node to enter, or the far
    // side of a split, looked at once the near side is done (its split
    // distance², negative to enter it unconditionally). Two arrays, not
    // one of pairs: a pair read back whole from two fresh stores stalls.
    // Median splits keep the depth under 32 for any count of points; each
    // level leaves at most two entries.
    int nodes[LayerPointTreeStackDepth];
    float splits[LayerPointTreeStackDepth];
    int top = 0;
    nodes[top] = m_root;
    splits[top++] = -1.0f;
    while (top > 0) {
        --top;
        const int nodeIndex = nodes[top];
        const float split2 = splits[top];
        if (nodeIndex < 0)
            continue;
        if (split2 >= 0.0f && found >= 0 && split2 > best)
            continue;
        const Node &node = m_nodes[static_cast<size_t>(nodeIndex)];
        if (node.unvisited <= 0)
            continue;
        if (!visited[static_cast<size_t>(node.point)]) {
            const float d2 = (node.position - query).lengthSquared();
            if (found < 0 || d2 < best) {
                best = d2;
                found = node.point;
                tied = false;
            } else if (d2 == best) {
                tied = true;
            }
        }
        const float split = node.position[node.axis];
        const float diff = query[node.axis] - split;
        const bool goRight = split <= query[node.axis];
        if (top + 2 > LayerPointTreeStackDepth)
            return nearestTiesFallback(query, visited, tied);
        nodes[top] = goRight ? node.left : node.right;
        splits[top++] = diff * diff;
        nodes[top] = goRight ? node.right : node.left;
        splits[top++] = -1.0f;
    }
    return found;
}

int LayerPointTree::nearestTiesFallback(const QVector3D &query,
                                        const std::vector<unsigned char> &visited,
                                        bool &tied) const
{
    std::vector<int> ties;
    nearestTies(query, visited, ties);
    tied = ties.size() > 1;
    return ties.empty() ? -1 : ties.front();
}

int LayerPointTree::firstFound(const std::vector<int> &points, const QVector3D &query) const
{
    if (points.empty())
        return -1;
    int first = points.front();
    for (size_t i = 1; i < points.size(); ++i)
        if (precedes(points[i], first, query))
            first = points[i];
    return first;
}

// The search visits a node before its subtrees and, below it, the side of
// the query first; so the lowest node above both points decides.
bool LayerPointTree::precedes(int a, int b, const QVector3D &query) const
{
    int nodeA = m_nodeOfPoint[static_cast<size_t>(a)];
    int nodeB = m_nodeOfPoint[static_cast<size_t>(b)];
    int childA = -1;
    int childB = -1;
    const auto up = [this](int &node, int &child) {
        child = node;
        node = m_nodes[static_cast<size_t>(node)].parent;
    };
    while (m_nodes[static_cast<size_t>(nodeA)].depth > m_nodes[static_cast<size_t>(nodeB)].depth)
        up(nodeA, childA);
    while (m_nodes[static_cast<size_t>(nodeB)].depth > m_nodes[static_cast<size_t>(nodeA)].depth)
        up(nodeB, childB);
    while (nodeA != nodeB) {
        up(nodeA, childA);
        up(nodeB, childB);
    }
    if (childA < 0)
        return true;
    if (childB < 0)
        return false;
    const Node &common = m_nodes[static_cast<size_t>(nodeA)];
    const bool goRight = common.position[common.axis] <= query[common.axis];
    return childA == (goRight ? common.right : common.left);
}
