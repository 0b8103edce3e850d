#pragma once

#include "text/MissingCharacters.h"

#include <QString>

class QFont;

// Which characters of a text a font has no glyph for: what a text or a
// code's human-readable line would leave out, or, in TrueType, take from
// some other font than the one chosen. Each answer holds every lacking
// character once, in text order. White space and control or format
// characters mark nothing in any font and never lack.
class FontCoverage
{
public:
    enum class Drawing {
        ByCharacter,
        // One UTF-16 unit at a time, as the text shape lays TrueType out: a
        // character beyond the basic plane never comes out whole.
        ByUtf16Unit
    };

    // The font a TrueType text is drawn in. A file that could not be
    // registered leaves the family Qt draws with instead, and that one is
    // asked.
    static QString missingTrueType(const QFont &font, const QString &text, Drawing drawing = Drawing::ByCharacter);
    // SHX text from its normal and big font files, handed over as
    // chooseShxCodec decides: a character is there when it becomes one
    // glyph code that its font holds.
    static QString missingShx(const QString &normalFont, const QString &bigFont, const QString &text);
    // Dot-matrix text: a character is there when its cell lies in the file
    // and has a dot.
    static QString missingDotMatrix(const QString &fontFile, const QString &text);

    // The files' names as the operator picked them: the normal font's, and
    // a different big font's after it.
    static QString fontNames(const QString &fontFile, const QString &bigFontFile = QString());
};
