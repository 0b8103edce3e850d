/*
 * Compares hatch point lists in tests and builds the polygons fed to them. Two consecutive points
 * form one hatch line, so differences are reported by line as well as by point. An empty string
 * means equality, which lets a test pass the text straight to its failure message.
 */
#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <cmath>

// Readable difference of two hatch point lists: empty when they agree within
// the tolerance, otherwise the first differing line with its neighbours.
inline QString pointListDifference(const QList<QPointF> &actual, const QList<QPointF> &expected,
                                   double tolerance = 1e-9)
{
    // A NaN coordinate fails both comparisons, so it counts as a difference.
    auto near = [tolerance](const QPointF &a, const QPointF &b) {
        return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
    };
    qsizetype first = -1;
    const qsizetype common = qMin(actual.size(), expected.size());
    for (qsizetype i = 0; i < common && first < 0; ++i) {
        if (!near(actual.at(i), expected.at(i)))
            first = i;
    }
    if (first < 0 && actual.size() == expected.size())
        return QString();
    // One list is a prefix of the other here, so the first difference is the first index the
    // shorter list lacks.
    if (first < 0)
        first = common;

    auto show = [](const QList<QPointF> &list, qsizetype i) {
        if (i >= list.size())
            return QStringLiteral("-");
        return QStringLiteral("(%1, %2)").arg(list.at(i).x(), 0, 'g', 10).arg(list.at(i).y(), 0, 'g', 10);
    };
    QString text = QStringLiteral("%1 points, expected %2; first difference at point %3 (line %4)\n")
                       .arg(actual.size())
                       .arg(expected.size())
                       .arg(first)
                       .arg(first / 2);
    // Rounds down to the start of a line, then steps back one line: first = 5 gives from = 2,
    // showing points 2 to 7.
    const qsizetype from = qMax<qsizetype>(0, (first / 2) * 2 - 2);
    for (qsizetype i = from; i < from + 6 && (i < actual.size() || i < expected.size()); ++i) {
        text += QStringLiteral("%1 %2  got %3  expected %4\n")
                    .arg(i == first ? QStringLiteral(">") : QStringLiteral(" "))
                    .arg(i, 4)
                    .arg(show(actual, i), -28)
                    .arg(show(expected, i));
    }
    return text;
}

// Axis-parallel rectangle as a closed polygon (first point repeated).
inline QPolygonF closedSquare(double x0, double y0, double x1, double y1)
{
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

inline QList<QPointF> polygonPoints(const QPolygonF &polygon)
{
    return QList<QPointF>(polygon.begin(), polygon.end());
}
