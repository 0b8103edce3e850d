#pragma once

#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// The copies of an array spelled out: one cell's geometry placed at each
// copy's offset in turn, copy by copy in the given order. A shape keeps its
// cell once; the mark-data run and the few callers that need every copy
// (outline combining, the facade's queries) place them with these.
namespace ArrayPlacement {

// Every copy's polygons; within a copy the cell's polygons in order, or the
// last first when reversed.
QList<QPolygonF> polygons(const QList<QPolygonF> &cell, const QList<QPointF> &copies, bool reversed);

// Every copy's hatch points, in the cell's order within each copy.
QList<QPointF> points(const QList<QPointF> &cell, const QList<QPointF> &copies);

// The layer runs of points(): each cell key (one past the last point of
// its run) moved by the points of the copies before. Where one copy's last
// key meets the next copy's key 0, the next copy's run is kept.
QMap<int, QString> layers(const QMap<int, QString> &cell, qsizetype cellPoints, qsizetype copies);

// Grouped geometry (a text's characters): every copy's groups, copy by copy;
// within a copy the cell's groups in order, or the last first when reversed.
QList<QList<QPolygonF>> polygonGroups(const QList<QList<QPolygonF>> &cell, const QList<QPointF> &copies, bool reversed);
QList<QPolygonF> pointGroups(const QList<QPolygonF> &cell, const QList<QPointF> &copies, bool reversed);

// A per-group list repeated for every copy, groups in the same order as
// polygonGroups (the groups' layer runs, which count their own points).
template <typename T> QList<T> repeated(const QList<T> &cell, qsizetype copies, bool reversed)
{
    QList<T> all;
    all.reserve(cell.size() * copies);
    for (qsizetype k = 0; k < copies; ++k) {
        for (qsizetype g = 0; g < cell.size(); ++g)
            all.append(cell.at(reversed ? cell.size() - 1 - g : g));
    }
    return all;
}

// A path whose bounding rectangle is that of every point of the polygons
// placed at every copy: the two extreme corners, found from the cell's
// extremes without placing a point (p + d grows with p, so the extremes of
// the placed points are those of the cell moved). Empty without points or
// copies. Kept as a path of points, not a rectangle, whose width would
// round its right edge.
QPainterPath boundsPath(const QList<QPolygonF> &cell, const QList<QPointF> &copies);

} // namespace ArrayPlacement
