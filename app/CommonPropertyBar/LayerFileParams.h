#pragma once

#include "canvas/items/ItemRecords.h"

#include <QCoreApplication>

class QSettings;

// What a layer's parameter file gives an object: its fill and its marking
// parameters. A key the file lacks keeps the object's current value, so an
// incomplete file never leaves an object marking at speed, frequency or
// repeat count 0. A fill spacing the file holds but no fill can take (0 or
// less, not a number) is refused before the layer is applied
// (fillRefusal), so the object never marks at a spacing the file did not
// give; fill() itself still keeps the object's own for such a value.
class LayerFileParams
{
    Q_DECLARE_TR_FUNCTIONS(LayerFileParams)
public:
    enum class RepeatRule { Keep, FromFile, FromBoardCount };

    // Why the file's fill cannot be applied, naming the file and the value
    // it holds; empty when it can.
    static QString fillRefusal(const QSettings &file);

    static fillParam fill(const QSettings &file, fillParam current);
    static MARK_PARAM mark(const QSettings &file, MARK_PARAM current, RepeatRule repeat, int boardCount);
    // The repeat rule of the connected device's model.
    static RepeatRule repeatRuleFor(bool vkA, bool vkB);
};
