#pragma once

#include <QFileInfoList>
#include <QString>
#include <QStringList>

// The font folders behind the text and code pages' font lists and the
// rules that turn a chosen or stored font name into what is shown and
// stored. No widgets here.
namespace FontListRules {

// The folder holding "shxfont", "shxzhfont" and "ttffont": the program's
// "fonts" folder unless another was set (tests give it a temporary home).
QString fontsRoot();
void setFontsRoot(const QString &folder);

QString shxSmallFolder();
QString shxBigFolder();
QString trueTypeFolder();

// Entries of folder matching the patterns, ordered by file name as the
// user's locale orders them.
QFileInfoList listFolder(const QString &folder, const QStringList &patterns);

// The part of a stored font path after its last "/" or "\" (projects
// made on Windows keep backslashes).
QString fileName(const QString &path);

// What a text stores for a chosen TrueType file: the word "arial" for any
// name containing it in lower case, the name otherwise.
QString storedTextTrueType(const QString &name);

// The entry a double-line font shows: the stored file name, else that name
// with ".ttf". Empty when neither is listed.
QString matchingEntry(const QString &fontpath, const QStringList &entries);

// The entry a double-line text shows, and whether the text must take it
// because its own font is not listed (the first entry stands in).
struct ShownFont
{
    QString name;
    bool substituted = false;
};
ShownFont shownTextTrueType(const QString &fontpath, const QStringList &entries);

} // namespace FontListRules
