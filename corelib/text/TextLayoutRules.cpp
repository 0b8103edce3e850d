/*
 * Computes cell positions and line shifts from the bounding boxes of finished paths, without
 * drawing anything.
 */
#include "text/TextLayoutRules.h"

#include <algorithm>

namespace TextLayoutRules {

int cellWidth(int size)
{
    // Single precision, as the cells were always measured.
    return int(float(size) * 2.0f / 3.0f);
}

void placeInCell(QPainterPath &path, int size, double colMargin, int m)
{
    const int cell = cellWidth(size);
    const QRectF box = path.boundingRect();
    // With a cell of 53, a margin of 2 and m = 1, a path 13 wide starting at 30 moves by 55 + 20 -
    // 30 = 45, so its left edge lands at 75.
    path.translate((cell + colMargin) * m + (cell - box.width()) / 2 - box.left(), 0);
}

double largestWidth(const QList<QPainterPath> &lines)
{
    double w = 0;
    for (const QPainterPath &line : lines)
        w = std::max(w, line.boundingRect().width());
    return w;
}

double largestHeight(const QList<QPainterPath> &lines)
{
    double h = 0;
    for (const QPainterPath &line : lines)
        h = std::max(h, line.boundingRect().height());
    return h;
}

QList<double> alignmentShifts(const QList<QPainterPath> &lines, int direction)
{
    if (direction < 0 || direction > 2)
        return {};
    const double widest = largestWidth(lines);
    QList<double> shifts;
    shifts.reserve(lines.size());
    for (const QPainterPath &line : lines) {
        const double spare = widest - line.boundingRect().width();
        shifts.append(direction == 0 ? 0.0 : direction == 1 ? spare / 2 : spare);
    }
    return shifts;
}

} // namespace TextLayoutRules
