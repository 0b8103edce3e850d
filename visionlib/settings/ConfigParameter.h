#pragma once

#include <QObject>
#include <QStringList>

class ConfigSettings;

// Creates the vision library's folders and empty files at start-up
// (existing files are never touched) and keeps a second settings object
// over "VisionSeting.ini", registered as "ConfigSettings" after the
// window's own.
class ConfigParameter : public QObject
{
    Q_OBJECT
public:
    explicit ConfigParameter(QObject *parent = nullptr);

    // Full paths of "camera_params.yml", "VisionSeting.ini" and
    // "fieldFile.ini" that exist, in that order.
    QStringList configFiles() const { return m_configFiles; }
    ConfigSettings *visionSettings() const { return m_visionSettings; }

private:
    bool createFolders();
    void ensureFile(const QString &path, const char *created, const char *failed);

    QStringList m_configFiles;
    ConfigSettings *m_visionSettings = nullptr;
};
