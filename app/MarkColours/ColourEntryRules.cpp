/*
 * Builds the number rule for each value of a colour entry by handing the caption on to the shared
 * marking and fill rules, then puts an entry's stored values through those same rules. refusals()
 * gets its rules from the one-value functions, so a range changed there applies to the single rule
 * and to the check of a whole entry alike. Nothing is kept between calls and the entry is only
 * read.
 */
#include "MarkColours/ColourEntryRules.h"

#include "CommonPropertyBar/MarkParamRules.h"
#include "TopCommonWindows/FillWidget.h"
#include "stl3D/LaserParamRanges.h"

namespace {
// Used for the three fill rules only; the marking functions pass an empty caption on unchanged.
QString entryRuleCaption(const QString &given, const QString &own)
{
    return given.isEmpty() ? own : given;
}
} // namespace

NumberRule ColourEntryRules::frequency(const QString &caption)
{
    return MarkParamRules::frequency(LaserParamRanges::frequency.minimum, LaserParamRanges::frequency.maximum,
                                     caption);
}

NumberRule ColourEntryRules::power(const QString &caption)
{
    return MarkParamRules::power(caption);
}

NumberRule ColourEntryRules::speed(const QString &caption)
{
    return MarkParamRules::speed(caption);
}

NumberRule ColourEntryRules::pulseWidth(const QString &caption)
{
    return MarkParamRules::pulseWidth(1, int(MarkParamRules::maximumPulseWidth), caption);
}

NumberRule ColourEntryRules::markCount(const QString &caption)
{
    return MarkParamRules::markCount(caption);
}

NumberRule ColourEntryRules::delay(const QString &caption)
{
    // The entry's delay reaches the object's delay word as an object's own
    // does: it is held to the same range.
    return MarkParamRules::itemDelay(caption);
}

NumberRule ColourEntryRules::spacing(const QString &caption)
{
    return FillRules::spacingRule(entryRuleCaption(caption, tr("填充间距")));
}

NumberRule ColourEntryRules::angle(const QString &caption)
{
    return FillRules::angleRule(entryRuleCaption(caption, tr("填充角度")));
}

NumberRule ColourEntryRules::indent(const QString &caption)
{
    return FillRules::indentRule(entryRuleCaption(caption, tr("填充缩进")));
}

QStringList ColourEntryRules::refusals(const colourParam &entry, const FrequencyLimits &limits)
{
    QStringList lines;
    const auto check = [&lines](const NumberRule &rule, double value) {
        // A fraction where the rule keeps whole numbers is marked cut.
        const QString refusal = rule.heldValueRefusal(value);
        if (!refusal.isEmpty())
            lines << refusal;
    };
    const MARK_PARAM &mark = entry.mark;
    // A copy, so narrowing it leaves the next call with the full range. The pair replaces both
    // bounds outright: with 20 and 60 returned, a FREQ of 80 is refused whatever the field would
    // take.
    NumberRule frequencyRule = frequency();
    if (limits) {
        if (const std::optional<std::pair<double, double>> range = limits(mark)) {
            frequencyRule.low = range->first;
            frequencyRule.high = range->second;
        }
    }
    check(frequencyRule, mark.FREQ);
    check(power(), mark.POWER_MIN);
    // Same range as the minimum; the caption tells the two lines apart. The two powers are not
    // compared with each other.
    check(power(tr("最大功率%")), mark.POWER_MAX);
    check(speed(), mark.SPEED);
    check(pulseWidth(), mark.PLUSE);
    check(markCount(), mark.REPEAT);
    check(delay(), mark.DDELAY);
    if (entry.fill.enableFill) {
        check(spacing(), entry.fill.dist);
        check(angle(), entry.fill.angle);
        check(indent(), entry.fill.indent);
    }
    return lines;
}
