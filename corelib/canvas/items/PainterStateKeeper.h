#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>

// Gives back the pen, brush and render hints an item's paint() changed. The
// canvas view does not save the whole painter state around every item (with
// thousands of items that costs more than their drawing), so each paint()
// that changes any of these keeps one of these for its whole body.
class PainterStateKeeper
{
public:
    explicit PainterStateKeeper(QPainter *painter)
        : m_painter(painter), m_pen(painter->pen()), m_brush(painter->brush()), m_hints(painter->renderHints())
    {
    }
    ~PainterStateKeeper()
    {
        m_painter->setPen(m_pen);
        m_painter->setBrush(m_brush);
        const QPainter::RenderHints now = m_painter->renderHints();
        if (now != m_hints) {
            m_painter->setRenderHints(now & ~m_hints, false);
            m_painter->setRenderHints(m_hints & ~now, true);
        }
    }
    PainterStateKeeper(const PainterStateKeeper &) = delete;
    PainterStateKeeper &operator=(const PainterStateKeeper &) = delete;

private:
    QPainter *m_painter;
    QPen m_pen;
    QBrush m_brush;
    QPainter::RenderHints m_hints;
};
