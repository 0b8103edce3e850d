#pragma once

#include "text/TextParam.h"

#include <QList>
#include <QPainterPath>
#include <QPolygonF>

class QTextCodec;
class ShxTextRenderer;
class WidthGlyphCallback;

// Lays a text out in an SHX font: lines with alignment, an arc, or
// fixed-pitch cells. The renderer draws in the SHX frame (y up); the result
// is flipped into the canvas frame (y down) but not yet centred. Strokes of
// a character that meet end to end come out joined (line layout only: the
// arc and the cells move every character on its own).
class ShxTextLayout
{
public:
    ShxTextLayout(ShxTextRenderer &renderer, WidthGlyphCallback &sink);

    // Loads the record's fonts into the renderer and lays the text out.
    QList<QPolygonF> build(const s_textParam &param);

private:
    // One drawing of s from the renderer's start point, as a path; the
    // sink is left empty.
    QPainterPath draw(const QString &s);
    QPainterPath arcLine(const s_textParam &param, const QString &line);
    QPainterPath cellLine(const s_textParam &param, const QString &line);
    QPainterPath plainLine(const QString &line, QList<int> &strokeCounts);

    ShxTextRenderer &m_renderer;
    WidthGlyphCallback &m_sink;
    QTextCodec *m_codec = nullptr;
    int m_code = 0;
};
