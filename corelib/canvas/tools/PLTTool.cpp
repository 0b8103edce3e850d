#include "canvas/tools/PLTTool.h"

#include "canvas/items/GraphicsPLTShape.h"

namespace {
PLTTool pltTool;
}

PLTTool::PLTTool() : FileTool(VectorFileShapeId) {}

QGraphicsItem *PLTTool::createItem()
{
    return new GraphicsPLTShape(takePath(), true, QPainterPath());
}
