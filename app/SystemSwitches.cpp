/*
 * Fills the program-wide switches from the settings, adding defaults beforehand. Writing comes
 * before reading, so a new file and an older one pass through the same reading code. The values
 * land in inline variables that every file including the header shares, with no lock around them.
 */
#include "SystemSwitches.h"

#include "Device/ConfigSettings.h"

int SystemSwitches::load(ConfigSettings &settings)
{
    const QString group = QStringLiteral("System");
    auto write = [&](const char *key, const QVariant &value) {
        settings.setValue(group, QLatin1String(key), value);
    };

    // The defaults are the switches' initial values, except the two that a
    // new installation turns on.
    // Only a file without "redOutline" counts as new; an older file keeps
    // whatever gaps it has, except for the two keys added later.
    if (!settings.containsPath(QStringLiteral("System/redOutline"))) {
        write("redOutline", false);
        write("autoUpdate", false);
        write("autoSendNoMark", false);
        write("RLContinuousMode", false);
        write("autoPopupPrivateWidget", true);
        write("autoSend", true);
        write("continuousMarking", false);
        write("mode", QString::fromUtf8(planarMarkingMode));
        write("cycle", 1);
        write("Roller_diameter", 10.0);
        write("diameter", 66.0);
        write("Grid", false);
        write("CrossLine", false);
        write("azimuth", 5);
        write("MaterialPreviewReversed", false);
    }
    // Tested apart from the block above, so that a file which already has "redOutline" gains these
    // keys too. In a new file the first test finds the value just written, while
    // "preSingleLineMode" gets its only default from the second.
    if (!settings.containsPath(QStringLiteral("System/Roller_diameter")))
        write("Roller_diameter", 10.0);
    if (!settings.containsPath(QStringLiteral("System/preSingleLineMode")))
        write("preSingleLineMode", false);
    settings.sync();

    auto read = [&](const char *key) { return settings.value(group, QLatin1String(key)); };
    // These assignments replace the initial values from the header even for a missing key, so
    // those initial values are no fallback.
    redOutline = read("redOutline").toBool();
    autoUpdate = read("autoUpdate").toBool();
    autoSendNoMark = read("autoSendNoMark").toBool();
    RLContinuousMode = read("RLContinuousMode").toBool();
    preSingleLineMode = read("preSingleLineMode").toBool();
    autoPopupPrivateWidget = read("autoPopupPrivateWidget").toBool();
    autoSend = read("autoSend").toBool();
    continuousMarking = read("continuousMarking").toBool();
    mode = read("mode").toString();
    cycle = read("cycle").toInt();
    Roller_diameter = read("Roller_diameter").toDouble();
    diameter = read("diameter").toDouble();
    Grid = read("Grid").toBool();
    CrossLine = read("CrossLine").toBool();
    azimuth = read("azimuth").toInt();
    // Gets no default above and is kept in no switch; acting on it is left to the caller.
    const int language = read("currentLanguage").toInt();
    MaterialPreviewReversed = read("MaterialPreviewReversed").toBool();
    return language;
}
