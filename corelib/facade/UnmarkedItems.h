#pragma once

#include <QList>

// What a mark job of some objects would leave on the workpiece, judged
// before it is generated.
struct s_unmarkedItems
{
    // Some object leaves a stroke of the laser, or waits as a delay does.
    bool marksAnything = false;
    // Places among the objects asked about (groups as a whole) of those in
    // the job that would leave no stroke: neither a fill line nor a marked
    // outline. Objects left out of the job are not listed.
    QList<int> items;
};
