/*
 * Keeps one process-wide list of named object pointers in the order of registration; a lookup
 * scans it from the front, so of two entries with the same name the earlier is found.
 */
#include "ObjectRegistry.h"

#include <QVector>

namespace {
struct Entry
{
    QObject *object;
    QString name;
};

QVector<Entry> &entries()
{
    // Built on first use, so a registration made during static initialization finds it ready.
    static QVector<Entry> list;
    return list;
}
} // namespace

void ObjectRegistry::registerObject(QObject *object, QString name)
{
    entries().append({object, std::move(name)});
}

QObject *ObjectRegistry::findObject(QString name)
{
    for (const Entry &entry : entries()) {
        if (entry.name == name) // exact, case-sensitive
            return entry.object;
    }
    return nullptr;
}

QStringList ObjectRegistry::registeredNames()
{
    QStringList names;
    for (const Entry &entry : entries())
        names.append(entry.name);
    return names;
}
