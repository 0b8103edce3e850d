/*
 * Builds the captions and number rules of the engraving fields. Captions are cut from labels by
 * captionOf(), on which axisCaption() builds. Scale, side, translation and refractive index get
 * their limits here, while frequency, power and dot delay take their rules from MarkParamRules,
 * the first two with the unit set afterwards.
 */
#include "stl3D/EngraveFieldRules.h"

#include "CommonPropertyBar/MarkParamRules.h"
#include "stl3D/LaserParamRanges.h"
#include "stl3D/ReliefFieldRules.h"

#include <cmath>

QString EngraveFieldRules::captionOf(const QString &label)
{
    QString caption = label.trimmed();
    // Strips full-width (U+FF1A) and plain colons, repeated ones too.
    while (caption.endsWith(QChar(0xFF1A)) || caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return ReliefFieldRules::captionOf(caption.trimmed());
}

QString EngraveFieldRules::axisCaption(const QString &label, int axis)
{
    QString caption = captionOf(label);
    caption.remove(QStringLiteral("XYZ"));
    // Indexes the literal, so axis must be 0 for X, 1 for Y or 2 for Z.
    return caption.trimmed() + QLatin1Char(' ') + QLatin1Char("XYZ"[axis]);
}

NumberRule EngraveFieldRules::scale(const QString &caption)
{
    return NumberRule::closed(caption, QString(), minimumScale, maximumScale, 3);
}

NumberRule EngraveFieldRules::side(const QString &caption, double unitSide)
{
    if (!std::isfinite(unitSide) || unitSide <= 0)
        return NumberRule::closed(caption, QStringLiteral("mm"), 0, 0, 3);
    // Thousandths the field can hold, both inside what the scale allows; the
    // product is first freed of the last bits binary fractions leave.
    const auto thousandths = [](double mm, bool up) {
        // Without this rounding, a product of 2.0000000001 thousandths would be lifted to 3 by
        // ceil.
        const double exact = std::round(mm * 1000.0 * 1e6) / 1e6;
        return (up ? std::ceil(exact) : std::floor(exact)) / 1000.0;
    };
    // The low end rounds up and the high end down: a unit side of 12.3456 mm gives 0.013 to 6172.8
    // mm.
    const double low = thousandths(unitSide * minimumScale, true);
    const double high = thousandths(unitSide * maximumScale, false);
    // For a tiny side low can pass high (0.000001 mm gives 0.001 and 0); the range then closes to
    // low alone.
    return NumberRule::closed(caption, QStringLiteral("mm"), low, std::max(low, high), 3);
}

NumberRule EngraveFieldRules::translation(const QString &caption)
{
    return NumberRule::closed(caption, QStringLiteral("mm"), -maximumTranslation, maximumTranslation, 2);
}

NumberRule EngraveFieldRules::refractiveIndex(const QString &caption)
{
    return NumberRule::aboveLow(caption, QString(), 0, 1, 2);
}

NumberRule EngraveFieldRules::frequency(const QString &caption)
{
    NumberRule rule = MarkParamRules::frequency(LaserParamRanges::frequency.minimum,
                                                LaserParamRanges::frequency.maximum, caption);
    rule.unit = QStringLiteral("kHz");
    return rule;
}

NumberRule EngraveFieldRules::power(const QString &caption)
{
    NumberRule rule = MarkParamRules::power(caption);
    rule.unit = QStringLiteral("%");
    return rule;
}

NumberRule EngraveFieldRules::dotDelay(const QString &caption)
{
    // The same rule as an object's delay held in a project; the slider
    // spans it.
    static_assert(LaserParamRanges::dotDelay.minimum == 0
                  && LaserParamRanges::dotDelay.maximum == MarkParamRules::maximumItemDelay);
    return MarkParamRules::itemDelay(caption);
}
