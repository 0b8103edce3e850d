#pragma once

#include "FieldTable.h"

// The picture the layered-engraving rows of the image page feed (the
// passes and angle in ObjectBarLayerRows.cpp, the step depth in
// ObjectBarStepDepthRows.cpp).
namespace ObjectBarLayers {

// A picture 2 x 1 mm at the field's centre, its left half black and its
// right half mid grey: two layers, each over the black half. Made once,
// unselected.
extern QGraphicsItem *layeredPicture;
QGraphicsItem *layeredPictureOnce(FieldTableWindow &w);
// Engraved in two layers of one pass, at one depth, every layer's lines one
// way.
void resetLayers(FieldTableWindow &w);

} // namespace ObjectBarLayers
