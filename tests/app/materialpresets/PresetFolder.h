#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A scratch "MaterialPreset" folder inside a temporary parent, so a test
// can also see that nothing was written beside it.
class PresetFolder
{
public:
    PresetFolder();

    QString path() const { return m_path; }
    QString filePath(const QString &name) const;
    // Every entry below the parent, relative to it, sorted.
    QStringList treeBelowParent() const;
    void writeText(const QString &name, const QByteArray &text) const;
    QByteArray readText(const QString &name) const;
    // A path whose folder is a plain file: nothing can be written there,
    // whoever runs the test.
    QString unwritableFolder() const;

private:
    QTemporaryDir m_parent;
    QString m_path;
};
