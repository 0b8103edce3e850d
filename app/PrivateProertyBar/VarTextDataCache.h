#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

// What a file element holds of its data file.
struct VarTextFileData
{
    QString fileType; // "txt" or "excel"
    QList<QString> rows; // non-empty lines of a text file
    QMap<int, QMap<int, QString>> cells; // row -> column -> value of a CSV or XLSX file
};

// Reads the data files of file elements (text, CSV and XLSX, by the rules
// of readVarTextDataFile) and keeps what it read per path. A path chosen
// again is read anew when the file's size or modification time changed,
// so updated data is never marked stale; no file is kept open.
class VarTextDataCache
{
public:
    // False, with the reason, for a file that does not exist, cannot be
    // read or is no text, CSV or XLSX file; data is then left alone.
    bool read(const QString &path, VarTextFileData &data, QString &error);

    // How many times a file was actually read (cache hits do not count).
    int fileReads() const { return m_fileReads; }

private:
    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        VarTextFileData data;
    };
    QHash<QString, Entry> m_entries;
    int m_fileReads = 0;
};
