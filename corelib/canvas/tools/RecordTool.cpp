/*
 * Passes the shape id on to the placing base.
 */
#include "canvas/tools/RecordTool.h"

RecordTool::RecordTool(int shapeId) : PlacingTool(shapeId) {}
