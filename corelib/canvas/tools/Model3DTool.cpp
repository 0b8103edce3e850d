#include "canvas/tools/Model3DTool.h"

namespace {
Model3DTool tool;
}

Model3DTool::Model3DTool() : PlacingTool(Model3DShapeId) {}
