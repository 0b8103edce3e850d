#pragma once

#include <QObject>
#include <QVariant>

class QSettings;

// One INI settings file, read and written by group and key. Defaults belong
// to the callers; the wrapper only forwards to the settings store.
class ConfigSettings : public QObject
{
    Q_OBJECT
public:
    explicit ConfigSettings(const QString &path, QObject *parent = nullptr);

    QVariant value(const QString &group, const QString &key) const;
    void setValue(const QString &group, const QString &key, const QVariant &value);
    bool contains(const QString &group, const QString &key) const;
    bool containsPath(const QString &path) const;
    void remove(const QString &key);
    void sync();

    QString fileName() const;

private:
    QSettings *store;
};
