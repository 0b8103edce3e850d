/*
 * Gathers pen strokes as lists of points, drops those too short to draw and builds a painter path
 * from the rest. firstX is set by toPainterPath, so read it after that call.
 */
#include "text/WidthGlyphCallback.h"

void WidthGlyphCallback::beginPolyline(int)
{
    m_polylines.append(QList<QPointF>());
}

void WidthGlyphCallback::addPoint(double x, double y)
{
    // A point that comes without a begin opens a stroke itself.
    if (m_polylines.isEmpty())
        m_polylines.append(QList<QPointF>());
    m_polylines.last().append(QPointF(x, y));
}

void WidthGlyphCallback::endPolyline()
{
    if (m_polylines.isEmpty())
        return;
    const QList<QPointF> &last = m_polylines.last();
    // Taken before the drop below, so a lone pen position still sets lastX.
    if (!last.isEmpty())
        m_lastX = last.last().x();
    if (last.size() <= 1)
        m_polylines.removeLast();
}

QPainterPath WidthGlyphCallback::toPainterPath()
{
    QPainterPath path;
    bool first = true;
    m_firstX = 0.0;
    for (const QList<QPointF> &line : std::as_const(m_polylines)) {
        if (line.size() < 2)
            continue;
        if (first) {
            m_firstX = line.first().x();
            first = false;
        }
        path.moveTo(line.first());
        for (qsizetype i = 1; i < line.size(); ++i)
            path.lineTo(line.at(i));
    }
    return path;
}

void WidthGlyphCallback::clear()
{
    // firstX and lastX keep their values.
    m_polylines.clear();
}

void WidthGlyphCallback::shiftPendingStart(double dx)
{
    if (!m_polylines.isEmpty() && m_polylines.last().size() == 1)
        m_polylines.last().first().rx() += dx;
}
