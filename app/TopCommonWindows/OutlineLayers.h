#pragma once

class QGraphicsItem;
class Quarvel;

// Puts a generated outline (preview or lasting object) on its special
// layer by the laser source of the object it was made from.
namespace OutlineLayers {
void assign(Quarvel &facade, QGraphicsItem *outline, int sourceLight);
} // namespace OutlineLayers
