#include "canvas/items/ShapeStateCopy.h"

#include "canvas/items/GraphicsBaseShape.h"

void copyShapeState(const GraphicsBaseShape &from, GraphicsBaseShape &copy)
{
    copy.fillParam1 = from.fillParam1;
    copy.fillParam2 = from.fillParam2;
    copy.fillParam3 = from.fillParam3;
    copy.fillParams = from.fillParams;
    copy.fillPoints = from.fillPoints;
    copy.m_subPathLayers = from.m_subPathLayers;
    copy.m_polygons = from.m_polygons;
    copy.bakedPath = from.bakedPath;
    copy.displayPath = from.displayPath;
    copy.width = from.width;
    copy.height = from.height;
    copy.hMirror = from.hMirror;
    copy.vMirror = from.vMirror;
    copy.angle = from.angle;
    copy.shear = from.shear;
    copy.outline = from.outline;
    copy.outlineWidth = from.outlineWidth;
    copy.outlineHeight = from.outlineHeight;
    copy.cornerPolygon = from.cornerPolygon;
    copy.mappedCornerPolygon = from.mappedCornerPolygon;
    copy.localRect = from.localRect;
    copy.initialRect = from.initialRect;
    copy.m_transform = from.m_transform;
    copy.markParam = from.markParam;
    copy.arrayMode = from.arrayMode;
    copy.arrayCols = from.arrayCols;
    copy.arrayRows = from.arrayRows;
    copy.arrayColMargin = from.arrayColMargin;
    copy.arrayRowMargin = from.arrayRowMargin;
    copy.arrayOffsetX = from.arrayOffsetX;
    copy.arrayOffsetY = from.arrayOffsetY;
    copy.layerIndex = from.layerIndex;
    copy.shapeId = from.shapeId;
    copy.setProperty("useLayer", from.property("useLayer").toBool());
}
