#pragma once

class GraphicsBaseShape;

// What every shape's duplicate takes over from the original: fills, outline
// and baked geometry, size, mirrors, angle and shear, transform, laser
// parameters, array settings, layer and the "useLayer" flag. The position
// and the shape's own data are the caller's to copy.
void copyShapeState(const GraphicsBaseShape &from, GraphicsBaseShape &to);
