/*
 * Turns a layer's ini file into editor values and a fill, starting from defaults that the file's
 * own entries replace. Plain numbers are read here, while the fill and the reason for refusing it
 * come from LayerFileParams. Each function that takes a path checks that it names an existing file
 * and opens its own QSettings, so none relies on an earlier call.
 */
#include "CommonPropertyBar/LayerEditorValues.h"

#include "CommonPropertyBar/LayerFileParams.h"

#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace {
// The finite check is needed because a text such as "nan" converts with ok set; without it that
// value would reach the editors.
double numberOr(const QSettings &file, const char *key, double fallback)
{
    const QVariant value = file.value(QStringLiteral("Parameter/") + QLatin1String(key));
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && ok && std::isfinite(number) ? number : fallback;
}
} // namespace

LayerEditorValues LayerEditorValues::read(const QString &path)
{
    LayerEditorValues values;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return values;
    const QSettings file(path, QSettings::IniFormat);
    values.pulse = numberOr(file, "PulseWidth", values.pulse);
    values.frequency = numberOr(file, "Frequence", values.frequency);
    values.power = numberOr(file, "PowerSpeed", values.power);
    values.speed = numberOr(file, "CodingSpeed", values.speed);
    values.count = numberOr(file, "NumberMachining", values.count);
    values.source = int(numberOr(file, "Source", values.source));
    return values;
}

fillParam LayerEditorValues::defaultFill()
{
    fillParam fill;
    fill.enableFill = false;
    fill.enableOutline = true;
    fill.type = 0;
    // In scene units, 50 to the millimetre, so this is 0.04 mm.
    fill.dist = 2.0f;
    fill.angle = 90.0;
    fill.indent = 0.0;
    fill.index = 0;
    return fill;
}

fillParam LayerEditorValues::fillOf(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return defaultFill();
    const QSettings file(path, QSettings::IniFormat);
    // The default goes in as the current fill, so a spacing of 0 in the file leaves the distance
    // at 2.0.
    return LayerFileParams::fill(file, defaultFill());
}

QString LayerEditorValues::fillRefusalOf(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const QSettings file(path, QSettings::IniFormat);
    return LayerFileParams::fillRefusal(file);
}

// Compares exactly, without tolerance, so even the smallest change of spacing, angle or indent
// counts as a different fill.
bool LayerEditorValues::sameFill(const fillParam &a, const fillParam &b)
{
    return a.enableFill == b.enableFill && a.enableOutline == b.enableOutline && a.type == b.type && a.dist == b.dist
        && a.angle == b.angle && a.indent == b.indent && a.index == b.index;
}
