#pragma once

#include <QString>

class ConfigSettings;

// The general switches of group "System" in "MarkConfig/SystemSeting.ini",
// loaded once at start-up. Components built after the loader read them
// directly; a few (settings page, grid toggles, marking panel) change them
// while the program runs.
namespace SystemSwitches {
inline bool redOutline = false;
inline bool autoUpdate = false;
inline bool autoSend = false;
inline bool autoSendNoMark = false;
inline bool RLContinuousMode = false;
inline bool preSingleLineMode = false;
inline bool autoPopupPrivateWidget = false;
inline bool continuousMarking = false;
inline bool Grid = false;
inline bool CrossLine = false;
inline bool MaterialPreviewReversed = false;
// Kept untranslated: the settings file and every comparison use the source
// text, whatever the user-interface language.
inline QString mode = QStringLiteral("平面标刻");
inline int cycle = 1;
inline double Roller_diameter = 10.0;
inline double diameter = 66.0;
inline int azimuth = 5;
// The image mode last chosen for an image (0 grey, 1 first dotted mode, ...);
// not stored. The fill dialog offers images in modes 0 and 1 only the
// one-way and two-way fills.
inline int currentImgMode = 0;

// The planar and batch marking modes' names as stored in "mode".
inline const char *const planarMarkingMode = "平面标刻";
inline const QString BatchMarkingMode = QStringLiteral("批量打标");
inline bool isBatchMarking() { return mode == BatchMarkingMode; }

// Writes the missing defaults and reads every switch from group "System".
// Returns the stored "currentLanguage" (0 when missing).
int load(ConfigSettings &settings);
} // namespace SystemSwitches
