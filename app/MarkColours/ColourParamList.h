#pragma once

#include "FileWriter.h"
#include "MarkColours/colourParam.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include <functional>

class QSettings;

// The colour parameter list "MarkConfig/ColourParamList.ini": one reader
// shared by the colour library editor and the colour-marking page, and the
// writers the editor uses. Entry n lives in the groups "Item_<n>_MarkParam"
// and "Item_<n>_FillParam".
//
// Every writer writes the whole file through the file writer, with its
// change, or leaves it as it was; each returns false then, and lastFailure()
// says why.
class ColourParamList
{
    Q_DECLARE_TR_FUNCTIONS(ColourParamList)
public:
    explicit ColourParamList(const QString &path);

    // "MarkConfig/ColourParamList.ini" in the user's application data folder.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // Entries by index, in ascending order. Built-in names of entries 0 to 9
    // are shown translated in the given translation context; the file keeps
    // the untranslated text. A missing file gives an empty map.
    QMap<int, colourParam> read(const char *translationContext) const;

    bool saveMarkParam(int n, const MARK_PARAM &p) const;
    bool saveFillParam(int n, const fillParam &f) const;
    bool saveColor(int n, const QColor &c) const;
    bool saveColorName(int n, const QString &name) const;
    bool remove(int n) const;

    // Renumbers the entries to 0..count-1 in ascending order of their old
    // indexes, in the map and in the file. Only entries whose index changes
    // are rewritten. Names are rewritten as the file holds them, so a
    // built-in name stays untranslated in the file.
    bool reorganizeIndices(QMap<int, colourParam> &entries) const;

    // Why the last write that failed did.
    FileWriter::Result lastFailure() const { return m_lastFailure; }

    enum class ImportResult { Imported, InvalidSource, NoFolder, ReadFailed, Invalid, WriteFailed };
    enum class ExportResult { Exported, NoLibrary, Failed };

    // Replaces the library by the source file, once that was read whole and
    // found to be a colour list (checkEntries); any failure leaves the old
    // library as it was. On ReadFailed, Invalid and WriteFailed, errorText
    // receives the reason (naming the file for the last two).
    ImportResult importFrom(const QString &source, QString *errorText = nullptr) const;
    // Why settings holding a colour list are not one (empty when they are):
    // no entry group, an entry number that is none, a parameter that is no
    // number, a colour that is not three values from 0 to 255.
    // Then the values the entry dialog's rules refuse (ColourEntryRules),
    // each named with its colour; the file is refused whole, never mended.
    static QString checkEntries(QSettings &settings);

    // Copies the library byte for byte to the target, replacing a file there.
    // Exporting onto the library itself leaves it untouched and counts as done.
    // On Failed, errorText receives the file and the reason.
    ExportResult exportTo(const QString &target, QString *errorText = nullptr) const;

    // The ten names built in for the entries 0 to 9 (untranslated), or an
    // empty text for any other index.
    static QString builtInName(int n);

private:
    // Why the entries' values are not ones a job may use, naming each
    // colour, field and value; empty when they all are.
    static QString refusedValues(QSettings &settings);
    bool write(const std::function<void(QSettings &)> &fill) const;

    QString m_path;
    mutable FileWriter::Result m_lastFailure;
};
