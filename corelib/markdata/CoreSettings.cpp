/*
 * Opens one INI file in the per-user config folder and answers each lookup from that QSettings
 * object until the destructor deletes it.
 */
#include "CoreSettings.h"

#include <QSettings>
#include <QStandardPaths>

QString CoreSettings::configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config/");
}

CoreSettings::CoreSettings(const QString &fileName)
    : m_path(configFolder() + fileName)
    , m_settings(new QSettings(m_path, QSettings::IniFormat))
{
}

CoreSettings::~CoreSettings()
{
    delete m_settings;
}

QVariant CoreSettings::value(const QString &group, const QString &key) const
{
    // One arg() call fills both places in a single pass, so group "a%2" with key "b" gives
    // "/a%2/b".
    return m_settings->value(QStringLiteral("/%1/%2").arg(group, key));
}

QVariant CoreSettings::value(const QString &group, const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(QStringLiteral("/%1/%2").arg(group, key), defaultValue);
}
