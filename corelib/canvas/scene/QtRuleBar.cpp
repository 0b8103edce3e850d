/*
 * Paints a ruler whose tick spacing follows the zoom. setRange and setCursorPos store what
 * paintEvent reads, but only setCursorPos asks for a repaint, so a new range shows at the next
 * paint. scaleIndex picks the labelled step for drawTicks and tickScale alike; drawTicks lays
 * subdivisions over one another and labels only the coarsest.
 */
#include "canvas/scene/QtRuleBar.h"

#include "canvas/scene/CanvasValues.h"

#include <QPaintEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

// Scene units between labelled ticks, and how each step is subdivided.
constexpr std::array<double, 16> Scales = {1, 2, 5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};
constexpr std::array<int, 5> Subdivisions = {1, 5, 10, 50, 100};

// Takes the first step that spans more than labelWidth pixels: at 0.5 pixels per unit and a width
// of 100, step 100 gives 50 and 250 gives 125, so index 7. If none does, the largest step serves.
int scaleIndex(double increment, double labelWidth)
{
    for (int i = 0; i < static_cast<int>(Scales.size()); ++i) {
        if (Scales[i] * std::abs(increment) > labelWidth)
            return i;
    }
    return static_cast<int>(Scales.size()) - 1;
}

} // namespace

QtRuleBar::QtRuleBar(int direction, QGraphicsView *view, QWidget *parent)
    : QWidget(parent), m_direction(direction), m_view(view)
{
    QFont f = parent ? parent->font() : font();
    f.setWeight(QFont::Normal);
    f.setPixelSize(10);
    setFont(f);
}

void QtRuleBar::setRange(double lower, double upper, double maxSize)
{
    m_lower = lower;
    m_upper = upper;
    m_maxSize = maxSize;
}

void QtRuleBar::setCursorPos(const QPoint &pos)
{
    m_lastPos = pos;
    update();
}

QString QtRuleBar::labelText(double cur)
{
    // Units of 149 give label 2, and -49 gives 0.
    const qint64 units = static_cast<qint64>(std::trunc(cur)) - sceneRectSize / 2;
    return QString::number(units / 50);
}

double QtRuleBar::tickScale(double increment, double labelWidth)
{
    return Scales[scaleIndex(increment, labelWidth)];
}

void QtRuleBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, m_background);
    if (m_direction == Horizontal)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    else
        painter.drawLine(r.topRight(), r.bottomRight());
    drawTicks(&painter);
    if (m_direction == Horizontal)
        painter.drawLine(m_lastPos.x(), 0, m_lastPos.x(), height());
    else
        painter.drawLine(0, m_lastPos.y(), height(), m_lastPos.y());
}

void QtRuleBar::drawTicks(QPainter *painter)
{
    QFont f = font();
    f.setPointSize(12);
    painter->setFont(f);
    const int h = painter->fontMetrics().height();
    const bool horizontal = m_direction == Horizontal;
    const int L = horizontal ? width() : height();
    const int T = horizontal ? height() : width();

    // An empty range, as before the first setRange, would divide by zero below.
    if (m_upper - m_lower == 0)
        return;
    const double increment = L / (m_upper - m_lower);
    const int n = QString::number(static_cast<qint64>(std::ceil(m_maxSize))).size();
    const double estimate = 2.0 * n * h + 2;
    const int index = scaleIndex(increment, estimate);
    const double scale = Scales[index];

    int length = 0;
    // Finest level first, so longer coarse ticks cover shorter ones. With scale 500 and increment
    // 0.5, steps 5 and 10 span 2.5 and 5 pixels and are skipped; 50, 100 and 500 are drawn.
    for (int i = static_cast<int>(Subdivisions.size()) - 1; i >= 0; --i) {
        double sub = scale / Subdivisions[i];
        // 2 / 5 is no useful step; the finest level of the 2 scale is 1.
        if (index == 1 && i == 1)
            sub = 1;
        if (sub * std::abs(increment) <= 5)
            continue;
        // With T at 25, i of 2, 1 and 0 gives 7, 11 and 24; length + 1 keeps levels distinct on a
        // thin ruler.
        length = std::max(T / (i + 1) - 1, length + 1);
        const double start = std::floor(std::min(m_lower, m_upper) / sub) * sub;
        const double end = std::ceil(std::max(m_lower, m_upper) / sub) * sub;
        const double D = std::abs(increment * scale);
        int j = 0;
        for (double cur = start; cur <= end; cur += sub, ++j) {
            const int pos = static_cast<int>(std::round((cur - m_lower) * increment + 1e-12));
            if (horizontal)
                painter->drawLine(pos - 1, T - length, pos - 1, T - 1);
            else
                painter->drawLine(T - length, pos - 1, T - 1, pos - 1);
            if (i != 0)
                continue;
            // D above 6 * h labels every tick, above 3 * h every second, otherwise every fourth; 0
            // is labelled regardless.
            const bool labelled = (D > 6 * h || j % 2 == 0 || cur == 0) && (D > 3 * h || j % 4 == 0 || cur == 0);
            if (!labelled)
                continue;
            const QString text = labelText(cur);
            const int textWidth = painter->fontMetrics().horizontalAdvance(text);
            if (horizontal) {
                painter->drawText(QRect(pos + 1, 0, textWidth, 30), Qt::AlignLeft | Qt::AlignTop, text);
            } else {
                painter->save();
                // The origin moves to the text's middle, so the turned text runs down from just
                // past the tick.
                painter->translate(4, pos + 1 + textWidth / 2);
                painter->rotate(90);
                painter->drawText(QRect(-textWidth / 2, -15, textWidth, 30), Qt::AlignRight, text);
                painter->restore();
            }
        }
    }
}
