#pragma once

#include <QList>
#include <QString>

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

// An object of a job one of whose fill settings was left out when its
// fills were last made (too many lines, or beyond the clipping range): it
// shows, and would mark, without that fill.
struct s_leftOutFill
{
    // Place among the objects asked about (groups as a whole).
    int item = 0;
    // The reason, in the operator's language.
    QString reason;
};
