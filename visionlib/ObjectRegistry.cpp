#include "ObjectRegistry.h"

#include <QObject>
#include <QPointer>
#include <QVector>

namespace {
struct Entry
{
    // Guarded: an entry outlives its object (nothing is ever removed), and
    // a destroyed object must not be handed out again.
    QPointer<QObject> object;
    bool registeredNull;
    QString name;
};

QVector<Entry> &entries()
{
    static QVector<Entry> list;
    return list;
}
} // namespace

void ObjectRegistry::registerObject(QObject *object, QString name)
{
    entries().append({object, object == nullptr, std::move(name)});
}

QObject *ObjectRegistry::findObject(QString name)
{
    for (const Entry &entry : entries()) {
        if (entry.name != name) // exact, case-sensitive
            continue;
        // An object destroyed since (the vision window and its components
        // built again) gives way to a later entry of the same name.
        if (entry.object || entry.registeredNull)
            return entry.object.data();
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
