#include "PrivateProertyBar/PropertyBarRules.h"

#include "PrivateProertyBar/ImagePageRules.h"
#include "PrivateProertyBar/PropertyBarValues.h"
#include "markdata/MarkWord.h"
#include "stl3D/ReliefLayerChecks.h"

#include <cmath>

namespace {
const QString mm = QStringLiteral("mm");
const QString degrees = QStringLiteral("°");

NumberRule signedLength(const QString &caption)
{
    return NumberRule::closed(caption, mm, -PropertyBarRules::longestLength, PropertyBarRules::longestLength, 2);
}
} // namespace

NumberRule PropertyBarRules::textSpacing()
{
    return signedLength(tr("间距"));
}

NumberRule PropertyBarRules::textRowSpacing()
{
    return signedLength(tr("行距"));
}

NumberRule PropertyBarRules::arcRadius()
{
    return NumberRule::aboveLow(tr("圆弧半径"), mm, 0, longestLength, 2);
}

NumberRule PropertyBarRules::arcStart()
{
    return NumberRule::closed(tr("起始角度"), degrees, 0, 360, 2);
}

NumberRule PropertyBarRules::arcRange()
{
    return NumberRule::aboveLow(tr("角度范围"), degrees, 0, 360, 2);
}

// The quiet zone grows the reversed code's box; a negative one would cut
// the box through the outer bars.
NumberRule PropertyBarRules::leftRightBorder()
{
    return NumberRule::closed(tr("左右边框"), mm, 0, longestLength, 2);
}

NumberRule PropertyBarRules::topBottomBorder()
{
    return NumberRule::closed(tr("上下边框"), mm, 0, longestLength, 2);
}

NumberRule PropertyBarRules::codeTextHeight()
{
    return NumberRule::aboveLow(tr("字高"), mm, 0, longestLength, 2);
}

NumberRule PropertyBarRules::codeTextSpacing()
{
    return signedLength(tr("间距"));
}

NumberRule PropertyBarRules::codeTextOffsetX()
{
    return signedLength(tr("X方向偏移"));
}

NumberRule PropertyBarRules::codeTextOffsetY()
{
    return signedLength(tr("Y方向偏移"));
}

NumberRule PropertyBarRules::contrast()
{
    return NumberRule::closed(tr("对比度"), QString(), 0, ImagePageRules::sliderMaximum, 0);
}

NumberRule PropertyBarRules::brightness()
{
    return NumberRule::closed(tr("明亮度"), QString(), 0, ImagePageRules::sliderMaximum, 0);
}

NumberRule PropertyBarRules::dpi(double shorterSide, int imageMode)
{
    // No pixels at all below the low end; past the high end the bitmap of
    // a lens field would not fit in memory.
    const double high = 10000;
    if (!(shorterSide > 0) || !std::isfinite(shorterSide))
        return NumberRule::aboveLow(QStringLiteral("DPI"), QString(), 0, high, 2);
    // The picture is scanned at 1270 pixels an inch (50 a millimetre). Grey
    // and black and white mark its pixels 1270 / DPI apart from its first
    // to its last, so a line holds two once that pitch spans no more than
    // the side's pixels less one; a halftone first cuts the side into whole
    // dots of that pitch, and needs two of them.
    // Whole pixels, as the picture is drawn; the tests below are the
    // generator's own sums, so the least DPI is one that marks.
    const double pixels = std::floor(shorterSide * 50 + 1e-6);
    const bool halftone = imageMode != 0 && imageMode != 2;
    const auto marks = [pixels, halftone](double dpi) {
        const double pitch = 1270.0 / dpi;
        return halftone ? qint64(pixels / pitch) >= 2 : std::floor((pixels - 1) / pitch + 1e-9) >= 1;
    };
    const double span = halftone ? pixels / 2 : pixels - 1;
    double least = span > 0 ? std::ceil(1270 / span * 100 - 1e-6) / 100 : high;
    while (least < high && !marks(least))
        least = std::round(least * 100 + 1) / 100;
    return NumberRule::closed(QStringLiteral("DPI"), QString(), qBound(0.01, least, high), high, 2);
}

NumberRule PropertyBarRules::layerStepDepth()
{
    return NumberRule::closed(tr("步进深度"), mm, 0, 100, 3);
}

NumberRule PropertyBarRules::layerStepAngle()
{
    return NumberRule::closed(tr("步进填充角度"), degrees, -360, 360, 0);
}

NumberRule PropertyBarRules::passesPerLayer()
{
    return NumberRule::closed(tr("每层雕刻次数"), QString(), 1, 10000, 0);
}

QString PropertyBarRules::layerDescentRefusal(int layers, int madeLayers, double stepMm, int passes,
                                              const QVariantMap &deviceParams)
{
    return ReliefLayerChecks::descentRefusal(
        {tr("分层数"), layers, layerStepDepth().caption, stepMm, passesPerLayer().caption, passes, madeLayers},
        deviceParams);
}

NumberRule PropertyBarRules::colourBlending()
{
    // A distance between two colours: no two are farther apart than black
    // and white (√3 × 255).
    return NumberRule::closed(tr("颜色合并程度"), QString(), 0, 442, 2);
}

NumberRule PropertyBarRules::roundRatio()
{
    // Each radius is the ratio of its side, so half of it already rounds
    // the whole side; a larger ratio would be drawn as that same corner.
    return NumberRule::closed(tr("圆角程度"), QStringLiteral("%"), 0, 50, 2);
}

NumberRule PropertyBarRules::delay()
{
    // The controller counts a wait in half microseconds within the bits of
    // its wait word; a longer delay would wrap into a short one.
    const double longest = std::floor(double(MarkWord::WaitCountMask + 1) / 2000.0);
    return NumberRule::closed(tr("等待时间"), QStringLiteral("ms"), 0, longest, 0);
}

QString PropertyBarRules::heightOffGrid(double millimetres)
{
    const double units = millimetres * PropertyBarValues::sceneUnitsPerMm;
    if (std::abs(units - std::round(units)) < 1e-6)
        return QString();
    return tr("字高以 %1 mm 为单位，请输入 %1 mm 的整数倍。")
        .arg(QLocale().toString(1.0 / PropertyBarValues::sceneUnitsPerMm, 'f', 2));
}
