/*
 * Builds the two fonts from parsed Hershey glyphs. Both builders first measure the glyphs to fix
 * baseline and height, then turn each glyph into shape bytes against that baseline, and finally
 * pass the records to the writer. Characters that cannot be stored become notes and do not stop
 * the font. A source that does not fit sets the error and returns a font with empty bytes, which
 * is how the caller recognises failure.
 */
#include "ShippedShxFonts.h"

#include "HersheyFont.h"
#include "HersheyJapaneseTable.h"
#include "ShxFontWriter.h"

#include <QTextCodec>

#include <algorithm>
#include <climits>

namespace {

constexpr int FirstSmallCode = 32;
constexpr int LastSmallCode = 126;

} // namespace

namespace ShippedShxFonts {

// Example: あ is A4 A2 in GBK and gives 0xA4A2. An ASCII letter encodes to one byte and gives 0, as
// does a character the codec counts as invalid or a Qt without the codec.
int gbkCode(QChar c)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    if (!codec)
        return 0;
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray bytes = codec->fromUnicode(&c, 1, &state);
    if (state.invalidChars > 0 || bytes.size() != 2)
        return 0;
    // The uchar casts keep bytes above 0x7F from being sign-extended before they are joined.
    return (uchar(bytes.at(0)) << 8) | uchar(bytes.at(1));
}

// Glyph i stands for code 32 + i, so at least 95 glyphs are needed and further ones are ignored.
// The error pointer must not be null.
Font smallFont(const QList<HersheyGlyph> &glyphs, QString *error)
{
    Font font;
    const int count = LastSmallCode - FirstSmallCode + 1;
    if (glyphs.size() < count) {
        *error = QStringLiteral("%1 glyphs, ASCII needs %2").arg(glyphs.size()).arg(count);
        return font;
    }
    const HersheyGlyph &capital = glyphs.at('H' - FirstSmallCode);
    // Hershey y runs downwards, so the top is the smallest y. A glyph without points leaves top
    // above bottom and is caught by the check below.
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (const QList<QPoint> &stroke : capital.strokes) {
        for (const QPoint &p : stroke) {
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    if (top >= bottom) {
        *error = QStringLiteral("the glyph of H has no height");
        return font;
    }
    // Starting at the baseline keeps the depth from going negative. If H runs from -12 to 9 and
    // the lowest point of the set is 16, above is 21 and below is 7.
    int lowest = bottom;
    for (int i = 0; i < count; ++i)
        for (const QList<QPoint> &stroke : glyphs.at(i).strokes)
            for (const QPoint &p : stroke)
                lowest = std::max(lowest, p.y());
    font.baseline = bottom;
    font.above = bottom - top;
    QList<ShxFontWriter::Record> records;
    for (int i = 0; i < count; ++i) {
        const int code = FirstSmallCode + i;
        const QByteArray shape = ShxFontWriter::glyphShape(glyphs.at(i), font.baseline);
        if (shape.isEmpty()) {
            font.notes << QStringLiteral("code %1: too many strokes for one shape").arg(code);
            continue;
        }
        records.append({code, QByteArray::number(code), shape});
    }
    font.bytes = ShxFontWriter::shapesFont("Hershey Roman Simplex", font.above, lowest - bottom, records);
    return font;
}

Font bigFont(const QList<HersheyGlyph> &glyphs, QString *error)
{
    Font font;
    // The count must match exactly, because a glyph's position alone decides its characters.
    if (glyphs.size() != HersheyJapaneseTable::GlyphCount) {
        *error = QStringLiteral("%1 glyphs, the Japanese set has %2").arg(glyphs.size()).arg(HersheyJapaneseTable::GlyphCount);
        return font;
    }
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (int i = 0; i < glyphs.size(); ++i) {
        // Glyphs without a character must not stretch the common height, since they are not
        // written.
        if (HersheyJapaneseTable::charactersOf(i).isEmpty())
            continue;
        for (const QList<QPoint> &stroke : glyphs.at(i).strokes) {
            for (const QPoint &p : stroke) {
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
        }
    }
    if (top >= bottom) {
        *error = QStringLiteral("the Japanese set has no height");
        return font;
    }
    // The baseline is the lowest point of the glyphs used, so nothing hangs below it and the font
    // is written with a depth of 0.
    font.baseline = bottom;
    font.above = bottom - top;
    QList<ShxFontWriter::Record> records;
    QList<int> taken;
    for (int i = 0; i < glyphs.size(); ++i) {
        // A glyph with two characters, such as 。 and ．, is written twice under two codes.
        for (const QChar c : HersheyJapaneseTable::charactersOf(i)) {
            const int code = gbkCode(c);
            if (code == 0) {
                font.notes << QStringLiteral("%1 (U+%2): no GBK code").arg(c).arg(c.unicode(), 4, 16, QLatin1Char('0'));
                continue;
            }
            if (taken.contains(code))
                continue; // a repeat of the syllabary order
            const QByteArray shape = ShxFontWriter::glyphShape(glyphs.at(i), font.baseline);
            if (shape.isEmpty()) {
                font.notes << QStringLiteral("%1: too many strokes for one shape").arg(c);
                continue;
            }
            // A code is marked only once its shape has been written, so the first usable drawing
            // of a character wins.
            taken.append(code);
            records.append({code, QByteArray(), shape});
        }
    }
    // Every GBK lead byte goes to the big font.
    font.bytes = ShxFontWriter::bigFont("Hershey Japanese", font.above, 0, {{0x81, 0xFE}}, records);
    return font;
}

} // namespace ShippedShxFonts
