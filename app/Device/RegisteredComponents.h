#pragma once

#include "ObjectRegistry.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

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
} // namespace RegisteredComponents
