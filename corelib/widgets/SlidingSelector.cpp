/*
 * Shows the current value large between smaller neighbours and lets a drag roll it on.
 * m_moveLength, the strip's offset in pixels, links the parts: moves set it, paintEvent draws by
 * it and may step the value from it, and after a release the animation runs from it to 0. A
 * positive offset leads to smaller values, a negative one to larger. The release emits
 * currentValueChanged; setRange, setCurrentValue and steps taken while painting do not.
 */
#include "SlidingSelector.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

SlidingSelector::SlidingSelector(QWidget *parent)
    : QWidget(parent), m_animation(new QPropertyAnimation(this, "mouseMoveLength", this))
{
    m_animation->setDuration(500);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
}

void SlidingSelector::setRange(int minimum, int maximum)
{
    m_minimum = qMin(minimum, maximum);
    m_maximum = qMax(minimum, maximum);
    m_current = qBound(m_minimum, m_current, m_maximum);
    update();
}

void SlidingSelector::setCurrentValue(int value)
{
    m_current = qBound(m_minimum, value, m_maximum);
    update();
}

QString SlidingSelector::textOf(int value) const
{
    // A value without a text, or with an empty one, shows as its number.
    const QString text = m_texts.value(value);
    return text.isEmpty() ? QString::number(value) : text;
}

void SlidingSelector::setMouseMoveLength(int length)
{
    m_moveLength = length;
    update();
}

// A drag of a quarter of the widget rolls one value on; the press point
// moves with it so the drag goes on smoothly.
void SlidingSelector::stepFromMove()
{
    // Below 4 pixels the quarter is 0, and even an offset of 0 would step the value at each paint.
    const int quarter = extent() / 4;
    if (quarter <= 0)
        return;
    if (m_moveLength >= quarter && m_current > m_minimum) {
        --m_current;
        m_pressPosition += quarter;
        m_moveLength -= quarter;
    } else if (m_moveLength <= -quarter && m_current < m_maximum) {
        ++m_current;
        m_pressPosition -= quarter;
        m_moveLength += quarter;
    }
}

void SlidingSelector::drawValue(QPainter &painter, int value, double offset, int pixelSize, const QColor &color)
{
    // Past either end of the range the neighbour's place stays blank. QFont accepts only pixel
    // sizes above 0.
    if (value < m_minimum || value > m_maximum || pixelSize <= 0)
        return;
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(color);
    QRectF r = rect();
    if (m_orientation == 0)
        r.translate(offset, 0);
    else
        r.translate(0, offset);
    painter.drawText(r, Qt::AlignCenter, textOf(value));
}

void SlidingSelector::paintEvent(QPaintEvent *)
{
    stepFromMove();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_background);

    const int length = extent();
    const int cross = crossExtent();
    const int inset = cross / 10;
    painter.setPen(m_lineColor);
    for (int third = 1; third <= 2; ++third) {
        const int at = length * third / 3;
        if (m_orientation == 0)
            painter.drawLine(at, m_lineMargin + inset, at, cross - m_lineMargin - inset);
        else
            painter.drawLine(m_lineMargin + inset, at, cross - m_lineMargin - inset, at);
    }

    // The current value shrinks as it leaves the centre: length 200, offset 40 and a divisor of 8
    // would give 160 / 8 = 20, and the neighbours 200 / 8 / 2 + 1 = 13.
    const int pixelSize = (length - qAbs(m_moveLength)) / m_fontDivisor;
    drawValue(painter, m_current, m_moveLength, pixelSize, m_currentColor);
    const double quarter = length / 4.0;
    const int smallSize = length / m_fontDivisor / 2 + 1;
    // Neighbours sit a quarter away: with length 200 and offset 40, one is drawn at -10 and the
    // other at 90.
    drawValue(painter, m_current - 1, m_moveLength - quarter, smallSize, m_otherColor);
    drawValue(painter, m_current + 1, m_moveLength + quarter, smallSize, m_otherColor);
    // The side the strip moves away from shows one value more.
    if (m_moveLength > 0)
        drawValue(painter, m_current - 2, m_moveLength - 2 * quarter, smallSize, m_otherColor);
    else if (m_moveLength < 0)
        drawValue(painter, m_current + 2, m_moveLength + 2 * quarter, smallSize, m_otherColor);
}

void SlidingSelector::mousePressEvent(QMouseEvent *event)
{
    // A return still running would keep changing the offset during the new drag.
    m_animation->stop();
    m_pressed = true;
    m_pressPosition = along(event->position());
}

void SlidingSelector::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const int limit = (extent() - 1) / 4;
    m_moveLength = qBound(-limit, along(event->position()) - m_pressPosition, limit);
    update();
}

void SlidingSelector::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    const int eighth = extent() / 8;
    // More than an eighth settles on the neighbour: with an extent of 200, 26 pixels are enough
    // and 25 are not.
    if (m_moveLength > eighth && m_current > m_minimum)
        --m_current;
    else if (m_moveLength < -eighth && m_current < m_maximum)
        ++m_current;
    m_animation->setStartValue(m_moveLength);
    m_animation->setEndValue(0);
    m_animation->start();
    // Sent after each press and release, even if the value is the same, without waiting for the
    // animation to end.
    emit currentValueChanged(m_current);
}
