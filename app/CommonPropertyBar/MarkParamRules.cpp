#include "CommonPropertyBar/MarkParamRules.h"

namespace {
QString markRuleCaption(const QString &given, const QString &own)
{
    return given.isEmpty() ? own : given;
}
} // namespace

NumberRule MarkParamRules::speed(const QString &caption)
{
    // A speed of 0 would leave the beam standing on one spot.
    return NumberRule::aboveLow(markRuleCaption(caption, tr("速度(mm/s)")), QString(), 0, maximumSpeed, 2);
}

NumberRule MarkParamRules::power(const QString &caption)
{
    // The power is handled in whole percent from the slider to the words.
    return NumberRule::closed(markRuleCaption(caption, tr("功率%")), QString(), 0, 100, 0);
}

NumberRule MarkParamRules::markCount(const QString &caption)
{
    // 0 would run a job that marks nothing and report it marked.
    return NumberRule::closed(markRuleCaption(caption, tr("标刻次数")), QString(), 1, maximumMarkCount, 0);
}

NumberRule MarkParamRules::pulseWidth(int minimum, int maximum, const QString &caption)
{
    return NumberRule::closed(markRuleCaption(caption, tr("脉宽")), QStringLiteral("ns"), minimum, maximum, 0);
}

NumberRule MarkParamRules::frequency(double minimum, double maximum, const QString &caption)
{
    return NumberRule::closed(markRuleCaption(caption, tr("频率(kHz)")), QString(), minimum, maximum, 2);
}

NumberRule MarkParamRules::motorSpeed(double maximum, const QString &caption)
{
    return NumberRule::aboveLow(markRuleCaption(caption, tr("电机速度")), QString(), 0, maximum, 2);
}

NumberRule MarkParamRules::itemDelay(const QString &caption)
{
    // Sent as half microseconds in a word; the field holds whole ones.
    return NumberRule::closed(markRuleCaption(caption, tr("延时")), QStringLiteral("us"), 0, maximumItemDelay, 0);
}
