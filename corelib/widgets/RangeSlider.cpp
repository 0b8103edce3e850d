/*
 * Draws a track with up to two round handles and maps drags to int values. The handles' own
 * lengths are taken off the usable length, and the upper handle is shifted by one handle when both
 * exist, so equal values put them side by side. A press records which handle is held and where it
 * was gripped; moves turn the pointer into a value and go through the setters, which clamp,
 * refresh the bound text, emit and repaint. With m_emitOnRelease set, the value signals wait for
 * the release.
 */
#include "RangeSlider.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int HandleSize = 11;
constexpr int TrackThickness = 5;
constexpr int EndMargin = 1;
const QColor TrackColor(25, 137, 250);
const QColor HandleBorder(56, 181, 74);
const QColor EnabledRange(208, 208, 208);
}

RangeSlider::RangeSlider(QWidget *parent) : RangeSlider(Qt::Horizontal, NoHandle, parent) {}

RangeSlider::RangeSlider(Qt::Orientation orientation, Options options, QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_options(options)
{
    // Moves now arrive without a button held too, which is why mouseMoveEvent checks for the left
    // one.
    setMouseTracking(true);
}

QSize RangeSlider::minimumSizeHint() const
{
    return QSize(HandleSize * 2 + EndMargin * 2, HandleSize);
}

int RangeSlider::extent() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int RangeSlider::validLength() const
{
    // A width of 124 leaves 124 - 2 - 22 = 100 pixels for two handles and 124 - 2 - 11 = 111 for
    // one.
    const int handles = m_options.testFlag(LowerHandle) && m_options.testFlag(UpperHandle) ? 2 : 1;
    return extent() - EndMargin * 2 - handles * HandleSize;
}

QRectF RangeSlider::handleRect(double position) const
{
    if (m_orientation == Qt::Horizontal)
        return QRectF(position, (height() - HandleSize) / 2.0, HandleSize, HandleSize);
    return QRectF((width() - HandleSize) / 2.0, position, HandleSize, HandleSize);
}

QRectF RangeSlider::lowerHandleRect() const
{
    // With minimum equal to maximum there is nothing to divide by, and the handle stays at the
    // start.
    const double share = m_interval == 0 ? 0.0 : double(m_lowerValue - m_minimum) / m_interval;
    return handleRect(EndMargin + validLength() * share);
}

QRectF RangeSlider::upperHandleRect() const
{
    const double share = m_interval == 0 ? 0.0 : double(m_upperValue - m_minimum) / m_interval;
    // With 100 usable pixels and the range 0 to 100, value 50 puts the lower handle at 51 and the
    // upper at 62, exactly where the lower one's 11 pixels end.
    const double shift = m_options.testFlag(LowerHandle) ? HandleSize : 0;
    return handleRect(EndMargin + shift + validLength() * share);
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF track = m_orientation == Qt::Horizontal
        ? QRectF(EndMargin, (height() - TrackThickness) / 2.0, width() - EndMargin * 2, TrackThickness)
        : QRectF((width() - TrackThickness) / 2.0, EndMargin, TrackThickness, height() - EndMargin * 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TrackColor);
    painter.drawRoundedRect(track, 1, 1);

    const QRectF lower = lowerHandleRect();
    const QRectF upper = upperHandleRect();
    QRectF range = track;
    if (m_orientation == Qt::Horizontal) {
        // A side without a handle reaches to the end of the track. With both handles on equal
        // values the two edges meet and the range has no length.
        range.setLeft(m_options.testFlag(LowerHandle) ? lower.right() : track.left());
        range.setRight(m_options.testFlag(UpperHandle) ? upper.left() : track.right());
    } else {
        range.setTop(m_options.testFlag(LowerHandle) ? lower.bottom() : track.top());
        range.setBottom(m_options.testFlag(UpperHandle) ? upper.top() : track.bottom());
    }
    painter.setBrush(m_rangeColor);
    painter.drawRect(range);

    painter.setPen(QPen(HandleBorder, 2));
    painter.setBrush(Qt::white);
    // Half of the 2-pixel pen falls outside the outline, so the ellipse is drawn one pixel inside
    // the handle's box.
    if (m_options.testFlag(LowerHandle))
        painter.drawEllipse(lower.adjusted(1, 1, -1, -1));
    if (m_options.testFlag(UpperHandle))
        painter.drawEllipse(upper.adjusted(1, 1, -1, -1));
}

int RangeSlider::valueAt(const QPointF &pos) const
{
    const double along = m_orientation == Qt::Horizontal ? pos.x() : pos.y();
    const int length = validLength();
    if (length <= 0)
        return m_minimum;
    // Undoes the handle's position once the grip is taken off. On a 100-pixel track for 0 to 100
    // the upper handle at 50 starts at 62; gripped at 65, m_delta is 3 + 11 = 14, and 65 - 1 - 14
    // = 50 gives 50 again. The fraction is dropped, and a result outside the range is left for the
    // setters to clamp.
    return m_minimum + int((along - EndMargin - m_delta) / length * m_interval);
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    // The upper handle lies on top where both meet.
    if (m_options.testFlag(UpperHandle) && upperHandleRect().contains(pos)) {
        m_upperPressed = true;
        const QRectF r = upperHandleRect();
        // The added handle length matches the shift in upperHandleRect; without it the value would
        // jump at the first move.
        m_delta = int((m_orientation == Qt::Horizontal ? pos.x() - r.x() : pos.y() - r.y()))
            + (m_options.testFlag(LowerHandle) ? HandleSize : 0);
    } else if (m_options.testFlag(LowerHandle) && lowerHandleRect().contains(pos)) {
        m_lowerPressed = true;
        const QRectF r = lowerHandleRect();
        m_delta = int(m_orientation == Qt::Horizontal ? pos.x() - r.x() : pos.y() - r.y());
    }
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int value = valueAt(event->position());
    // The other value is the limit here, so a drag cannot cross the handles; the setters clamp to
    // the range alone.
    if (m_lowerPressed)
        setLowerValue(qMin(value, m_upperValue));
    else if (m_upperPressed)
        setUpperValue(qMax(value, m_lowerValue));
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *)
{
    // Both signals go out, also for the value that did not move.
    if (m_emitOnRelease && (m_lowerPressed || m_upperPressed)) {
        emit lowerValueChanged(m_lowerValue);
        emit upperValueChanged(m_upperValue);
    }
    m_lowerPressed = false;
    m_upperPressed = false;
}

void RangeSlider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_rangeColor = isEnabled() ? EnabledRange : QColor(Qt::darkGray);
        update();
    }
    QWidget::changeEvent(event);
}

void RangeSlider::setBoundWidgets(QLineEdit *edit, QLabel *label)
{
    // Either pointer may be null. The current text is shown at once, if there is one for these
    // options.
    m_boundEdit = edit;
    m_boundLabel = label;
    showBounds();
}

QString RangeSlider::boundText() const
{
    // A scale or decimals format the lone lower value: 25 with scale 0.1 gives 2.50. Two handles
    // give plain numbers such as 10-40, and other sets an empty text, which showBounds takes as
    // nothing to show.
    const bool scaled = m_displayScale != 1.0 || m_showDecimals;
    if (m_options == LowerHandle) {
        return scaled ? QString::number(m_lowerValue * m_displayScale, 'f', 2) : QString::number(m_lowerValue);
    }
    if (m_options == DoubleHandles)
        return QStringLiteral("%1-%2").arg(m_lowerValue).arg(m_upperValue);
    return QString();
}

void RangeSlider::showBounds()
{
    const QString text = boundText();
    if (text.isEmpty())
        return;
    if (m_boundEdit)
        m_boundEdit->setText(text);
    if (m_boundLabel)
        m_boundLabel->setText(text);
}

void RangeSlider::setLowerValue(int value)
{
    m_lowerValue = qBound(m_minimum, value, m_maximum);
    showBounds();
    // The signal follows even when the value stays the same, so a connected slot that always sets
    // the value again would never end.
    if (!m_emitOnRelease)
        emit lowerValueChanged(m_lowerValue);
    update();
}

void RangeSlider::setUpperValue(int value)
{
    m_upperValue = qBound(m_minimum, value, m_maximum);
    showBounds();
    if (!m_emitOnRelease)
        emit upperValueChanged(m_upperValue);
    update();
}

void RangeSlider::setRange(int minimum, int maximum)
{
    // Bounds in the wrong order are swapped: setMinimum(150) with a maximum of 100 gives 100 to
    // 150.
    if (minimum > maximum)
        std::swap(minimum, maximum);
    m_minimum = minimum;
    m_maximum = maximum;
    m_interval = m_maximum - m_minimum;
    // The new bounds must be stored first, because the setters clamp the old values to them: 80
    // becomes 50 when the range shrinks to 0..50. Value signals therefore come before
    // rangeChanged.
    setLowerValue(m_lowerValue);
    setUpperValue(m_upperValue);
    emit rangeChanged(m_minimum, m_maximum);
}

void RangeSlider::setMinimum(int minimum)
{
    setRange(minimum, m_maximum);
}

void RangeSlider::setMaximum(int maximum)
{
    setRange(m_minimum, maximum);
}
