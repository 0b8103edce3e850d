#pragma once

class GraphicsBaseShape;

// What every marking shape's duplicate carries over: fills, outlines and
// marking polygons, size, transform and mirrors, array, laser parameters,
// shape id, layer and the "useLayer" property.
void copyShapeState(const GraphicsBaseShape &from, GraphicsBaseShape &copy);
