#pragma once

#include "text/ShxFont.h"

#include <QString>

class WidthGlyphCallback;

// Writes a text with an SHX normal font (single-byte codes) and big font
// (two-byte codes, and every character of Unicode drawing), glyph after
// glyph, in font units with y up. The caller stores the text size into both
// fonts' height and sets direction and spacings before drawing.
class ShxTextRenderer
{
public:
    enum Direction { Horizontal = 0, Vertical = 2 };

    void setFonts(const char *normalFontPath, const char *bigFontPath);
    void setDirection(int direction);
    void setCharSpacing(double spacing);
    void setLineSpacing(double spacing);

    // bytes end at their NUL; encoding is the code chooseShxCodec gave
    // (only 0 and 2 route lead bytes to the big font).
    void drawBytes(WidthGlyphCallback *callback, const char *bytes, double startX, double startY,
                   int encoding);
    void drawUnicode(WidthGlyphCallback *callback, QString text, double startX, double startY);

    ShxFont &normalFont() { return m_normalFont; }
    ShxFont &bigFont() { return m_bigFont; }
    const QString &bigFontName() const { return m_bigFontName; }

private:
    void begin(WidthGlyphCallback *callback, double &x0, double &y0);
    // Moves both fonts' pens on after a glyph of the drawing font and carries
    // a scale change made inside the glyph over to the other font.
    void advance(WidthGlyphCallback *callback, ShxFont &drawing, ShxFont &other, bool normalGlyph,
                 double x0, double &y0);

    ShxFont m_normalFont;
    ShxFont m_bigFont;
    int m_direction = Horizontal;
    double m_lineSpacing = 0.0;
    double m_charSpacing = 0.0;
    QString m_bigFontName;
};
