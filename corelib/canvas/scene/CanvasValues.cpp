/*
 * Defines the shared canvas globals once; the pointers start out null.
 */
#include "canvas/scene/CanvasValues.h"

QList<QColor> layerColorList;

DrawScene *canvasScene = nullptr;
DrawView *canvasView = nullptr;
QUndoStack *canvasUndoStack = nullptr;
