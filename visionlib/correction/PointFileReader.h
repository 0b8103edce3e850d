#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

class QTextStream;

// The two text formats of measured points the correction window imports,
// in millimetres. A file is taken whole or not at all: the first line that
// does not read, or a count that does not fit, refuses it and says where.
namespace PointFileReader {

// Why a file was refused.
struct Problem
{
    enum class Kind {
        None,
        Empty,           // nothing but blanks (or no line at all)
        BadLine,         // a data line that does not read as a point
        IndexOutOfRange, // nine-point: an index outside 1 … 9
        RepeatedIndex,   // nine-point: an index given twice
        WrongCount,      // not nine points, or not 25, 49 or 81
    };
    Kind kind = Kind::None;
    int line = 0;  // counted from 1, every line included
    QString text;  // the line, trimmed
    int index = 0; // RepeatedIndex
    int count = 0; // WrongCount: the points the file holds
};

struct NinePoints
{
    QMap<int, QPointF> points; // 1 … 9 once the file is whole
    Problem problem;
};

struct MultiPoints
{
    QList<QPointF> points; // in file order
    Problem problem;
};

// Nine-point file: the first line is a header whatever it holds; then
// exactly nine "index X Y" lines, each index 1 … 9 once, in any order.
NinePoints readNinePoints(QTextStream &in);

// Multi-point file: header lines (holding "Pos.", or both X and Y) are
// skipped; data lines read "label = X, Y" or "label X Y [more]"; 25, 49 or
// 81 of them.
MultiPoints readMultiPoints(QTextStream &in);
bool parseMultiPointLine(const QString &line, QPointF *point);

// A finite number in the C locale's notation.
bool parseFinite(const QString &text, double *value);
bool parseFiniteFloat(const QString &text, float *value);

} // namespace PointFileReader
