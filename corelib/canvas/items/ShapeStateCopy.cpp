/*
 * Assigns the source's members to the target one by one and then one dynamic property; nothing is
 * computed, so the target has the hatch and baked paths without a new fill or bake.
 */
#include "canvas/items/ShapeStateCopy.h"

#include "canvas/items/GraphicsBaseShape.h"

void copyShapeState(const GraphicsBaseShape &from, GraphicsBaseShape &to)
{
    to.fillParam1 = from.fillParam1;
    to.fillParam2 = from.fillParam2;
    to.fillParam3 = from.fillParam3;
    to.fillParams = from.fillParams;
    to.fillPoints = from.fillPoints;
    // Its keys are positions in fillPoints, so the two are copied together; one without the other
    // would put runs of the hatch on wrong layers.
    to.m_subPathLayers = from.m_subPathLayers;
    to.m_polygons = from.m_polygons;
    to.bakedPath = from.bakedPath;
    to.displayPath = from.displayPath;
    to.width = from.width;
    to.height = from.height;
    to.hMirror = from.hMirror;
    to.vMirror = from.vMirror;
    to.angle = from.angle;
    to.shear = from.shear;
    to.outline = from.outline;
    to.outlineWidth = from.outlineWidth;
    to.outlineHeight = from.outlineHeight;
    to.cornerPolygon = from.cornerPolygon;
    to.mappedCornerPolygon = from.mappedCornerPolygon;
    to.localRect = from.localRect;
    to.initialRect = from.initialRect;
    to.m_transform = from.m_transform;
    to.markParam = from.markParam;
    to.arrayMode = from.arrayMode;
    to.arrayCols = from.arrayCols;
    to.arrayRows = from.arrayRows;
    to.arrayColMargin = from.arrayColMargin;
    to.arrayRowMargin = from.arrayRowMargin;
    to.arrayOffsetX = from.arrayOffsetX;
    to.arrayOffsetY = from.arrayOffsetY;
    to.layerIndex = from.layerIndex;
    to.shapeId = from.shapeId;
    // A property never set on the source reads as an invalid value, which toBool turns into false,
    // so the target holds a definite flag.
    to.setProperty("useLayer", from.property("useLayer").toBool());
}
