#include "ConfigSettings.h"

#include <QSettings>

ConfigSettings::ConfigSettings(const QString &path, QObject *parent)
    : QObject(parent)
    , store(new QSettings(path, QSettings::IniFormat, this))
{
}

// Each call enters its group and leaves it again, so no group stays open
// between calls.
QVariant ConfigSettings::value(const QString &group, const QString &key) const
{
    store->beginGroup(group);
    const QVariant result = store->value(key);
    store->endGroup();
    return result;
}

void ConfigSettings::setValue(const QString &group, const QString &key, const QVariant &value)
{
    store->beginGroup(group);
    store->setValue(key, value);
    store->endGroup();
}

bool ConfigSettings::contains(const QString &group, const QString &key) const
{
    store->beginGroup(group);
    const bool result = store->contains(key);
    store->endGroup();
    return result;
}

bool ConfigSettings::containsPath(const QString &path) const
{
    return store->contains(path);
}

void ConfigSettings::remove(const QString &key)
{
    store->remove(key);
}

void ConfigSettings::sync()
{
    store->sync();
}

QString ConfigSettings::fileName() const
{
    return store->fileName();
}
