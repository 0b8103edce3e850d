#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QString>

// A light reader of ASCII DXF for library thumbnails: lines, circles, arcs,
// light-weight and heavy polylines with bulges, and splines through their
// points, in drawing units with Y negated so that the drawing stands upright.
// Real imports go through the core library's DXF reading.

// Empty when the file cannot be read or holds none of those entities.
QPainterPath readDxfPath(const QString &filePath);
// The same for the file's bytes.
QPainterPath readDxfPathData(const QByteArray &bytes);

// Continues path (standing at p0) to p1, straight or as an arc of bulge b
// (the tangent of a quarter of the included angle), in 6 to 96 chords.
void appendBulgeArc(QPainterPath &path, const QPointF &p0, const QPointF &p1, double bulge);
