/*
 * Animates a ring of lines by moving one counter and repainting. start() centres and shows the
 * widget and starts the timer; each timeout runs rotate(), which advances m_currentCounter, and
 * paintEvent() derives every line's opacity from its distance to that counter through lineAlpha().
 * stop() hides the widget, halts the timer and resets the counter. If so configured, the parent is
 * disabled between start() and stop().
 */
#include "WaitingSpinnerWidget.h"

#include <QPainter>

#include <cmath>

WaitingSpinnerWidget::WaitingSpinnerWidget(QWidget *parent, bool centerOnParent, bool disableParentWhenSpinning)
    : QWidget(parent), m_timer(new QTimer(this)), m_centerOnParent(centerOnParent),
      m_disableParentWhenSpinning(disableParentWhenSpinning)
{
    connect(m_timer, &QTimer::timeout, this, &WaitingSpinnerWidget::rotate);
    // One tick moves the bright line by one place, so a turn takes m_numberOfLines ticks: 1000 /
    // (20 * 1.5708) is about 31.8, cut to 31 ms.
    m_timer->setInterval(int(1000 / (m_numberOfLines * m_revolutionsPerSecond)));
    const int side = (m_innerRadius + m_lineLength) * 2;
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void WaitingSpinnerWidget::start()
{
    // The position is computed only here; a parent resized while spinning does not recentre the
    // widget until the next start().
    updatePosition();
    m_spinning = true;
    show();
    if (parentWidget() && m_disableParentWhenSpinning)
        parentWidget()->setEnabled(false);
    // A repeated start() while running keeps the counter, so the animation does not jump.
    if (!m_timer->isActive()) {
        m_timer->start();
        m_currentCounter = 0;
    }
}

void WaitingSpinnerWidget::stop()
{
    m_spinning = false;
    hide();
    if (parentWidget() && m_disableParentWhenSpinning)
        parentWidget()->setEnabled(true);
    if (m_timer->isActive()) {
        m_timer->stop();
        m_currentCounter = 0;
    }
}

void WaitingSpinnerWidget::rotate()
{
    ++m_currentCounter;
    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    update();
}

void WaitingSpinnerWidget::updatePosition()
{
    if (parentWidget() && m_centerOnParent)
        move(parentWidget()->width() / 2 - width() / 2, parentWidget()->height() / 2 - height() / 2);
}

double WaitingSpinnerWidget::lineAlpha(int distance) const
{
    const double minAlpha = m_minimumTrailOpacity / 100.0;
    if (distance == 0)
        return m_color.alphaF();
    const int trail = int(std::ceil((m_numberOfLines - 1) * m_trailFadePercentage / 100.0));
    if (distance > trail)
        return minAlpha;
    // Dividing by trail + 1 keeps the last trail line above the minimum. With 20 lines and 80 %
    // the trail is ceil(15.2) = 16; for opaque black, distance 16 gives about 0.088 against a
    // floor of 0.031.
    const double step = (m_color.alphaF() - minAlpha) / (trail + 1);
    return qBound(0.0, m_color.alphaF() - distance * step, 1.0);
}

void WaitingSpinnerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < m_numberOfLines; ++i) {
        painter.save();
        // Order matters: move to the centre, turn, then go out by the inner radius. save() and
        // restore() keep these transforms from adding up across lines.
        painter.translate(m_innerRadius + m_lineLength, m_innerRadius + m_lineLength);
        painter.rotate(360.0 * i / m_numberOfLines);
        painter.translate(m_innerRadius, 0);
        const int distance = (m_currentCounter - i + m_numberOfLines) % m_numberOfLines;
        QColor color = m_color;
        color.setAlphaF(lineAlpha(distance));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRect(0, -m_lineWidth / 2, m_lineLength, m_lineWidth), m_roundness, m_roundness,
                                Qt::RelativeSize);
        painter.restore();
    }
    if (!m_text.isEmpty()) {
        painter.setPen(QColor(255, 0, 0));
        QFont font = painter.font();
        font.setPixelSize(40);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }
}
