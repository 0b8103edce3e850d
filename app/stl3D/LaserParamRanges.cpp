/*
 * Reads typed laser values and words the refusals for those out of range. Typed text goes through
 * finiteNumber(); where that gives no value, accepts() and acceptsAbove() return false and the
 * slider gets no position. The two tests differ in whether the minimum itself passes, and the
 * refusal texts name the limits to match.
 */
#include "stl3D/LaserParamRanges.h"

#include "Device/PluseFrequencyMap.h"
#include "stl3D/ReliefLaserRules.h"
#include "stl3D/TruncateToInt.h"

std::optional<int> LaserParamRanges::sliderValueFromText(const QString &text)
{
    const std::optional<double> value = finiteNumber(text);
    if (!value)
        return std::nullopt;
    return truncateToInt(*value);
}

bool LaserParamRanges::accepts(const QString &text, double minimum, double maximum)
{
    const std::optional<double> value = finiteNumber(text.trimmed());
    return value && *value >= minimum && *value <= maximum;
}

std::optional<int> LaserParamRanges::frequencyCeiling(const PluseFrequencyMap *table, int pulseWidth)
{
    if (!table)
        return std::nullopt;
    std::optional<int> rowMaximum;
    QString reduced;
    QString maximum;
    // A row whose maximum is not a number counts as 0, which differs from no row at all: that
    // leaves rowMaximum empty, and ReliefLaserRules is handed the difference.
    if (table->getFrequencyByPulseWidth(pulseWidth, reduced, maximum))
        rowMaximum = truncateToInt(finiteNumber(maximum).value_or(0));
    return ReliefLaserRules::frequencyCeiling(pulseWidth, rowMaximum);
}

QString LaserParamRanges::refusal(const QString &caption, int minimum, int maximum, int pulseWidth)
{
    // 0 stands for no pulse width, so the text then names the plain range only.
    if (pulseWidth != 0)
        return tr("%1 应在 %2 ~ %3 之间（脉宽 %4 的上限）").arg(caption).arg(minimum).arg(maximum).arg(pulseWidth);
    return tr("%1 应在 %2 ~ %3 之间").arg(caption).arg(minimum).arg(maximum);
}

QString LaserParamRanges::rangeRefusal(const QString &caption, double minimum, double maximum)
{
    return tr("%1 应在 %2 ~ %3 之间").arg(caption, QString::number(minimum), QString::number(maximum));
}

bool LaserParamRanges::acceptsAbove(const QString &text, double minimum, double maximum)
{
    const std::optional<double> value = finiteNumber(text.trimmed());
    return value && *value > minimum && *value <= maximum;
}

QString LaserParamRanges::refusalAbove(const QString &caption, double minimum, double maximum)
{
    return tr("%1 应大于 %2 且不超过 %3").arg(caption, QString::number(minimum), QString::number(maximum));
}
