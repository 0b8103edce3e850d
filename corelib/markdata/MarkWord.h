#pragma once

#include "QuarvelGlobal.h"

#include <QtGlobal>

#include <cmath>

// One 64-bit word of mark or preview data:
//   bits 0..22  x (or the low part of an operand)
//   bits 23..45 y
//   bits 46..58 value field (laser power value of point words)
//   bits 59..63 opcode
// Words travel little-endian, 8 bytes each.
class MarkWord
{
public:
    enum Opcode : quint8 {
        Jump = 1,
        MarkedMove = 2,
        End = 3,
        Wait = 4,
        LaserSource = 5,
        SecondMove = 6,
        MarkSpeed = 7,
        PulsePeriod = 8,
        OutputChannel = 9,
        ItemDelay = 10,
        PulseWidth = 11,
        AxisSpeed = 12,
        ZStep = 13,
        CornerDelay = 14
    };

    static constexpr int OpcodeShift = 59;
    static constexpr int YShift = 23;
    static constexpr int ValueShift = 46;
    static constexpr quint64 CoordMask = 0x7FFFFFu;
    static constexpr quint64 ValueMask = 0x1FFFu;
    static constexpr quint64 OperandMask = (quint64(1) << OpcodeShift) - 1;
    static constexpr quint64 WaitCountMask = 0x7FFFFFFFu;
    static constexpr quint64 WaitKindBit = quint64(1) << 31;
    // The coordinates a point word holds: 23 bits, two's complement. Along
    // the axis a rotary mode shifts, the field also carries the shifted
    // coordinate up to 8388607.
    static constexpr qint32 CoordinateMin = -0x400000;
    static constexpr qint32 CoordinateMax = 0x3FFFFF;
    static constexpr qint32 ShiftedCoordinateMax = 0x7FFFFF;

    // Whether a point word holds v as it is written (rounded half away from
    // zero) rather than wrapping it onto another place of the field; a
    // truncated coordinate lies nearer zero and is held as well. NaN is not.
    static bool holds(double v, bool shiftedAxis = false)
    {
        return v > lowestHeld() && v < highestHeld(shiftedAxis);
    }
    // The open bounds of holds: half a unit out, the value rounds onto the
    // first and the last coordinate.
    static constexpr double lowestHeld() { return CoordinateMin - 0.5; }
    static constexpr double highestHeld(bool shiftedAxis)
    {
        return (shiftedAxis ? ShiftedCoordinateMax : CoordinateMax) + 0.5;
    }

    // Point word: coordinates rounded half away from zero, low 23 bits kept
    // (a negative coordinate lands in 23-bit two's complement).
    // Inline, like the field helpers below: a run writes millions of them.
    static quint64 point(Opcode op, double x, double y, double value = 0.0)
    {
        return pack(op, roundCoordinate(x), roundCoordinate(y), value);
    }
    // The coordinate fields of a point word on their own, for writers that
    // meet the same coordinates many times: point(op, x, y, value) is
    // withCoordinates(op, xField(x) | yField(y), value).
    static quint64 xField(double x) { return quint64(quint32(roundCoordinate(x))) & CoordMask; }
    static quint64 yField(double y) { return xField(y) << YShift; }
    static quint64 withCoordinates(Opcode op, quint64 fields, double value = 0.0)
    {
        return (quint64(op) << OpcodeShift) | (valueField(value) << ValueShift) | fields;
    }
    // Same, with the coordinates truncated toward zero (the pen-position jump
    // of a delay item).
    static quint64 pointTruncated(Opcode op, double x, double y, double value = 0.0);
    // Non-point word: operand in bits 0..58.
    static quint64 operand(Opcode op, quint64 operand)
    {
        return (quint64(op) << OpcodeShift) | (operand & OperandMask);
    }
    // Wait word: count in bits 0..30, kind in bit 31.
    static quint64 wait(quint32 count, int kind = 0)
    {
        return (quint64(Wait) << OpcodeShift) | (kind ? WaitKindBit : 0) | (count & WaitCountMask);
    }
    // Operand of a kind-0 wait of the given milliseconds (0.5 us units minus one).
    static quint32 waitMillisecondsOperand(double milliseconds);

    static qint32 roundCoordinate(double v)
    {
        // Half away from zero, as std::round, without the library call for
        // the coordinates a field can hold; v - trunc(v) is exact.
        if (v > -2147483648.0 && v < 2147483647.0) {
            // Without branches: the direction of rounding is a coin toss
            // for real coordinates and mispredicts half the time.
            const qint32 t = qint32(v);
            const double fraction = v - double(t);
            return t + qint32(fraction >= 0.5) - qint32(fraction <= -0.5);
        }
        return clampedRound(v);
    }
    static qint32 truncateCoordinate(double v);
    // Power value to the 13-bit field: truncated; values above 8191 (which
    // would reach the opcode) are clamped with a warning, negatives become 0.
    static quint64 valueField(double value)
    {
        if (!(value > 0.0))
            return 0;
        if (value < double(ValueMask + 1))
            return quint64(value);
        return clampedValueField(value);
    }

    static int opcodeOf(quint64 word) { return int(word >> OpcodeShift); }
    static qint32 xOf(quint64 word) { return signExtend23(word & CoordMask); }
    static qint32 yOf(quint64 word) { return signExtend23((word >> YShift) & CoordMask); }
    static int valueOf(quint64 word) { return int((word >> ValueShift) & ValueMask); }
    static quint64 operandOf(quint64 word) { return word & OperandMask; }

private:
    static qint32 signExtend23(quint64 v)
    {
        return (v & 0x400000u) ? qint32(v) - 0x800000 : qint32(v);
    }
    static quint64 pack(Opcode op, qint32 x, qint32 y, double value)
    {
        return (quint64(op) << OpcodeShift) | (valueField(value) << ValueShift)
            | ((quint64(quint32(y)) & CoordMask) << YShift) | (quint64(quint32(x)) & CoordMask);
    }
    static qint32 clampedRound(double v);
    static quint64 clampedValueField(double value);
};
