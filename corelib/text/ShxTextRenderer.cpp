/*
 * Draws a text one glyph at a time from two fonts, keeping the pens and scales of both in step so
 * that either can draw the next glyph. Fonts and their heights have to be set first, because
 * begin() takes each starting scale from them before it opens the first polyline. After each glyph
 * advance() applies the spacing, and the drawing methods close the last polyline.
 */
#include "text/ShxTextRenderer.h"

#include "text/WidthGlyphCallback.h"

void ShxTextRenderer::setFonts(const char *normalFontPath, const char *bigFontPath)
{
    m_normalFont.load(normalFontPath);
    m_bigFont.load(bigFontPath);
    m_bigFontName = QString::fromUtf8(bigFontPath);
    // Big fonts declaring 64 units are drawn as if they declared 6.
    if (m_bigFont.above == 64)
        m_bigFont.above = 6;
}

void ShxTextRenderer::setDirection(int direction)
{
    if (direction != 1)
        m_direction = direction;
}

void ShxTextRenderer::setCharSpacing(double spacing)
{
    m_charSpacing = spacing;
}

void ShxTextRenderer::setLineSpacing(double spacing)
{
    m_lineSpacing = spacing;
}

// The caller's x0 and y0 change too, so spacing counts before the first glyph: x 30 with a
// character spacing of 5 starts at 35.
void ShxTextRenderer::begin(WidthGlyphCallback *callback, double &x0, double &y0)
{
    if (m_direction == Vertical)
        y0 -= m_lineSpacing;
    else if (m_direction == Horizontal)
        x0 += m_charSpacing;
    for (ShxFont *font : {&m_normalFont, &m_bigFont}) {
        font->x = x0;
        font->y = y0;
        font->scale = font->baseScale();
    }
    if (callback) {
        callback->beginPolyline(1);
        callback->addPoint(x0, y0);
    }
}

void ShxTextRenderer::advance(WidthGlyphCallback *callback, ShxFont &drawing, ShxFont &other,
                              bool normalGlyph, double x0, double &y0)
{
    if (m_direction == Horizontal) {
        // The pending start of the next stroke moves with the spacing.
        if (callback)
            callback->shiftPendingStart(m_charSpacing);
        drawing.x += m_charSpacing;
        if (normalGlyph)
            drawing.y = y0;
    } else if (m_direction == Vertical) {
        // Vertical text returns to the start column and steps down from the last row, so the
        // distance the glyph itself moved the pen is dropped.
        y0 -= m_lineSpacing;
        drawing.x = x0;
        drawing.y = y0;
    }
    other.x = drawing.x;
    other.y = drawing.y;
    const double drawingBase = drawing.baseScale();
    // Only the ratio is carried: a base of 2 changed to 4 inside the glyph turns the other font's
    // base of 0.5 into 1. A base of 0 cannot be divided by and counts as unchanged.
    const double carried = drawingBase != 0.0 ? drawing.scale / drawingBase : 1.0;
    other.scale = carried * other.baseScale();
}

void ShxTextRenderer::drawBytes(WidthGlyphCallback *callback, const char *bytes, double startX,
                                double startY, int encoding)
{
    double x0 = startX;
    double y0 = startY;
    begin(callback, x0, y0);
    const bool twoByteCodes = encoding == 0 || encoding == 2;
    const auto *p = reinterpret_cast<const uchar *>(bytes ? bytes : "");
    while (*p) {
        const uchar b = *p;
        const bool big = twoByteCodes && m_bigFont.kind != ShxFont::NotLoaded && m_bigFont.isLeadByte(b);
        ShxFont &drawing = big ? m_bigFont : m_normalFont;
        ShxFont &other = big ? m_normalFont : m_bigFont;
        if (big) {
            // b is not NUL here, so p[1] is at worst the terminator and may be read. Bytes 0xB0
            // 0xA1 give code 0xB0A1.
            drawing.drawGlyph(callback, b << 8 | p[1]);
            // A lead byte right before the end must not step over the NUL.
            p += p[1] ? 2 : 1;
        } else {
            drawing.drawGlyph(callback, b);
            ++p;
        }
        advance(callback, drawing, other, !big, x0, y0);
        if (m_direction == Vertical && !drawing.penDown && callback) {
            callback->endPolyline();
            callback->beginPolyline(1);
            // advance() has given both fonts the same pen, so the normal font's position also
            // holds after a big-font glyph.
            callback->addPoint(m_normalFont.x, m_normalFont.y);
        }
    }
    if (callback)
        callback->endPolyline();
}

void ShxTextRenderer::drawUnicode(WidthGlyphCallback *callback, QString text, double startX,
                                  double startY)
{
    double x0 = startX;
    double y0 = startY;
    begin(callback, x0, y0);
    if (m_bigFont.kind != ShxFont::NotLoaded) {
        // Glyphs are looked up by UTF-16 unit, so a character outside the basic plane takes two
        // lookups.
        for (const QChar unit : std::as_const(text)) {
            m_bigFont.drawGlyph(callback, unit.unicode());
            advance(callback, m_bigFont, m_normalFont, false, x0, y0);
        }
    }
    if (callback)
        callback->endPolyline();
}
