#pragma once

#include <QList>
#include <QPoint>

// Row arithmetic of the object list, kept apart from the widget. Row order
// is the object order of the job, so a move must keep every row exactly
// once and the moved rows in their old relative order.
class ObjListOrder
{
public:
    // Old row numbers listed in their new order after moving `rows` to
    // `target`. With `after` false the rows land before the row now at
    // `target`; with `after` true they land after it (at the end when
    // `target` is the row count). Rows outside the list and repeats are
    // ignored; the moved rows end up contiguous and ascending.
    static QList<int> movedOrder(int rowCount, QList<int> rows, int target, bool after);

    // Where the moved rows start in the new order.
    static int insertionRow(int rowCount, QList<int> rows, int target, bool after);

    // Drop target: the row under the cursor, or the one after it when the
    // cursor is not above that row's centre; the row count when no row is
    // under the cursor.
    static int dropTargetRow(int rowUnderCursor, bool aboveCentre, int rowCount);

    // A drag starts once the cursor has travelled 5 px, counted as |dx| + |dy|.
    static bool dragDistanceReached(const QPoint &start, const QPoint &pos);

    // Reorders `list` as a drop of `rows` on `target` reorders the list rows.
    // Refuses (and leaves `list` alone) an empty request, a row outside the
    // list or a target past its end.
    template<typename T>
    static bool reorder(QList<T> &list, const QList<int> &rows, int target)
    {
        if (!isValidReorder(list.size(), rows, target))
            return false;
        const QList<int> order = movedOrder(list.size(), rows, target, false);
        QList<T> reordered;
        reordered.reserve(list.size());
        for (int oldRow : order)
            reordered.append(list.at(oldRow));
        list = reordered;
        return true;
    }

    static bool isValidReorder(int size, const QList<int> &rows, int target);

private:
    static QList<int> sortedUniqueRows(int rowCount, QList<int> rows);
};
