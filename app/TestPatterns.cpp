/*
 * Computes the sizes of the test marks and builds their canvas outlines. Sizes come in whole
 * millimetres and are multiplied by unitsPerMm for the paths.
 */
#include "TestPatterns.h"

#include <QFont>

#include <cmath>

namespace {
QPainterPath line(const QPointF &from, const QPointF &to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}
} // namespace

int TestPatterns::activeLensSize(const QVariantMap &devParams, const QVariantMap &status)
{
    const bool secondLens = status.value(QStringLiteral("fm")).toInt() != 0;
    const QString code = secondLens ? QStringLiteral("$FM11") : QStringLiteral("$FM01");
    // Read through double, so "110.5" gives 110; a missing or non-numeric entry gives 0.
    return int(devParams.value(code).toString().trimmed().toDouble());
}

int TestPatterns::circle81Radius(int lensSize)
{
    // Rounded up: 110 / 30.0 = 3.67 gives 4.
    return int(std::ceil(lensSize / 30.0));
}

int TestPatterns::rectangleSide(int percent, int fieldSize)
{
    // Multiplied first, since 33 / 100 alone would be 0 in integers.
    return percent * fieldSize / 100;
}

QList<QPainterPath> TestPatterns::testGrid(int size, int gridType)
{
    int n = 0;
    switch (gridType) {
    case 1: n = 3; break;
    case 2: n = 5; break;
    case 3: n = 7; break;
    default: return {};
    }
    const double s = size * unitsPerMm;
    const double h = s / 2;
    // n lines leave n + 1 gaps: size 100 with n = 3 gives s = 5000 and d = 1250, so lines at
    // -1250, 0 and 1250. They reach to 3000, 500 units beyond the square.
    const double d = s / (n + 1);
    QList<QPainterPath> paths;
    QPainterPath square;
    square.addRect(-h, -h, s, s);
    paths << square;
    // The middle line is placed exactly on the centre, free of rounding.
    const int middle = n / 2 + 1;
    for (int i = 1; i <= n; ++i) {
        const double y = i == middle ? 0.0 : i * d - h;
        paths << line(QPointF(-1.2 * h, y), QPointF(1.2 * h, y));
    }
    for (int j = 1; j <= n; ++j) {
        const double x = j == middle ? 0.0 : j * d - h;
        paths << line(QPointF(x, -1.2 * h), QPointF(x, 1.2 * h));
    }
    return paths;
}

QList<QPainterPath> TestPatterns::testRectangle(int size, bool symbol)
{
    const double d = size * unitsPerMm;
    QPainterPath square;
    square.addRect(0, 0, d, d);
    // Full length of each cross line, centred on the origin, where the square has its corner.
    const double e = (symbol && size == 150) ? d : 1.5 * d;
    QPainterPath text;
    text.addText(QPointF(size / 4, -(size / 4)), QFont(), QStringLiteral("TEST"));
    return {square, line(QPointF(-e / 2, 0), QPointF(e / 2, 0)), line(QPointF(0, -e / 2), QPointF(0, e / 2)), text};
}

QPointF TestPatterns::testTextOffset(int size)
{
    // size / 4 is an integer division: 110 gives 27, so the offset is (1350, -1350).
    return QPointF(unitsPerMm * (size / 4), unitsPerMm * -(size / 4));
}
