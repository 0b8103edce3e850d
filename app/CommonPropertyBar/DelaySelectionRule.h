#pragma once

#include <QList>

// A delay object is never selected together with other objects. When a
// Ctrl-click adds a row to the object list's selection, this says whether
// the row is refused and which already selected delay rows must go.
class DelaySelectionRule
{
public:
    struct SelectedRow
    {
        int row = -1;
        bool isDelay = false;
    };

    struct Decision
    {
        bool refuse = false;   // the added row is deselected again
        QList<int> dropRows;   // delay rows to deselect before selecting the added row
    };

    // `others` are the rows already selected that hold an object.
    static Decision ctrlAdd(bool addedIsDelay, const QList<SelectedRow> &others);
};
