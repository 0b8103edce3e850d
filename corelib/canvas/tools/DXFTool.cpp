#include "canvas/tools/DXFTool.h"

namespace {
DXFTool tool;
}

DXFTool::DXFTool() : FileTool(DxfShapeId) {}
