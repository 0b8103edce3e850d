#pragma once

#include <QString>
#include <QVariant>

class QSettings;

// The core library's own reader of the INI files in the per-user "config"
// folder. Not exported; named apart from the program's ConfigSettings so
// the two cannot be mixed up in an include or a declaration.
class CoreSettings
{
public:
    explicit CoreSettings(const QString &fileName);
    ~CoreSettings();
    CoreSettings(const CoreSettings &) = delete;
    CoreSettings &operator=(const CoreSettings &) = delete;

    // Invalid when the key is absent.
    QVariant value(const QString &group, const QString &key) const;
    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue) const;

    QString filePath() const { return m_path; }
    static QString configFolder();

private:
    QString m_path;
    QSettings *m_settings;
};
