/*
 * Passes the shape id chosen by the derived tool on to PlacingTool.
 */
#include "RecordTool.h"

RecordTool::RecordTool(int shapeId) : PlacingTool(shapeId) {}
