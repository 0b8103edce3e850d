/*
 * Builds the range, unit and decimals of each value field as a NumberRule, and words the refusals
 * that need more than one rule or a further test. A list of coefficients is checked with the same
 * row rules as the typed fields, so both obey the same limits.
 */
#include "correctionwindow/CorrectionFieldRules.h"

#include <QLocale>

#include <cmath>

namespace {
constexpr double PointLimit = 2000.0;
constexpr int PointDecimals = 10;
constexpr double GalvoRange = 65535.0;
constexpr double ScaleLimit = 10.0;
constexpr int CoefficientDecimals = 17;
} // namespace

NumberRule CorrectionFieldRules::point(int k, QChar axis)
{
    return NumberRule::closed(tr("点%1的%2坐标").arg(k).arg(axis), QStringLiteral("mm"), -PointLimit, PointLimit,
                              PointDecimals);
}

NumberRule CorrectionFieldRules::coefficient(QChar column, int row)
{
    const QString caption = tr("系数 b_%1 第%2行").arg(column).arg(row);
    if (row == 2)
        return NumberRule::closed(caption, QString(), 0, ScaleLimit, CoefficientDecimals);
    return NumberRule::closed(caption, QString(), -GalvoRange, GalvoRange, CoefficientDecimals);
}

QString CorrectionFieldRules::coefficientsRefusal(QChar column, const std::vector<double> &values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        // Rows count from 1 while the list counts from 0, so values[1] meets the narrower rule of
        // row 2. The first failing term ends the check; an empty list passes.
        const NumberRule rule = coefficient(column, int(i) + 1);
        if (!rule.contains(values[i]))
            return rule.heldRefusal(values[i]);
    }
    return QString();
}

NumberRule CorrectionFieldRules::circleRadius()
{
    // The pattern fills each circle with rings 0.06 mm apart: a smaller
    // circle holds no ring and marks nothing.
    return NumberRule::closed(tr("圆标记尺寸"), QStringLiteral("mm"), 0.06, 100, 3);
}

NumberRule CorrectionFieldRules::kernel(const QString &caption, int maximum)
{
    return NumberRule::closed(caption, QString(), 3, maximum, 0);
}

std::function<QString(double)> CorrectionFieldRules::oddCheck(const NumberRule &rule)
{
    // The rule is captured by value because the returned function can outlive the reference passed
    // in. A remainder of 0 marks an even size: 4 is refused, 5 passes.
    return [rule](double value) {
        if (std::fmod(value, 2.0) != 0.0)
            return QString();
        return tr("%1：“%2”必须是奇数（允许范围 %3 内的奇数）").arg(rule.caption, rule.format(value), rule.rangeText());
    };
}
