#include "canvas/tools/DXFTool.h"

#include "imported/GraphicsDXFShape.h"

namespace {
DXFTool registeredDXFTool;
}

DXFTool::DXFTool() : FileTool(DxfShapeId) {}

QGraphicsItem *DXFTool::createItem()
{
    return new GraphicsDXFShape(takePath(), true);
}
