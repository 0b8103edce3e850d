#pragma once

#include "MarkColours/colourParam.h"

#include <QMap>
#include <QString>

// The colour parameter list "MarkConfig/ColourParamList.ini": one reader
// shared by the colour library editor and the colour-marking page, and the
// writers the editor uses. Entry n lives in the groups "Item_<n>_MarkParam"
// and "Item_<n>_FillParam".
//
// Every writer opens its own settings object on the file and closes it before
// returning, so nothing stays buffered between calls; each returns false when
// the settings store could not write the file.
class ColourParamList
{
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

    enum class ImportResult { Imported, InvalidSource, NoFolder, ReadFailed, WriteFailed };
    enum class ExportResult { Exported, NoLibrary, Failed };

    // Replaces the library by a copy of the source file. The new content goes
    // to a temporary file beside the library that is then renamed over it, so
    // any failure leaves the old library as it was. On ReadFailed and
    // WriteFailed, errorText receives the system's reason.
    ImportResult importFrom(const QString &source, QString *errorText = nullptr) const;

    // Copies the library byte for byte to the target, replacing a file there.
    // Exporting onto the library itself leaves it untouched and counts as done.
    ExportResult exportTo(const QString &target) const;

    // The ten names built in for the entries 0 to 9 (untranslated), or an
    // empty text for any other index.
    static QString builtInName(int n);

private:
    QString m_path;
};
