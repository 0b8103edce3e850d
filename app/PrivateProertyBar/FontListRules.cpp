/*
 * Locates the font folders below one shared root and matches stored font names against the entries
 * listed there. The folder functions ask fontsRoot on every call, so a new root takes effect at
 * once.
 */
#include "PrivateProertyBar/FontListRules.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace FontListRules {

namespace {
// One string shared by the getter and setter; while it is empty the program's own folder is used.
QString &rootOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString fontsRoot()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

void setFontsRoot(const QString &folder)
{
    rootOverride() = folder;
}

QString shxSmallFolder()
{
    return fontsRoot() + QStringLiteral("/shxfont");
}

QString shxBigFolder()
{
    return fontsRoot() + QStringLiteral("/shxzhfont");
}

QString trueTypeFolder()
{
    return fontsRoot() + QStringLiteral("/ttffont");
}

QFileInfoList listFolder(const QString &folder, const QStringList &patterns)
{
    // Subfolders that match the patterns are listed as well as files.
    QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::AllEntries | QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return QString::localeAwareCompare(a.fileName(), b.fileName()) < 0;
    });
    return entries;
}

QString fileName(const QString &path)
{
    // With neither separator both searches give -1, so mid(0) returns the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString storedTextTrueType(const QString &name)
{
    return name.contains(QLatin1String("arial")) ? QStringLiteral("arial") : name;
}

QString matchingEntry(const QString &fontpath, const QStringList &entries)
{
    const QString name = fileName(fontpath);
    if (entries.contains(name))
        return name;
    // This finds "arial.ttf" for the word "arial" that storedTextTrueType stores. Case must match.
    const QString withSuffix = name + QStringLiteral(".ttf");
    if (entries.contains(withSuffix))
        return withSuffix;
    return QString();
}

ShownFont shownTextTrueType(const QString &fontpath, const QStringList &entries)
{
    const QString match = matchingEntry(fontpath, entries);
    if (!match.isEmpty())
        return {match, false};
    // With nothing listed the text keeps its own font, and no substitution is reported.
    if (entries.isEmpty())
        return {fileName(fontpath), false};
    return {entries.first(), true};
}

} // namespace FontListRules
