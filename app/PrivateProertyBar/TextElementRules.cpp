/*
 * Builds the rules for the element editor's number fields, pairing a translated caption with
 * closed limits through one helper for whole numbers. Most limits are fixed; the current number,
 * file row and file column can also take theirs from the caller.
 */
#include "PrivateProertyBar/TextElementRules.h"

#include "text/VarTextEvaluator.h"

namespace {
NumberRule whole(const QString &caption, double low, double high)
{
    return NumberRule::closed(caption, QString(), low, high, 0);
}
} // namespace

NumberRule TextElementRules::minimum()
{
    return whole(tr("最小序号"), 0, largestNumber);
}

NumberRule TextElementRules::maximum()
{
    return whole(tr("最大序号"), 0, largestNumber);
}

NumberRule TextElementRules::current(double minimum, double maximum)
{
    return whole(tr("当前序号"), minimum, maximum);
}

NumberRule TextElementRules::step()
{
    // A negative step counts down, 0 keeps the number as it is: any int
    // the record holds steps without overflow.
    return whole(tr("序号步进"), smallestNumber, largestNumber);
}

NumberRule TextElementRules::digits()
{
    return whole(tr("序号位数"), 0, VarTextEvaluator::MaxFieldWidth);
}

NumberRule TextElementRules::fillDigit()
{
    // The fill character is '0' plus this digit.
    return whole(tr("补位序号"), 0, 9);
}

NumberRule TextElementRules::printsPerNumber()
{
    return whole(tr("序号打印次数"), 1, largestNumber);
}

NumberRule TextElementRules::currentPrint()
{
    // A count of 0 is where an element made without its record starts.
    return whole(tr("当前流水号数"), 0, largestNumber);
}

QString TextElementRules::rangeRefusal(double minimum, double maximum)
{
    if (minimum <= maximum)
        return {};
    // The class name is needed because the parameter minimum hides the function.
    const NumberRule rule = TextElementRules::minimum();
    return tr("最小序号 %1 大于最大序号 %2").arg(rule.format(minimum), rule.format(maximum));
}

NumberRule TextElementRules::dateOffset(int unit)
{
    // A thousand years in each unit: 1000 x 12 months, 1000 x 366 days, then x 24 hours and x 60
    // minutes. The seconds would come to 31622400000, past an int, so the int's own limit stands.
    static const double limits[] = {1000, 12000, 366000, 8784000, 527040000, largestNumber};
    const QString captions[] = {tr("年-偏移"), tr("月-偏移"), tr("日-偏移"), tr("小时-偏移"), tr("分钟-偏移"), tr("秒-偏移")};
    // A unit outside 0 to 5 takes the nearest entry: 7 reads the seconds.
    const int k = qBound(0, unit, 5);
    return whole(captions[k], -limits[k], limits[k]);
}

NumberRule TextElementRules::fileRow()
{
    return whole(tr("当前行"), 0, largestNumber);
}

NumberRule TextElementRules::fileRowIn(qsizetype rows)
{
    // Ten rows give 0 to 9; no rows give 0 to 0 instead of an upper limit of -1.
    return whole(tr("当前行"), 0, double(qMax<qsizetype>(rows - 1, 0)));
}

NumberRule TextElementRules::fileColumn()
{
    return whole(tr("当前列"), 0, largestNumber);
}

NumberRule TextElementRules::fileColumnIn(qsizetype columns)
{
    return whole(tr("当前列"), 0, double(qMax<qsizetype>(columns - 1, 0)));
}

NumberRule TextElementRules::repeats()
{
    return whole(tr("重复次数"), 1, largestNumber);
}

NumberRule TextElementRules::currentRepeat()
{
    return whole(tr("当前重复"), 1, largestNumber);
}
