#include "TopCommonWindows/FillRules.h"

#include <QCoreApplication>

#include <cmath>

namespace FillRules {

namespace {
// The captions are the fill dialog's labels.
struct FillTexts
{
    Q_DECLARE_TR_FUNCTIONS(FillWidget)
};
} // namespace

NumberRule spacingRule(const QString &caption)
{
    return NumberRule::aboveLow(caption.isEmpty() ? FillTexts::tr("间距") : caption, QStringLiteral("mm"), 0, maximumSpacing, 3);
}

NumberRule angleRule(const QString &caption)
{
    return NumberRule::closed(caption.isEmpty() ? FillTexts::tr("角度") : caption, QStringLiteral("°"), 0, 360, 0);
}

NumberRule indentRule(const QString &caption)
{
    return NumberRule::closed(caption.isEmpty() ? FillTexts::tr("缩进") : caption, QStringLiteral("mm"), 0, maximumSpacing, 2);
}

int offeredModeCount(int shapeId, int imageMode)
{
    return shapeId == ImageShapeId && (imageMode == 0 || imageMode == 1) ? imageModeCount : fullModeCount;
}

int shownModeIndex(int stored, int offered)
{
    return stored >= 0 && stored < offered ? stored : 0;
}

double shownAngle(const QString &markingMode, const QVariantMap &deviceParams, double storedAngle)
{
    // Untranslated mode names, as the settings store them.
    static const struct
    {
        const char *mode;
        const char *param;
    } axisModes[] = {
        {"滚轴标刻", "$M301"},
        {"夹爪标刻", "$M401"},
        {"扩幅标刻", "$M501"},
    };
    for (const auto &axis : axisModes) {
        if (markingMode == QString::fromUtf8(axis.mode)) {
            // A code the controller did not report reads as 0.
            const int value = deviceParams.value(QString::fromUtf8(axis.param)).toInt();
            return (value & 2) ? 90.0 : 0.0;
        }
    }
    return storedAngle;
}

QString spacingText(float storedDist)
{
    return QString::number(storedDist / sceneUnitsPerMm, 'f', 3);
}

QString indentText(double storedIndent)
{
    return QString::number(storedIndent / sceneUnitsPerMm, 'f', 2);
}

QString angleText(double angle)
{
    return QString::number(angle, 'g', 6);
}

std::optional<float> storedSpacing(const QString &text)
{
    const double mm = text.toDouble();
    const float stored = float(mm * sceneUnitsPerMm);
    // "inf" reads as a number, and so does a length past what a float holds.
    if (!(mm > 0) || !std::isfinite(stored))
        return std::nullopt;
    return stored;
}

bool usesLayerParams(int layer)
{
    return layer != 258 && layer != 259;
}

fillParam written(fillParam own, const FormValues &given, const FormValues &now, const QString &markingMode,
                  const QVariantMap &deviceParams, int offeredModes)
{
    own.angle = shownAngle(markingMode, deviceParams, own.angle);
    own.index = shownModeIndex(own.index, offeredModes);
    // The switches go together: the operator chose one pair of them.
    if (now.enableFill != given.enableFill || now.enableOutline != given.enableOutline) {
        own.enableFill = now.enableFill;
        own.enableOutline = now.enableOutline;
    }
    // An edit left alone keeps the exact stored value, not its rounded text.
    if (now.spacing != given.spacing)
        own.dist = storedSpacing(now.spacing).value_or(own.dist);
    if (now.angle != given.angle)
        own.angle = now.angle.toDouble();
    if (now.indent != given.indent)
        own.indent = now.indent.toDouble() * sceneUnitsPerMm;
    if (now.index != given.index)
        own.index = now.index;
    return own;
}

} // namespace FillRules
