#include "extraction/NeighbourGrid.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace {
// Points handled between two looks at the stop request while indexing.
constexpr size_t NeighbourGridStopStride = 65536;
// Bits of a bucket or tag sorted in one pass of the index's radix sort.
constexpr int NeighbourGridRadixBits = 11;
// No axis gets more cells than this; cell coordinates stay far from overflow.
constexpr double NeighbourGridMaxAxisCells = 1 << 20;

// A point's place in the grid while the index sorts the points.
struct NeighbourGridEntry
{
    uint32_t bucket;
    uint32_t tag;
    uint32_t index;
};

// Runs work(part) for every part, the first on the calling thread and
// each other one on a thread of its own; false when any part was stopped.
template<typename Work>
bool neighbourGridInParts(size_t parts, Work work)
{
    std::vector<char> whole(parts, 1);
    std::vector<std::thread> threads;
    threads.reserve(parts > 0 ? parts - 1 : 0);
    for (size_t part = 1; part < parts; ++part)
        threads.emplace_back([&work, &whole, part]() { whole[part] = work(part) ? 1 : 0; });
    if (parts > 0)
        whole[0] = work(0) ? 1 : 0;
    for (std::thread &thread : threads)
        thread.join();
    return std::all_of(whole.begin(), whole.end(), [](char ok) { return ok != 0; });
}

bool neighbourGridFinite(const QVector3D &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// Keeps the k nearest in `found`, nearest first.
void neighbourGridInsert(std::vector<NeighbourGrid::Neighbour> &found, int k, uint32_t index,
                         float distanceSquared, const QVector3D &position)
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
    found.insert(at, NeighbourGrid::Neighbour{index, distanceSquared, position});
}
// Visits the cells of the shell `ring` cells out from `centre` (the centre
// itself for ring 0) that lie inside a grid of `cells` cells, row by row.
template<typename CellT, typename Visit>
void forEachCellOfRing(const CellT &centre, int ring, const CellT &cells, Visit &&visit)
{
    const int x0 = std::max(0, centre.x - ring), x1 = std::min(cells.x - 1, centre.x + ring);
    const int y0 = std::max(0, centre.y - ring), y1 = std::min(cells.y - 1, centre.y + ring);
    const int z0 = std::max(0, centre.z - ring), z1 = std::min(cells.z - 1, centre.z + ring);
    for (int x = x0; x <= x1; ++x) {
        const bool xOnShell = x == centre.x - ring || x == centre.x + ring;
        for (int y = y0; y <= y1; ++y) {
            if (xOnShell || y == centre.y - ring || y == centre.y + ring) {
                for (int z = z0; z <= z1; ++z)
                    visit(CellT{x, y, z});
            } else {
                if (centre.z - ring >= 0)
                    visit(CellT{x, y, centre.z - ring});
                if (ring > 0 && centre.z + ring < cells.z)
                    visit(CellT{x, y, centre.z + ring});
            }
        }
    }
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
    // Four steps: extent, places, the sort, the copies.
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

    // Each point's place, then a stable radix sort by bucket and, within a
    // bucket, by tag, so every cell is one run in point order. A radix
    // pass writes to a few thousand places at a time, where a counting
    // sort straight into millions of buckets would miss the cache at every
    // point. Every pass shares the points among the cores in fixed parts,
    // so the order does not depend on the threads.
    const size_t count = positions.size();
    const size_t parts = std::clamp<size_t>(count / NeighbourGridStopStride, 1,
                                            size_t(std::max(1, QThread::idealThreadCount())));
    const auto partBegin = [count, parts](size_t part) { return count * part / parts; };
    LargeList<NeighbourGridEntry> entries(count);
    std::vector<uint32_t> largestTags(parts, 0);
    bool whole = neighbourGridInParts(parts, [&](size_t part) {
        uint32_t largest = 0;
        for (size_t i = partBegin(part); i < partBegin(part + 1); ++i) {
            if (i % NeighbourGridStopStride == 0 && algoStopRequested.load())
                return false;
            if (part == 0)
                passed(1, i * parts);
            const Place place = placeOf(cellOf(positions[i]));
            entries[i] = NeighbourGridEntry{place.bucket, place.tag, uint32_t(i)};
            largest = std::max(largest, place.tag);
        }
        largestTags[part] = largest;
        return true;
    });
    if (!whole) {
        *this = NeighbourGrid();
        return false;
    }
    const uint32_t largestTag = *std::max_element(largestTags.begin(), largestTags.end());
    // Digits from the least significant: the tag's, then the bucket's.
    struct Digit
    {
        bool tag;
        int shift;
        int bits;
    };
    std::vector<Digit> digits;
    int tagBits = 0;
    while (tagBits < 32 && (largestTag >> tagBits) != 0)
        ++tagBits;
    for (int shift = 0; shift < tagBits; shift += NeighbourGridRadixBits)
        digits.push_back(Digit{true, shift, std::min(NeighbourGridRadixBits, tagBits - shift)});
    for (int shift = 0; shift < m_bucketBits; shift += NeighbourGridRadixBits)
        digits.push_back(
            Digit{false, shift, std::min(NeighbourGridRadixBits, m_bucketBits - shift)});
    LargeList<NeighbourGridEntry> scratch(digits.empty() ? 0 : count);
    // Per part, how many of its entries have each digit, then where its
    // entries of each digit go.
    std::vector<std::vector<size_t>> starts(parts);
    for (size_t d = 0; d < digits.size(); ++d) {
        const Digit digit = digits[d];
        const uint32_t mask = (1u << digit.bits) - 1;
        const auto digitOf = [&digit, mask](const NeighbourGridEntry &entry) {
            return ((digit.tag ? entry.tag : entry.bucket) >> digit.shift) & mask;
        };
        whole = neighbourGridInParts(parts, [&](size_t part) {
            std::vector<size_t> &partStarts = starts[part];
            partStarts.assign(size_t(mask) + 1, 0);
            for (size_t i = partBegin(part); i < partBegin(part + 1); ++i) {
                if (i % NeighbourGridStopStride == 0 && algoStopRequested.load())
                    return false;
                ++partStarts[digitOf(entries[i])];
            }
            return true;
        });
        if (!whole) {
            *this = NeighbourGrid();
            return false;
        }
        size_t next = 0;
        for (size_t value = 0; value <= mask; ++value) {
            for (size_t part = 0; part < parts; ++part) {
                const size_t inPart = starts[part][value];
                starts[part][value] = next;
                next += inPart;
            }
        }
        whole = neighbourGridInParts(parts, [&](size_t part) {
            std::vector<size_t> &partStarts = starts[part];
            for (size_t i = partBegin(part); i < partBegin(part + 1); ++i) {
                if (i % NeighbourGridStopStride == 0 && algoStopRequested.load())
                    return false;
                scratch[partStarts[digitOf(entries[i])]++] = entries[i];
            }
            return true;
        });
        if (!whole) {
            *this = NeighbourGrid();
            return false;
        }
        entries.swap(scratch);
        if (progress)
            progress((2.0 + double(d + 1) / double(digits.size())) / 4.0);
    }
    scratch = {};

    // The copies in bucket order, and where each bucket starts: a bucket
    // starts at its first slot, an empty one where the next one does.
    m_positions.resize(count);
    m_indices.resize(count);
    m_tags.resize(count);
    m_bucketStarts.resize(size_t(buckets) + 1);
    whole = neighbourGridInParts(parts, [&](size_t part) {
        for (size_t slot = partBegin(part); slot < partBegin(part + 1); ++slot) {
            if (slot % NeighbourGridStopStride == 0 && algoStopRequested.load())
                return false;
            if (part == 0)
                passed(3, slot * parts);
            const NeighbourGridEntry &entry = entries[slot];
            m_positions[slot] = positions[entry.index];
            m_indices[slot] = entry.index;
            m_tags[slot] = entry.tag;
            const size_t first = slot == 0 ? 0 : size_t(entries[slot - 1].bucket) + 1;
            for (size_t bucket = first; bucket <= entry.bucket; ++bucket)
                m_bucketStarts[bucket] = uint32_t(slot);
        }
        return true;
    });
    if (!whole) {
        *this = NeighbourGrid();
        return false;
    }
    for (size_t bucket = size_t(entries.back().bucket) + 1; bucket <= buckets; ++bucket)
        m_bucketStarts[bucket] = uint32_t(count);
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
        neighbourGridInsert(found, k, m_indices[slot], (m_positions[slot] - position).lengthSquared(),
                            m_positions[slot]);
    }
}

void NeighbourGrid::Candidates::append(const QVector3D &position, uint32_t at)
{
    if (count == index.size()) {
        const size_t grown = std::max<size_t>(64, 2 * count);
        x.resize(grown);
        y.resize(grown);
        z.resize(grown);
        index.resize(grown);
    }
    x[count] = position.x();
    y[count] = position.y();
    z[count] = position.z();
    index[count] = at;
    ++count;
}

void NeighbourGrid::Candidates::pad()
{
    const size_t padded = (count + CandidateBlock - 1) / CandidateBlock * CandidateBlock;
    if (padded > index.size()) {
        x.resize(padded);
        y.resize(padded);
        z.resize(padded);
        index.resize(padded);
    }
    // Never read as neighbours; only their distances are computed.
    std::fill(x.begin() + ptrdiff_t(count), x.begin() + ptrdiff_t(padded), 0.0f);
    std::fill(y.begin() + ptrdiff_t(count), y.begin() + ptrdiff_t(padded), 0.0f);
    std::fill(z.begin() + ptrdiff_t(count), z.begin() + ptrdiff_t(padded), 0.0f);
}

void NeighbourGrid::gatherCell(const Cell &cell, Candidates &candidates) const
{
    const Place place = placeOf(cell);
    const uint32_t end = m_bucketStarts[size_t(place.bucket) + 1];
    for (uint32_t slot = m_bucketStarts[place.bucket]; slot < end; ++slot) {
        if (m_tags[slot] == place.tag)
            candidates.append(m_positions[slot], m_indices[slot]);
    }
}

void NeighbourGrid::gatherBlock(const Cell &cell, Candidates &candidates) const
{
    candidates.clear();
    const int x0 = std::max(0, cell.x - 1);
    const int x1 = std::min(m_cells.x - 1, cell.x + 1);
    for (int z = std::max(0, cell.z - 1); z <= std::min(m_cells.z - 1, cell.z + 1); ++z) {
        for (int y = std::max(0, cell.y - 1); y <= std::min(m_cells.y - 1, cell.y + 1); ++y) {
            // Cells along x follow one another in the buckets: unless the
            // row wraps round the table, its points are one run of slots,
            // cell after cell, told from other cells by the one tag.
            const Place first = placeOf(Cell{x0, y, z});
            const uint32_t lastBucket = first.bucket + uint32_t(x1 - x0);
            if (lastBucket > m_bucketMask || lastBucket < first.bucket) {
                for (int x = x0; x <= x1; ++x)
                    gatherCell(Cell{x, y, z}, candidates);
                continue;
            }
            const uint32_t end = m_bucketStarts[size_t(lastBucket) + 1];
            for (uint32_t slot = m_bucketStarts[first.bucket]; slot < end; ++slot) {
                if (m_tags[slot] == first.tag)
                    candidates.append(m_positions[slot], m_indices[slot]);
            }
        }
    }
    candidates.pad();
}

void NeighbourGrid::gatherRings(const Cell &centre, int rings, Candidates &candidates) const
{
    candidates.clear();
    // Cell by cell as nearest() walks them.
    for (int ring = 0; ring <= rings; ++ring) {
        forEachCellOfRing(centre, ring, m_cells, [&](const auto &cell) { gatherCell(cell, candidates); });
    }
    candidates.pad();
}

bool NeighbourGrid::nearestAmong(const QVector3D &position, const Cell &cell, int ring,
                                 const Candidates &candidates, SearchScratch &scratch, int k,
                                 std::vector<Neighbour> &found) const
{
    found.clear();
    if (k <= 0)
        return true;
    const size_t count = candidates.count;
    const size_t padded = (count + CandidateBlock - 1) / CandidateBlock * CandidateBlock;
    if (scratch.distances.size() < padded)
        scratch.distances.resize(padded);
    // All distances first, in blocks the compiler turns into vector
    // arithmetic; the choice below then mostly reads one float each.
    {
        const float px = position.x(), py = position.y(), pz = position.z();
        const float *__restrict xs = candidates.x.data();
        const float *__restrict ys = candidates.y.data();
        const float *__restrict zs = candidates.z.data();
        float *__restrict out = scratch.distances.data();
        for (size_t block = 0; block < padded; block += CandidateBlock) {
            for (size_t i = block; i < block + CandidateBlock; ++i) {
                const float dx = xs[i] - px;
                const float dy = ys[i] - py;
                const float dz = zs[i] - pz;
                out[i] = dx * dx + dy * dy + dz * dz;
            }
        }
    }
    const float *distances = scratch.distances.data();
    // Kept nearest first in a fixed array: most candidates are turned away
    // by one comparison with the farthest kept.
    constexpr int MaxKept = 32;
    if (k > MaxKept) {
        for (size_t i = 0; i < count; ++i)
            neighbourGridInsert(found, k, candidates.index[i], distances[i],
                                QVector3D(candidates.x[i], candidates.y[i], candidates.z[i]));
    } else {
        // Candidates by their place in the gathered arrays, and their
        // distances, in two arrays: an entry moved whole right after its
        // two halves were written stalls the insertion at every step.
        uint32_t keptCandidates[MaxKept];
        float keptDistances[MaxKept];
        int held = 0;
        for (size_t i = 0; i < count; ++i) {
            const float distanceSquared = distances[i];
            if (held == k) {
                if (!(distanceSquared < keptDistances[k - 1]))
                    continue;
                --held;
            } else if (distanceSquared != distanceSquared) {
                continue; // a point that is no point is never among the nearest
            }
            int at = held;
            while (at > 0 && distanceSquared < keptDistances[at - 1]) {
                keptDistances[at] = keptDistances[at - 1];
                keptCandidates[at] = keptCandidates[at - 1];
                --at;
            }
            keptDistances[at] = distanceSquared;
            keptCandidates[at] = uint32_t(i);
            ++held;
        }
        for (int n = 0; n < held; ++n) {
            const uint32_t c = keptCandidates[n];
            found.push_back(Neighbour{candidates.index[c], keptDistances[n],
                                      QVector3D(candidates.x[c], candidates.y[c], candidates.z[c])});
        }
    }
    const double bound = unsearchedBound(position, cell, ring);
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
        forEachCellOfRing(centre, ring, m_cells, [&](const auto &cell) { searchCell(cell, position, k, found); });
        const double bound = unsearchedBound(position, centre, ring);
        if (std::isinf(bound))
            return;
        if (found.size() == size_t(k) && double(found.back().distanceSquared) <= bound * bound)
            return;
    }
}
