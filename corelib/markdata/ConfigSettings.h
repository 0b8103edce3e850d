#pragma once

#include <QString>
#include <QVariant>

class QSettings;

// The core library's own reader of the INI files in the per-user "config"
// folder (the program has a class of the same name; this one is not exported).
class ConfigSettings
{
public:
    explicit ConfigSettings(const QString &fileName);
    ~ConfigSettings();
    ConfigSettings(const ConfigSettings &) = delete;
    ConfigSettings &operator=(const ConfigSettings &) = delete;

    // Invalid when the key is absent.
    QVariant value(const QString &group, const QString &key) const;
    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue) const;

    QString filePath() const { return m_path; }
    static QString configFolder();

private:
    QString m_path;
    QSettings *m_settings;
};
