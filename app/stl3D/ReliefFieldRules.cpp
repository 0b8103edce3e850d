/*
 * Builds the ranges that the relief page's value fields are checked against: each rule builder
 * takes a caption and returns a NumberRule carrying the unit, the two ends and the decimals. The
 * ends come from the scale and layer constants, from the lift's travel, or from the caller.
 * Nothing is kept between calls, so a rule that depends on device parameters or on the source's
 * size has to be built again when those change.
 */
#include "stl3D/ReliefFieldRules.h"

#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "stl3D/ReliefLayerChecks.h"
#include "stl3D/ReliefScaleRules.h"

#include <QRegularExpression>

#include <cmath>

QString ReliefFieldRules::captionOf(const QString &label)
{
    // Anchored at the end, so one bracket pair goes at most: "a(b)(mm)" becomes "a(b)". Half-width
    // and full-width brackets both match.
    static const QRegularExpression unit(QStringLiteral("\\s*[(（][^()（）]*[)）]\\s*$"));
    QString caption = label;
    caption.remove(unit);
    // A label that is nothing but brackets, such as "(mm)", would leave an empty caption, so it is
    // returned whole.
    return caption.trimmed().isEmpty() ? label : caption.trimmed();
}

NumberRule ReliefFieldRules::scale(const QString &caption)
{
    return NumberRule::closed(caption, QString(), ReliefScaleRules::minimumScale, ReliefScaleRules::maximumScale, 2);
}

NumberRule ReliefFieldRules::side(const QString &caption, double unitSide)
{
    // NaN, infinity, 0 and negative lengths give no usable product with the scale limits.
    if (!std::isfinite(unitSide) || unitSide <= 0)
        return NumberRule::aboveLow(caption, QStringLiteral("mm"), 0, ObjectPropertyWidget::maximumSize, 2);
    // Hundredths the field can hold, both inside what the scale allows; the
    // product is first freed of the last bits binary fractions leave
    // (123.456 x 100 is 12345.599999…).
    const auto hundredths = [](double mm, bool up) {
        // Six decimals of the hundredths survive: 12345.599999… becomes 12345.6, which goes up to
        // 123.46 mm or down to 123.45 mm. Without this, a product meant to be whole could lose or
        // gain a hundredth.
        const double exact = std::round(mm * 100.0 * 1e6) / 1e6;
        return (up ? std::ceil(exact) : std::floor(exact)) / 100.0;
    };
    const double low = hundredths(unitSide * ReliefScaleRules::minimumScale, true);
    const double high = hundredths(unitSide * ReliefScaleRules::maximumScale, false);
    // For a tiny side the rounded ends can cross, say 0.01 and 0. The upper end is then lifted to
    // the lower one and a single value remains.
    return NumberRule::closed(caption, QStringLiteral("mm"), low, std::max(low, high), 2);
}

NumberRule ReliefFieldRules::stepDepth(const QString &caption, const QVariantMap &deviceParams)
{
    // Without reported limits travel() still gives its assumed length, so this range has an upper
    // end either way.
    return NumberRule::closed(caption, QStringLiteral("mm"), 0, ReliefLayerChecks::travel(deviceParams).mm, 3);
}

NumberRule ReliefFieldRules::passes(const QString &caption)
{
    return NumberRule::closed(caption, QString(), ReliefLayerChecks::minimumPasses, ReliefLayerChecks::maximumPasses,
                              0);
}

NumberRule ReliefFieldRules::stepAngle(const QString &caption)
{
    return NumberRule::closed(caption, QStringLiteral("°"), 0, ReliefLayerChecks::maximumStepAngle, 0);
}

NumberRule ReliefFieldRules::margin(const QString &caption)
{
    return NumberRule::closed(caption, QStringLiteral("mm"), 0, maximumMargin, 2);
}

NumberRule ReliefFieldRules::frequency(const QString &caption, double low, double high)
{
    return NumberRule::closed(caption, QStringLiteral("kHz"), low, high, 2);
}

NumberRule ReliefFieldRules::power(const QString &caption, double low, double high)
{
    return NumberRule::closed(caption, QStringLiteral("%"), low, high, 0);
}

NumberRule ReliefFieldRules::speed(const QString &caption, double high)
{
    // A speed of 0 never ends a line.
    return NumberRule::aboveLow(caption, QStringLiteral("mm/s"), 0, high, 2);
}

NumberRule ReliefFieldRules::pulse(const QString &caption, double low, double high)
{
    return NumberRule::closed(caption, QStringLiteral("ns"), low, high, 0);
}

NumberRule ReliefFieldRules::dpi(const QString &caption, double high)
{
    // A resolution of 0 dots per inch has no pixel to mark.
    return NumberRule::aboveLow(caption, QString(), 0, high, 0);
}
