/*
 * Parses SVG length text into a number and a unit and turns it into user units. Every route goes
 * through splitLength(), then scales by a fixed factor, by the font size or by the viewport. Text
 * that is no length, or a scaled result that overflows, gives nothing, so callers can tell it from
 * zero.
 */
#include "imported/SvgUnits.h"

#include <QRegularExpression>

#include <cmath>

namespace {

struct SvgNumberAndUnit
{
    double value = 0;
    QString unit; // lower-cased; empty for none
};

std::optional<SvgNumberAndUnit> splitLength(QStringView text)
{
    // An exponent needs digits after its e, so "2em" splits into 2 and "em" while "2e3" is 2000
    // without a unit. Spaces may stand between number and unit.
    static const QRegularExpression length(
        QStringLiteral("^\\s*([-+]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?)\\s*([A-Za-z]*|%)\\s*$"));
    const QRegularExpressionMatch m = length.match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = m.capturedView(1).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return SvgNumberAndUnit{value, m.captured(2).toLower()};
}

// User units per absolute unit; nothing for a relative or unknown one.
std::optional<double> absoluteUnit(const QString &unit)
{
    if (unit.isEmpty() || unit == QLatin1String("px"))
        return 1.0;
    if (unit == QLatin1String("in"))
        return 96.0;
    if (unit == QLatin1String("cm"))
        return 96.0 / 2.54;
    if (unit == QLatin1String("mm"))
        return 96.0 / 25.4;
    // A quarter of a millimetre: 25.4 mm to the inch makes 101.6 of them.
    if (unit == QLatin1String("q"))
        return 96.0 / 101.6;
    if (unit == QLatin1String("pt"))
        return 96.0 / 72.0;
    if (unit == QLatin1String("pc"))
        return 16.0;
    return std::nullopt;
}

// A finite number can still overflow once scaled, as 1e308 inches does.
std::optional<double> finiteLength(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<double> SvgUnits::number(QStringView text)
{
    const std::optional<SvgNumberAndUnit> split = splitLength(text);
    if (!split || !split->unit.isEmpty())
        return std::nullopt;
    return split->value;
}

std::optional<double> SvgUnits::length(QStringView text, Axis axis) const
{
    const std::optional<SvgNumberAndUnit> split = splitLength(text);
    if (!split)
        return std::nullopt;
    if (const std::optional<double> scale = absoluteUnit(split->unit))
        return finiteLength(split->value * *scale);
    if (split->unit == QLatin1String("em"))
        return finiteLength(split->value * m_fontSize);
    if (split->unit == QLatin1String("ex"))
        return finiteLength(split->value * m_fontSize / 2);
    // With the default viewport of 300 by 150, 10% is 30 horizontally, 15 vertically and about
    // 23.7 on the diagonal. Negative lengths pass through; refusing them is left to the caller.
    if (split->unit == QLatin1String("%")) {
        const double w = m_viewport.width();
        const double h = m_viewport.height();
        const double reference = axis == Axis::Horizontal ? w
            : axis == Axis::Vertical                      ? h
                                                          : std::sqrt((w * w + h * h) / 2);
        return finiteLength(split->value / 100 * reference);
    }
    return std::nullopt;
}

std::optional<double> SvgUnits::fontSize(QStringView text) const
{
    // CSS's absolute size keywords as steps from medium, and the relative
    // ones as a step of 1.2.
    static const QList<QPair<QLatin1String, double>> keywords{
        {QLatin1String("xx-small"), 3.0 / 5}, {QLatin1String("x-small"), 3.0 / 4}, {QLatin1String("small"), 8.0 / 9},
        {QLatin1String("medium"), 1.0},       {QLatin1String("large"), 6.0 / 5},   {QLatin1String("x-large"), 3.0 / 2},
        {QLatin1String("xx-large"), 2.0},     {QLatin1String("xxx-large"), 3.0}};
    const QString word = text.trimmed().toString().toLower();
    // Keywords scale the default size whatever the parent has, so "large" is 19.2; "larger" and
    // "smaller" start from the parent's size, 20 becoming 24 with "larger".
    for (const auto &keyword : keywords) {
        if (word == keyword.first)
            return defaultFontSize * keyword.second;
    }
    if (word == QLatin1String("larger"))
        return m_fontSize * 1.2;
    if (word == QLatin1String("smaller"))
        return m_fontSize / 1.2;
    const std::optional<SvgNumberAndUnit> split = splitLength(text);
    if (!split || split->value < 0)
        return std::nullopt;
    // Handled before length(), which would take the percentage of the viewport: 150% under a
    // parent of 20 is 30. The axis passed below therefore has no effect, and em already refers to
    // the parent's size.
    if (split->unit == QLatin1String("%"))
        return finiteLength(split->value / 100 * m_fontSize);
    return length(text, Axis::Horizontal);
}
