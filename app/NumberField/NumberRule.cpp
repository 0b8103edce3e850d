/*
 * Checks numbers against a rule of range and decimals, and writes values and refusal texts for a
 * locale. Typed text goes through read, whose status refusal turns into a message; a value already
 * held goes through heldValueRefusal instead. Texts are written without group separators, because
 * read calls a grouped number unclear. Reading and formatting leave the rule unchanged, so its
 * range, decimals and unit must be set beforehand.
 */
#include "NumberRule.h"

#include <cmath>

namespace {

// A character as the operator means it: full-width forms and the minus
// sign stand for their ASCII counterparts.
QChar numberRuleNarrowed(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19)
        return QChar(char16_t('0' + (u - 0xFF10)));
    // Some locales write U+2212 as their minus, so a negative value shown by format can be read
    // back.
    switch (u) {
    case 0xFF0E: return QLatin1Char('.');
    case 0xFF0C: return QLatin1Char(',');
    case 0xFF0D:
    case 0x2212: return QLatin1Char('-');
    case 0xFF0B: return QLatin1Char('+');
    default: return c;
    }
}

QLocale numberRuleUngrouped(const QLocale &locale)
{
    QLocale plain = locale;
    // The option is added to those the locale already has. In English 12500 then shows as "12500";
    // read would refuse "12,500".
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain;
}

// Digits, a separator and digits, with trailing zeros of the fraction
// dropped ("12,500" holds one decimal) and "-0" as "0".
QString numberRuleTrimmed(QString text, const QString &separator)
{
    // Without a separator the zeros are part of the whole number: "100" must not become "1".
    if (text.contains(separator)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // "12.000" has shrunk to "12." by now, so the bare separator goes too.
        if (text.endsWith(separator))
            text.chop(separator.size());
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

NumberRule NumberRule::closed(const QString &caption, const QString &unit, double low, double high, int decimals)
{
    NumberRule rule;
    rule.caption = caption;
    rule.unit = unit;
    rule.low = low;
    rule.high = high;
    rule.decimals = decimals;
    return rule;
}

NumberRule NumberRule::aboveLow(const QString &caption, const QString &unit, double low, double high, int decimals)
{
    NumberRule rule = closed(caption, unit, low, high, decimals);
    rule.lowIncluded = false;
    return rule;
}

bool NumberRule::contains(double value) const
{
    // NaN would fail the comparisons anyway, but infinity would pass a range with an infinite
    // bound.
    if (!std::isfinite(value))
        return false;
    const bool aboveLow = lowIncluded ? value >= low : value > low;
    const bool belowHigh = highIncluded ? value <= high : value < high;
    return aboveLow && belowHigh;
}

// One pass rewrites the text in C form, then the checks run in a fixed order and the first failure
// sets the status. The value is also filled in for TooManyDecimals and OutOfRange, so a caller
// must look at the status before using it.
NumberRule::Reading NumberRule::read(const QString &text, const QLocale &locale) const
{
    Reading reading;
    reading.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        reading.status = Status::Empty;
        return reading;
    }
    const QString decimalPoint = locale.decimalPoint();
    const QString groupSeparator = locale.groupSeparator();
    // '.' and ',' are the separators anyone may type; the locale's own
    // decimal point is taken too when it is neither.
    const QChar ownPoint = decimalPoint.size() == 1 ? decimalPoint.at(0) : QChar();
    const auto isGroup = [&groupSeparator](QChar c) { return groupSeparator.size() == 1 && groupSeparator.at(0) == c; };

    QString plain; // sign, digits and '.' in C form
    int separators = 0;
    int fractionDigits = 0;
    bool digits = false;
    // Judged only after the loop, so that a letter further on still wins: "1,2,x" is not a number
    // rather than unclear.
    bool unclear = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = numberRuleNarrowed(trimmed.at(i));
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += c;
            digits = true;
            if (separators > 0)
                ++fractionDigits;
            continue;
        }
        // A sign counts only in front; in "5-3" the dash falls through to NotANumber. A plus is
        // dropped since it changes nothing.
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) {
            if (c == QLatin1Char('-'))
                plain += c;
            continue;
        }
        if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == ownPoint) {
            ++separators;
            // The locale's group separator, or a second separator, leaves
            // the reading to a guess: "1.234" in German, "1,234.5".
            if (separators > 1 || (isGroup(c) && c != ownPoint))
                unclear = true;
            plain += QLatin1Char('.');
            continue;
        }
        if (c.isSpace() || isGroup(c)) {
            // Digits grouped by spaces ("12 500" in French).
            unclear = true;
            continue;
        }
        reading.status = Status::NotANumber;
        return reading;
    }
    // A lone "-" or "." ends here.
    if (!digits) {
        reading.status = Status::NotANumber;
        return reading;
    }
    if (unclear) {
        reading.status = Status::Unclear;
        return reading;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        reading.status = Status::NotANumber;
        return reading;
    }
    // "-0" compares equal to 0 and is stored without its sign.
    reading.value = value == 0 ? 0.0 : value;
    // Trailing zeros of the fraction add no digit the field would lose.
    if (separators == 1) {
        // With two decimals allowed, "2.500" counts as one digit and passes this test, while
        // "2.505" counts as three and is refused.
        const QString fraction = plain.mid(plain.indexOf(QLatin1Char('.')) + 1);
        fractionDigits = int(fraction.size());
        while (fractionDigits > 0 && fraction.at(fractionDigits - 1) == QLatin1Char('0'))
            --fractionDigits;
    }
    // Decimals are checked before the range, and a negative limit means no limit. Excess digits
    // are refused, never rounded away.
    if (decimals >= 0 && fractionDigits > decimals)
        reading.status = Status::TooManyDecimals;
    else if (!contains(value))
        reading.status = Status::OutOfRange;
    else
        reading.status = Status::Accepted;
    return reading;
}

QString NumberRule::format(double value, bool trimZeros, const QLocale &locale) const
{
    if (!std::isfinite(value))
        return QString::number(value);
    const QLocale plain = numberRuleUngrouped(locale);
    // Only the text is rounded: at two decimals 1.256 shows as 1.26. Likewise -0.001 comes out as
    // "-0.00", whose sign is removed below.
    QString text = plain.toString(value, 'f', decimals >= 0 ? decimals : QLocale::FloatingPointShortest);
    if (trimZeros || decimals < 0)
        return numberRuleTrimmed(text, plain.decimalPoint());
    // "-0.000" is no value of its own.
    if (plain.toDouble(text) == 0 && text.startsWith(plain.negativeSign()))
        text.remove(0, plain.negativeSign().size());
    return text;
}

QString NumberRule::rangeText(const QLocale &locale) const
{
    const QLocale plain = numberRuleUngrouped(locale);
    // Bounds are written in full, not cut to the rule's decimals, so a low of 0.005 does not show
    // as a different limit.
    const auto shortest = [&plain](double v) {
        return numberRuleTrimmed(plain.toString(v, 'f', QLocale::FloatingPointShortest), plain.decimalPoint());
    };
    // An open low of 0 and a closed high of 100 in mm give "> 0 … 100 mm".
    const QString from = lowIncluded ? shortest(low) : QStringLiteral("> ") + shortest(low);
    const QString to = highIncluded ? shortest(high) : QStringLiteral("< ") + shortest(high);
    QString text = from + QStringLiteral(" … ") + to;
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString NumberRule::refusal(const Reading &reading, const QLocale &locale) const
{
    const QString range = rangeText(locale);
    switch (reading.status) {
    case Status::Accepted: return {};
    case Status::Empty: return tr("%1：未填写数值（允许范围 %2）").arg(caption, range);
    // A single arg call fills every place at once, so a typed "%3" stays as typed instead of being
    // replaced by the range.
    case Status::NotANumber: return tr("%1：“%2”不是数字（允许范围 %3）").arg(caption, reading.text, range);
    case Status::Unclear:
        return tr("%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）")
            .arg(caption, reading.text, locale.decimalPoint(), range);
    case Status::TooManyDecimals:
        if (decimals == 0)
            return tr("%1：“%2”必须是整数（允许范围 %3）").arg(caption, reading.text, range);
        return tr("%1：“%2”最多只能有 %3 位小数（允许范围 %4）").arg(caption, reading.text).arg(decimals).arg(range);
    case Status::OutOfRange: return tr("%1：“%2”不在允许范围 %3 内").arg(caption, reading.text, range);
    }
    return {};
}

// Does not test the range itself; the caller must have found the value outside it.
QString NumberRule::heldRefusal(double value, const QLocale &locale) const
{
    const QLocale plain = numberRuleUngrouped(locale);
    // A stored value far past any range (1e308 from a damaged file) is
    // named with its exponent, not as three hundred digits.
    const QString shown = !std::isfinite(value) ? QString::number(value)
        : std::abs(value) >= 1e15 ? plain.toString(value, 'g', QLocale::FloatingPointShortest)
                                  : numberRuleTrimmed(plain.toString(value, 'f', QLocale::FloatingPointShortest),
                                                      plain.decimalPoint());
    return tr("%1：当前的值 %2 不在允许范围 %3 内").arg(caption, shown, rangeText(locale));
}

QString NumberRule::heldValueRefusal(double value, const QLocale &locale) const
{
    if (!contains(value))
        return heldRefusal(value, locale);
    // Only a rule of whole numbers looks at the fraction: with no decimals 2.5 is refused and 3.0
    // passes, but with two decimals 1.234 passes as well.
    if (decimals != 0 || value == std::trunc(value))
        return {};
    const QLocale plain = numberRuleUngrouped(locale);
    const QString shown =
        numberRuleTrimmed(plain.toString(value, 'f', QLocale::FloatingPointShortest), plain.decimalPoint());
    const QString step = unit.isEmpty() ? QStringLiteral("1") : QStringLiteral("1 ") + unit;
    return tr("%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）").arg(caption, shown, step, rangeText(locale));
}

// Uses a point and no exponent in any locale: 12.50 gives "12.5" and 1e-7 gives "0.0000001".
QString NumberRule::plainNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0");
    return numberRuleTrimmed(QString::number(value, 'f', QLocale::FloatingPointShortest), QStringLiteral("."));
}
