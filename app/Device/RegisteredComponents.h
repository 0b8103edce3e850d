#pragma once

#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Calls on components found by name in the registry that may not be built in
// every configuration (the marking-tip dialog, the device tables, the
// settings page). An absent component is skipped; the result says whether
// the call was made.
namespace RegisteredComponents {
template <typename... Args>
bool invoke(const char *name, const char *method, Args... args)
{
    QObject *object = ObjectRegistry::findObject(QString::fromLatin1(name));
    if (!object)
        return false;
    return QMetaObject::invokeMethod(object, method, Qt::DirectConnection, args...);
}

// The core library's facade; null while no main window has made one.
inline Quarvel *facade()
{
    return qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel")));
}

// Hands the device-parameter map to the core library, which takes the work
// area and the generation values from it.
inline void pushDevParams(const QVariantMap &params)
{
    if (Quarvel *quarvel = facade())
        quarvel->setGlobaDevParam(params);
}
} // namespace RegisteredComponents
