#pragma once

#include "ItemParam.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTextStream;

// The "[ObjectParams]" section that the program appends to a template file
// (".zpr") after the camera window has written its own part: the learnt
// item offsets, seven "Object_<i>_<field>=" lines per record, "\n" endings.
namespace ObjectParamsSection {

QByteArray text(const QList<ItemParam> &params);
// Appends the section; false when the file cannot be opened for appending.
bool append(const QString &filePath, const QList<ItemParam> &params);

// Reads the section from the stream into params. A stream without the
// section leaves params as they were; a "Count=" line clears them first.
void read(QTextStream &stream, QList<ItemParam> &params);
// The same from a file; false (params untouched) when it cannot be opened.
bool read(const QString &filePath, QList<ItemParam> &params);

} // namespace ObjectParamsSection
