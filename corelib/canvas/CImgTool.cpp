#include "CImgTool.h"

namespace {
CImgTool tool;
}

CImgTool::CImgTool() : PlacingTool(ColorImageShapeId) {}
