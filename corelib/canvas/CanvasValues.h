#pragma once

#include "QuarvelGlobal.h"

#include <QColor>
#include <QList>

class DrawScene;
class DrawView;
class QUndoStack;

// Process-wide canvas values, user-interface thread only.

// Side of the square work area in millimetres (100 at load) and the same
// side in scene units (50 per millimetre).
extern int workAreaSize;
extern int workAreaUnits;
// Side of the square scene rectangle: ten work areas as they were at load;
// never changes afterwards.
extern int sceneRectSize;

// Entry n - 1 is the colour of layer n; the facade fills it.
extern QList<QColor> layerColorList;

// The design canvas the scene operations act on, and the stack their
// commands go to; the facade sets them when it creates the canvas.
extern DrawScene *canvasScene;
extern DrawView *canvasView;
extern QUndoStack *canvasUndoStack;

// Stores a new work-area side and its scene-unit value.
void setWorkAreaSize(int millimetres);
