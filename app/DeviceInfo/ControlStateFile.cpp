/*
 * Turns a list of control states into line-based text and back into a map keyed by control name.
 * The kind words written by prefix() must match those compared in read(), or saved lines would be
 * skipped on loading.
 */
#include "ControlStateFile.h"

#include <QStringList>

namespace {

QByteArray prefix(ControlStateFile::Kind kind)
{
    switch (kind) {
    case ControlStateFile::Kind::Edit:
        return QByteArrayLiteral("EDIT:");
    case ControlStateFile::Kind::Check:
        return QByteArrayLiteral("CHECK:");
    case ControlStateFile::Kind::Radio:
        return QByteArrayLiteral("RADIO:");
    }
    // Reached just for a value outside the enumeration.
    return {};
}

} // namespace

QByteArray ControlStateFile::write(const QList<Record> &records)
{
    QByteArray out = header() + '\n';
    for (const Record &record : records) {
        if (record.name.isEmpty())
            continue;
        const QByteArray value = record.kind == Kind::Edit ? record.text.toUtf8()
                                                           : QByteArray(record.checked ? "1" : "0");
        out += prefix(record.kind) + record.name.toUtf8() + '=' + value + '\n';
    }
    return out;
}

QMap<QString, ControlStateFile::Record> ControlStateFile::read(const QByteArray &content)
{
    QMap<QString, Record> records;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        // The header line starts with "#", so it is skipped like a comment and its wording is not
        // checked.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // "EDIT:speed=12" gives "EDIT:speed" and "12", and the left side then gives the kind and
        // the name. "EDIT:speed=" still has two sides, the second empty, so an empty field is
        // restored as empty.
        const QStringList sides = line.split(QLatin1Char('='));
        if (sides.size() != 2)
            continue;
        const QStringList head = sides.at(0).split(QLatin1Char(':'));
        if (head.size() != 2)
            continue;
        Record record;
        record.name = head.at(1);
        const QString &kind = head.at(0);
        if (kind == QLatin1String("EDIT"))
            record.kind = Kind::Edit;
        else if (kind == QLatin1String("CHECK"))
            record.kind = Kind::Check;
        else if (kind == QLatin1String("RADIO"))
            record.kind = Kind::Radio;
        else
            continue;
        if (record.kind == Kind::Edit)
            record.text = sides.at(1);
        else
            record.checked = sides.at(1) == QLatin1String("1");
        records.insert(record.name, record);
    }
    return records;
}
