/*
 * Lays out text in a dot-matrix font and returns one polygon per dot. fontKind reads the cell size
 * from the font's file name, glyphPath loads and draws a single character, and build places the
 * characters along their lines and stacks the lines. An ASC name without a usable cell size ends
 * the layout with no result, while an unrecognised font gives empty glyphs.
 */
#include "text/DotMatrixTextLayout.h"

#include "text/DotMatrixFont.h"
#include "text/TextLayoutRules.h"

#include <QPainterPath>
#include <QTransform>

std::optional<DotMatrixTextLayout::FontKind> DotMatrixTextLayout::fontKind(const QString &fontPath)
{
    FontKind font;
    if (fontPath.contains(QLatin1String("HZK"))) {
        font.kind = Hzk;
        font.first = fontPath.mid(fontPath.lastIndexOf(QLatin1String("HZK")) + 3, 2).toInt();
    } else if (fontPath.contains(QLatin1String("ASC"))) {
        // All the text after the last "ASC" must be two numbers joined by an underscore: "ASC16_8"
        // gives a cell of 16 and 8, and any further text makes the parse fail.
        const QStringList parts = fontPath.mid(fontPath.lastIndexOf(QLatin1String("ASC")) + 3).split(u'_');
        bool wide = false;
        bool high = false;
        if (parts.size() == 2) {
            font.first = parts.at(0).toInt(&wide);
            font.second = parts.at(1).toInt(&high);
        }
        // A cell that is not two positive numbers has nothing to read.
        if (!wide || !high || font.first <= 0 || font.second <= 0)
            return std::nullopt;
        font.kind = Asc;
    } else if (fontPath.contains(QLatin1String("57DOT"))) {
        font = FontKind{Dot57, 7, 5};
    }
    return font;
}

bool DotMatrixTextLayout::transposed(const QString &fontPath)
{
    for (const char *mark : {"24F", "24H", "24K", "24S", "32"}) {
        if (fontPath.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

namespace {

QPainterPath glyphPath(const DotMatrixTextLayout::FontKind &font, const QString &fontPath, const QString &character)
{
    DotMatrixFont glyph;
    if (font.kind == DotMatrixTextLayout::Hzk)
        glyph.initForSize(font.first, character);
    else if (font.kind != DotMatrixTextLayout::Unknown)
        glyph = DotMatrixFont(font.first, font.second, character);
    glyph.setFontFile(fontPath);
    glyph.loadGlyph();

    if (DotMatrixTextLayout::transposed(fontPath)) {
        int advance = 0;
        int height = 0;
        glyph.advance(advance, height);
        // (x, y) -> (y, x - advance / 2): rows become columns.
        const QTransform turn(0, 1, 1, 0, 0, -(advance / 2));
        QPainterPath turned;
        for (const QPolygonF &polygon : glyph.drawRows(0).toSubpathPolygons())
            turned.addPolygon(turn.map(polygon));
        return turned;
    }
    QPainterPath path;
    switch (font.kind) {
    case DotMatrixTextLayout::Hzk: path = glyph.drawRows(0); break;
    case DotMatrixTextLayout::Asc: path = glyph.drawGlyph(0); break;
    default: return glyph.emptyGlyphPath(0);
    }
    // leftEdge is known only after drawing, which records the smallest dot x. A leftmost dot at 60
    // gives an edge of 100 and so lands at -40; a blank glyph has nothing to move.
    path.translate(-glyph.leftEdge(), 0);
    return path;
}

} // namespace

std::optional<QList<QPolygonF>> DotMatrixTextLayout::build(const s_textParam &param)
{
    const std::optional<FontKind> font = fontKind(param.fontpath);
    if (!font)
        return std::nullopt;

    QList<QPainterPath> linePaths;
    for (const QString &line : param.text.split(u'\n')) {
        QPainterPath linePath;
        int offset = 0;
        for (int m = 0; m < line.size(); ++m) {
            QPainterPath path = glyphPath(*font, param.fontpath, line.mid(m, 1));
            if (param.bTBAlign) {
                TextLayoutRules::placeInCell(path, param.size, param.col_margin, m);
            } else {
                // Whole units keep the dots of neighbouring characters on one grid.
                path.translate(offset, 0);
                // The advance is the drawn width, not the cell width: 304 units and a margin of
                // 20.5 move the next character by 324. A blank glyph advances by the margin alone.
                offset += int(int(path.boundingRect().width()) + param.col_margin);
            }
            linePath.addPath(path);
        }
        linePaths.append(linePath);
    }

    const QList<double> shifts = TextLayoutRules::alignmentShifts(linePaths, param.direction);
    QPainterPath whole;
    // The tallest line sets one common spacing, so line l starts at l times that height whatever
    // its own glyphs measure.
    const double lineHeight = TextLayoutRules::largestHeight(linePaths) + param.row_margin;
    for (qsizetype l = 0; l < shifts.size(); ++l)
        whole.addPath(linePaths.at(l).translated(shifts.at(l), lineHeight * l));
    return whole.toSubpathPolygons();
}
