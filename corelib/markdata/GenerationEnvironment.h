#pragma once

#include "QuarvelGlobal.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Process-wide values that the host pushes through the facade and the
// generators read: the device-parameter map and the two power maps. Written
// before a run, read without a lock; one generation runs at a time.
class GenerationEnvironment
{
public:
    // Keys carry their leading "$"; an absent key reads as 0.
    static void setDeviceParams(const QMap<QString, QVariant> &params);
    static const QMap<QString, QVariant> &deviceParams();
    static QVariant devParam(const QString &key);
    static int devInt(const QString &key);
    static uint devUInt(const QString &key);
    static double devDouble(const QString &key);

    // Map 1 serves every laser source other than 0, map 2 serves source 0.
    static void setSource1PowerMap(const QMap<int, double> &map);
    static void setSource2PowerMap(const QMap<int, double> &map);
    static const QMap<int, double> &powerMapForSource(int source);

    // The work area, the scene rectangle and the user unit are canvas
    // values; these read and write them there (WorkArea, UnitHelpers).
    // Work-area side in millimetres (W), 100 at load.
    static int workAreaSize();
    static void setWorkAreaSize(int millimetres);
    // Side of the scene rectangle in scene units (E), fixed when the canvas
    // was created: ten times the work area then (50000 at load).
    static int sceneRectSize();
    static void setSceneRectSize(int sceneUnits);

    // Reference scale S ("$CF07") as the last mark-data run read it, 1
    // before any; the pointer preview does not read "$CF07" itself.
    static double lastSpeedScale();
    static void setLastSpeedScale(double scale);

    // Unit shown to the user; points leave the scene through it.
    static void setUnitName(const QString &name);
    static QString unitName();
    static double toUserUnit(double sceneUnits);
};
