#include "canvas/tools/ImgTool.h"

#include "imported/GraphicsImgShape.h"

namespace {
ImgTool registeredImgTool;
}

ImgTool::ImgTool() : FileTool(ImageShapeId) {}

QGraphicsItem *ImgTool::createItem()
{
    return new GraphicsImgShape(takePath(), true);
}
