#pragma once

#include "QuarvelGlobal.h"

#include <QPainterPath>
#include <QPolygonF>

#include <vector>

// Joins loose open contours (lines, arcs, splines of a drawing, in scene
// units) end to end, so that an outline drawn as separate pieces is traced
// in one stroke and closed where it returns to its start.
//
// Endpoint e of contour e / 2 is its first point when e is even, its last
// when odd. Ends within 0.5 units form groups; inside a group the ends that
// continue each other best are joined. Ends still free are bridged within 1
// unit in any direction, or within 10 units when they continue each other
// within about 25.8 degrees.
class QUARVEL_EXPORT DxfWelder
{
public:
    // How free ends find their bridging partners: through a grid of 10-unit
    // cells, or by comparing every two (kept to check the grid against).
    enum class Bridging { Grid, AllPairs };

    // A group of ends at one point larger than this is left to bridging, and
    // bridging gives up past MaxBridgeRecords candidates: both only happen on
    // drawings built to exhaust memory.
    static constexpr int MaxGroupForMatching = 256;
    static constexpr size_t MaxBridgeRecords = 4'000'000;

    explicit DxfWelder(std::vector<QPolygonF> contours);

    // Appends the open chains, then the closed loops, to out.
    void weld(QPainterPath &out, Bridging bridging = Bridging::Grid);

    // For each endpoint the endpoint it was joined to, -1 when free.
    const std::vector<int> &matches() const { return m_match; }

    // Outward unit direction at endpoint e; (0, 0) for a zero-length end.
    static QPointF endpointDirection(const std::vector<QPolygonF> &contours, int e);

private:
    struct Candidate
    {
        double score;
        double distance;
        int a;
        int b;
    };

    int findRoot(int e);
    QPointF endPoint(int e) const;
    Candidate candidate(int a, int b) const;
    void mergeNearEnds();
    void matchInsideGroups();
    void bridgeGaps(Bridging bridging);
    static void sortCandidates(std::vector<Candidate> &records);
    void joinInOrder(const std::vector<Candidate> &records, bool bridging);
    void appendContour(QPolygonF &chain, int entry, int &exit) const;
    void drawChains(QPainterPath &out, std::vector<char> &visited);
    void drawLoops(QPainterPath &out, std::vector<char> &visited);

    std::vector<QPolygonF> m_contours;
    std::vector<int> m_parent;
    std::vector<int> m_match;
};
