/*
 * Builds small SHX files in memory and writes them to disk. Each of the three builders starts from
 * a NUL-padded text header, then adds counts, tables and records through the put helpers. The
 * unifont layout sets each glyph's code and length right before its data; the other two list them
 * all in a table first and append the records afterwards in the same order.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

// Writers of tiny SHX files: each glyph is a code and its shape bytes; the
// glyph name is left empty.
namespace ShxFixtures {

struct Glyph
{
    int code;
    QByteArray bytes;
};

// Low byte first: 0x1234 goes out as 34 12, and bits above the sixteenth are dropped.
inline void putU16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

inline void putU32(QByteArray &out, quint32 value)
{
    putU16(out, int(value & 0xFFFF));
    putU16(out, int(value >> 16));
}

inline QByteArray header(const char *kind, int size)
{
    QByteArray out = QByteArray("AutoCAD-86 ") + kind;
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}

inline QByteArray unifont(int above, int below, const QList<Glyph> &glyphs)
{
    QByteArray out = header("unifont 1.0", 25);
    putU16(out, int(glyphs.size()));
    out.append(QByteArray(4, '\0'));
    out.append("U", 2); // font name and its NUL
    out.append(char(above));
    out.append(char(below));
    out.append(QByteArray(4, '\0'));
    for (const Glyph &g : glyphs) {
        putU16(out, g.code);
        // The length counts the NUL of the empty glyph name too, so three shape bytes give 4.
        putU16(out, int(g.bytes.size() + 1));
        out.append('\0');
        out.append(g.bytes);
    }
    return out;
}

// The first record is the font information record.
inline QByteArray bigfont(int above, const QList<QPair<int, int>> &ranges, const QList<Glyph> &glyphs)
{
    QByteArray out = header("bigfont 1.0", 27);
    putU16(out, int(glyphs.size() + 1));
    putU16(out, int(ranges.size()));
    for (const auto &[first, last] : ranges) {
        putU16(out, first);
        putU16(out, last);
    }
    QList<QByteArray> records{QByteArray("B\0\0", 3) + char(above) + char(0)};
    QList<int> codes{0};
    for (const Glyph &g : glyphs) {
        records.append(QByteArray(1, '\0') + g.bytes);
        codes.append(g.code);
    }
    // Offsets count from the start of the file, past the 8-byte table entries still to come. With
    // one range and one glyph, 35 + 16 puts the first record at 51 and the second, 5 bytes on, at
    // 56.
    qint64 offset = out.size() + 8 * records.size();
    for (int i = 0; i < records.size(); ++i) {
        putU16(out, codes.at(i));
        putU16(out, int(records.at(i).size()));
        putU32(out, quint32(offset));
        offset += records.at(i).size();
    }
    for (const QByteArray &record : records)
        out.append(record);
    return out;
}

inline QByteArray shapes(int above, const QList<Glyph> &glyphs)
{
    QByteArray out = header("shapes 1.0", 28);
    QList<QByteArray> records{QByteArray("S\0", 2) + char(above) + char(0) + QByteArray(2, '\0')};
    QList<int> codes{0};
    for (const Glyph &g : glyphs) {
        records.append(QByteArray(1, '\0') + g.bytes);
        codes.append(g.code);
    }
    putU16(out, int(records.size()));
    for (int i = 0; i < records.size(); ++i) {
        putU16(out, codes.at(i));
        putU16(out, int(records.at(i).size()));
    }
    for (const QByteArray &record : records)
        out.append(record);
    return out;
}

// False when the file cannot be opened or takes fewer bytes than given.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace ShxFixtures
