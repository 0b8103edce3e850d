/*
 * Holds the bar's calculations as functions without state. Typed text passes through readNumber,
 * and sizeChange builds on it and on roundedSize to give the pair of sizes for one edit, or
 * nothing when the edit must be refused.
 */
#include "TopCommonWindows/PositionRules.h"

#include <cmath>

namespace PositionRules {

QPointF anchorOffset(int anchor, double width, double height)
{
    if (anchor < 1 || anchor > 9)
        return {};
    // For a box of 40 by 20, anchor 6 has row 1 and column 2, giving (20, 0); anchor 1 gives (-20,
    // -10), as y grows downwards.
    const int row = (anchor - 1) / 3;
    const int column = (anchor - 1) % 3;
    return {(column - 1) * width / 2, (row - 1) * height / 2};
}

QMap<int, QPointF> anchorOffsetMap(double width, double height)
{
    QMap<int, QPointF> map;
    for (int anchor = 1; anchor <= 9; ++anchor)
        map.insert(anchor, anchorOffset(anchor, width, height));
    return map;
}

std::optional<double> readNumber(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(".")
        || text == QLatin1String("-."))
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isMove(double typed, double remembered)
{
    return std::abs(typed - remembered) >= minimumMove;
}

double shownCoordinate(double value)
{
    return std::abs(value) < minimumMove ? 0.0 : value;
}

double roundedSize(double value)
{
    return double(QString::number(value, 'f', 2).toFloat());
}

std::optional<SizeChange> sizeChange(Edited edited, const QString &typed, double oldWidth, double oldHeight,
                                     bool locked)
{
    const std::optional<double> number = readNumber(typed);
    if (!number)
        return std::nullopt;
    const double size = roundedSize(*number);
    // The limit applies after rounding: 0.024 becomes 0.02 and is refused, 0.026 becomes 0.03 and
    // passes.
    if (size <= 0.02)
        return std::nullopt;
    const bool width = edited == Edited::Width;
    SizeChange change;
    (width ? change.width : change.height) = size;
    if (locked) {
        const double from = width ? oldWidth : oldHeight;
        const double to = width ? oldHeight : oldWidth;
        // A zero old size has no proportion: handing on infinity or NaN
        // would reach the scene as a broken transform.
        if (from == 0)
            return std::nullopt;
        // Typing width 50 for an object of 100 by 40 gives 50 / 100 * 40 = 20, so (50, 20);
        // unlocked it would be (50, -1).
        const double other = roundedSize(size / from * to);
        if (!std::isfinite(other))
            return std::nullopt;
        (width ? change.height : change.width) = other;
    }
    return change;
}

} // namespace PositionRules
