#pragma once

#include <QByteArray>
#include <QList>

// Light values of object-list rows: 0 blue, 1 red, 2 a group whose shapes
// use both. An object's own light is its laser-source number, where 0 counts
// as blue and any other number as red. Each operation that makes a group row
// has its own rule, kept here side by side.
class ObjListLights
{
public:
    static bool mixes(const QList<int> &lights);

    // A group row after opening a project or an undo: both kinds give 2,
    // otherwise the light the facade reports for the group.
    static int openedGroup(const QList<int> &leafLights, int reportedLight);
    // A group freed by an ungroup: 2 mixed, 1 all red, 0 otherwise.
    static int freedGroup(const QList<int> &memberLights);
    // A pasted group: 2 mixed, 0 all blue, 1 otherwise (also no shapes).
    static int pastedGroup(const QList<int> &leafLights);

    // One row taken out by a group or combine command.
    struct TakenRow
    {
        int objectLight = 1;
        int rowLight = 1;
    };
    // `taken` lists the rows from the bottom of the list upwards, so the last
    // entry is the row nearest the top.
    static int grouped(const QList<TakenRow> &taken);
    static int combined(const QList<TakenRow> &taken);

    // The screen-light command for a row light: blue lights the blue guide.
    static QByteArray screenCommand(int light);
    // The screen-light command for a layer file's laser-source code; empty for
    // codes that name no known source.
    static QByteArray layerSourceCommand(int sourceCode);
};
