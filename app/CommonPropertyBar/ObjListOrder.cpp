/*
 * Turns a set of dragged rows and a drop target into a new row order. Row sets first pass through
 * sortedUniqueRows, and insertionRow counts its position in the list that remains once the moved
 * rows are gone, which is the list movedOrder builds before it inserts them.
 */
#include "CommonPropertyBar/ObjListOrder.h"

#include <algorithm>

QList<int> ObjListOrder::sortedUniqueRows(int rowCount, QList<int> rows)
{
    rows.removeIf([rowCount](int row) { return row < 0 || row >= rowCount; });
    std::sort(rows.begin(), rows.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first; the binary
    // searches of the callers need sorted rows too.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ObjListOrder::insertionRow(int rowCount, QList<int> rows, int target, bool after)
{
    rows = sortedUniqueRows(rowCount, rows);
    const int remaining = rowCount - int(rows.size());
    const int below = int(std::count_if(rows.cbegin(), rows.cend(),
                                        [target](int row) { return row < target; }));
    // The target is counted in the old list, so moved rows above it are subtracted: moving {1, 3}
    // of 5 rows to 4 gives 4 - 2 = 2, and movedOrder then yields 0, 2, 1, 3, 4.
    int row = target - below;
    // After an existing row: one past it, counted among the rows left behind.
    // A moved row sitting at the target counts as left behind here, so the
    // block still lands just past the target's place.
    if (after && target < rowCount) {
        const bool targetMoved = std::binary_search(rows.cbegin(), rows.cend(), target);
        row = target - below + (targetMoved ? 0 : 1);
    }
    return std::clamp(row, 0, remaining);
}

QList<int> ObjListOrder::movedOrder(int rowCount, QList<int> rows, int target, bool after)
{
    rows = sortedUniqueRows(rowCount, rows);
    QList<int> order;
    order.reserve(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        if (!std::binary_search(rows.cbegin(), rows.cend(), row))
            order.append(row);
    }
    if (rows.isEmpty())
        return order;
    const int at = insertionRow(rowCount, rows, target, after);
    for (int i = 0; i < rows.size(); ++i)
        order.insert(at + i, rows.at(i));
    return order;
}

int ObjListOrder::dropTargetRow(int rowUnderCursor, bool aboveCentre, int rowCount)
{
    if (rowUnderCursor < 0 || rowUnderCursor >= rowCount)
        return rowCount;
    return aboveCentre ? rowUnderCursor : rowUnderCursor + 1;
}

bool ObjListOrder::dragDistanceReached(const QPoint &start, const QPoint &pos)
{
    return (pos - start).manhattanLength() >= 5;
}

bool ObjListOrder::isValidReorder(int size, const QList<int> &rows, int target)
{
    if (size == 0 || rows.isEmpty())
        return false;
    // The list is not empty here, so both iterators can be read, and checking the two extremes
    // covers the rows between them.
    const auto [lo, hi] = std::minmax_element(rows.cbegin(), rows.cend());
    return *lo >= 0 && *hi < size && target >= 0 && target <= size;
}
