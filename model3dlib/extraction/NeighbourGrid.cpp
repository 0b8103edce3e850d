#include "extraction/NeighbourGrid.h"

#include "algo/AlgoStop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Points handled between two looks at the stop request while indexing.
constexpr size_t NeighbourGridStopStride = 65536;
// No axis gets more cells than this; cell coordinates stay far from overflow.
constexpr double NeighbourGridMaxAxisCells = 1 << 20;

bool neighbourGridFinite(const QVector3D &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// Keeps the k nearest in `found`, nearest first.
void neighbourGridInsert(std::vector<NeighbourGrid::Neighbour> &found, int k, uint32_t index,
                         float distanceSquared)
{
    if (found.size() == size_t(k)) {
        if (!(distanceSquared < found.back().distanceSquared))
            return;
        found.pop_back();
    }
    auto at = std::upper_bound(found.begin(), found.end(), distanceSquared,
                               [](float d, const NeighbourGrid::Neighbour &n) {
                                   return d < n.distanceSquared;
                               });
    found.insert(at, NeighbourGrid::Neighbour{index, distanceSquared});
}
} // namespace

float NeighbourGrid::surfaceCellEdge(const std::vector<QVector3D> &positions)
{
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    size_t count = 0;
    for (const QVector3D &p : positions) {
        if (!neighbourGridFinite(p))
            continue;
        ++count;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    if (count == 0)
        return 1.0f;
    const QVector3D e = high - low;
    const double area = 2.0 * (double(e.x()) * e.y() + double(e.y()) * e.z() + double(e.z()) * e.x());
    const double longest = std::max({double(e.x()), double(e.y()), double(e.z())});
    double spacing = area > 0.0 ? std::sqrt(area / double(count)) : longest / double(count);
    if (!(spacing > 0.0) || !std::isfinite(spacing))
        return 1.0f;
    return float(2.0 * spacing);
}

bool NeighbourGrid::build(const std::vector<QVector3D> &positions, float cellEdge,
                          const std::function<void(double)> &progress)
{
    *this = NeighbourGrid();
    if (positions.empty())
        return true;
    // Four passes over the points: extent, counts, placing, runs.
    const double total = 4.0 * double(positions.size());
    const auto passed = [&progress, total](int pass, size_t i) {
        if (progress && i % (16 * NeighbourGridStopStride) == 0)
            progress((double(pass) * total / 4.0 + double(i)) / total);
    };

    // Non-finite positions join the edge cells; they never come out nearer.
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    bool anyFinite = false;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (i % NeighbourGridStopStride == 0 && algoStopRequested.load())
            return false;
        passed(0, i);
        const QVector3D &p = positions[i];
        if (!neighbourGridFinite(p))
            continue;
        anyFinite = true;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    if (!anyFinite)
        low = high = QVector3D(0.0f, 0.0f, 0.0f);
    const QVector3D extent = high - low;
    const double longest = std::max({double(extent.x()), double(extent.y()), double(extent.z())});

    double edge = cellEdge;
    if (!(edge > 0.0) || !std::isfinite(edge))
        edge = surfaceCellEdge(positions);
    // Too fine a grid for the cloud: searches would walk empty cells.
    const double pointCount = double(positions.size());
    const auto totalCells = [&extent](double e) {
        return (std::floor(extent.x() / e) + 1) * (std::floor(extent.y() / e) + 1)
               * (std::floor(extent.z() / e) + 1);
    };
    edge = std::max(edge, longest / NeighbourGridMaxAxisCells);
    while (totalCells(edge) > 64.0 * pointCount + 4096.0)
        edge *= 1.25;
    if (!(edge > 0.0) || !std::isfinite(edge))
        edge = 1.0;

    m_origin = low;
    m_edge = float(edge);
    m_inverseEdge = float(1.0 / edge);
    m_cells = Cell{int(std::floor(extent.x() / edge)) + 1, int(std::floor(extent.y() / edge)) + 1,
                   int(std::floor(extent.z() / edge)) + 1};

    uint32_t buckets = 1;
    while (buckets < positions.size() && buckets < (1u << 31)) {
        buckets <<= 1;
        ++m_bucketBits;
    }
    m_bucketMask = buckets - 1;

    // A counting sort by bucket: counts, starts, then each point in place.
    std::vector<Place> placeOfPoint(positions.size());
    m_bucketStarts.assign(size_t(buckets) + 1, 0);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (i % NeighbourGridStopStride == 0 && algoStopRequested.load()) {
            *this = NeighbourGrid();
            return false;
        }
        passed(1, i);
        const Place place = placeOf(cellOf(positions[i]));
        placeOfPoint[i] = place;
        ++m_bucketStarts[size_t(place.bucket) + 1];
    }
    for (size_t b = 1; b < m_bucketStarts.size(); ++b)
        m_bucketStarts[b] += m_bucketStarts[b - 1];
    std::vector<uint32_t> next(m_bucketStarts.begin(), m_bucketStarts.end() - 1);
    m_positions.resize(positions.size());
    m_indices.resize(positions.size());
    m_tags.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        if (i % NeighbourGridStopStride == 0 && algoStopRequested.load()) {
            *this = NeighbourGrid();
            return false;
        }
        passed(2, i);
        const uint32_t slot = next[placeOfPoint[i].bucket]++;
        m_positions[slot] = positions[i];
        m_indices[slot] = uint32_t(i);
        m_tags[slot] = placeOfPoint[i].tag;
    }
    placeOfPoint = {};
    next = {};

    // Cells that share a bucket become runs of their own, in point order.
    std::vector<uint32_t> order;
    for (size_t b = 0; b + 1 < m_bucketStarts.size(); ++b) {
        if (b % NeighbourGridStopStride == 0 && algoStopRequested.load()) {
            *this = NeighbourGrid();
            return false;
        }
        passed(3, size_t(double(b) * double(positions.size()) / double(m_bucketStarts.size())));
        const uint32_t first = m_bucketStarts[b];
        const uint32_t last = m_bucketStarts[b + 1];
        bool mixed = false;
        for (uint32_t slot = first + 1; slot < last && !mixed; ++slot)
            mixed = m_tags[slot] != m_tags[first];
        if (!mixed)
            continue;
        order.resize(last - first);
        for (uint32_t i = 0; i < order.size(); ++i)
            order[i] = first + i;
        std::stable_sort(order.begin(), order.end(),
                         [this](uint32_t a, uint32_t c) { return m_tags[a] < m_tags[c]; });
        std::vector<QVector3D> positionsRun;
        std::vector<uint32_t> indicesRun;
        std::vector<uint32_t> tagsRun;
        for (const uint32_t slot : order) {
            positionsRun.push_back(m_positions[slot]);
            indicesRun.push_back(m_indices[slot]);
            tagsRun.push_back(m_tags[slot]);
        }
        std::copy(positionsRun.begin(), positionsRun.end(), m_positions.begin() + first);
        std::copy(indicesRun.begin(), indicesRun.end(), m_indices.begin() + first);
        std::copy(tagsRun.begin(), tagsRun.end(), m_tags.begin() + first);
    }
    return true;
}

NeighbourGrid::Cell NeighbourGrid::cellOf(const QVector3D &position) const
{
    const auto along = [this, &position](int axis, int count) {
        const float f = (position[axis] - m_origin[axis]) * m_inverseEdge;
        if (!(f >= 0.0f))
            return 0;
        if (f >= float(count - 1))
            return count - 1;
        return int(f);
    };
    return Cell{along(0, m_cells.x), along(1, m_cells.y), along(2, m_cells.z)};
}

NeighbourGrid::Place NeighbourGrid::placeOf(const Cell &cell) const
{
    // The cell's place in the whole grid, x fastest, folded onto the
    // buckets: neighbouring cells stay neighbours in memory, so a sweep of
    // searches in bucket order finds its cells in the cache.
    const uint64_t linear
        = uint64_t(cell.x)
          + uint64_t(m_cells.x) * (uint64_t(cell.y) + uint64_t(m_cells.y) * uint64_t(cell.z));
    return Place{uint32_t(linear & m_bucketMask), uint32_t(linear >> m_bucketBits)};
}

void NeighbourGrid::searchCell(const Cell &cell, const QVector3D &position, int k,
                               std::vector<Neighbour> &found) const
{
    const Place place = placeOf(cell);
    const uint32_t end = m_bucketStarts[size_t(place.bucket) + 1];
    for (uint32_t slot = m_bucketStarts[place.bucket]; slot < end; ++slot) {
        // Other cells may share the bucket.
        if (m_tags[slot] != place.tag)
            continue;
        neighbourGridInsert(found, k, m_indices[slot], (m_positions[slot] - position).lengthSquared());
    }
}

void NeighbourGrid::gatherAround(const Cell &cell, std::vector<Candidate> &candidates) const
{
    candidates.clear();
    for (int z = std::max(0, cell.z - 1); z <= std::min(m_cells.z - 1, cell.z + 1); ++z) {
        for (int y = std::max(0, cell.y - 1); y <= std::min(m_cells.y - 1, cell.y + 1); ++y) {
            for (int x = std::max(0, cell.x - 1); x <= std::min(m_cells.x - 1, cell.x + 1); ++x) {
                const Place place = placeOf(Cell{x, y, z});
                const uint32_t end = m_bucketStarts[size_t(place.bucket) + 1];
                for (uint32_t slot = m_bucketStarts[place.bucket]; slot < end; ++slot) {
                    if (m_tags[slot] == place.tag)
                        candidates.push_back(Candidate{m_positions[slot], m_indices[slot]});
                }
            }
        }
    }
}

bool NeighbourGrid::nearestAmong(const QVector3D &position, const Cell &cell,
                                 const std::vector<Candidate> &candidates, int k,
                                 std::vector<Neighbour> &found) const
{
    found.clear();
    if (k <= 0)
        return true;
    // Kept nearest first in a fixed array: most candidates are turned away
    // by one comparison with the farthest kept.
    constexpr int Kept = 32;
    if (k > Kept) {
        for (const Candidate &candidate : candidates)
            neighbourGridInsert(found, k, candidate.index,
                                (candidate.position - position).lengthSquared());
    } else {
        Neighbour kept[Kept];
        int count = 0;
        const float px = position.x(), py = position.y(), pz = position.z();
        for (const Candidate &candidate : candidates) {
            const float dx = candidate.position.x() - px;
            const float dy = candidate.position.y() - py;
            const float dz = candidate.position.z() - pz;
            const float distanceSquared = dx * dx + dy * dy + dz * dz;
            if (count == k) {
                if (!(distanceSquared < kept[k - 1].distanceSquared))
                    continue;
                --count;
            } else if (distanceSquared != distanceSquared) {
                continue; // a point that is no point is never among the nearest
            }
            int at = count;
            while (at > 0 && distanceSquared < kept[at - 1].distanceSquared) {
                kept[at] = kept[at - 1];
                --at;
            }
            kept[at] = Neighbour{candidate.index, distanceSquared};
            ++count;
        }
        found.assign(kept, kept + count);
    }
    const double bound = unsearchedBound(position, cell, 1);
    if (std::isinf(bound))
        return true;
    return found.size() == size_t(k) && double(found.back().distanceSquared) <= bound * bound;
}

double NeighbourGrid::unsearchedBound(const QVector3D &position, const Cell &cell, int ring) const
{
    const int centreAt[3] = {cell.x, cell.y, cell.z};
    const int counts[3] = {m_cells.x, m_cells.y, m_cells.z};
    // The distance to the closest face of the searched block that still has
    // cells beyond it.
    double bound = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const double p = position[axis];
        const double origin = m_origin[axis];
        if (centreAt[axis] - ring > 0)
            bound = std::min(bound, p - (origin + double(centreAt[axis] - ring) * m_edge));
        if (centreAt[axis] + ring + 1 < counts[axis])
            bound = std::min(bound, origin + double(centreAt[axis] + ring + 1) * m_edge - p);
    }
    if (std::isinf(bound))
        return bound;
    // A margin for positions that rounding put on the wrong side of a face.
    return std::max(0.0, bound - 1e-4 * m_edge);
}

void NeighbourGrid::nearest(const QVector3D &position, int k, std::vector<Neighbour> &found) const
{
    found.clear();
    // A position that is no point has no neighbours.
    if (k <= 0 || m_positions.empty() || !neighbourGridFinite(position))
        return;
    const Cell centre = cellOf(position);
    for (int ring = 0;; ++ring) {
        // A long walk through empty cells still answers a stop request.
        if (ring > 8 && algoStopRequested.load())
            return;
        const int x0 = std::max(0, centre.x - ring), x1 = std::min(m_cells.x - 1, centre.x + ring);
        const int y0 = std::max(0, centre.y - ring), y1 = std::min(m_cells.y - 1, centre.y + ring);
        const int z0 = std::max(0, centre.z - ring), z1 = std::min(m_cells.z - 1, centre.z + ring);
        for (int x = x0; x <= x1; ++x) {
            const bool xOnShell = x == centre.x - ring || x == centre.x + ring;
            for (int y = y0; y <= y1; ++y) {
                const bool onShell = xOnShell || y == centre.y - ring || y == centre.y + ring;
                if (onShell) {
                    for (int z = z0; z <= z1; ++z)
                        searchCell(Cell{x, y, z}, position, k, found);
                } else {
                    if (centre.z - ring >= 0)
                        searchCell(Cell{x, y, centre.z - ring}, position, k, found);
                    if (ring > 0 && centre.z + ring < m_cells.z)
                        searchCell(Cell{x, y, centre.z + ring}, position, k, found);
                }
            }
        }
        const double bound = unsearchedBound(position, centre, ring);
        if (std::isinf(bound))
            return;
        if (found.size() == size_t(k) && double(found.back().distanceSquared) <= bound * bound)
            return;
    }
}
