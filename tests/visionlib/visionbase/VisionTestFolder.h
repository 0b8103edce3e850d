#pragma once

#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"

#include <QDir>
#include <QStandardPaths>

// A clean start for each case: Qt's test-mode data folder emptied and the
// library-wide values back at their start-up values.
inline void startVisionFromScratch()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(VisionSettings::dataFolder()).removeRecursively();
    VisionValues::reset();
}
