/*
 * Describes the parameters a test matrix can vary and turns an axis and a cell number into that
 * cell's value. The table in rows() feeds the rest: axisRule narrows a marking rule by a row,
 * axisDecimals takes its digit limit from that rule, markedAxisValue rounds to those digits and
 * axisLabel prints the result. Axes picks the axis by its title and returns either the plain or
 * the rounded value. No state is kept; the names are translated anew at each call.
 */
#include "LaserTool/MaterialTest/MaterialTestParameters.h"

#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/MarkParamRules.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace MaterialTestParameters {

namespace {
// The texts belong to the material test window's catalogue.
struct Texts
{
    // This class name is the translation context. If it changes, tr no longer finds the entries
    // and returns the source texts.
    Q_DECLARE_TR_FUNCTIONS(MaterialMatrixProcessWidget)
};
} // namespace

// Names follow the language installed at the time of the call, so a name or title kept from before
// a language change no longer matches.
QString speedName() { return Texts::tr("速度"); }
QString powerName() { return Texts::tr("功率"); }
QString intervalName() { return Texts::tr("间隔"); }
QString passesName() { return Texts::tr("通过次数"); }
QString frequencyName() { return Texts::tr("频率"); }
QString pulseName() { return Texts::tr("Q脉冲宽度"); }

QList<Row> rows()
{
    // Filled by position in the member order of Row: speed runs from 1 to 300000 in steps of 3000
    // with no decimals, and resets to 600 and 3000. Reordering the members of Row would shift
    // these values without an error.
    return {
        {speedName(), Texts::tr("毫米/秒"), 1, 300000, 3000, 0, 600, 3000},
        {powerName(), QStringLiteral("%"), 1, 100, 10, 1, 10, 100},
        {intervalName(), Texts::tr("毫米"), 0.001, 2, 0.001, 3, 2, 2},
        {passesName(), QString(), 1, 100, 1, 0, 1, 100},
        {frequencyName(), QStringLiteral("kHz"), 1, 5000, 40, 0, 30, 100},
        // Every width the controller's pulse table holds, as any pulse field.
        {pulseName(), QStringLiteral("ns"), 1, MarkParamRules::maximumPulseWidth, 10, 0, 1, 100},
    };
}

// Needs the bare name: a caption with its unit, such as "速度 (毫米/秒)", finds no row here, whereas
// axisDecimals accepts it.
std::optional<Row> rowNamed(const QString &text)
{
    for (const Row &row : rows()) {
        if (row.name == text)
            return row;
    }
    return std::nullopt;
}

// An index into this list has a meaning only together with the source type: index 4 is the
// frequency for types 1, 2 and 4 and does not exist for the others.
QStringList namesForSource(int sourceType)
{
    QStringList names{speedName(), powerName(), intervalName(), passesName()};
    if (sourceType == 1 || sourceType == 2 || sourceType == 4)
        names << frequencyName();
    if (sourceType == 2)
        names << pulseName();
    return names;
}

NumberRule axisRule(const Row &row, const QString &caption, int sourceType, int pulseWidth)
{
    NumberRule rule;
    if (row.name == speedName()) {
        rule = MarkParamRules::speed(caption);
    } else if (row.name == powerName()) {
        rule = MarkParamRules::power(caption);
    } else if (row.name == passesName()) {
        rule = MarkParamRules::markCount(caption);
    } else if (row.name == pulseName()) {
        rule = MarkParamRules::pulseWidth(int(row.minimum), int(row.maximum), caption);
    } else if (row.name == frequencyName()) {
        const std::optional<JobChecks::Limits> limits = JobChecks::frequencyLimitsOfType(sourceType, pulseWidth);
        // Without limits for this source type, the row's own range of 1 to 5000 applies.
        rule = limits ? MarkParamRules::frequency(limits->minimum, limits->maximum, caption)
                      : MarkParamRules::frequency(row.minimum, row.maximum, caption);
    } else {
        // Only the interval gets here; its rule comes straight from the row, 0.001 to 2 with three
        // decimals.
        rule = NumberRule::closed(caption, row.suffix, row.minimum, row.maximum, row.decimals);
    }
    // A bound moves only when the row is stricter, and then it is included, because the row's ends
    // are allowed values. A rule open at 0 with a row minimum of 1 becomes closed at 1; at equal
    // bounds the rule's own inclusion stays.
    if (row.minimum > rule.low) {
        rule.low = row.minimum;
        rule.lowIncluded = true;
    }
    if (row.maximum < rule.high) {
        rule.high = row.maximum;
        rule.highIncluded = true;
    }
    rule.unit = row.suffix;
    return rule;
}

QString caption(const QString &name, const QString &suffix)
{
    return suffix.isEmpty() ? name : name + QStringLiteral(" (") + suffix + QLatin1Char(')');
}

int distinctIndex(int index, int count)
{
    if (count <= 1)
        return 0;
    // With four items, index 1 gives 2 and the last index, 3, gives 2. An index of -1, as a combo
    // without a selection reports, gives 0.
    return index >= count - 1 ? count - 2 : index + 1;
}

int roundHalfAway(double value)
{
    return int(std::lround(value));
}

double axisValue(double lo, double hi, int step, int count)
{
    if (count <= 1)
        return lo;
    // Returned directly, because the interpolation below can miss hi by a rounding error. From 10
    // to 100 in 10 steps, step 3 gives 10 + 90 * 3 / 9 = 40.
    if (step == count - 1)
        return hi;
    return lo + (hi - lo) * step / (count - 1);
}

namespace {
// Digits after the separator of a value as typed, up to `most`.
int typedDecimals(double value, int most)
{
    QString text = QString::number(value, 'f', most);
    // With `most` at 0 there is no point in the text, and the trimming below would eat the zeros
    // of a number such as 100. Otherwise "12.500" shrinks to "12.5" and gives 1, and "12.000" to
    // "12." and gives 0.
    if (!text.contains(QLatin1Char('.')))
        return 0;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return int(text.size() - text.indexOf(QLatin1Char('.')) - 1);
}
} // namespace

std::optional<int> axisDecimals(const QString &title, double lo, double hi)
{
    // Checked in list order, as the axis titles are matched elsewhere.
    for (const Row &row : rows()) {
        if (!title.contains(row.name))
            continue;
        // Only the decimals of the rule are used here, so the caption is empty and the source type
        // and pulse width are 0.
        const int kept = axisRule(row, QString(), 0, 0).decimals;
        const int usual = row.name == intervalName() ? 3 : 0;
        // "inf" and "nan" have no digits to count, so the rule's own number is used.
        if (!std::isfinite(lo) || !std::isfinite(hi))
            return kept;
        // The rule's limit is applied last and wins: ends of 10 and 12.5 ask for one digit, but a
        // rule that keeps none gives 0.
        return qMin(kept, qMax(usual, qMax(typedDecimals(lo, kept), typedDecimals(hi, kept))));
    }
    return std::nullopt;
}

double markedAxisValue(const QString &title, double lo, double hi, int step, int count)
{
    const double value = axisValue(lo, hi, step, count);
    const std::optional<int> decimals = axisDecimals(title, lo, hi);
    if (!decimals || !std::isfinite(value))
        return value;
    // Speed from 600 to 3000 over ten steps gives 866.67 at step 1; both ends are whole, so the
    // scale is 1 and the cell is marked with 867.
    const double scale = std::pow(10.0, *decimals);
    return std::round(value * scale) / scale;
}

QString axisLabel(const QString &title, double lo, double hi, int step, int count)
{
    return QLocale(QLocale::English)
        .toString(markedAxisValue(title, lo, hi, step, count), 'f', axisDecimals(title, lo, hi).value_or(1));
}

// The column count is held to at least 1 so that the division and remainder are defined. With ten
// columns, cell 23 takes step 2 of the vertical axis or step 3 of the horizontal one.
double Axes::cellValue(int cell, const QString &name, double fallback) const
{
    const int cols = qMax(1, columns);
    if (vName.contains(name))
        return axisValue(vMin, vMax, cell / cols, rows);
    if (hName.contains(name))
        return axisValue(hMin, hMax, cell % cols, columns);
    return fallback;
}

double Axes::markedValue(int cell, const QString &name, double fallback) const
{
    const int cols = qMax(1, columns);
    if (vName.contains(name))
        return markedAxisValue(vName, vMin, vMax, cell / cols, rows);
    if (hName.contains(name))
        return markedAxisValue(hName, hMin, hMax, cell % cols, columns);
    return fallback;
}

} // namespace MaterialTestParameters
