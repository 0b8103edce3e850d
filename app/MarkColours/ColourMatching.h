#pragma once

#include "MarkColours/colourParam.h"

#include <QColor>
#include <QMap>

// Matching a contour's main colour to an entry of the colour library.
namespace ColourMatching {

// The entry whose colour lies nearest the main colour (the main colour is
// the one classified), the lower index on a tie, however far it is. Without
// any coloured entry the lowest index; with an invalid main colour or an
// empty library a new entry named "未知颜色".
colourParam matchClosestPresetColor(const QMap<int, colourParam> &library, const QColor &mainColour);

// The first index whose entry has the same name, colour, speed and fill
// type; -1 when there is none.
int findColourIndex(const QMap<int, colourParam> &library, const colourParam &entry);

// The index the closest entry has, or -1 when no entry can be matched.
int matchIndex(const QMap<int, colourParam> &library, const QColor &mainColour);

} // namespace ColourMatching
