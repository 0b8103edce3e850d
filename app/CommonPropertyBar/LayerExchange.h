#pragma once

#include <QDateTime>
#include <QString>

// All layer files of the folder as one JSON object and back: member name =
// file name, member value = the file's keys (with their group) and values.
class LayerExchange
{
public:
    struct Result
    {
        bool ok = false;
        QString message; // what the window shows
        int imported = 0;
        int overwritten = 0;
        int failed = 0;
        // Export: files with no setting to carry, and the table's layers
        // that have no file of their own (they mark with the defaults).
        QStringList leftOut;
        int defaultLayers = 0;
    };

    // Larger exchange files are refused unread.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int MaxMembers = 4096;

    // The chosen target with ".json" appended unless it already ends so.
    static QString withJsonSuffix(const QString &fileName);
    static Result exportTo(const QString &target);
    // Backs the folder up into "LayerConfig_Backup_" + now before writing.
    static Result importFrom(const QString &source, const QDateTime &now = QDateTime::currentDateTime());
    static QString backupFolder(const QDateTime &now);
};
