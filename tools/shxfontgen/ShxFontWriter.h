#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

struct HersheyGlyph;

// Writers of compiled SHX fonts: a shapes file (one-byte codes, the small
// font of a text) and a big font (two-byte codes behind lead bytes).
namespace ShxFontWriter {

struct Record
{
    int code = 0;
    QByteArray name;  // glyph name, without its NUL
    QByteArray shape; // shape bytes, ending with the end-of-shape 0
};

// The shape bytes of a Hershey glyph: every stroke an open polyline drawn
// with pen-down displacements, the pen lifted between strokes, and a final
// lifted move to the glyph's advance on the baseline, so that the next
// glyph starts where this one ends. SHX y is up: a Hershey point (x, y) is
// (x - left, baseline - y). Empty when a shape would exceed a record.
QByteArray glyphShape(const HersheyGlyph &glyph, int baseline);

// "AutoCAD-86 shapes 1.0": shape 0 carries the font name, above and below.
QByteArray shapesFont(const QByteArray &fontName, int above, int below, const QList<Record> &glyphs);

// "AutoCAD-86 bigfont 1.0": lead-byte ranges, then an index of code,
// length and file offset; the first record carries the font information.
QByteArray bigFont(const QByteArray &fontName, int above, int below, const QList<QPair<int, int>> &leadRanges,
                   const QList<Record> &glyphs);

} // namespace ShxFontWriter
