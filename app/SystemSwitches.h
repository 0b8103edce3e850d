#pragma once

#include <QString>

// The general user switches of group "System" in "SystemSeting.ini", one
// variable per key, loaded once by the main window at start-up. The marking
// modes are kept as their untranslated names ("平面标刻", "批量打标"), so
// comparisons hold in every interface language.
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
inline QString mode = QStringLiteral("平面标刻");
inline int cycle = 1;
inline double Roller_diameter = 10.0;
inline double diameter = 66.0;
inline int azimuth = 5;

inline const QString BatchMarkingMode = QStringLiteral("批量打标");
inline bool isBatchMarking() { return mode == BatchMarkingMode; }
} // namespace SystemSwitches
