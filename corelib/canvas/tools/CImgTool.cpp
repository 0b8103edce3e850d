/*
 * Builds a colour image shape from the path in the tool data.
 */
#include "canvas/tools/CImgTool.h"

#include "imported/GraphicsColorImgShape.h"

#include <memory>

namespace {
CImgTool registeredCImgTool;
}

CImgTool::CImgTool() : FileTool(ColorImageShapeId) {}

QGraphicsItem *CImgTool::createItem()
{
    auto shape = std::make_unique<GraphicsColorImgShape>(takePath(), true);
    if (shape->loadedImage().isNull()) {
        // The error text is copied out first, since returning deletes the shape.
        refusal = shape->readError();
        return nullptr;
    }
    return shape.release();
}
