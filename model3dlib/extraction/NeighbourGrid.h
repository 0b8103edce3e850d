#pragma once

#include "SolvaneGlobal.h"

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
    // A neighbour: its index in the list given to build, and its squared
    // distance from the searched position.
    struct Neighbour
    {
        uint32_t index;
        float distanceSquared;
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
    // returns false to end the searches there. Points of
    // one cell share the gathering of the 27 cells around it; the few whose
    // neighbours may lie farther out get a full search.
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
    struct Candidate
    {
        QVector3D position;
        uint32_t index;
    };
    Cell cellOf(const QVector3D &position) const;
    Place placeOf(const Cell &cell) const;
    void searchCell(const Cell &cell, const QVector3D &position, int k,
                    std::vector<Neighbour> &found) const;
    void gatherAround(const Cell &cell, std::vector<Candidate> &candidates) const;
    // The k nearest among the candidates gathered around `cell`; false when
    // a point outside those 27 cells might be nearer.
    bool nearestAmong(const QVector3D &position, const Cell &cell,
                      const std::vector<Candidate> &candidates, int k,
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
    std::vector<uint32_t> m_bucketStarts; // bucket count + 1 entries
    std::vector<QVector3D> m_positions; // in bucket order
    std::vector<uint32_t> m_indices; // original index of each, in bucket order
    std::vector<uint32_t> m_tags; // cell tag of each, in bucket order
};

template<typename Take>
void NeighbourGrid::nearestOfSlots(size_t begin, size_t end, int k, Take take) const
{
    std::vector<Candidate> candidates;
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
        gatherAround(cell, candidates);
        for (; slot < runEnd; ++slot) {
            const QVector3D &position = m_positions[slot];
            if (!nearestAmong(position, cell, candidates, k, found))
                nearest(position, k, found);
            if (!take(slot, found))
                return;
        }
    }
}
