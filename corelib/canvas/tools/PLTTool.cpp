#include "canvas/tools/PLTTool.h"

#include "canvas/items/GraphicsPLTShape.h"

#include <memory>

namespace {
PLTTool pltTool;
}

PLTTool::PLTTool() : FileTool(VectorFileShapeId) {}

QGraphicsItem *PLTTool::createItem()
{
    // A file that gives no outline places nothing: an empty shape would
    // stand on the canvas as if the file had been read.
    auto shape = std::make_unique<GraphicsPLTShape>(takePath(), true, QPainterPath());
    if (!shape->hasOutline())
        return nullptr;
    return shape.release();
}
