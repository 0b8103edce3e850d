#pragma once

#include "QuarvelGlobal.h"

#include <QString>

// Folder of the font files the text shapes load; emptied when the facade is
// made.
QUARVEL_EXPORT extern QString fontsRootPath;
