#include "geometry/PixelOutline.h"

#include <polyclipping/clipper.hpp>

#include <QList>
#include <QPolygonF>

#include <cmath>

namespace {
// Clipper works on integers: 1024 grid units a pixel keep the half pixel
// exact and leave room for pictures far larger than any that is read.
constexpr double PixelGrid = 1024.0;
// A corner is mitred up to twice the distance, so square ones stay square.
constexpr double MitreLimit = 2.0;

ClipperLib::Path gridPath(const QPolygonF &polygon)
{
    ClipperLib::Path path;
    path.reserve(size_t(polygon.size()));
    for (const QPointF &p : polygon) {
        const ClipperLib::IntPoint q(std::llround(p.x() * PixelGrid), std::llround(p.y() * PixelGrid));
        if (path.empty() || !(path.back() == q))
            path.push_back(q);
    }
    // Closed sub-paths repeat their first point.
    if (path.size() > 1 && path.front() == path.back())
        path.pop_back();
    return path;
}
} // namespace

QPainterPath PixelOutline::onPixelEdges(const QPainterPath &contours)
{
    ClipperLib::ClipperOffset offset(MitreLimit);
    bool any = false;
    const QList<QPolygonF> polygons = contours.toSubpathPolygons();
    for (const QPolygonF &polygon : polygons) {
        const ClipperLib::Path path = gridPath(polygon);
        if (path.empty())
            continue;
        // A contour that encloses nothing is a line or a dot of pixels:
        // offset as an open line with square ends, it becomes their
        // rectangle; as a ring it would vanish.
        const bool thin = path.size() < 3 || ClipperLib::Area(path) == 0.0;
        offset.AddPath(path, ClipperLib::jtMiter, thin ? ClipperLib::etOpenSquare : ClipperLib::etClosedPolygon);
        any = true;
    }
    QPainterPath outline;
    if (!any)
        return outline;
    ClipperLib::Paths grown;
    offset.Execute(grown, PixelGrid / 2.0);
    for (const ClipperLib::Path &path : grown) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(path.size()) + 1);
        for (const ClipperLib::IntPoint &p : path)
            polygon << QPointF(double(p.X) / PixelGrid, double(p.Y) / PixelGrid);
        outline.addPolygon(polygon);
        outline.closeSubpath();
    }
    return outline;
}
