#pragma once

#include "text/TextParam.h"

#include <QList>
#include <QPolygonF>
#include <optional>

// Lays a text out in a dot-matrix font (canvas frame, y down), not yet
// centred. The font kind and glyph size come from the font's file name:
// "HZK" and two digits, "ASC" and "<width>_<height>", or "57DOT".
class DotMatrixTextLayout
{
public:
    // Nothing when the file name is an "ASC" one without a usable size.
    static std::optional<QList<QPolygonF>> build(const s_textParam &param);

    enum Kind { Hzk, Asc, Dot57, Unknown };
    struct FontKind
    {
        Kind kind = Unknown;
        int first = 0;  // HZK: the size; ASC: glyph width; 57DOT: 7
        int second = 0; // ASC: glyph height; 57DOT: 5
    };
    static std::optional<FontKind> fontKind(const QString &fontPath);
    // Fonts whose glyphs are stored turned: they are drawn row by row and
    // turned back.
    static bool transposed(const QString &fontPath);
};
