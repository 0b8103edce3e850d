#include "DXFTool.h"

namespace {
DXFTool tool;
}

DXFTool::DXFTool() : PlacingTool(DxfShapeId) {}
