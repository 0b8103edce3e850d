#include "canvas/tools/TextTool.h"

namespace {
TextTool tool0(TextShapeId);
TextTool tool1(Text2ShapeId);
}

TextTool::TextTool(int shapeId) : RecordTool(shapeId) {}
