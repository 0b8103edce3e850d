#pragma once

#include "QuarvelGlobal.h"
#include "WorkArea.h"

#include <QColor>
#include <QList>

class DrawScene;
class DrawView;
class QUndoStack;

// Process-wide canvas values, user-interface thread only.

// Entry n - 1 is the colour of layer n; the facade fills it.
extern QList<QColor> layerColorList;

// The design canvas the scene operations act on, and the stack their
// commands go to; the facade sets them when it creates the canvas.
extern DrawScene *canvasScene;
extern DrawView *canvasView;
extern QUndoStack *canvasUndoStack;
