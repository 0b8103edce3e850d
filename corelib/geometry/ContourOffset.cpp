/*
 * Turns a painter path into contours at a distance, either with the Clipper library or by scaling
 * the bounding rectangle. On the Clipper way, polygonOffset checks the mode and the number range,
 * then clippedOffset converts the subpaths to integer polygons, unites those that overlap,
 * resolves nested ones into holes, offsets the result and converts it back to scene units. The
 * range check has to come before the conversion to integers. rectangleOffset uses none of these
 * steps. No state is kept between calls.
 */
#include "geometry/ContourOffset.h"

#include <polyclipping/clipper.hpp>

#include <QCoreApplication>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace {
// Clipper works on integers: one scene unit is 5000 grid units.
constexpr double GridScale = 5000.0;
// Polygons or overlaps smaller than this (grid units squared) count as none.
constexpr double MinArea = 5.0;
// Clipper throws beyond about 4.6e18 grid units; a double beyond the 64-bit
// range does not even convert.
constexpr double ClipperRange = 4.0e18;

bool withinClipperRange(const QPainterPath &outline)
{
    // The comparisons are negated so that NaN, which compares false, is refused as well. The limit
    // is 4e18 / 5000 = 8e14 scene units either way from the origin.
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (!(std::abs(e.x * GridScale) < ClipperRange) || !(std::abs(e.y * GridScale) < ClipperRange))
            return false;
    }
    return true;
}

struct Box
{
    ClipperLib::cInt minX, minY, maxX, maxY;
};

// Touching boxes count as overlapping. This is a cheap filter that spares most distant pairs the
// vertex tests, so it must not reject a pair that could meet.
bool overlaps(const Box &a, const Box &b)
{
    return a.maxX >= b.minX && b.maxX >= a.minX && a.maxY >= b.minY && b.maxY >= a.minY;
}

// Vertices of a strictly inside b (boundary points do not count).
int insideCount(const ClipperLib::Path &a, const ClipperLib::Path &b)
{
    int count = 0;
    for (const ClipperLib::IntPoint &p : a) {
        // PointInPolygon gives 1 for inside, 0 for outside and -1 for a point on the boundary.
        if (ClipperLib::PointInPolygon(p, b) == 1)
            ++count;
    }
    return count;
}

// Gives the subpaths as grid polygons of at least three points, which boxOf relies on when it
// reads the front point. The closing point may be repeated at the end and then counts as a vertex,
// so a line drawn there and back (A, B, A) passes here; the area test in mergedPolygons drops it.
ClipperLib::Paths cleanPolygons(const QPainterPath &outline)
{
    ClipperLib::Paths result;
    const QList<QPolygonF> polygons = outline.toSubpathPolygons();
    for (QPolygonF polygon : polygons) {
        if (polygon.size() <= 2)
            continue;
        const QPointF first = polygon.constFirst();
        const QPointF last = polygon.constLast();
        if (std::abs(first.x() - last.x()) > 0.001 || std::abs(first.y() - last.y()) > 0.001)
            polygon.append(first);
        QPolygonF kept;
        for (const QPointF &p : std::as_const(polygon)) {
            if (kept.isEmpty() || std::hypot(p.x() - kept.constLast().x(), p.y() - kept.constLast().y()) >= 0.001)
                kept.append(p);
        }
        if (kept.size() <= 2)
            continue;
        ClipperLib::Path path;
        for (const QPointF &p : std::as_const(kept)) {
            const ClipperLib::IntPoint q(std::llround(p.x() * GridScale), std::llround(p.y() * GridScale));
            if (!path.empty()) {
                // Rounding can bring points together again, so the spacing is tested once more on
                // the grid: 25 is 5 grid units squared, or 0.001 scene units. With coordinates
                // below 4e18 the difference still fits 64 bits; the squares are taken in double
                // because they would not.
                const double ddx = double(q.X - path.back().X);
                const double ddy = double(q.Y - path.back().Y);
                if (ddx * ddx + ddy * ddy < 25)
                    continue;
            }
            path.push_back(q);
        }
        if (path.size() >= 3)
            result.push_back(path);
    }
    return result;
}

Box boxOf(const ClipperLib::Path &path)
{
    Box box{path.front().X, path.front().Y, path.front().X, path.front().Y};
    for (const ClipperLib::IntPoint &p : path) {
        box.minX = std::min(box.minX, p.X);
        box.minY = std::min(box.minY, p.Y);
        box.maxX = std::max(box.maxX, p.X);
        box.maxY = std::max(box.maxY, p.Y);
    }
    return box;
}

int findRoot(std::vector<int> &parent, int k)
{
    // Each step points a node at its grandparent, which keeps later searches short.
    while (parent[k] != k) {
        parent[k] = parent[parent[k]];
        k = parent[k];
    }
    return k;
}

// Whether two outer polygons whose boxes overlap belong to one shape.
bool shouldJoin(const ClipperLib::Path &a, const ClipperLib::Path &b)
{
    // With vertices inside one another, the pair is joined unless one lies wholly inside the other
    // and holds none of the other's vertices: that one is a hole or an island and must stay
    // separate.
    const int ci = insideCount(a, b);
    const int cj = insideCount(b, a);
    const bool ai = ci == int(a.size());
    const bool aj = cj == int(b.size());
    if (ci > 0 || cj > 0) {
        if (ai && cj == 0)
            return false;
        return !aj || ci > 0;
    }
    // No vertex lies strictly inside the other polygon, yet they may still cross, as two bars
    // forming a plus sign do, so the area of the intersection decides. A diamond whose corners
    // touch the sides of a square overlaps by its whole area, exceeds the 99 % limit and stays
    // separate.
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths overlap;
    clipper.Execute(ClipperLib::ctIntersection, overlap, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0;
    for (const ClipperLib::Path &p : overlap)
        area += std::abs(ClipperLib::Area(p));
    if (area < MinArea)
        return false;
    // One lies (nearly) inside the other.
    return area <= 0.99 * std::min(std::abs(ClipperLib::Area(a)), std::abs(ClipperLib::Area(b)));
}

ClipperLib::Paths mergedPolygons(const ClipperLib::Paths &polygons)
{
    const int n = int(polygons.size());
    std::vector<Box> boxes;
    for (const ClipperLib::Path &p : polygons)
        boxes.push_back(boxOf(p));

    // Marks polygons lying wholly inside another. They take no part in the joining below, since a
    // non-zero union would swallow them and the hole would be lost.
    std::vector<bool> inner(n, false);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (!overlaps(boxes[i], boxes[j]))
                continue;
            const int ci = insideCount(polygons[i], polygons[j]);
            const int cj = insideCount(polygons[j], polygons[i]);
            if (ci == int(polygons[i].size()) && cj == 0)
                inner[i] = true;
            if (cj == int(polygons[j].size()) && ci == 0)
                inner[j] = true;
        }
    }

    // Joined pairs are collected as sets, so a chain counts as one shape: if A meets B and B meets
    // C, all three are united even when A and C are apart.
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (inner[i] || inner[j] || !overlaps(boxes[i], boxes[j]))
                continue;
            if (shouldJoin(polygons[i], polygons[j])) {
                const int ri = findRoot(parent, i);
                const int rj = findRoot(parent, j);
                if (ri != rj)
                    parent[ri] = rj;
            }
        }
    }

    std::map<int, ClipperLib::Paths> byRoot;
    for (int k = 0; k < n; ++k)
        byRoot[findRoot(parent, k)].push_back(polygons[k]);

    ClipperLib::Paths kept;
    // Drops slivers and polygons folded onto themselves, whose area is next to nothing.
    const auto keep = [&kept](const ClipperLib::Path &p) {
        if (p.size() >= 3 && std::abs(ClipperLib::Area(p)) > MinArea)
            kept.push_back(p);
    };
    for (auto &[root, list] : byRoot) {
        Q_UNUSED(root)
        if (list.size() == 1) {
            keep(list.front());
            continue;
        }
        for (ClipperLib::Path &p : list) {
            // All polygons of a group must wind the same way: under the non-zero rule, opposite
            // windings add up to zero where they overlap and would leave a gap there.
            if (!ClipperLib::Orientation(p))
                ClipperLib::ReversePath(p);
        }
        ClipperLib::Clipper clipper;
        clipper.AddPaths(list, ClipperLib::ptSubject, true);
        ClipperLib::Paths united;
        clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        for (const ClipperLib::Path &p : united)
            keep(p);
    }
    return kept;
}

void appendPaths(QPainterPath &path, const ClipperLib::Paths &polygons)
{
    for (const ClipperLib::Path &p : polygons) {
        QPolygonF polygon;
        for (const ClipperLib::IntPoint &q : p)
            polygon.append(QPointF(double(q.X) / GridScale, double(q.Y) / GridScale));
        if (polygon.isEmpty())
            continue;
        // Clipper's polygons do not repeat their first point, so each subpath is closed
        // explicitly.
        path.addPolygon(polygon);
        path.closeSubpath();
    }
}
} // namespace

QPainterPath ContourOffset::polygonOffset(const QPainterPath &outline, double distance, double secondDistance,
                                          int joinKind, int mode, QString *error)
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    // An unknown mode gives an empty path without setting error; error is written only when the
    // outline or a distance is refused.
    if (mode < 0 || mode > 3)
        return result;
    const auto refuse = [&result, error](const QString &reason) {
        if (error)
            *error = reason;
        return result;
    };
    if (!withinClipperRange(outline) || !std::isfinite(distance * GridScale)
        || !std::isfinite(secondDistance * GridScale))
        return refuse(QCoreApplication::translate("ContourOffset", "轮廓或偏移距离超出了裁剪库能处理的范围"));
    // Clipper reports failure by throwing. The exception is turned into an empty path and a reason
    // here, so that it does not reach the caller.
    try {
        return clippedOffset(outline, distance, secondDistance, joinKind, mode);
    } catch (const std::exception &e) {
        return refuse(QCoreApplication::translate("ContourOffset", "裁剪库无法处理该轮廓：%1")
                          .arg(QString::fromLocal8Bit(e.what())));
    }
}

QPainterPath ContourOffset::clippedOffset(const QPainterPath &outline, double distance, double secondDistance,
                                          int joinKind, int mode)
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    ClipperLib::Paths polygons = cleanPolygons(outline);
    if (polygons.empty())
        return result;
    // Uniting comes before the even-odd step. Even-odd alone would cut the common part out of two
    // overlapping squares; after the union it only turns nested outlines into holes, so a square
    // inside a larger one leaves a ring.
    polygons = mergedPolygons(polygons);
    ClipperLib::SimplifyPolygons(polygons, ClipperLib::pftEvenOdd);

    // The miter limit of 2.0 has no effect with the round and square joins used here. The arc
    // tolerance is in grid units: 0.25 is 0.00005 scene units.
    ClipperLib::ClipperOffset offsetter(2.0, 0.25);
    offsetter.AddPaths(polygons, joinKind == RoundJoin ? ClipperLib::jtRound : ClipperLib::jtSquare,
                       ClipperLib::etClosedPolygon);
    const double d = distance * GridScale;
    ClipperLib::Paths first;
    ClipperLib::Paths second;
    // A negative delta shrinks the shape, which also widens its holes. The offsetter keeps its
    // input paths, so it can be executed twice with different distances.
    switch (mode) {
    case 0: offsetter.Execute(first, -d); break;
    case 1: offsetter.Execute(first, d); break;
    case 2:
        offsetter.Execute(first, -d);
        offsetter.Execute(second, d);
        break;
    case 3:
        offsetter.Execute(first, d);
        offsetter.Execute(second, secondDistance * GridScale);
        break;
    default: break;
    }
    // Inner and outer contours asked for together: without the inner one
    // the outline would be another than the one chosen.
    if (mode == 2 && first.empty())
        return result;
    appendPaths(result, first);
    appendPaths(result, second);
    return result;
}

QPainterPath ContourOffset::rectangleOffset(const QPainterPath &outline, double distance, double secondDistance,
                                            int mode)
{
    const QRectF r = outline.boundingRect();
    // Scales about the origin, not about the rectangle's centre. Grown by 2, a span of -5 to 5
    // becomes -6 to 6, but 10 to 20 becomes 12 to 24. A side of zero length keeps the factor 1, as
    // it cannot be divided by.
    const auto grown = [&r](double e) {
        const double fx = r.width() != 0 ? (r.width() + e) / r.width() : 1.0;
        const double fy = r.height() != 0 ? (r.height() + e) / r.height() : 1.0;
        return QTransform::fromScale(fx, fy).mapRect(r);
    };
    QPainterPath path;
    // An inner rectangle no wider or higher than the distance would come out
    // turned inside out, a box the operator never asked for: none results.
    if ((mode == 0 || mode == 2) && (r.width() - distance <= 0 || r.height() - distance <= 0))
        return path;
    switch (mode) {
    case 0: path.addRect(grown(-distance)); break;
    case 1: path.addRect(grown(distance)); break;
    case 2:
        path.addRect(grown(distance));
        path.addRect(grown(-distance));
        break;
    case 3:
        path.addRect(grown(distance));
        path.addRect(grown(secondDistance));
        break;
    default: break;
    }
    return path;
}
