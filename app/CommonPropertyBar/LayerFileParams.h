#pragma once

#include "canvas/items/ItemRecords.h"

class QSettings;

// What a layer's parameter file gives an object: its fill and its marking
// parameters. A key the file lacks keeps the object's current value, so an
// incomplete file never leaves an object marking at speed, frequency or
// repeat count 0; so does a fill spacing of 0 or less.
class LayerFileParams
{
public:
    enum class RepeatRule { Keep, FromFile, FromBoardCount };

    static fillParam fill(const QSettings &file, fillParam current);
    static MARK_PARAM mark(const QSettings &file, MARK_PARAM current, RepeatRule repeat, int boardCount);
    // The repeat rule of the connected device's model.
    static RepeatRule repeatRuleFor(bool vkA, bool vkB);
};
