/*
 * Builds a contour stack from the public fields as they stand at the press.
 */
#include "canvas/tools/Model3DTool.h"

#include "imported/Graphics3DShape.h"

namespace {
Model3DTool registeredModel3DTool;
}

Model3DTool::Model3DTool() : PlacingTool(Model3DShapeId) {}

QGraphicsItem *Model3DTool::createItem()
{
    return new Graphics3DShape(layers, stepCount, layerSpacing, true, nullptr, layerValues);
}
