#include "canvas/tools/PLTTool.h"

#include "canvas/items/GraphicsPLTShape.h"

#include <memory>

namespace {
PLTTool pltTool;
}

PLTTool::PLTTool() : FileTool(VectorFileShapeId) {}

QGraphicsItem *PLTTool::createItem()
{
    auto shape = std::make_unique<GraphicsPLTShape>(takePath(), true, QPainterPath());
    // A drawing that gives no outline is not placed as an empty object.
    if (!shape->readError().isEmpty()) {
        refusal = shape->readError();
        return nullptr;
    }
    return shape.release();
}
