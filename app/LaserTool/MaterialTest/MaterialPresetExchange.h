#pragma once

#include "FileWriter.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The ".pelk" exchange file: a JSON array of preset objects ("name",
// "vertical", "horizontal", "enableText", "enableEdge", "cutting"), written
// from user preset files and written back into them. The outline switches
// do not travel.
class MaterialPresetExchange
{
public:
    // Larger files are refused unread; more presets than a dialog can list
    // are refused as well.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
    static constexpr int MaxPresets = 4096;

    enum class ReadStatus { Ok, CannotOpen, BadFormat };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::CannotOpen;
        QJsonArray presets;
    };
    static ReadResult readFile(const QString &path);

    // The chosen target with ".pelk" appended unless it ends so in any case.
    static QString withPelkSuffix(const QString &fileName);
    // One preset file as an exchange object; missing keys give 0, false, and
    // true for the two fill switches.
    static QJsonObject presetObject(const QString &presetPath);
    // The files' objects, in order, as one indented array, through the file
    // writer: the target is untouched when it cannot be written.
    static FileWriter::Result writeFile(const QString &target, const QStringList &presetPaths);

    // "name" of an element; empty for a non-object or a missing name.
    static QString nameOf(const QJsonValue &element);
    // The name an element is listed and imported under: its "name", or the
    // stem of an empty name ("_") when that is blank, so no preset shows as
    // the preset list's empty entry.
    static QString importName(const QJsonValue &element);

    // Where an imported name lands in the folder: its own name (a blank one
    // as importName gives it), or with the time suffix " (MMM d, hh:mm:ss)"
    // (English) when its file exists.
    struct ImportTarget
    {
        QString displayName;
        QString path;
    };
    static ImportTarget importTarget(const QString &folder, const QString &name, const QDateTime &now);
    // A fresh preset file from an exchange object; missing or mistyped
    // members give the export's defaults, an integer with a fraction 0.
    static FileWriter::Result writePresetFile(const QString &path, const QString &displayName,
                                              const QJsonObject &preset);
    // Writes each object into the folder (made when missing) and returns
    // the display names of the files written, in order; a file that could
    // not be written is left out, and failures, when given, receives the
    // file and the reason.
    static QStringList importPresets(const QString &folder, const QList<QJsonObject> &presets, const QDateTime &now,
                                     QStringList *failures = nullptr);
};
