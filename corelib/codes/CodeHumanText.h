#pragma once

#include "codes/CodeParams.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

// Outlines of the human-readable text under a code symbol, in the three
// font kinds of s_codeTextParam. Each outline is scaled to the text size
// (and width ratio) in item units, y down, before it is placed.
class CodeHumanText
{
public:
    // TrueType: the font file's family at point size `size`, letter
    // spacing `col_margin`, scaled to `size` high.
    static QPainterPath trueType(const s_codeTextParam &param, const QString &text);
    // The font trueType() draws with.
    static QFont trueTypeFont(const s_codeTextParam &param);
    // SHX single-line glyphs from the two font files, `size` high, upright.
    static QPainterPath shx(const s_codeTextParam &param, const QString &text, const QString &normalFont,
                            const QString &bigFont);
    // Dot-matrix glyphs of the HZK, ASC or 57DOT file in `fontpath`; false,
    // with out untouched, for an ASC file name that gives no cell size.
    static bool dotMatrix(const s_codeTextParam &param, const QString &text, QPainterPath &out);

    // Centres the outline horizontally (plus `x_offset`) with its top edge
    // at symbolBottom plus `y_offset`, and returns it as one path of
    // polygons.
    static QPainterPath place(const QPainterPath &outline, double symbolBottom, const s_codeTextParam &param);
    // The same, keeping the outline's own x (text laid out against the
    // symbol's modules).
    static QPainterPath placeBelow(const QPainterPath &outline, double symbolBottom, const s_codeTextParam &param);

private:
    static QPainterPath scaledToSize(const QPainterPath &outline, const s_codeTextParam &param, bool flipY);
};
