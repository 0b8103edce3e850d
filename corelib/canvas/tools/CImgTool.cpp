#include "canvas/tools/CImgTool.h"

namespace {
CImgTool tool;
}

CImgTool::CImgTool() : FileTool(ColorImageShapeId) {}
