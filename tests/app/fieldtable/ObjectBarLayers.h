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
// The controller reports its parameters again with these entries (the
// lift's lead "$M201" and pulses a turn "$M207", its travel "$M210" to
// "$M211"), and the program takes them as it takes any dump.
bool reported(FieldTableWindow &w, const QList<QPair<QString, QString>> &entries);

// The lift's moves of a job: each drop between layers ("ZSTEP n bit31"),
// and the climb back at its end ("ZSTEP n").
struct LayerDrops
{
    QList<quint64> flagged;
    QList<quint64> plain;
};
LayerDrops layerDrops(const ControllerSimulator::DecodedJob &job);
// The picture marked alone, the lift's moves of its job in `drops`: empty,
// or why no job came.
QString markLayeredPicture(FieldTableWindow &w, LayerDrops &drops);

} // namespace ObjectBarLayers
