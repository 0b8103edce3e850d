/*
 * Tells which characters of a text a TrueType, SHX or dot-matrix font cannot draw. The three
 * missing functions hand lackingCharacters a test for one character; it walks the text by code
 * point, skips what marks nothing and what it has already asked, and collects the refusals. The
 * tests follow the way the text is drawn: a raw glyph lookup for TrueType, codec bytes turned into
 * one glyph code for SHX, and a cell read from the file for dot matrix.
 */
#include "text/FontCoverage.h"

#include "text/DotMatrixFont.h"
#include "text/DotMatrixTextLayout.h"
#include "text/FontPathResolver.h"
#include "text/ShxCodec.h"
#include "text/ShxFont.h"

#include <QFont>
#include <QRawFont>
#include <QSet>
#include <QTextCodec>

#include <algorithm>

namespace {

bool marksNothing(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format;
}

// The characters of text for which present() says no, once each.
template <typename Present> QString lackingCharacters(const QString &text, Present present)
{
    QString lacking;
    QSet<char32_t> asked;
    for (const char32_t c : text.toUcs4()) {
        // Repeats are dropped before present runs, so a costly test such as loading a dot-matrix
        // cell runs once per distinct character.
        if (marksNothing(c) || asked.contains(c))
            continue;
        asked.insert(c);
        // Beyond the basic plane this string holds two UTF-16 units, which is why the tests check
        // its size.
        const QString character = QString::fromUcs4(&c, 1);
        if (!present(character))
            lacking += character;
    }
    return lacking;
}

// The glyph codes the SHX renderer draws a character's bytes as, or none
// when a byte sequence would split into glyphs of other characters.
struct ShxGlyph
{
    bool big = false;
    int code = -1;
};

ShxGlyph shxGlyphOf(const QByteArray &bytes, bool twoByteCodes, ShxFont &big)
{
    // A single byte belongs to the normal font, even when a big font is loaded.
    if (bytes.size() == 1)
        return {false, uchar(bytes.at(0))};
    // The lead byte is the high half: 0xB0 0xA1 gives 0xB0A1. Without uchar, bytes from 0x80 up
    // could turn negative.
    if (bytes.size() == 2 && twoByteCodes && big.kind != ShxFont::NotLoaded && big.isLeadByte(uchar(bytes.at(0))))
        return {true, uchar(bytes.at(0)) << 8 | uchar(bytes.at(1))};
    return {};
}

} // namespace

QString FontCoverage::missingTrueType(const QFont &font, const QString &text, Drawing drawing)
{
    // The font's own glyphs only: the text shapes ask Qt for paths, and Qt
    // would fill in from other fonts.
    const QRawFont raw = QRawFont::fromFont(font);
    return lackingCharacters(text, [&](const QString &character) {
        if (drawing == Drawing::ByUtf16Unit && character.size() > 1)
            return false;
        // toUcs4 joins a surrogate pair again, so ByCharacter asks for the whole character. An
        // invalid raw font lacks everything.
        return raw.isValid() && raw.supportsCharacter(character.toUcs4().constFirst());
    });
}

QString FontCoverage::missingShx(const QString &normalFont, const QString &bigFont, const QString &text)
{
    ShxFont normal;
    normal.load(normalFont.toUtf8().constData());
    ShxFont big;
    big.load(bigFont.toUtf8().constData());
    QTextCodec *codec = nullptr;
    // Chosen once from the whole text, so all its characters are tested under the same encoding.
    const int encoding = chooseShxCodec(text, codec, normalFont, bigFont);
    return lackingCharacters(text, [&](const QString &character) {
        if (encoding == 7) {
            // Unicode big fonts: every UTF-16 unit is a glyph of the big font.
            return big.kind != ShxFont::NotLoaded && std::all_of(character.cbegin(), character.cend(), [&](QChar unit) {
                       return big.hasGlyph(unit.unicode());
                   });
        }
        QByteArray bytes;
        if (encoding == 6) {
            const QString mapped = mapVietnameseToShx(character);
            if (mapped.size() != 1 || mapped.at(0).unicode() > 0xFF)
                return false;
            bytes = mapped.toLatin1();
        } else if (codec) {
            if (!codec->canEncode(character))
                return false;
            bytes = codec->fromUnicode(character);
        } else {
            // Without a codec the character's own code is the glyph code: U+0041 passes, U+4E2D is
            // refused before toLatin1 could lose it.
            if (character.size() != 1 || character.at(0).unicode() > 0xFF)
                return false;
            bytes = character.toLatin1();
        }
        // Under encodings other than 0 and 2, a character that takes two bytes yields no code and
        // counts as lacking.
        const ShxGlyph glyph = shxGlyphOf(bytes, encoding == 0 || encoding == 2, big);
        if (glyph.code < 0)
            return false;
        return glyph.big ? big.hasGlyph(glyph.code) : normal.hasGlyph(glyph.code);
    });
}

QString FontCoverage::missingDotMatrix(const QString &fontFile, const QString &text)
{
    const std::optional<DotMatrixTextLayout::FontKind> font = DotMatrixTextLayout::fontKind(fontFile);
    // The glyphs are looked up by their GBK code.
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    return lackingCharacters(text, [&](const QString &character) {
        // The test of font comes first because the rest dereferences it.
        if (!font || font->kind == DotMatrixTextLayout::Unknown || !gbk || !gbk->canEncode(character))
            return false;
        DotMatrixFont glyph(font->first, font->second, character);
        if (font->kind == DotMatrixTextLayout::Hzk)
            glyph.initForSize(font->first, character);
        glyph.setFontFile(fontFile);
        glyph.loadGlyph();
        const QByteArray &dots = glyph.glyphBytes();
        // any_of is false for an empty array too, so no bytes counts like a blank cell.
        return std::any_of(dots.cbegin(), dots.cend(), [](char byte) { return byte != 0; });
    });
}

QString FontCoverage::fontNames(const QString &fontFile, const QString &bigFontFile)
{
    const QString normal = FontPathResolver::fileName(fontFile);
    const QString big = FontPathResolver::fileName(bigFontFile);
    // Bare names are compared, so equal names in different folders appear once.
    return big.isEmpty() || big == normal ? normal : normal + QStringLiteral(", ") + big;
}
