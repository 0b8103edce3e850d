#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The correction page's control-state file: a first line
// "# Control States Export", then "EDIT:<name>=<text>", "CHECK:<name>=1|0"
// and "RADIO:<name>=1|0" lines. Lines are trimmed when read, so either line
// end works; "#" starts a comment.
class ControlStateFile
{
public:
    enum class Kind { Edit, Check, Radio };

    struct Record
    {
        Kind kind = Kind::Edit;
        QString name;
        QString text;         // Edit
        bool checked = false; // Check, Radio: the value is exactly "1"
    };

    static QByteArray header() { return QByteArrayLiteral("# Control States Export"); }

    // The file's text for the records, in their order; records without a
    // name are left out.
    static QByteArray write(const QList<Record> &records);
    // The records by control name (a later line for a name replaces an
    // earlier one), so iterating gives ascending name order. Lines that do
    // not split into exactly "<kind>:<name>" and one value, and unknown
    // kinds, are skipped.
    static QMap<QString, Record> read(const QByteArray &content);
};
