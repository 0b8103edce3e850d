/*
 * Converts between what the image page shows and what the image record stores, using free
 * functions without state. The same conversions run in both directions, so each pair must change
 * together. offeredFillModes gives the count that fillModeNames accepts, and millimetresPerPulse
 * gives the pulse size that stepPulses divides by.
 */
#include "PrivateProertyBar/ImagePageRules.h"

#include "PrivateProertyBar/PropertyBarValues.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace ImagePageRules {

double contrastOf(int position)
{
    return position / 100.0;
}

int brightnessOf(int position)
{
    return position - neutralBrightness;
}

int contrastPosition(double contrast)
{
    const double position = contrast * 100;
    // Tested before the clamp because converting NaN to int is undefined. Otherwise the value is
    // limited and its fraction cut: 1.239 gives 123, and 3.5 gives 200.
    if (!std::isfinite(position))
        return 0;
    return int(std::trunc(std::clamp(position, 0.0, double(sliderMaximum))));
}

int brightnessPosition(int brightness)
{
    // Limiting before adding keeps an extreme stored value from overflowing: -130 becomes -100,
    // then position 0.
    return std::clamp(brightness, -neutralBrightness, sliderMaximum - neutralBrightness) + neutralBrightness;
}

bool isRotaryMode(const QString &markingMode)
{
    // Expects the untranslated mode name; a translated one matches nothing.
    return markingMode == QStringLiteral("滚轴标刻") || markingMode == QStringLiteral("夹爪标刻")
           || isExpandedWidthMode(markingMode);
}

bool isExpandedWidthMode(const QString &markingMode)
{
    return markingMode == QStringLiteral("扩幅标刻");
}

namespace {
// The page shows these names through its own catalogue; they stay in the
// source language here because the combo boxes translate them when filled.
const char *const Jarvis = QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "网点(jarvis)");
const char *const Grey = QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "灰度");
const char *const Atkinson = QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "网点(Atkinson)");
const char *const BlackWhite = QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "黑白");
const char *const Floyd = QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "网点(Floyd)");
const char *const Stucki = QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "网点(Stucki)");

const char *const FillModes[] = {
    QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "单向填充"),
    QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "双向填充"),
    QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "弓形填充"),
    QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "优化双向填充"),
    QT_TRANSLATE_NOOP("ObjPrivatePropertyBar", "优化弓形填充"),
};

QStringList names(std::initializer_list<const char *> sources)
{
    QStringList out;
    for (const char *source : sources)
        out << QString::fromUtf8(source);
    return out;
}
} // namespace

QStringList imageModeNames(bool rotary)
{
    // The single rotary entry sits at index 0 although its stored mode is rotaryImageMode, so the
    // index cannot be stored directly here.
    if (rotary)
        return names({Jarvis});
    return names({Grey, Atkinson, BlackWhite, Floyd, Stucki});
}

QStringList initialImageModeNames()
{
    return names({Grey, Jarvis, BlackWhite, Floyd, Stucki});
}

QStringList fillModeNames(int count)
{
    QStringList all;
    for (const char *source : FillModes)
        all << QString::fromUtf8(source);
    // The lower limit matters because mid takes a negative length as "all the rest". A count of 2
    // gives the first two names, 9 gives all five.
    return all.mid(0, std::clamp(count, 0, int(all.size())));
}

QStringList layerCountNames()
{
    return {QStringLiteral("256"), QStringLiteral("128"), QStringLiteral("64"), QStringLiteral("32")};
}

int offeredFillModes(int imageMode)
{
    return imageMode == 0 || imageMode == 1 ? 2 : 5;
}

double millimetresPerPulse(const QVariantMap &deviceParams)
{
    const double lead = PropertyBarValues::read(deviceParams.value(QStringLiteral("$M201")).toString()).value_or(0);
    const double pulses = PropertyBarValues::read(deviceParams.value(QStringLiteral("$M207")).toString()).value_or(0);
    // A missing or unreadable count also ends here, before the division. A lead of 5 with 1000
    // pulses gives 0.005.
    if (pulses == 0)
        return 0;
    const double perPulse = lead / pulses;
    return std::isfinite(perPulse) ? perPulse : 0;
}

std::optional<int> stepPulses(double depth, double mmPerPulse)
{
    // Zero depth needs no lift, so it is answered even when the pulse size is unknown.
    if (depth == 0)
        return 0;
    if (!(mmPerPulse > 0))
        return std::nullopt;
    // 0.012 at 0.005 per pulse is 2.4 and rounds to 2. The negated comparisons also turn away NaN,
    // and the upper limit is tested before the cast to int.
    const double pulses = std::round(depth / mmPerPulse);
    if (!(pulses >= 0) || pulses > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(pulses);
}

namespace {
std::optional<int> integer(const QString &text)
{
    bool ok = false;
    // Surrounding blanks are allowed, but "64.5", an empty text or a number beyond int gives
    // nothing.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

std::optional<int> layerCount(const QString &text)
{
    const std::optional<int> value = integer(text);
    return value && *value > 0 ? value : std::nullopt;
}

int angleEntry(double angle)
{
    // The exact comparison suits the 90.0 that angleOfEntry writes; another angle, such as 45,
    // shows as entry 0.
    return angle == 90.0 ? 1 : 0;
}

double angleOfEntry(int entry)
{
    return entry == 1 ? 90.0 : 0.0;
}

// Line distance and indent are set to fixed values here, whereas markModeFill keeps those of base.
fillParam pageFill(const fillParam &base, int angleEntry, int fillMode)
{
    fillParam fill = base;
    fill.enableFill = false;
    fill.enableOutline = true;
    fill.type = 0;
    fill.dist = 2.0f;
    fill.angle = angleOfEntry(angleEntry);
    fill.indent = 0.0;
    fill.index = fillMode;
    return fill;
}

fillParam markModeFill(const fillParam &base, const fillParam &shown, bool expandedWidth)
{
    fillParam fill = base;
    fill.enableFill = shown.enableFill;
    fill.enableOutline = !expandedWidth;
    fill.type = 0;
    fill.angle = shown.angle;
    fill.index = shown.index;
    return fill;
}

} // namespace ImagePageRules
