/*
 * Turns a text into polygons by drawing it through the renderer into a shared sink and collecting
 * the sink's strokes as paths. build() picks the character code and loads the fonts first, because
 * draw() depends on both, then hands each line to the arc, cell or plain method. The line paths
 * are aligned, stacked and flipped together, and only plain lines have their strokes joined
 * afterwards.
 */
#include "text/ShxTextLayout.h"

#include "text/ShxCodec.h"
#include "text/ShxTextRenderer.h"
#include "text/StrokeJoiner.h"
#include "text/TextLayoutRules.h"
#include "text/WidthGlyphCallback.h"

#include <QTextCodec>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {
// Where every drawing starts, in font output units.
constexpr double DrawStart = 30.0;
} // namespace

ShxTextLayout::ShxTextLayout(ShxTextRenderer &renderer, WidthGlyphCallback &sink)
    : m_renderer(renderer), m_sink(sink)
{
}

QPainterPath ShxTextLayout::draw(const QString &s)
{
    m_sink.clear();
    if (m_code == 6) {
        const QByteArray bytes = s.toLatin1();
        m_renderer.drawBytes(&m_sink, bytes.constData(), DrawStart, DrawStart, 6);
    } else if (m_code == 7) {
        m_renderer.drawUnicode(&m_sink, s, DrawStart, DrawStart);
    } else {
        const QByteArray bytes = m_codec ? m_codec->fromUnicode(s) : s.toLatin1();
        m_renderer.drawBytes(&m_sink, bytes.constData(), DrawStart, DrawStart, m_code);
    }
    QPainterPath path = m_sink.toPainterPath();
    m_sink.clear();
    return path;
}

QPainterPath ShxTextLayout::arcLine(const s_textParam &param, const QString &line)
{
    QPainterPath result;
    const int c = int(line.size());
    const double k = param.arcreverse ? 1.0 : -1.0;
    const double r = param.arcradius;
    for (int m = 0; m < c; ++m) {
        QPainterPath q = draw(line.mid(m, 1));
        // Centred on its own strokes, so the turn keeps it on its place.
        const QRectF box = q.boundingRect();
        // The step is arcrange divided by the character count, so four characters over 360 degrees
        // from 0 stand at 0, 90, 180 and 270 and the last does not fall on the first. An empty
        // line never reaches the division.
        const double theta = qDegreesToRadians(param.arcstart) + m * (qDegreesToRadians(param.arcrange) / c);
        q.translate(-box.width() / 2 - box.left(), -box.height() / 2 - box.top());
        QTransform turn;
        turn.rotate((qRadiansToDegrees(theta) - 90.0) * k);
        q = turn.map(q);
        // With k = -1 an angle of 90 puts an upright character at (r, r), the top of a circle
        // around (r, 0). With k = 1 it lands at (r, -r), the bottom, with its top towards the
        // centre.
        q.translate(r - r * std::cos(theta), -r * std::sin(theta) * k);
        result.addPath(q);
    }
    return result;
}

QPainterPath ShxTextLayout::cellLine(const s_textParam &param, const QString &line)
{
    QPainterPath result;
    for (int m = 0; m < line.size(); ++m) {
        QPainterPath q = draw(line.mid(m, 1));
        TextLayoutRules::placeInCell(q, param.size, param.col_margin, m);
        result.addPath(q);
    }
    return result;
}

QPainterPath ShxTextLayout::plainLine(const QString &line, QList<int> &strokeCounts)
{
    // Each character is drawn alone only to count its strokes; the returned path comes from one
    // drawing of the whole line, with the real pen advances.
    for (int m = 0; m < line.size(); ++m)
        strokeCounts.append(int(draw(line.mid(m, 1)).toSubpathPolygons().size()));
    return draw(line);
}

QList<QPolygonF> ShxTextLayout::build(const s_textParam &param)
{
    m_code = chooseShxCodec(param.text, m_codec, param.fontpath, param.fontzhpath);
    m_renderer.setFonts(param.fontpath.toUtf8().constData(), param.fontzhpath.toUtf8().constData());
    m_renderer.normalFont().height = std::abs(param.size);
    m_renderer.bigFont().height = std::abs(param.size);
    m_renderer.setDirection(ShxTextRenderer::Horizontal);
    m_renderer.setCharSpacing(param.col_margin);
    m_renderer.setLineSpacing(param.row_margin);

    const QString text = m_code == 6 ? mapVietnameseToShx(param.text) : param.text;
    const QStringList lines = text.split(u'\n');
    const bool plain = !param.arcenable && !param.bTBAlign;
    QList<int> strokeCounts;
    QList<QPainterPath> linePaths;
    for (const QString &line : lines) {
        if (param.arcenable)
            linePaths.append(arcLine(param, line));
        else if (param.bTBAlign)
            linePaths.append(cellLine(param, line));
        else
            linePaths.append(plainLine(line, strokeCounts));
    }

    const QList<double> shifts = TextLayoutRules::alignmentShifts(linePaths, param.direction);
    QPainterPath whole;
    if (!shifts.isEmpty()) {
        const double lineHeight = TextLayoutRules::largestHeight(linePaths) + param.row_margin;
        for (qsizetype l = 0; l < linePaths.size(); ++l) {
            QPainterPath line = linePaths.at(l).translated(shifts.at(l), -lineHeight * l);
            whole.addPath(QTransform::fromScale(1, -1).map(line));
        }
    }
    // The polygons keep the order in which the lines were added, the same order in which
    // strokeCounts was filled.
    QList<QPolygonF> polygons = whole.toSubpathPolygons();
    if (plain)
        StrokeJoiner::joinCharacterStrokes(polygons, strokeCounts);
    return polygons;
}
