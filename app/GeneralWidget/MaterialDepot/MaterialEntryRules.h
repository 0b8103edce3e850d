#pragma once

#include "GeneralWidget/MaterialDepot/CuttingParams.h"

#include <QString>

class QStandardItem;
struct LayerParameters;
struct s_itemPropety;

// What the panel's entry form and object import do to descriptions,
// apart from the widgets.
namespace MaterialEntryRules {

// The 15 keys a new description starts with.
QVariantMap defaultDescriptionParams(int materialSource);
// A layer's parameters as a description keeps them: the reverse of
// handing a description over to a layer. The layer's one pass count serves
// line and fill alike.
QVariantMap layerDescriptionParams(const LayerParameters &layer);
// "1.50 mm": two decimals, fixed notation.
QString thicknessText(double thickness);
// True when the text is a thickness ("2 MM" counts); number set only when
// the part before " mm" reads as one.
bool isThicknessText(const QString &text);
bool parseThickness(const QString &text, double *number);
// Takes a canvas object's marking and fill parameters into a description's
// map; keys the object does not describe keep their values.
void applyObjectParams(QVariantMap &map, const s_itemPropety &object);
// Removes a description, then its thickness and material when left empty.
// Returns the removed description's record.
CuttingParams takeDescription(QStandardItem *description);

} // namespace MaterialEntryRules
