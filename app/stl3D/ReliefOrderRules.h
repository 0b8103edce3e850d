#pragma once

#include "FileWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The relief-order panel's decisions that need no widget: what counts as an
// image, how a log line reads, where a downloaded image is proposed to go and
// how it is written.
namespace ReliefOrderRules {

// The operator may rename any file to ".png": only the first bytes decide
// (PNG, JPEG, GIF or BMP signatures).
bool isImageHeader(const QByteArray &head);
bool isImageFile(const QString &path);

// One log line as HTML: "[yyyy-MM-dd hh:mm:ss] text", in red for an error.
// The text is escaped, since server messages and file names end up here.
QString logLineHtml(const QDateTime &at, const QString &text, bool isError);

// The server's file name may carry folders ("../x.png"); only its last part
// is proposed beside the folder.
QString proposedSavePath(const QString &folder, const QString &serverFileName);

// Writes the bytes unchanged through the file writer; the file is replaced
// only when all of them reached the disk, and the result says why not.
FileWriter::Result saveBytes(const QString &path, const QByteArray &bytes);

} // namespace ReliefOrderRules
