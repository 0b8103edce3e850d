#include "MarkWord.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {
qint32 clampToInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}
} // namespace

qint32 MarkWord::roundCoordinate(double v)
{
    return clampToInt32(std::round(v));
}

qint32 MarkWord::truncateCoordinate(double v)
{
    return clampToInt32(std::trunc(v));
}

quint64 MarkWord::valueField(double value)
{
    if (!(value > 0.0))
        return 0;
    const double t = std::trunc(value);
    if (t > double(ValueMask)) {
        // Eight prescaler halvings give exponent 8, which does not fit the
        // three bits above the on-count; keep the opcode intact.
        qWarning("[%s]power value %.0f exceeds 8191, clamped", "MarkWord::valueField", t);
        return ValueMask;
    }
    return quint64(t);
}

quint64 MarkWord::pack(Opcode op, qint32 x, qint32 y, double value)
{
    return (quint64(op) << OpcodeShift) | (valueField(value) << ValueShift)
        | ((quint64(quint32(y)) & CoordMask) << YShift) | (quint64(quint32(x)) & CoordMask);
}

quint64 MarkWord::point(Opcode op, double x, double y, double value)
{
    return pack(op, roundCoordinate(x), roundCoordinate(y), value);
}

quint64 MarkWord::pointTruncated(Opcode op, double x, double y, double value)
{
    return pack(op, truncateCoordinate(x), truncateCoordinate(y), value);
}

quint64 MarkWord::operand(Opcode op, quint64 operand)
{
    return (quint64(op) << OpcodeShift) | (operand & OperandMask);
}

quint64 MarkWord::wait(quint32 count, int kind)
{
    return (quint64(Wait) << OpcodeShift) | (kind ? WaitKindBit : 0) | (count & WaitCountMask);
}

quint32 MarkWord::waitMillisecondsOperand(double milliseconds)
{
    const qint32 units = clampToInt32(milliseconds * 2000.0);
    return units > 0 ? quint32(units - 1) : 0;
}
