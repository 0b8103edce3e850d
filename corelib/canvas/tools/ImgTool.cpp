#include "canvas/tools/ImgTool.h"

namespace {
ImgTool tool;
}

ImgTool::ImgTool() : FileTool(ImageShapeId) {}
