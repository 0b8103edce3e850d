/*
 * Turns the text of a Hershey font into glyphs with bearings and strokes. Reading a file hands its
 * bytes to the text parser, which joins wrapped lines until a record has the length its own header
 * promises, and then decodes that record. One bad record discards the whole result, and the reason
 * travels back through the error string, to which the file reader adds the path.
 */
#include "HersheyFont.h"

#include <QFile>

namespace {

// Coordinates are letters with 'R' as zero.
int hersheyCoordinate(char c)
{
    return int(c) - int('R');
}

// Decodes one joined record: five characters of glyph number, three of pair count, then two
// letters per pair. The caller has already checked that the record holds 8 + 2 * pairs bytes.
bool hersheyRecordFromText(const QByteArray &record, int line, HersheyGlyph &glyph, QString *error)
{
    bool ok = false;
    const int number = record.left(5).trimmed().toInt(&ok);
    const int pairs = ok ? record.mid(5, 3).trimmed().toInt(&ok) : 0;
    if (!ok || pairs < 1) {
        *error = QStringLiteral("line %1: no glyph number and vertex count").arg(line);
        return false;
    }
    const QByteArray body = record.mid(8, 2 * pairs);
    for (char c : body) {
        if (c < ' ' || c > '~') {
            *error = QStringLiteral("line %1: a coordinate outside the printable letters").arg(line);
            return false;
        }
    }
    glyph.number = number;
    // The first pair holds the bearings and is included in the count, so a count of 1 is a blank
    // glyph. 'M' minus 'R', for example, gives -5.
    glyph.left = hersheyCoordinate(body.at(0));
    glyph.right = hersheyCoordinate(body.at(1));
    // Starts with one empty stroke so that last() is valid for the first point.
    glyph.strokes = {QList<QPoint>()};
    for (int i = 1; i < pairs; ++i) {
        const char x = body.at(2 * i);
        const char y = body.at(2 * i + 1);
        if (x == ' ' && y == 'R') { // " R" lifts the pen
            glyph.strokes.append(QList<QPoint>());
            continue;
        }
        glyph.strokes.last().append(QPoint(hersheyCoordinate(x), hersheyCoordinate(y)));
    }
    // A pen lift at the start or end, or two in a row, leaves empty strokes behind; they are
    // dropped here.
    glyph.strokes.removeIf([](const QList<QPoint> &stroke) { return stroke.isEmpty(); });
    return true;
}

} // namespace

QList<HersheyGlyph> parseHersheyText(const QByteArray &text, QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    error->clear();
    QList<HersheyGlyph> glyphs;
    const QList<QByteArray> lines = text.split('\n');
    QByteArray record;
    int recordLine = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines are skipped only between records. The line number kept is that of the
        // record's first line, which the error messages quote.
        if (record.isEmpty()) {
            if (line.trimmed().isEmpty())
                continue;
            recordLine = i + 1;
        }
        record += line;
        bool ok = false;
        const int pairs = record.mid(5, 3).trimmed().toInt(&ok);
        if (!ok || pairs < 1) {
            *error = QStringLiteral("line %1: no glyph number and vertex count").arg(recordLine);
            return {};
        }
        // A count of 9 needs 8 + 18 = 26 bytes; until then the next line is appended.
        if (record.size() < 8 + 2 * pairs)
            continue; // wrapped onto the next line
        HersheyGlyph glyph;
        if (!hersheyRecordFromText(record, recordLine, glyph, error))
            return {};
        glyphs.append(glyph);
        record.clear();
    }
    if (!record.isEmpty()) {
        *error = QStringLiteral("line %1: the file ends inside a glyph").arg(recordLine);
        return {};
    }
    return glyphs;
}

QList<HersheyGlyph> readHersheyFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    QString reason;
    // The parser gives no reason for a text without records, so "no glyphs" is supplied below. On
    // success the caller's error string is left untouched.
    QList<HersheyGlyph> glyphs = parseHersheyText(file.readAll(), &reason);
    if (glyphs.isEmpty() && error)
        *error = QStringLiteral("%1: %2").arg(path, reason.isEmpty() ? QStringLiteral("no glyphs") : reason);
    return glyphs;
}
