/*
 * Looks up INI values by group and key through one QSettings object, opened on a path under
 * configFolder() and deleted with its owner.
 */
#include "ConfigSettings.h"

#include <QSettings>
#include <QStandardPaths>

QString ConfigSettings::configFolder()
{
    // The trailing slash is needed because the constructor appends the file name directly.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config/");
}

ConfigSettings::ConfigSettings(const QString &fileName)
    : m_path(configFolder() + fileName)
    , m_settings(new QSettings(m_path, QSettings::IniFormat))
{
}

ConfigSettings::~ConfigSettings()
{
    delete m_settings;
}

QVariant ConfigSettings::value(const QString &group, const QString &key) const
{
    return m_settings->value(QStringLiteral("/%1/%2").arg(group, key));
}

QVariant ConfigSettings::value(const QString &group, const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(QStringLiteral("/%1/%2").arg(group, key), defaultValue);
}
