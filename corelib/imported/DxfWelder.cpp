/*
 * Pairs up the ends of loose contours and writes the joined outlines into a painter path. A
 * union-find over all ends (m_parent) groups those that lie close together, then m_match records
 * which end is joined to which, first inside the groups and then across wider gaps. Both joining
 * steps list scored candidates, sort them and take them greedily, so an end once joined is never
 * given away again. The drawing steps follow m_match from contour to contour, and a shared visited
 * list makes each contour appear once.
 */
#include "imported/DxfWelder.h"

#include <QDebug>
#include <QLineF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

namespace {

constexpr double MergeDistance = 0.5;
constexpr double BridgeDistance = 10.0;
constexpr double ShortJoin = 1.0;
// Compared with Candidate::score, the cosine of the bend between two ends: 1 is straight on, 0 a
// right angle, -1 a full turn back.
constexpr double ContinuingScore = 0.9;

// Cell index of a coordinate; clamped so that far-off points share the edge
// cells instead of overflowing.
qint32 cellIndex(double value, double cellsPerUnit)
{
    // Floor, not truncation, keeps the cells equally wide around zero: -0.3 at 2 cells per unit is
    // -0.6 and goes to cell -1, where a plain cast would give 0. The clamp has to run on the
    // double, because casting an out-of-range double to an integer is undefined.
    const double cell = std::floor(value * cellsPerUnit);
    return qint32(std::clamp(cell, double(INT_MIN), double(INT_MAX)));
}

qint64 cellKey(qint32 gx, qint32 gy)
{
    // Each half goes through quint32 first. Widened directly, a gy of -1 would set all upper 32
    // bits and wipe out gx.
    return qint64((quint64(quint32(gx)) << 32) | quint64(quint32(gy)));
}

using Grid = std::unordered_map<qint64, std::vector<int>>;

// Visits the lists of the 3 x 3 cells around (gx, gy) that exist.
template<typename Visit>
void forNeighbourCells(const Grid &grid, qint32 gx, qint32 gy, Visit visit)
{
    for (qint64 dx = -1; dx <= 1; ++dx) {
        for (qint64 dy = -1; dy <= 1; ++dy) {
            // Computed in 64 bits so that a neighbour of an edge cell goes out of range visibly
            // and is skipped, instead of wrapping round to the opposite edge.
            const qint64 x = gx + dx;
            const qint64 y = gy + dy;
            if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
                continue;
            const auto it = grid.find(cellKey(qint32(x), qint32(y)));
            if (it != grid.end())
                visit(it->second);
        }
    }
}

double weldDistance(const QPointF &a, const QPointF &b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

} // namespace

DxfWelder::DxfWelder(std::vector<QPolygonF> contours) : m_contours(std::move(contours)) {}

QPointF DxfWelder::endpointDirection(const std::vector<QPolygonF> &contours, int e)
{
    const QPolygonF &c = contours[size_t(e / 2)];
    // The end minus its inner neighbour points out of the contour. For (0,0) to (10,0) endpoint 0
    // gives (-1,0) and endpoint 1 gives (1,0). The contour needs at least two points, which weld()
    // ensures for its own by dropping shorter ones.
    const QPointF v = (e % 2 == 0) ? c[0] - c[1] : c[c.size() - 1] - c[c.size() - 2];
    const double length = std::hypot(v.x(), v.y());
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 1e-12))
        return QPointF();
    return v / length;
}

int DxfWelder::findRoot(int e)
{
    while (m_parent[size_t(e)] != e) {
        // Path halving: each visited end is hung on its grandparent, which keeps later searches
        // short. This is why a lookup changes m_parent and the method is not const.
        m_parent[size_t(e)] = m_parent[size_t(m_parent[size_t(e)])];
        e = m_parent[size_t(e)];
    }
    return e;
}

QPointF DxfWelder::endPoint(int e) const
{
    const QPolygonF &c = m_contours[size_t(e / 2)];
    return (e % 2 == 0) ? c.first() : c.last();
}

DxfWelder::Candidate DxfWelder::candidate(int a, int b) const
{
    const QPointF da = endpointDirection(m_contours, a);
    const QPointF db = endpointDirection(m_contours, b);
    // Two ends that continue each other point in opposite directions, so the dot product is
    // negated: (1,0) against (-1,0) gives 1. An end without a direction gives 0 and therefore
    // never passes as continuing.
    const double score = -(da.x() * db.x() + da.y() * db.y());
    return {score, weldDistance(endPoint(a), endPoint(b)), a, b};
}

void DxfWelder::weld(QPainterPath &out, Bridging bridging)
{
    // Contours of fewer than two points cannot be joined.
    m_contours.erase(std::remove_if(m_contours.begin(), m_contours.end(),
                                    [](const QPolygonF &c) { return c.size() < 2; }),
                     m_contours.end());
    if (m_contours.empty())
        return;
    // Endpoint numbers count the contours left after the removal above, so matches() refers to
    // those positions and not to the list given to the constructor. Removing contours any later
    // would shift every number in m_parent and m_match.
    const int ends = int(2 * m_contours.size());
    m_parent.resize(size_t(ends));
    for (int e = 0; e < ends; ++e)
        m_parent[size_t(e)] = e;
    m_match.assign(size_t(ends), -1);

    mergeNearEnds();
    matchInsideGroups();
    bridgeGaps(bridging);

    std::vector<char> visited(m_contours.size(), 0);
    // Chains go first: they use up every contour reachable from a free end, so what drawLoops()
    // finds unvisited has both ends joined and lies on a ring.
    drawChains(out, visited);
    drawLoops(out, visited);
}

void DxfWelder::mergeNearEnds()
{
    const int ends = int(m_parent.size());
    Grid grid;
    grid.reserve(size_t(ends));
    for (int e = 0; e < ends; ++e) {
        const QPointF p = endPoint(e);
        // The factor 2.0 is 1 / MergeDistance and has to change with it. With cells narrower than
        // that distance, looking at the direct neighbours would miss pairs.
        grid[cellKey(cellIndex(p.x(), 2.0), cellIndex(p.y(), 2.0))].push_back(e);
    }
    // Every two ends within 0.5 units lie in neighbouring cells; comparing
    // each end with the later ends around it unites the same sets as
    // comparing every two ends.
    for (int e = 0; e < ends; ++e) {
        const QPointF p = endPoint(e);
        forNeighbourCells(grid, cellIndex(p.x(), 2.0), cellIndex(p.y(), 2.0), [&](const std::vector<int> &cell) {
            for (int f : cell) {
                if (f <= e || weldDistance(p, endPoint(f)) > MergeDistance)
                    continue;
                const int ra = findRoot(e);
                const int rb = findRoot(f);
                // Groups grow through shared neighbours: ends at 0, 0.4 and 0.8 on a line form one
                // group, although the outer two are 0.8 apart.
                if (ra != rb)
                    m_parent[size_t(rb)] = ra;
            }
        });
    }
}

void DxfWelder::sortCandidates(std::vector<Candidate> &records)
{
    // Best continuation first, then the nearer; the ends break the last ties
    // so that every way of listing the candidates gives the same joins.
    std::sort(records.begin(), records.end(), [](const Candidate &x, const Candidate &y) {
        if (x.score != y.score)
            return x.score > y.score;
        if (x.distance != y.distance)
            return x.distance < y.distance;
        if (x.a != y.a)
            return x.a < y.a;
        return x.b < y.b;
    });
}

void DxfWelder::joinInOrder(const std::vector<Candidate> &records, bool bridging)
{
    for (const Candidate &r : records) {
        // While bridging, a gap over 1 unit needs a nearly straight continuation: at 5 units a
        // score of 0.95 is joined and 0.5 is not, while at 0.8 units both are.
        if (bridging && r.score < ContinuingScore && r.distance > ShortJoin)
            continue;
        // Greedy choice: the records must arrive sorted, since the first one to find both ends
        // free wins. Both directions are stored, because the drawing steps may come to a join from
        // either side.
        if (m_match[size_t(r.a)] == -1 && m_match[size_t(r.b)] == -1) {
            m_match[size_t(r.a)] = r.b;
            m_match[size_t(r.b)] = r.a;
        }
    }
}

void DxfWelder::matchInsideGroups()
{
    const int ends = int(m_parent.size());
    std::unordered_map<int, std::vector<int>> groups;
    for (int e = 0; e < ends; ++e)
        groups[findRoot(e)].push_back(e);

    bool oversized = false;
    std::vector<Candidate> records;
    // The map's order is arbitrary, but groups share no ends, so it does not affect the joins.
    for (const auto &[root, members] : groups) {
        Q_UNUSED(root)
        if (members.size() < 2)
            continue;
        if (members.size() > size_t(MaxGroupForMatching)) {
            oversized = true;
            continue;
        }
        records.clear();
        for (int a : members) {
            // The two ends of one contour may pair up here, which closes it on itself. Every pair
            // is listed both ways, at most 256 * 255 = 65280 records; the second listing finds its
            // ends taken. No pair is filtered out, so at most one end of the group stays free.
            for (int b : members) {
                if (a != b)
                    records.push_back(candidate(a, b));
            }
        }
        sortCandidates(records);
        joinInOrder(records, false);
    }
    if (oversized)
        qDebug().noquote() << "[DxfWelder::matchInsideGroups] more than" << MaxGroupForMatching
                           << "ends at one point, left open";
}

void DxfWelder::bridgeGaps(Bridging bridging)
{
    std::vector<int> free;
    for (int e = 0; e < int(m_match.size()); ++e) {
        if (m_match[size_t(e)] == -1)
            free.push_back(e);
    }

    std::vector<Candidate> records;
    bool tooMany = false;
    auto consider = [&](int k, int m) {
        const int a = free[size_t(k)];
        const int b = free[size_t(m)];
        // Unlike inside a group, a contour is not bridged to its own other end.
        if (a / 2 == b / 2 || weldDistance(endPoint(a), endPoint(b)) > BridgeDistance)
            return;
        if (records.size() >= MaxBridgeRecords) {
            tooMany = true;
            return;
        }
        records.push_back(candidate(a, b));
    };

    if (bridging == Bridging::AllPairs) {
        for (int k = 0; k < int(free.size()) && !tooMany; ++k) {
            for (int m = k + 1; m < int(free.size()) && !tooMany; ++m)
                consider(k, m);
        }
    } else {
        // Cells of the bridging distance: every pair within it lies in
        // neighbouring cells. Cells hold positions in the free list, so a
        // pair is taken once, first position first, as in the full scan.
        const double cellsPerUnit = 1.0 / BridgeDistance;
        Grid grid;
        grid.reserve(free.size());
        for (int k = 0; k < int(free.size()); ++k) {
            const QPointF p = endPoint(free[size_t(k)]);
            grid[cellKey(cellIndex(p.x(), cellsPerUnit), cellIndex(p.y(), cellsPerUnit))].push_back(k);
        }
        for (int k = 0; k < int(free.size()) && !tooMany; ++k) {
            const QPointF p = endPoint(free[size_t(k)]);
            forNeighbourCells(grid, cellIndex(p.x(), cellsPerUnit), cellIndex(p.y(), cellsPerUnit),
                              [&](const std::vector<int> &cell) {
                                  for (int m : cell) {
                                      if (m > k && !tooMany)
                                          consider(k, m);
                                  }
                              });
        }
    }
    if (tooMany) {
        qDebug().noquote() << "[DxfWelder::bridgeGaps] more than" << MaxBridgeRecords
                           << "gap candidates, gaps left open";
        // The candidates gathered so far are dropped as well. Joining just those would make the
        // result depend on the order of the scan.
        return;
    }
    sortCandidates(records);
    joinInOrder(records, true);
}

// Appends contour entry / 2, entered at endpoint entry, without its entry
// point; exit becomes its other end.
void DxfWelder::appendContour(QPolygonF &chain, int entry, int &exit) const
{
    const QPolygonF &c = m_contours[size_t(entry / 2)];
    // An even entry is the first point, so the contour is walked forwards and left at its last; an
    // odd one is walked backwards. The chain's last point stands in for the omitted entry: after
    // (10,0), a contour from (10.2,0) to (20,0) adds just (20,0).
    if (entry % 2 == 0) {
        for (int i = 1; i < c.size(); ++i)
            chain << c[i];
        exit = entry + 1;
    } else {
        for (int i = c.size() - 2; i >= 0; --i)
            chain << c[i];
        exit = entry - 1;
    }
}

void DxfWelder::drawChains(QPainterPath &out, std::vector<char> &visited)
{
    for (int e = 0; e < int(m_match.size()); ++e) {
        const size_t c = size_t(e / 2);
        // A chain has two free ends; the visited check keeps it from being drawn again from the
        // second. With endpoints 1 and 2 joined, the walk starts at 0, leaves contour 0 at 1,
        // enters contour 1 at 2 and stops at 3. When e reaches 3, contour 1 is already visited.
        if (m_match[size_t(e)] != -1 || visited[c])
            continue;
        visited[c] = 1;
        QPolygonF chain;
        const QPolygonF &first = m_contours[c];
        int exit = 0;
        if (e % 2 == 0) {
            chain = first;
            exit = e + 1;
        } else {
            chain.reserve(first.size());
            for (int i = first.size() - 1; i >= 0; --i)
                chain << first[i];
            exit = e - 1;
        }
        for (;;) {
            const int n = m_match[size_t(exit)];
            if (n == -1 || visited[size_t(n / 2)])
                break;
            visited[size_t(n / 2)] = 1;
            appendContour(chain, n, exit);
        }
        if (chain.size() >= 2)
            out.addPolygon(chain);
    }
}

void DxfWelder::drawLoops(QPainterPath &out, std::vector<char> &visited)
{
    for (size_t c = 0; c < m_contours.size(); ++c) {
        if (visited[c])
            continue;
        visited[c] = 1;
        const int start = int(2 * c);
        QPolygonF loop = m_contours[c];
        int exit = start + 1;
        bool closed = false;
        for (;;) {
            const int n = m_match[size_t(exit)];
            // Back at the even endpoint the loop began with. A contour joined to itself gets here
            // on the first pass, without anything appended.
            if (n == start) {
                closed = true;
                break;
            }
            if (n == -1 || visited[size_t(n / 2)])
                break;
            visited[size_t(n / 2)] = 1;
            appendContour(loop, n, exit);
        }
        // A loop that ends a rounding error away from its start ends on it,
        // so that closing it adds no stray segment.
        if (closed && loop.size() > 2 && loop.last() == loop.first())
            loop.last() = loop.first();
        // If the ends differ by a real gap, closeSubpath() draws the segment from the last point
        // to the first.
        if (loop.size() >= 2) {
            out.addPolygon(loop);
            if (closed)
                out.closeSubpath();
        }
    }
}
