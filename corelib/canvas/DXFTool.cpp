/*
 * Constructs one file-local DXF tool at load, passing its shape id to the base.
 */
#include "DXFTool.h"

namespace {
DXFTool tool;
}

DXFTool::DXFTool() : FileTool(DxfShapeId) {}
