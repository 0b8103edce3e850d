/*
 * Encodes glyphs as SHX shape bytes and packs them into one of two file layouts. A glyph becomes a
 * series of relative pen moves, and the resulting bytes become the body of a record. Both file
 * writers put a font record with code 0 in front, sort by code, and write the index before the
 * bodies. Index and bodies must therefore be built in the same loop and the same order.
 */
#include "ShxFontWriter.h"

#include "HersheyFont.h"

#include <algorithm>

namespace {

constexpr int ShxPenDown = 1;
// Codes 8 and 9 both move by signed byte pairs: 8 takes one pair, 9 takes pairs until a pair of
// zeros.
constexpr int ShxPenUp = 2;
constexpr int ShxDisplacement = 8;
constexpr int ShxDisplacements = 9;
constexpr int MaxRecordLength = 0xFFFF;

// Low byte first: 0x1234 is written as 34 12.
void shxWriterPutU16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void shxWriterPutU32(QByteArray &out, quint32 value)
{
    shxWriterPutU16(out, int(value & 0xFFFF));
    shxWriterPutU16(out, int(value >> 16));
}

// A displacement as signed byte pairs, split where one step would not fit.
void shxWriterPutSteps(QByteArray &out, int dx, int dy)
{
    // A move of (300, 10) becomes (127, 10), (127, 0), (46, 0). A move of (0, 0) writes nothing,
    // which glyphShape relies on.
    while (dx != 0 || dy != 0) {
        const int sx = std::clamp(dx, -127, 127);
        const int sy = std::clamp(dy, -127, 127);
        out.append(char(qint8(sx)));
        out.append(char(qint8(sy)));
        dx -= sx;
        dy -= sy;
    }
}

// The size must not be smaller than the signature. The two signatures used here fill their 24 and
// 25 bytes exactly, so no padding is added.
QByteArray shxWriterHeader(const char *signature, int size)
{
    QByteArray out(signature);
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}

} // namespace

namespace ShxFontWriter {

QByteArray glyphShape(const HersheyGlyph &glyph, int baseline)
{
    QByteArray out;
    // x and y follow the pen in SHX units; each move is the difference from them, so they must be
    // updated after every move written.
    int x = 0;
    int y = 0;
    // Every glyph starts with the pen down where the last one ended.
    out.append(char(ShxPenUp));
    for (const QList<QPoint> &stroke : glyph.strokes) {
        // A stroke of a single point has no line to draw.
        if (stroke.size() < 2)
            continue;
        const int startX = stroke.first().x() - glyph.left;
        const int startY = baseline - stroke.first().y();
        if (startX != x || startY != y) {
            // One lifted move per step: each starts a new polyline.
            QByteArray steps;
            shxWriterPutSteps(steps, startX - x, startY - y);
            for (int i = 0; i < steps.size(); i += 2)
                out.append(char(ShxDisplacement)).append(steps.mid(i, 2));
            x = startX;
            y = startY;
        }
        out.append(char(ShxPenDown));
        out.append(char(ShxDisplacements));
        for (int i = 1; i < stroke.size(); ++i) {
            const int px = stroke.at(i).x() - glyph.left;
            const int py = baseline - stroke.at(i).y();
            // A zero pair would end the run: repeated points are left out.
            shxWriterPutSteps(out, px - x, py - y);
            x = px;
            y = py;
        }
        // The zero pair ends the run that code 9 opened; without it the bytes that follow would be
        // read as further moves.
        out.append(char(0)).append(char(0));
        out.append(char(ShxPenUp));
    }
    QByteArray steps;
    // Moves from the last point to (advance, 0). A blank glyph with advance 16 is just 2, 8, 16,
    // 0, 0: pen up, one move, end.
    shxWriterPutSteps(steps, glyph.advance() - x, 0 - y);
    for (int i = 0; i < steps.size(); i += 2)
        out.append(char(ShxDisplacement)).append(steps.mid(i, 2));
    out.append(char(0)); // end of shape
    // Shapes of 32767 bytes or more come back empty, well under the 16-bit length field that also
    // has to cover the name. The font builders turn this into a note.
    return out.size() < MaxRecordLength / 2 ? out : QByteArray();
}

QByteArray shapesFont(const QByteArray &fontName, int above, int below, const QList<Record> &glyphs)
{
    QList<Record> records;
    QByteArray info;
    // Above and below take one byte each, so larger values would be cut. The last zero is the end
    // of the shape.
    info.append(char(above)).append(char(below)).append(2, '\0');
    records.append(ShxFontWriter::Record{0, fontName, info});
    records.append(glyphs);
    // Code 0 sorts to the front, so the font record comes first and the code range written below
    // starts at 0.
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) { return a.code < b.code; });

    QByteArray out = shxWriterHeader("AutoCAD-86 shapes 1.0\r\n\x1a", 24);
    shxWriterPutU16(out, records.first().code);
    shxWriterPutU16(out, records.last().code);
    shxWriterPutU16(out, int(records.size()));
    QByteArray bodies;
    for (const Record &r : records) {
        // The length in the index covers the name, its NUL and the shape: a two-digit name adds
        // three bytes.
        const QByteArray body = r.name + '\0' + r.shape;
        shxWriterPutU16(out, r.code);
        shxWriterPutU16(out, int(body.size()));
        bodies.append(body);
    }
    return out + bodies;
}

QByteArray bigFont(const QByteArray &fontName, int above, int below, const QList<QPair<int, int>> &leadRanges,
                   const QList<Record> &glyphs)
{
    QList<Record> records;
    // Name, then above, below, a mode byte and a cell width byte of 0.
    QByteArray info;
    info.append(char(above)).append(char(below)).append(3, '\0');
    records.append(ShxFontWriter::Record{0, fontName, info});
    records.append(glyphs);
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) { return a.code < b.code; });

    QByteArray out = shxWriterHeader("AutoCAD-86 bigfont 1.0\r\n\x1a", 25);
    shxWriterPutU16(out, 4 + 4 * int(leadRanges.size())); // size of the counts and ranges
    shxWriterPutU16(out, int(records.size()));
    shxWriterPutU16(out, int(leadRanges.size()));
    for (const auto &[first, last] : leadRanges) {
        shxWriterPutU16(out, first);
        shxWriterPutU16(out, last);
    }
    // Offsets count from the start of the file. With one lead range, 35 bytes have been written by
    // now, and each index entry takes 2 + 2 + 4 = 8, so three records put the first body at 35 +
    // 24 = 59.
    quint32 offset = quint32(out.size() + 8 * records.size());
    QByteArray bodies;
    for (const Record &r : records) {
        const QByteArray body = r.name + '\0' + r.shape;
        shxWriterPutU16(out, r.code);
        shxWriterPutU16(out, int(body.size()));
        shxWriterPutU32(out, offset);
        offset += quint32(body.size());
        bodies.append(body);
    }
    return out + bodies;
}

} // namespace ShxFontWriter
