/*
 * Builds a new vector-file shape on each createItem() call, decoding the path from the tool data
 * held then.
 */
#include "PLTTool.h"

#include "GraphicsPLTShape.h"

namespace {
PLTTool pltTool;
}

PLTTool::PLTTool() : PlacingTool(VectorFileShapeId) {}

QGraphicsItem *PLTTool::createItem()
{
    filePath = QString::fromUtf8(toolData);
    return new GraphicsPLTShape(filePath, true, QPainterPath());
}
