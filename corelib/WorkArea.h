#pragma once

#include "QuarvelGlobal.h"

// The work area shared by the canvas and the generators; user-interface
// thread only, read by a generation run while no edit can change it.

// Side of the square work area in millimetres (100 at load) and the same
// side in scene units (50 per millimetre).
extern int workAreaSize;
extern int workAreaUnits;
// Side of the square scene rectangle: ten work areas as they were at load;
// never changes afterwards.
extern int sceneRectSize;

// Stores a new work-area side and its scene-unit value.
void setWorkAreaSize(int millimetres);
