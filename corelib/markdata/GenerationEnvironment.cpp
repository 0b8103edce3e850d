/*
 * Holds the device parameters and the two power maps in one static record, and forwards the work
 * area, scene rectangle and unit to the global canvas values. The typed readers go through
 * devParam, so an absent key becomes an invalid QVariant and then 0. The record has no lock and
 * must be filled before a run reads it; only the speed scale is atomic.
 */
#include "GenerationEnvironment.h"

#include "UnitHelpers.h"
#include "WorkArea.h"

#include <atomic>

namespace {
struct Values
{
    QMap<QString, QVariant> deviceParams;
    QMap<int, double> source1Map;
    QMap<int, double> source2Map;
};

Values &values()
{
    // Built on the first call, so a caller running during static initialization still finds a
    // constructed record.
    static Values v;
    return v;
}

// Written by one run's worker and read by a later one's.
std::atomic<double> speedScaleOfLastRun{1.0};
} // namespace

double GenerationEnvironment::lastSpeedScale()
{
    // Relaxed order is enough because no other data is published along with the number.
    return speedScaleOfLastRun.load(std::memory_order_relaxed);
}

void GenerationEnvironment::setLastSpeedScale(double scale)
{
    speedScaleOfLastRun.store(scale, std::memory_order_relaxed);
}

void GenerationEnvironment::setDeviceParams(const QMap<QString, QVariant> &params)
{
    values().deviceParams = params;
}

const QMap<QString, QVariant> &GenerationEnvironment::deviceParams()
{
    // This is the live map, not a snapshot: a later setDeviceParams changes what the reference
    // shows.
    return values().deviceParams;
}

QVariant GenerationEnvironment::devParam(const QString &key)
{
    return values().deviceParams.value(key);
}

int GenerationEnvironment::devInt(const QString &key)
{
    return devParam(key).toInt();
}

uint GenerationEnvironment::devUInt(const QString &key)
{
    return devParam(key).toUInt();
}

double GenerationEnvironment::devDouble(const QString &key)
{
    return devParam(key).toDouble();
}

void GenerationEnvironment::setSource1PowerMap(const QMap<int, double> &map)
{
    values().source1Map = map;
}

void GenerationEnvironment::setSource2PowerMap(const QMap<int, double> &map)
{
    values().source2Map = map;
}

const QMap<int, double> &GenerationEnvironment::powerMapForSource(int source)
{
    return source != 0 ? values().source1Map : values().source2Map;
}

int GenerationEnvironment::workAreaSize()
{
    return ::workAreaSize;
}

void GenerationEnvironment::setWorkAreaSize(int millimetres)
{
    ::setWorkAreaSize(millimetres);
}

int GenerationEnvironment::sceneRectSize()
{
    return ::sceneRectSize;
}

void GenerationEnvironment::setSceneRectSize(int sceneUnits)
{
    ::sceneRectSize = sceneUnits;
}

void GenerationEnvironment::setUnitName(const QString &name)
{
    ::setUnitName(name);
}

QString GenerationEnvironment::unitName()
{
    return ::unitName();
}

double GenerationEnvironment::toUserUnit(double sceneUnits)
{
    // Without the leading :: the name would find this member and recurse.
    return ::toUserUnit(sceneUnits);
}
