#pragma once

#include <QString>
#include <QStringList>

class QObject;

// The vision library's own directory of named objects, apart from the
// program's: its components find each other by name. Lookups return the
// first object registered under a name that still exists, and entries are
// never removed.
class ObjectRegistry
{
public:
    static void registerObject(QObject *object, QString name);
    static QObject *findObject(QString name);
    // Every registered name, in registration order (duplicates included).
    static QStringList registeredNames();

    template <typename T>
    static T *find(const QString &name) { return static_cast<T *>(findObject(name)); }
};
