#pragma once

#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QCoreApplication>
#include "TestWait.h"

// One real facade for the area, registered as "Quarvel" the way the main
// window does, with the device map a case needs.
namespace CuttingFixture {

inline Quarvel *facade()
{
    static Quarvel *quarvel = [] {
        auto *q = new Quarvel(QCoreApplication::instance());
        ObjectRegistry::registerObject(q, QStringLiteral("Quarvel"));
        return q;
    }();
    return quarvel;
}

// "$LATY" bits: 0x001 fibre, 0x002 MOPA, 0x004 UV, 0x100 blue, 0x200 CO2,
// 0x400 external, 0x800 UV1.
constexpr int EveryKind = 0xF07;

inline void setLaserTypes(int bits)
{
    facade()->setGlobaDevParam({{QStringLiteral("$LATY"), bits}});
}

// No device map at all, as before the first connection.
inline void clearDeviceMap()
{
    facade()->setGlobaDevParam({});
}

template<typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

} // namespace CuttingFixture
