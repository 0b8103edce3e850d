#pragma once

#include "FileWriter.h"

#include <QString>
#include <QStringList>

// The history both library panels share: the remembered ".cot" files in
// order of addition, and the entry text a panel showed when it was
// destroyed. "MarkConfig/MaterialLibraryHistory.ini" in the data folder.
namespace MaterialLibraryHistory {

// Larger history files are taken for damage and dropped.
constexpr qint64 maxFileSize = 1048576;

// Creates the "MarkConfig" folder when missing.
QString filePath();
QStringList loadLibraryPaths();
FileWriter::Result saveLibraryPaths(const QStringList &paths);
QString lastSelectedName(const QString &fallback);
FileWriter::Result setLastSelectedName(const QString &name);

// Complete base name: file name without folder and last suffix.
QString baseName(const QString &path);
// First (or last) remembered path with that base name; empty when none.
QString firstPathNamed(const QStringList &paths, const QString &name);
QString lastPathNamed(const QStringList &paths, const QString &name);

} // namespace MaterialLibraryHistory
