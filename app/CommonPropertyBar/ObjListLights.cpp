/*
 * Works out the light value of a group or combined row from the lights of its shapes, and turns
 * light values into screen commands. Nothing is stored between calls; grouped and combined fold
 * over the rows taken out, while the other rules look at a plain list of lights.
 */
#include "CommonPropertyBar/ObjListLights.h"

#include <algorithm>

bool ObjListLights::mixes(const QList<int> &lights)
{
    return lights.contains(0) && std::any_of(lights.begin(), lights.end(), [](int l) { return l != 0; });
}

int ObjListLights::openedGroup(const QList<int> &leafLights, int reportedLight)
{
    return mixes(leafLights) ? 2 : reportedLight;
}

int ObjListLights::freedGroup(const QList<int> &memberLights)
{
    if (mixes(memberLights))
        return 2;
    // An empty list falls through to 0, as do lights that are all blue, while lights {1, 3} give
    // 1.
    if (!memberLights.isEmpty() && !memberLights.contains(0))
        return 1;
    return 0;
}

int ObjListLights::pastedGroup(const QList<int> &leafLights)
{
    if (mixes(leafLights))
        return 2;
    if (!leafLights.isEmpty() && std::all_of(leafLights.begin(), leafLights.end(), [](int l) { return l == 0; }))
        return 0;
    return 1;
}

int ObjListLights::grouped(const QList<TakenRow> &taken)
{
    bool anyBlue = false;
    bool anyRed = false;
    bool anyBoth = false;
    int last = 1;
    for (const TakenRow &row : taken) {
        anyBlue = anyBlue || row.objectLight == 0;
        anyRed = anyRed || row.objectLight == 1;
        anyBoth = anyBoth || row.rowLight == 2;
        last = row.rowLight;
    }
    // One row already at 2 decides the result, even when the object lights seen are of one kind.
    if (anyBoth)
        return 2;
    if (anyBlue)
        return anyRed ? 2 : 0;
    // Reached without a blue object: the row light nearest the top stands, or 1 when nothing was
    // taken.
    return last;
}

int ObjListLights::combined(const QList<TakenRow> &taken)
{
    bool anyBlue = false;
    bool anyRed = false;
    int last = 1;
    for (const TakenRow &row : taken) {
        anyBlue = anyBlue || row.objectLight == 0;
        anyRed = anyRed || row.objectLight == 1;
        last = row.objectLight;
    }
    if (anyBlue && !anyRed)
        return 0;
    if (anyRed && !anyBlue)
        return 1;
    // Blue and red together end here: object lights 0 then 1, from the bottom up, give 1.
    return last;
}

QByteArray ObjListLights::screenCommand(int light)
{
    return light == 0 ? QByteArrayLiteral("$DL=1\n") : QByteArrayLiteral("$DL=0\n");
}

QByteArray ObjListLights::layerSourceCommand(int sourceCode)
{
    switch (sourceCode) {
    case 1:
    case 2:
    case 4:
        return QByteArrayLiteral("$DL=0\n");
    case 0:
    case 3:
    case 5:
        return QByteArrayLiteral("$DL=1\n");
    default:
        // ObjListWidget::sendScreenCommand drops an empty command.
        return {};
    }
}
