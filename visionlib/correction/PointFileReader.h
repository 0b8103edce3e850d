#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

class QTextStream;

// The two text formats of measured points the correction window imports,
// in millimetres. Bad lines are skipped with a log line; numbers that are
// not finite count as bad.
namespace PointFileReader {

// Nine-point file: the first line is a header whatever it holds; then
// "index X Y" lines, index 1 … 9, a later line replacing an earlier one.
QMap<int, QPointF> readNinePoints(QTextStream &in);

// Multi-point file: header lines (holding "Pos.", or both X and Y) are
// skipped; data lines read "label = X, Y" or "label X Y [more]". Points in
// file order.
QList<QPointF> readMultiPoints(QTextStream &in);
bool parseMultiPointLine(const QString &line, QPointF *point);

// A finite number in the C locale's notation.
bool parseFinite(const QString &text, double *value);
bool parseFiniteFloat(const QString &text, float *value);

} // namespace PointFileReader
