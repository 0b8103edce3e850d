#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// An object built from source files (pictures, drawings) some of which were
// lost when its project was opened: those shapes hold nothing, show nothing
// and would mark nothing.
struct s_lostSource
{
    // Place among the objects asked about (groups as a whole).
    int item = 0;
    // The file names lost, each once, in member order.
    QStringList files;
    // Some shape that lost its source is in the job (its print switch on).
    bool inJob = false;
};
