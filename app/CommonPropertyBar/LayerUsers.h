#pragma once

#include "canvas/items/ItemRecords.h"

#include <QList>
#include <QMap>

#include <optional>

class QGraphicsItem;
class Quarvel;
struct LayerEditorValues;

// The objects that use a layer: every shape, members of groups too, that
// carries the layer's index with "Use" ticked. Such an object is marked
// with its layer's values, whichever object was selected when the layer
// was saved.
namespace LayerUsers {

// The users of every layer, by layer index (table row + 2); the default
// layers (258, 259) have none.
QMap<int, QList<QGraphicsItem *>> byLayer(Quarvel *facade);

// An object's marking parameters on the layer: speed, power, frequency,
// pulse width and passes as the layer holds them, a static board's one
// count (boardCount) in place of the passes; everything else its own.
MARK_PARAM marked(MARK_PARAM own, const LayerEditorValues &layer, std::optional<int> boardCount);

// Whether two parameter sets mark alike in what a layer gives.
bool sameMarking(const MARK_PARAM &a, const MARK_PARAM &b);

} // namespace LayerUsers
