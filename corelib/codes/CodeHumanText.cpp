/*
 * Turns a text string into an outline from one of three glyph sources and moves it under a code
 * symbol; no state is kept between calls. A caller first picks trueType(), shx() or dotMatrix(),
 * which lay the string out in their own units and finish in scaledToSize(). The result then goes
 * to place() or placeBelow(), where the offsets of the parameter record come in. The text height
 * is measured from the finished outline, so the layout height of the glyphs need not match the
 * wanted one.
 */
#include "codes/CodeHumanText.h"

#include "text/DotMatrixFont.h"
#include "text/FontFamily.h"
#include "text/FontPathResolver.h"
#include "text/ShxCodec.h"
#include "text/ShxTextRenderer.h"
#include "text/WidthGlyphCallback.h"

#include <QFont>
#include <QTextCodec>
#include <QTransform>

#include <cmath>

namespace {
// SHX glyphs start here; the outline is moved to its place afterwards.
constexpr double ShxOrigin = 30.0;

// Curves become straight segments here, one polygon per subpath, so the contours of a letter stay
// separate. The new path has Qt's default odd-even fill rule, which keeps the inside of an "O"
// open.
QPainterPath asPolygons(const QPainterPath &path)
{
    QPainterPath out;
    for (const QPolygonF &polygon : path.toSubpathPolygons())
        out.addPolygon(polygon);
    return out;
}

// Font files whose glyphs are stored column by column.
bool columnOrdered(const QString &fileName)
{
    // A case-sensitive match anywhere in the name is enough: "HZK24F" and "HZK32" count, "HZK16"
    // does not.
    for (const char *mark : {"24F", "24H", "24K", "24S", "32"}) {
        if (fileName.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}
} // namespace

QPainterPath CodeHumanText::scaledToSize(const QPainterPath &outline, const s_codeTextParam &param, bool flipY)
{
    // The height is that of the drawn ink, so a text of low letters is stretched to the same size
    // as one with tall letters. An outline 150 high with size 300 gives sy = 2, while x is
    // multiplied by width_ratio alone.
    const double h = outline.boundingRect().height();
    // An empty or flat outline has no height to divide by and goes back as it came, neither scaled
    // nor flipped.
    if (h <= 0)
        return outline;
    const double sy = param.size / h;
    return QTransform::fromScale(param.width_ratio, flipY ? -sy : sy).map(outline);
}

QFont CodeHumanText::trueTypeFont(const s_codeTextParam &param)
{
    QFont font(fontFamilyForFile(param.fontpath));
    // Qt accepts only point sizes above zero, so a smaller size is raised to 1.
    font.setPointSizeF(qMax(1, param.size));
    font.setLetterSpacing(QFont::AbsoluteSpacing, param.col_margin);
    return font;
}

QPainterPath CodeHumanText::trueType(const s_codeTextParam &param, const QString &text)
{
    QPainterPath path;
    // The baseline lies at y = 0 and y already grows downwards, so this outline needs no flip.
    path.addText(0, 0, trueTypeFont(param), text);
    return scaledToSize(path, param, false);
}

QPainterPath CodeHumanText::shx(const s_codeTextParam &param, const QString &text, const QString &normalFont,
                                const QString &bigFont)
{
    // Named locals keep the bytes behind constData() alive for as long as the renderer exists.
    const QByteArray normalFile = normalFont.toUtf8();
    const QByteArray bigFile = bigFont.toUtf8();
    ShxTextRenderer renderer;
    renderer.setFonts(normalFile.constData(), bigFile.constData());
    renderer.normalFont().height = std::abs(param.size);
    renderer.bigFont().height = std::abs(param.size);
    renderer.setDirection(ShxTextRenderer::Horizontal);
    renderer.setCharSpacing(param.col_margin);

    QTextCodec *codec = nullptr;
    // The choice decides both the encoding and the draw call: 6 maps the text to Latin-1 bytes, 7
    // passes it on as Unicode, and other values use the codec, or Latin-1 if it is still null.
    const int choice = chooseShxCodec(text, codec, normalFont, bigFont);
    WidthGlyphCallback callback;
    if (choice == 6) {
        const QByteArray bytes = mapVietnameseToShx(text).toLatin1();
        renderer.drawBytes(&callback, bytes.constData(), ShxOrigin, ShxOrigin, choice);
    } else if (choice == 7) {
        renderer.drawUnicode(&callback, text, ShxOrigin, ShxOrigin);
    } else {
        const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
        renderer.drawBytes(&callback, bytes.constData(), ShxOrigin, ShxOrigin, choice);
    }
    // The glyphs grow upwards; the canvas grows downwards.
    return scaledToSize(callback.toPainterPath(), param, true);
}

bool CodeHumanText::dotMatrix(const s_codeTextParam &param, const QString &text, QPainterPath &out)
{
    const QString fileName = FontPathResolver::fileName(param.fontpath);
    int hzkSize = 0;
    int first = 0;
    int second = 0;
    enum { None, Hzk, Asc, Dot57 } kind = None;
    // The first match wins, so a name with both "HZK" and "ASC" is read as HZK.
    if (fileName.contains(QLatin1String("HZK"))) {
        kind = Hzk;
        // The two characters after "HZK" are the cell size: "HZK24F" gives 24. If they are not a
        // number, toInt() gives 0.
        hzkSize = fileName.mid(fileName.indexOf(QLatin1String("HZK")) + 3, 2).toInt();
    } else if (fileName.contains(QLatin1String("ASC"))) {
        // "ASC16_8.bin" splits into "16" and "8.bin" and ends as 16 and 8. A second underscore
        // makes three parts and the name is refused.
        const QStringList parts = fileName.mid(fileName.indexOf(QLatin1String("ASC")) + 3).split(QLatin1Char('_'));
        bool firstOk = false;
        bool secondOk = false;
        if (parts.size() == 2) {
            first = parts.at(0).toInt(&firstOk);
            // A suffix after the second number (".bin") is not part of it.
            QString secondText = parts.at(1);
            const qsizetype dot = secondText.indexOf(QLatin1Char('.'));
            if (dot >= 0)
                secondText.truncate(dot);
            second = secondText.toInt(&secondOk);
        }
        if (!firstOk || !secondOk)
            return false;
        kind = Asc;
    } else if (fileName.contains(QLatin1String("57DOT"))) {
        kind = Dot57;
        first = 7;
        second = 5;
    }

    QPainterPath path;
    // A name of no known kind skips the loop and yields an empty outline with a true result.
    if (kind != None) {
        const bool columns = columnOrdered(fileName);
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            int pen = 0; // every line starts again at the left; lines overlap
            for (const QChar ch : line) {
                DotMatrixFont font(first, second, QString(ch));
                if (kind == Hzk)
                    font.initForSize(hzkSize, QString(ch));
                font.setFontFile(param.fontpath);
                font.loadGlyph();
                QPainterPath glyph;
                if (columns) {
                    glyph = font.drawRows(0);
                    int w = 0;
                    int h = 0;
                    font.advance(w, h);
                    // The step added last acts first: mirror x, rotate, then shift. A point (x, y)
                    // ends at (-y - w/2, -x), which swaps rows and columns; with w = 24, (3, -5)
                    // goes to (-7, -3).
                    QTransform t;
                    t.translate(-(w / 2), 0);
                    t.rotate(90);
                    t.scale(-1, 1);
                    glyph = asPolygons(t.map(glyph));
                    glyph.translate(pen, 0);
                    pen += w;
                    path.addPath(glyph);
                    continue;
                }
                if (kind == Hzk)
                    glyph = font.drawRows(0);
                else if (kind == Asc)
                    glyph = font.drawGlyph(0);
                else
                    glyph = QTransform::fromScale(1, -1).map(font.emptyGlyphPath(0));
                glyph.translate(-font.leftEdge(), 0);
                glyph.translate(pen, 0);
                path.addPath(glyph);
                // The pen moves by the ink width and is cut to whole units: a glyph 12.7 wide with
                // a margin of 1.5 gives 12 + 1.5, so 13.
                pen += int(int(glyph.boundingRect().width()) + param.col_margin);
            }
        }
    }
    out = scaledToSize(path, param, false);
    return true;
}

QPainterPath CodeHumanText::placeBelow(const QPainterPath &outline, double symbolBottom, const s_codeTextParam &param)
{
    // The shift is taken from the measured top edge: a top at -300, a symbol bottom at 500 and a
    // y_offset of 20 move the text by 820, to 520.
    QPainterPath p = outline;
    const QRectF box = p.boundingRect();
    p.translate(param.x_offset, symbolBottom - box.top() + param.y_offset);
    return asPolygons(p);
}

QPainterPath CodeHumanText::place(const QPainterPath &outline, double symbolBottom, const s_codeTextParam &param)
{
    QPainterPath p = outline;
    // Item x = 0 is taken as the symbol's centre; x_offset is added afterwards in placeBelow().
    p.translate(-p.boundingRect().center().x(), 0);
    return placeBelow(p, symbolBottom, param);
}
