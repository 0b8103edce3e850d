#include "ImgTool.h"

namespace {
ImgTool tool;
}

ImgTool::ImgTool() : PlacingTool(ImageShapeId) {}
