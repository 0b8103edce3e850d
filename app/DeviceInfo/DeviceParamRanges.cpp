#include "DeviceParamRanges.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// A delay in microseconds below one second: a longer one belongs in another
// unit and is a typing slip here.
constexpr double deviceRangesMaxMicroseconds = 999999.0;
// Far above any galvanometer or motor; a bound so that a slip of several
// digits is caught.
constexpr double deviceRangesMaxSpeed = 100000.0;

using RangesEntry = DeviceParamRanges::Range;

const RangesEntry rangesPositiveSpeed{0.0, deviceRangesMaxSpeed, true};
const RangesEntry rangesPositive{0.0, 1e9, true};
const RangesEntry rangesPercent{0.0, 100.0, false};
const RangesEntry rangesDelayMicroseconds{0.0, deviceRangesMaxMicroseconds, false};
// The laser may be switched on ahead of the mirrors: a negative on-delay.
const RangesEntry rangesLeadingDelayMicroseconds{-deviceRangesMaxMicroseconds, deviceRangesMaxMicroseconds, false};
const RangesEntry rangesFrequency{1.0, 2000.0, false};

// Field-lens correction, in mm where a length. 0 stays open everywhere: it
// is what a controller reports for a value never set (generation then takes
// scale 1 and the default field), and what a correction file exported from
// such a controller holds.
const RangesEntry rangesLensLength{0.0, 2000.0, false};
const RangesEntry rangesLensScale{0.0, 10.0, false};
const RangesEntry rangesLensOffset{-1000.0, 1000.0, false};
const RangesEntry rangesLensDistortion{-1000.0, 1000.0, false};

std::optional<RangesEntry> rangesOfLaser(int field)
{
    switch (field) {
    case 0: // mark or guide speed; the page holds it to 10000 as it is typed
        return RangesEntry{0.0, 10000.0, true};
    case 1: // jump speed
        return rangesPositiveSpeed;
    case 2: // power
        return rangesPercent;
    case 3: // frequency, kHz: the span the marking panel offers
        return rangesFrequency;
    case 4: // pulse width, ns
        return rangesPositive;
    case 5: // jump delay
    case 6: // dot delay
    case 8: // corner delay
    case 10: // laser-off delay
        return rangesDelayMicroseconds;
    case 9: // laser-on delay
        return rangesLeadingDelayMicroseconds;
    default:
        return std::nullopt;
    }
}

// The roller (3), plate-grab (4) and extended-range (5) axes share one table.
std::optional<RangesEntry> rangesOfMotor(int field)
{
    switch (field) {
    case 2: // pulses per revolution
    case 3: // lead
    case 4: // reduction ratio
        return rangesPositive;
    case 7: case 8: case 9: case 10: // motor speeds, acceleration
    case 11: case 12: case 13: // galvo speeds, acceleration
        return rangesPositiveSpeed;
    case 14: // run current
    case 15: // idle current
        return rangesPercent;
    case 16: // motor run delay
        return rangesDelayMicroseconds;
    default:
        return std::nullopt;
    }
}

std::optional<RangesEntry> rangesOfLift(int field)
{
    switch (field) {
    case 1: // lead
    case 7: // pulses per revolution
    case 9: // reduction ratio
        return rangesPositive;
    case 3: case 4: case 5: // homing, automatic and manual speeds
    case 12: case 13: case 22: case 23: // start speeds, accelerations
        return rangesPositiveSpeed;
    case 24: // homing timeout, s
        return RangesEntry{0.0, 3600.0, false};
    case 25: // run current
        return rangesPercent;
    default:
        return std::nullopt;
    }
}

// "FM01"/"FM11" work range; "CF" and "OF" numbered per lens, the second
// lens 20 above the first.
std::optional<RangesEntry> rangesOfLens(const QString &kind, int number)
{
    if (kind == QLatin1String("FM"))
        return number == 1 || number == 11 ? std::optional<RangesEntry>(rangesLensLength) : std::nullopt;
    const int field = number >= 20 ? number - 20 : number;
    if (kind == QLatin1String("CF")) {
        if (field >= 1 && field <= 6)
            return rangesLensDistortion;
        if (field >= 7 && field <= 12)
            return rangesLensScale;
        return std::nullopt;
    }
    if (field >= 0 && field <= 5)
        return rangesLensOffset;
    if (field == 6)
        return rangesLensLength; // working focal distance
    return std::nullopt;
}

} // namespace

QString DeviceParamRanges::Range::text() const
{
    const QString high = QString::number(this->high, 'g', 10);
    if (lowExcluded)
        return QStringLiteral("> %1 … %2").arg(QString::number(low, 'g', 10), high);
    return QStringLiteral("%1 … %2").arg(QString::number(low, 'g', 10), high);
}

std::optional<DeviceParamRanges::Range> DeviceParamRanges::rangeOf(const QString &code)
{
    // "L" and the source (1 to 3), "M" and the axis (2 lift, 3 to 5
    // motors), then the field.
    static const QRegularExpression numbered(QStringLiteral("^([LM])([1-5])(\\d\\d)$"));
    const QRegularExpressionMatch match = numbered.match(code);
    if (match.hasMatch()) {
        const int group = match.captured(2).toInt();
        const int field = match.captured(3).toInt();
        if (match.captured(1) == QLatin1String("L"))
            return group <= 3 ? rangesOfLaser(field) : std::nullopt;
        if (group == 1)
            return std::nullopt;
        return group == 2 ? rangesOfLift(field) : rangesOfMotor(field);
    }
    static const QRegularExpression lens(QStringLiteral("^(FM|CF|OF)(\\d\\d)$"));
    const QRegularExpressionMatch lensMatch = lens.match(code);
    if (lensMatch.hasMatch())
        return rangesOfLens(lensMatch.captured(1), lensMatch.captured(2).toInt());
    if (code == QLatin1String("FLP0"))
        return rangesDelayMicroseconds;
    if (code == QLatin1String("FLP1")) // ms
        return RangesEntry{0.0, 999.0, false};
    return std::nullopt;
}

bool DeviceParamRanges::accepts(const QString &code, const QString &text)
{
    const std::optional<Range> range = rangeOf(code);
    if (!range)
        return true;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && range->contains(value);
}
