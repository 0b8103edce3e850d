#include "GenerationEnvironment.h"

namespace {
struct Values
{
    QMap<QString, QVariant> deviceParams;
    QMap<int, double> source1Map;
    QMap<int, double> source2Map;
    int workAreaSize = 100;
    int sceneRectSize = 50000;
    QString unitName = QStringLiteral("mm");
};

Values &values()
{
    static Values v;
    return v;
}
} // namespace

void GenerationEnvironment::setDeviceParams(const QMap<QString, QVariant> &params)
{
    values().deviceParams = params;
}

const QMap<QString, QVariant> &GenerationEnvironment::deviceParams()
{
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
    return values().workAreaSize;
}

void GenerationEnvironment::setWorkAreaSize(int millimetres)
{
    values().workAreaSize = millimetres;
}

int GenerationEnvironment::sceneRectSize()
{
    return values().sceneRectSize;
}

void GenerationEnvironment::setSceneRectSize(int sceneUnits)
{
    values().sceneRectSize = sceneUnits;
}

void GenerationEnvironment::setUnitName(const QString &name)
{
    values().unitName = name;
}

QString GenerationEnvironment::unitName()
{
    return values().unitName;
}

double GenerationEnvironment::toUserUnit(double sceneUnits)
{
    if (values().unitName == QLatin1String("mm"))
        return sceneUnits / 50.0;
    return sceneUnits * 0.03937 / 50.0;
}
