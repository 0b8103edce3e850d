/*
 * Stores and reads back one folder through the settings object, which is looked up afresh on each
 * call, so without a registered one remembering does nothing and reading falls back.
 */
#include "DocumentDirectory.h"

#include "Device/ConfigSettings.h"
#include "ObjectRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
ConfigSettings *settings()
{
    return ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
}
} // namespace

QString DocumentDirectory::startFolder()
{
    const QString folder =
        settings() ? settings()->value(QStringLiteral("System"), QStringLiteral("DocumentDirectory")).toString()
                   : QString();
    // An empty path makes QDir mean the current directory, which exists, so emptiness needs its
    // own test.
    if (folder.isEmpty() || !QDir(folder).exists())
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

void DocumentDirectory::remember(const QString &projectFile)
{
    if (ConfigSettings *config = settings()) {
        config->setValue(QStringLiteral("System"), QStringLiteral("DocumentDirectory"),
                         QFileInfo(projectFile).absolutePath());
        config->sync();
    }
}
