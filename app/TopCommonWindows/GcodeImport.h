#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QIODevice;

// The X-Y positions of a G-code program's move lines, joined in file order
// into one open polyline. One file unit becomes one scene unit.
class GcodeImport
{
public:
    // Every line updates the position from its X and Y words; a line that
    // holds "G0" or "G1" anywhere also records it. Comments are not special.
    static QList<QPointF> points(QIODevice &device);
    static QList<QPointF> points(const QString &text);
    // The points of a file, logged as every NC import logs them; a file
    // that cannot be opened gives none.
    static QList<QPointF> filePoints(const QString &path);
    static QPainterPath polyline(const QList<QPointF> &points);
};
