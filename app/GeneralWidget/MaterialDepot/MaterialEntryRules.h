#pragma once

#include "GeneralWidget/MaterialDepot/CuttingParams.h"
#include "NumberRule.h"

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
// the part before " mm" reads as a finite number, as the file writes it
// ('.' whatever the language).
bool isThicknessText(const QString &text);
bool parseThickness(const QString &text, double *number);
// Takes a canvas object's marking and fill parameters into a description's
// map; keys the object does not describe keep their values.
void applyObjectParams(QVariantMap &map, const s_itemPropety &object);
// Removes a description, then its thickness and material when left empty.
// Returns the removed description's record.
CuttingParams takeDescription(QStandardItem *description);

// What a description's value under `key` ("Speed", "Power", "Frequence",
// "Pulse", "LinePassTimes", "IncisionOffset", "FillSpace", "FillAngle",
// "Indentation", "FillPassTimes") takes: the marking panel's rule of its
// kind within the editor's range; the frequency's range is that of the
// laser source type at the pulse width. The parameter editor's fields are
// built from these, so that the editor and the library's use agree.
NumberRule keyRule(const QString &key, int sourceType = 1, int pulseWidth = 0);
// A job marks power in whole percent (the power map's steps; the
// controller's power byte cannot tell 12.5 % from 12.51 %): a percentage
// between two steps, typed in the editor or held by a library, is refused
// naming the step and the field (`caption`, else the editor's label);
// empty for a whole percent.
QString powerStepRefusal(double percent, const QString &caption = {});
// The keys of a description that reach a job: frequency and pulse by the
// source, the line or the fill values by the mode.
QStringList usedKeys(const QVariantMap &map);
// One line per used value the rules refuse (out of range, no number),
// naming the field and the value as stored; empty when all pass. Keys in
// `skip` are left to whoever checks them against its own fields.
QStringList refusedValues(const QVariantMap &map, const QStringList &skip = {});

} // namespace MaterialEntryRules
