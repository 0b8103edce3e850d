#pragma once

#include "SolvaneGlobal.h"
#include "algo/LargePages.h"

#include <QVector3D>

#include <cstdint>
#include <functional>
#include <vector>

// Exact k-nearest searches over a fixed set of surface samples, through a
// uniform grid of cubic cells. The samples of a mesh lie about one spacing
// apart, so with cells of about two spacings a search mostly ends after the
// 27 cells around its point; a k-d tree over millions of samples costs ten
// times that, and far more where whole faces share one coordinate.
//
// Cells are kept in a table of buckets, the cell's place in the grid folded
// onto the table (cells that share a bucket are told apart by their
// coordinates), so a large box of empty space costs no memory. The index
// keeps its own copy of the positions in bucket order; searching in that
// order (positionAt, indexAt) keeps the cells met in the cache.
class SOLVANE_EXPORT NeighbourGrid
{
public:
    // A neighbour: its index in the list given to build, its squared
    // distance from the searched position, and its position (the index's
    // copy, at hand where the caller's list would be read at random).
    struct Neighbour
    {
        uint32_t index;
        float distanceSquared;
        QVector3D position;
    };

    // Indexes the positions with cells of the given edge; an edge that is no
    // positive finite number, or one too small for the cloud's extent, is
    // replaced by one that fits. Polls the stop request while it sorts;
    // false when a stop came first (the grid is then empty).
    // `progress` is told the share of the indexing done (0 to 1) every
    // million points or so, from the calling thread.
    bool build(const std::vector<QVector3D> &positions, float cellEdge,
               const std::function<void(double done)> &progress = {});

    // The k nearest positions to `position` (itself included when indexed),
    // nearest first, written over `found`. Exact: a ring of cells farther out
    // is searched until no unsearched cell can hold a nearer point.
    void nearest(const QVector3D &position, int k, std::vector<Neighbour> &found) const;

    // Searches for every indexed point from `begin` to `end` (slots, in
    // bucket order), handing `take` each slot and its k nearest; `take`
    // returns false to end the searches there. Points of one cell share
    // the gathering of the 27 cells around it, and of the 125 within two
    // cells once one of them needs it; the few whose neighbours may lie
    // farther out still get a full search.
    template<typename Take>
    void nearestOfSlots(size_t begin, size_t end, int k, Take take) const;

    size_t size() const { return m_positions.size(); }
    const QVector3D &positionAt(size_t slot) const { return m_positions[slot]; }
    uint32_t indexAt(size_t slot) const { return m_indices[slot]; }
    float cellEdge() const { return m_edge; }

    // A cell edge for a cloud spread over a surface: two average spacings of
    // the samples, with the box's faces taken as the surface's area.
    static float surfaceCellEdge(const std::vector<QVector3D> &positions);

private:
    struct Cell
    {
        int x;
        int y;
        int z;
    };
    // A cell's place in the table: its bucket, and the tag that tells it
    // from other cells in that bucket.
    struct Place
    {
        uint32_t bucket;
        uint32_t tag;
    };
    // The points of a block of cells, one array per coordinate so that the
    // distances to all of them are computed side by side; the arrays are
    // padded to whole blocks of CandidateBlock entries.
    struct Candidates
    {
        std::vector<float> x;
        std::vector<float> y;
        std::vector<float> z;
        std::vector<uint32_t> index;
        size_t count = 0;

        void clear() { count = 0; }
        void append(const QVector3D &position, uint32_t at);
        void pad();
    };
    // What one thread's searches reuse from point to point: the points
    // around the current cell, within one ring and (once needed) two.
    struct SearchScratch
    {
        Candidates block;
        Candidates rings;
        std::vector<float> distances;
    };
    static constexpr size_t CandidateBlock = 8;
    Cell cellOf(const QVector3D &position) const;
    Place placeOf(const Cell &cell) const;
    void searchCell(const Cell &cell, const QVector3D &position, int k,
                    std::vector<Neighbour> &found) const;
    void gatherCell(const Cell &cell, Candidates &candidates) const;
    // The 27 cells around `cell`, z slowest and x fastest.
    void gatherBlock(const Cell &cell, Candidates &candidates) const;
    // The cells within `rings` of `cell`, in the order nearest() searches
    // them, so equally near points come out in the same order.
    void gatherRings(const Cell &cell, int rings, Candidates &candidates) const;
    // The k nearest among the candidates gathered within `ring` cells of
    // `cell`, equally near ones in gathering order; false when a point
    // farther out might be nearer.
    bool nearestAmong(const QVector3D &position, const Cell &cell, int ring,
                      const Candidates &candidates, SearchScratch &scratch, int k,
                      std::vector<Neighbour> &found) const;
    // The nearest an unsearched point can be once the cells within `ring`
    // of `cell` are searched; infinite when no cell is left.
    double unsearchedBound(const QVector3D &position, const Cell &cell, int ring) const;

    QVector3D m_origin;
    float m_edge = 1.0f;
    float m_inverseEdge = 1.0f;
    Cell m_cells {0, 0, 0}; // cells along each axis
    uint32_t m_bucketMask = 0;
    int m_bucketBits = 0;
    LargeList<uint32_t> m_bucketStarts; // bucket count + 1 entries
    LargeList<QVector3D> m_positions; // in bucket order
    LargeList<uint32_t> m_indices; // original index of each, in bucket order
    LargeList<uint32_t> m_tags; // cell tag of each, in bucket order
};

template<typename Take>
void NeighbourGrid::nearestOfSlots(size_t begin, size_t end, int k, Take take) const
{
    SearchScratch scratch;
    std::vector<Neighbour> found;
    found.reserve(size_t(k > 0 ? k : 0) + 1);
    size_t slot = begin;
    while (slot < end) {
        const Cell cell = cellOf(m_positions[slot]);
        const Place place = placeOf(cell);
        // The run of this cell's points (each cell is one run in its bucket).
        size_t runEnd = slot + 1;
        while (runEnd < end && m_tags[runEnd] == place.tag
               && runEnd < m_bucketStarts[size_t(place.bucket) + 1])
            ++runEnd;
        gatherBlock(cell, scratch.block);
        // A point near a face of the block may have neighbours beyond it:
        // the next ring of cells is gathered once for the rest of the run.
        bool ringsGathered = false;
        for (; slot < runEnd; ++slot) {
            const QVector3D &position = m_positions[slot];
            bool exact = nearestAmong(position, cell, 1, scratch.block, scratch, k, found);
            if (!exact) {
                if (!ringsGathered) {
                    gatherRings(cell, 2, scratch.rings);
                    ringsGathered = true;
                }
                exact = nearestAmong(position, cell, 2, scratch.rings, scratch, k, found);
            }
            if (!exact)
                nearest(position, k, found);
            if (!take(slot, found))
                return;
        }
    }
}
