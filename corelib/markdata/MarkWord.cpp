/*
 * Converts doubles to word fields where the inline helpers do not: out-of-range coordinates and
 * power values, truncated points and wait times.
 */
#include "MarkWord.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {
qint32 clampToInt32(double v)
{
    // Casting NaN or an out-of-range double to qint32 is undefined, and NaN would slip past both
    // comparisons below.
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}
} // namespace

qint32 MarkWord::clampedRound(double v)
{
    return clampToInt32(std::round(v));
}

qint32 MarkWord::truncateCoordinate(double v)
{
    return clampToInt32(std::trunc(v));
}

quint64 MarkWord::clampedValueField(double value)
{
    // Eight prescaler halvings give exponent 8, which does not fit the three
    // bits above the on-count; keep the opcode intact.
    qWarning("[%s]power value %.0f exceeds 8191, clamped", "MarkWord::valueField", std::trunc(value));
    return ValueMask;
}

// A coordinate of -2.7 is packed as -2, where point() gives -3.
quint64 MarkWord::pointTruncated(Opcode op, double x, double y, double value)
{
    return pack(op, truncateCoordinate(x), truncateCoordinate(y), value);
}

quint32 MarkWord::waitMillisecondsOperand(double milliseconds)
{
    // 1 ms gives 2000 units, stored as 1999; zero, negative and NaN times give 0.
    const qint32 units = clampToInt32(milliseconds * 2000.0);
    return units > 0 ? quint32(units - 1) : 0;
}
