/*
 * Decides how full a layer is and puts its points into an engraving order, either band by band for
 * dense layers or as a chain for sparse ones. The work is done on bare positions and yields
 * indices; the vertex versions extract the positions, call the position versions and copy the
 * vertices out in the resulting order. The occupancy result is only returned, so choosing between
 * the two orders is left to the caller. Dense ordering watches the shared stop flag and gives an
 * empty order when it is set.
 */
#include "slicing/LayerOrdering.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "slicing/SparseLayerChain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
// Truncates toward zero into [0, count - 1]; NaN and out-of-range values
// land on the nearest edge instead of overflowing the conversion.
int clampedCell(float value, int count)
{
    if (!(value >= 0.0f))
        return 0;
    // The largest coordinate of a group divides to about count itself, so it is folded into the
    // last cell: with 10 cells, 10.0 gives 9.
    if (value >= static_cast<float>(count))
        return count - 1;
    return static_cast<int>(value);
}

int clampedCellCount(float value)
{
    // NaN fails this test and gives 5. The upper limit keeps a grid at 256 × 256 cells or fewer,
    // so the cell product fits an int.
    if (!(value >= 5.0f))
        return 5;
    if (value >= 256.0f)
        return 256;
    return static_cast<int>(value);
}

// The smallest and largest coordinates of a group along two plane axes.
struct PlaneBounds
{
    // The limits start inverted so that the first point sets both. An empty group would leave them
    // that way, and both callers return before that can happen.
    float minA = std::numeric_limits<float>::max();
    float maxA = std::numeric_limits<float>::lowest();
    float minB = std::numeric_limits<float>::max();
    float maxB = std::numeric_limits<float>::lowest();
};

PlaneBounds planeBounds(const std::vector<QVector3D> &positions, const QVector3D &axisA,
                        const QVector3D &axisB)
{
    PlaneBounds bounds;
    for (const QVector3D &position : positions) {
        const float a = QVector3D::dotProduct(position, axisA);
        const float b = QVector3D::dotProduct(position, axisB);
        // With the running value as first argument, std::min and std::max keep it when the new
        // coordinate is NaN, so such a point does not spoil the bounds.
        bounds.minA = std::min(bounds.minA, a);
        bounds.maxA = std::max(bounds.maxA, a);
        bounds.minB = std::min(bounds.minB, b);
        bounds.maxB = std::max(bounds.maxB, b);
    }
    return bounds;
}

void prefetchVertex(const Vertex *vertex)
{
    // Touches the vertex at 64-byte intervals, since it may cover several cache lines. A prefetch
    // is only a hint and changes no data.
    const char *bytes = reinterpret_cast<const char *>(vertex);
    for (size_t offset = 0; offset < sizeof(Vertex); offset += 64)
        __builtin_prefetch(bytes + offset);
}

std::vector<QVector3D> positionsOf(const QList<Vertex> &group)
{
    std::vector<QVector3D> positions;
    positions.reserve(static_cast<size_t>(group.size()));
    for (const Vertex &vertex : group)
        positions.push_back(vertex.position);
    return positions;
}

// The group's vertices in the given order; empty for an empty order.
QList<Vertex> inOrder(const QList<Vertex> &group, const std::vector<int> &order)
{
    QList<Vertex> path;
    path.reserve(static_cast<qsizetype>(order.size()));
    // A path jumps across the list; asking for the vertices a few steps
    // ahead keeps the copy from waiting on memory at every step.
    constexpr size_t ahead = 8;
    for (size_t i = 0; i < order.size(); ++i) {
        // The look-ahead stops before the end of the order; the last eight vertices were already
        // requested by earlier steps.
        if (i + ahead < order.size())
            prefetchVertex(&group[order[i + ahead]]);
        path.append(group[order[i]]);
    }
    return path;
}
} // namespace

LayerOccupancy analyseLayerOccupancy(const QList<Vertex> &group, const QVector3D &firstAxis,
                                     const QVector3D &secondAxis,
                                     const LayerOccupancyParams &params)
{
    // Repeats the size test of the position version so that a group that is too small is not
    // copied first.
    if (group.size() < params.minPoints || group.isEmpty())
        return LayerOccupancy();
    return analyseLayerOccupancy(positionsOf(group), firstAxis, secondAxis, params);
}

LayerOccupancy analyseLayerOccupancy(const std::vector<QVector3D> &group,
                                     const QVector3D &firstAxis, const QVector3D &secondAxis,
                                     const LayerOccupancyParams &params)
{
    LayerOccupancy result;
    if (static_cast<qsizetype>(group.size()) < params.minPoints || group.empty())
        return result;

    const PlaneBounds bounds = planeBounds(group, firstAxis, secondAxis);
    const float minU = bounds.minA;
    const float minV = bounds.minB;
    float extentU = bounds.maxA - minU;
    float extentV = bounds.maxB - minV;
    // A straight row of points has no extent along one axis; the small substitute keeps the cell
    // size above zero, so the divisions below stay defined.
    if (extentU < 1e-5f)
        extentU = 0.001f;
    if (extentV < 1e-5f)
        extentV = 0.001f;

    int cellsU = params.defaultCells;
    int cellsV = params.defaultCells;
    if (params.adaptiveCells) {
        // The square root of the area per point is the mean spacing. With 100 points over 10 × 10
        // and a factor of 2, the cell is 2 wide and the grid has 5 × 5 cells.
        float cell = std::sqrt(extentU * extentV / static_cast<float>(group.size()))
                     * params.cellFactor;
        if (cell < 1e-5f)
            cell = 0.001f;
        cellsU = clampedCellCount(std::trunc(extentU / cell));
        cellsV = clampedCellCount(std::trunc(extentV / cell));
    } else {
        cellsU = std::clamp(cellsU, 5, 256);
        cellsV = std::clamp(cellsV, 5, 256);
    }

    // Recomputed from the clamped counts, so the grid covers the extent exactly even when the cell
    // size chosen above does not divide it.
    const float cellWidth = extentU / static_cast<float>(cellsU);
    const float cellHeight = extentV / static_cast<float>(cellsV);
    std::vector<unsigned char> grid(static_cast<size_t>(cellsU * cellsV), 0);
    for (const QVector3D &position : group) {
        const float u = QVector3D::dotProduct(position, firstAxis);
        const float v = QVector3D::dotProduct(position, secondAxis);
        const int column = clampedCell((u - minU) / cellWidth, cellsU);
        const int row = clampedCell((v - minV) / cellHeight, cellsV);
        // A mark rather than a count: several points in one cell fill it once.
        grid[static_cast<size_t>(row * cellsU + column)] = 1;
    }
    const auto marked = std::count(grid.begin(), grid.end(), 1);
    // With 20 of 25 cells marked the fraction is 0.8. The layer is dense only when this is
    // strictly above the threshold.
    result.occupiedFraction = static_cast<float>(marked) / static_cast<float>(cellsU * cellsV);
    result.dense = result.occupiedFraction > params.occupancyThreshold;
    return result;
}

QList<Vertex> orderDenseLayer(const QList<Vertex> &group, const QVector3D &secondAxis,
                              const QVector3D &firstAxis, const QVector3D &reference)
{
    // The axes come in the order second, first here, the reverse of analyseLayerOccupancy;
    // swapping them would turn the bands by a quarter.
    return inOrder(group, denseLayerOrder(positionsOf(group), secondAxis, firstAxis, reference));
}

QList<Vertex> orderSparseLayer(const QList<Vertex> &group, const QVector3D &reference)
{
    // Nothing to order, so the group is returned before any positions are copied or a chain is
    // built.
    if (group.size() <= 1)
        return group;
    return inOrder(group, sparseLayerOrder(positionsOf(group), reference));
}

bool denseLayerReversed(const QVector3D &first, const QVector3D &last, const QVector3D &reference)
{
    // A reference at the origin stands for no reference, and the path then keeps its direction.
    // Squared lengths suffice for the comparison, and a tie also keeps the direction.
    return reference != QVector3D(0.0f, 0.0f, 0.0f)
           && (first - reference).lengthSquared() > (last - reference).lengthSquared();
}

// Cuts the layer into bands along firstAxis and runs through them back and forth along secondAxis.
// The result holds indices into group, each once, or nothing when the group is empty or a stop was
// requested.
std::vector<int> denseLayerOrder(const std::vector<QVector3D> &group, const QVector3D &secondAxis,
                                 const QVector3D &firstAxis, const QVector3D &reference)
{
    std::vector<int> path;
    if (group.empty())
        return path;

    struct Entry
    {
        // The coordinate along the band, stored beside the index so that sorting does not have to
        // fetch the position again.
        float s;
        int index;
    };
    const PlaneBounds bounds = planeBounds(group, secondAxis, firstAxis);
    const float minT = bounds.minB;
    float rangeS = bounds.maxA - bounds.minA;
    float rangeT = bounds.maxB - minT;
    // A flat range becomes 1, so points on one line still get a usable band width.
    if (rangeS < 1e-6f)
        rangeS = 1.0f;
    if (rangeT < 1e-6f)
        rangeT = 1.0f;
    // The mean point spacing, widened by half below so that a band gathers more than a single row
    // of evenly spaced points. With 100 points over 10 × 10 it is 1, the band is 1.5, and a point
    // 4 from the edge falls into band 2.
    float band = std::sqrt(rangeT * rangeS / static_cast<float>(group.size()));
    if (band < 1e-5f)
        band = 0.001f;
    band *= 1.5f;

    // Band indices in 64 bits, clamped: a wide layer over few points must
    // not overflow the conversion.
    constexpr double maxBand = 9.0e18;
    std::vector<qint64> keys;
    reserveLargePages(keys, group.size());
    qint64 lowKey = std::numeric_limits<qint64>::max();
    qint64 highKey = 0;
    for (const QVector3D &position : group) {
        const float t = QVector3D::dotProduct(position, firstAxis);
        const double index = std::trunc(static_cast<double>((t - minT) / band));
        // A NaN index fails the comparison and goes to band 0.
        keys.push_back(index >= 0.0 ? static_cast<qint64>(std::min(index, maxBand)) : 0);
        lowKey = std::min(lowKey, keys.back());
        highKey = std::max(highKey, keys.back());
    }
    // The points grouped by band in ascending order, each band in input
    // order: counted into place when the bands are about as many as the
    // points, sorted otherwise. bandEnds: where each non-empty band ends.
    std::vector<Entry> grouped;
    reserveLargePages(grouped, group.size());
    grouped.resize(group.size());
    std::vector<size_t> bandEnds;
    const auto entryOf = [&group, &secondAxis](size_t i) {
        return Entry{QVector3D::dotProduct(group[i], secondAxis), static_cast<int>(i)};
    };
    // Counting needs a slot for each possible band, so its table is limited to about four per
    // point plus 1024. The comparison is made in doubles to keep it free of integer overflow.
    if (double(highKey) - double(lowKey) <= 4.0 * double(group.size()) + 1024.0) {
        // Counts are stored one slot late, so the running sum turns slot k into the start of band
        // k. Keys 3, 5, 3 give counts 0, 2, 0, 1 and sums 0, 2, 2, 3, with band ends 2 and 3; the
        // empty band 4 adds none.
        std::vector<size_t> starts(size_t(highKey - lowKey) + 2, 0);
        for (const qint64 key : keys)
            ++starts[size_t(key - lowKey) + 1];
        for (size_t b = 1; b < starts.size(); ++b) {
            starts[b] += starts[b - 1];
            if (starts[b] != starts[b - 1])
                bandEnds.push_back(starts[b]);
        }
        for (size_t i = 0; i < group.size(); ++i)
            grouped[starts[size_t(keys[i] - lowKey)]++] = entryOf(i);
    } else {
        std::vector<int> order(group.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        // Must be stable to keep input order within a band, matching what the counting branch
        // produces.
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
        for (size_t i = 0; i < order.size(); ++i) {
            grouped[i] = entryOf(size_t(order[i]));
            if (i + 1 == order.size() || keys[size_t(order[i + 1])] != keys[size_t(order[i])])
                bandEnds.push_back(i + 1);
        }
    }
    keys = {};

    reserveLargePages(path, group.size());
    bool ascending = true;
    size_t begin = 0;
    for (const size_t end : bandEnds) {
        // Checked once per band. The partial path is dropped, so a stopped run looks like an empty
        // group to the caller.
        if (algoStopRequested.load())
            return {};
        const auto first = grouped.begin() + ptrdiff_t(begin);
        const auto last = grouped.begin() + ptrdiff_t(end);
        // NaN values are ordered last, because a plain comparison would break the strict ordering
        // std::sort requires. Points with equal coordinates may come out in either order.
        std::sort(first, last, [](const Entry &a, const Entry &b) {
            if (a.s != a.s)
                return false;
            if (b.s != b.s)
                return true;
            return a.s < b.s;
        });
        // Alternating the direction lets a band begin near the side where the last one ended,
        // without a long move back. Empty bands have no entry in bandEnds and so do not upset the
        // alternation.
        if (ascending) {
            for (auto it = first; it != last; ++it)
                path.push_back(it->index);
        } else {
            for (auto it = last; it != first;)
                path.push_back((--it)->index);
        }
        ascending = !ascending;
        begin = end;
    }

    // Turning the whole path around keeps its neighbours and only swaps the ends, so that it
    // starts at the end nearer the reference.
    if (!path.empty()
        && denseLayerReversed(group[static_cast<size_t>(path.front())],
                              group[static_cast<size_t>(path.back())], reference))
        std::reverse(path.begin(), path.end());
    return path;
}

std::vector<int> sparseLayerOrder(const std::vector<QVector3D> &group, const QVector3D &reference)
{
    // Groups of one point or none are filtered out by orderSparseLayer but not here; a direct
    // caller passes them straight to the chain.
    return SparseLayerChain(group).order(reference);
}
