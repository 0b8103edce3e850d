/*
 * Keeps the remembered library paths and the last selected library name in one INI file under the
 * local application data folder. Reads open that file anew, while writes go through
 * FileWriter::writeSettings, whose result is passed back to the caller. Because both values share
 * the file, dropping it on account of the paths loses the selected name too.
 */
#include "GeneralWidget/MaterialDepot/MaterialLibraryHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace MaterialLibraryHistory {

QString filePath()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/MaterialLibraryHistory.ini");
}

QStringList loadLibraryPaths()
{
    const QString path = filePath();
    const QFileInfo info(path);
    // A file of exactly 1048576 bytes is still read; one byte more and it is deleted before
    // QSettings parses it.
    if (info.exists() && info.size() > maxFileSize) {
        QFile::remove(path);
        return {};
    }
    QSettings history(path, QSettings::IniFormat);
    if (history.status() != QSettings::NoError) {
        history.clear();
        return {};
    }
    const QVariant paths = history.value(QStringLiteral("Library/Paths"));
    if (!paths.isValid() || paths.isNull())
        return {};
    // The INI format gives a list of one path back as a plain string, which toStringList turns
    // into a list again.
    return paths.toStringList();
}

FileWriter::Result saveLibraryPaths(const QStringList &paths)
{
    return FileWriter::writeSettings(
        filePath(), [&paths](QSettings &history) { history.setValue(QStringLiteral("Library/Paths"), paths); }, true);
}

QString lastSelectedName(const QString &fallback)
{
    QSettings history(filePath(), QSettings::IniFormat);
    // The fallback replaces only a missing key; a stored empty name is returned as it is.
    return history.value(QStringLiteral("LastState/SelectedLibraryName"), fallback).toString();
}

FileWriter::Result setLastSelectedName(const QString &name)
{
    return FileWriter::writeSettings(
        filePath(),
        [&name](QSettings &history) { history.setValue(QStringLiteral("LastState/SelectedLibraryName"), name); }, true);
}

QString baseName(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

QString firstPathNamed(const QStringList &paths, const QString &name)
{
    for (const QString &path : paths) {
        if (baseName(path) == name)
            return path;
    }
    return {};
}

QString lastPathNamed(const QStringList &paths, const QString &name)
{
    for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
        if (baseName(*it) == name)
            return *it;
    }
    return {};
}

} // namespace MaterialLibraryHistory
