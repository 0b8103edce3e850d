/*
 * Builds the closed number ranges for the matching fields: the count starts at 1, and the score
 * ends at 99 percent where both ratios reach 100.
 */
#include "teaching/MatchFieldRules.h"

#include <limits>

NumberRule MatchFieldRules::matchNumber()
{
    return NumberRule::closed(tr("匹配个数"), QString(), 1, std::numeric_limits<int>::max(), 0);
}

NumberRule MatchFieldRules::matchScore()
{
    return NumberRule::closed(tr("匹配分数"), QStringLiteral("%"), 0, 99, 2);
}

NumberRule MatchFieldRules::iouThreshold()
{
    return NumberRule::closed(tr("重叠比率"), QStringLiteral("%"), 0, 100, 2);
}

NumberRule MatchFieldRules::defectRatio()
{
    return NumberRule::closed(tr("差异比率"), QStringLiteral("%"), 0, 100, 2);
}
