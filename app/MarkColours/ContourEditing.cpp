/*
 * Derives the visible rows, the next selection and the saved colours from contour indexes, without
 * changing its inputs.
 */
#include "MarkColours/ContourEditing.h"

namespace ContourEditing {

QList<int> liveContours(const QList<ContourRecord> &records)
{
    QList<int> live;
    for (int i = 0; i < records.size(); ++i) {
        if (!records.at(i).deleted)
            live.append(i);
    }
    return live;
}

int nextRowAfterDeletion(const QList<int> &rowContours, int contourIndex, bool *found)
{
    const int row = int(rowContours.indexOf(contourIndex));
    if (found)
        *found = row >= 0;
    if (row < 0)
        return -1;
    const int last = int(rowContours.size()) - 1;
    // With rows for contours 0, 2 and 5, removing 2 gives row 1, where 5 moves up; removing 5 also
    // gives 1.
    if (row < last)
        return row;
    return row > 0 ? row - 1 : -1;
}

QList<int> savedColourList(int contourCount, const QList<ContourRecord> &records, const QMap<int, int> &colourIndex)
{
    QList<int> saved;
    saved.reserve(contourCount);
    for (int i = 0; i < contourCount; ++i) {
        // Deletion wins over a colour still in the map; an index beyond the records counts as not
        // deleted.
        if (i < records.size() && records.at(i).deleted)
            saved.append(Deleted);
        else
            saved.append(colourIndex.value(i, NoEntry));
    }
    return saved;
}

} // namespace ContourEditing
