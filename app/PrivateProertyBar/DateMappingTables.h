#pragma once

#include "FileWriter.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// Custom names of the values of the seven date parts, one table per part
// (value text without leading zeros -> name), kept in the INI file
// "MarkConfig/DataConfig.ini" beside the system settings, group
// "DateTimeMap", one key per part holding its whole table.
class DateMappingTables
{
public:
    // The part keys in file order: year, month, day, weekday, hour, minute,
    // second.
    static const QStringList &partKeys();
    static QMap<QString, QVariant> defaultTable(const QString &part);
    static QString defaultFilePath();

    // Reads the tables from the file; a file without the year table first
    // gets all seven default tables.
    void load(const QString &path);

    QMap<QString, QVariant> table(const QString &part) const { return m_tables.value(part); }
    QString fileName() const { return m_path; }

    // Renames one value of a part and writes that part's table back; a
    // value the table lacks or an unknown part changes nothing. False
    // when nothing changed or the file could not be written.
    bool setName(const QString &part, const QString &value, const QString &name);
    // The last write of the file (by load or setName), to tell a failure.
    FileWriter::Result lastWrite() const { return m_lastWrite; }

    // The format with yyyy, MM, dd, hh, mm and ss replaced by the parts of
    // the date-time text, each under its custom name where one is defined.
    // The text is read as "yyyy-MM-dd hh:mm:ss" or "yyyy/MM/dd hh:mm:ss",
    // else piece by piece: a date with "-" or "/", a time with ":". Missing
    // parts are 1970-01-01 00:00:00.
    QString formatWithMapping(const QString &dateTime, const QString &format) const;

private:
    QMap<QString, QMap<QString, QVariant>> m_tables;
    QString m_path;
    FileWriter::Result m_lastWrite;
};
