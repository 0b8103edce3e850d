#include "canvas/tools/ImgTool.h"

#include "imported/GraphicsImgShape.h"

#include <memory>

namespace {
ImgTool registeredImgTool;
}

ImgTool::ImgTool() : FileTool(ImageShapeId) {}

QGraphicsItem *ImgTool::createItem()
{
    // A file no image reader decodes places nothing: an empty picture would
    // stand on the canvas as if the file had been read.
    auto shape = std::make_unique<GraphicsImgShape>(takePath(), true);
    if (shape->rawImage().isNull())
        return nullptr;
    return shape.release();
}
