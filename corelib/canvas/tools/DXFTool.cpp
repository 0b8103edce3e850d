#include "canvas/tools/DXFTool.h"

#include "imported/GraphicsDXFShape.h"

#include <memory>

namespace {
DXFTool registeredDXFTool;
}

DXFTool::DXFTool() : FileTool(DxfShapeId) {}

QGraphicsItem *DXFTool::createItem()
{
    auto shape = std::make_unique<GraphicsDXFShape>(takePath(), true);
    leftOut = shape->leftOut();
    // A drawing that reads as nothing is not placed as an empty object.
    if (!shape->readError().isEmpty()) {
        refusal = shape->readError();
        return nullptr;
    }
    return shape.release();
}
