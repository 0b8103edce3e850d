#pragma once

#include "MarkItemView.h"

// An arrayed item's view holds one cell and the offsets of its copies; the
// runs mark the copies one after the other as if the item held them all.
namespace MarkArrayCopies {

// Whether the view holds the cell of an array whose copies are not placed.
inline bool pending(const MarkItemView &view)
{
    return !view.arrayCopies.isEmpty();
}

// The view with every copy spelled out in marking order: the outline and
// hatch of a shape, the per-character lists of a TrueType text, and their
// layer runs. Made on the run's thread, item by item, and dropped once the
// item's words are written.
MarkItemView placed(const MarkItemView &view);

// The number of copies a view stands for (1 for an item marked once).
qsizetype copyCount(const MarkItemView &view);

} // namespace MarkArrayCopies
