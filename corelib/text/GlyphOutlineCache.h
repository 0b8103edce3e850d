#pragma once

#include <QChar>
#include <QFont>
#include <QPainterPath>

// Outlines of single characters as QPainterPath::addText draws them at the
// origin, kept per font and character for the whole process: a text is
// rebuilt on every edit and draws the same few glyphs again and again.
// Registering a font file may change what a family name resolves to, so
// the cache empties whenever the font database changes.
class GlyphOutlineCache
{
public:
    static QPainterPath outline(const QFont &font, QChar character);
    static void clear();
    static qsizetype size();
    // Beyond this many outlines the cache starts again from empty.
    static constexpr qsizetype maxOutlines = 50000;
};
