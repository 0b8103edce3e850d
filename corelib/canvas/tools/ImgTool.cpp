#include "canvas/tools/ImgTool.h"

#include "imported/GraphicsImgShape.h"

#include <memory>

namespace {
ImgTool registeredImgTool;
}

ImgTool::ImgTool() : FileTool(ImageShapeId) {}

QGraphicsItem *ImgTool::createItem()
{
    auto shape = std::make_unique<GraphicsImgShape>(takePath(), true);
    // A picture that cannot be read whole is not placed as an empty object.
    if (shape->rawImage().isNull()) {
        refusal = shape->readError();
        return nullptr;
    }
    return shape.release();
}
