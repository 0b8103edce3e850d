#pragma once

#include <QString>

class ConfigSettings;

// Where the vision library keeps its files, and the scale values it loads
// from "VisionSeting.ini" (group "VisionCorrection"). Everything lives under
// the per-user local application-data folder, beside the program's own
// "MarkConfig" files.
namespace VisionSettings {
QString dataFolder();
QString correctFolder();      // <data>/correct
QString cameraInfoFolder();   // <data>/USB_camera_info
QString markConfigFolder();   // <data>/MarkConfig
QString cameraParamsPath();   // <camera info>/camera_params.yml
QString visionSettingsPath(); // <MarkConfig>/VisionSeting.ini
QString fieldFilePath();      // <MarkConfig>/fieldFile.ini
QString systemSettingsPath(); // <MarkConfig>/SystemSeting.ini, the program's

inline const QString correctionGroup = QStringLiteral("VisionCorrection");

// Writes the seven scale keys with the current library-wide values.
void writeScales(ConfigSettings &settings);
// Reads the seven scale keys into the library-wide values; a missing or
// non-numeric key reads as 0.
void readScales(ConfigSettings &settings);

// The vision window's start-up load: finds the registered "ConfigSettings",
// seeds the seven scale keys when "Redcorrect_scale" is missing, then reads
// them. Returns the settings object found (null when none is registered,
// and then nothing is loaded).
ConfigSettings *initConfigSetting();
} // namespace VisionSettings
