/*
 * Turns values of an integer range into handle positions along a track, and mouse drags back into
 * values. A press picks a handle and notes where it was gripped, each move sends the new value
 * through a setter, and the release reports the final values. Changes of value or range emit their
 * signals while m_guard is set, so a slot that calls back into those setters has no effect.
 * Painting, hit testing and dragging share travelLength and the same offset for the upper handle,
 * so a change to one must be made in the others.
 */
#include "GeneralWidget/RangeSlider.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Sets the flag for one change, so that the signals it emits cannot start
// another change of the same slider.
class Guard
{
public:
    explicit Guard(bool &flag) : m_flag(flag) { m_flag = true; }
    // The destructor writes false, not the former value, so a second Guard on the same flag would
    // end the first one early. That is why the setters test m_guard before they build one.
    ~Guard() { m_flag = false; }

private:
    bool &m_flag;
};
} // namespace

RangeSlider::RangeSlider(Qt::Orientation orientation, int options, QWidget *parent, bool emitOnRelease,
                         QLineEdit *lineEdit, QLabel *label)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_options(options)
    , m_emitOnRelease(emitOnRelease)
    , m_lineEdit(lineEdit)
    , m_label(label)
{
    setMouseTracking(true);
}

RangeSlider::RangeSlider(QWidget *parent)
    : RangeSlider(Qt::Horizontal, NoHandle, parent)
{
}

QSize RangeSlider::minimumSizeHint() const
{
    return QSize(2 * (m_handleSize + m_margin), m_handleSize);
}

// With both handles shown the upper one is shifted by a handle's size, which takes that much from
// the travel. A width of 224 with handles of 12 and no margin leaves 200 for two handles and 212
// for one.
int RangeSlider::travelLength() const
{
    const int handles = (lowerShown() && upperShown()) ? 2 : 1;
    return qMax(0, lengthAlong() - m_handleSize * handles - 2 * m_margin);
}

double RangeSlider::fraction(int value) const
{
    if (m_interval == 0)
        return 0.0;
    return double(value - m_minimum) / m_interval;
}

QRectF RangeSlider::handleRect(int along) const
{
    const int across = (lengthAcross() - m_handleSize) / 2;
    if (horizontal())
        return QRectF(along, across, m_handleSize, m_handleSize);
    return QRectF(across, along, m_handleSize, m_handleSize);
}

QRectF RangeSlider::lowerHandleRect() const
{
    // With a travel of 200 and a range of 0 to 100, the value 25 puts the handle's edge at pixel
    // 50.
    return handleRect(m_margin + int(float(travelLength()) * float(fraction(m_lowerValue))));
}

QRectF RangeSlider::upperHandleRect() const
{
    // The shift lets both handles stand side by side at equal values: at 25 on a travel of 200 the
    // lower covers 50 to 62 and the upper 62 to 74.
    const int lowerRoom = (lowerShown() && upperShown()) ? m_handleSize : 0;
    return handleRect(m_margin + lowerRoom + int(float(travelLength()) * float(fraction(m_upperValue))));
}

void RangeSlider::setLowerValueOnly(int value)
{
    if (m_guard)
        return;
    // The lower value stops at the upper one: with an upper value of 60, a request for 80 gives
    // 60. qMax keeps the two bounds in order, which qBound requires.
    const int v = qBound(m_minimum, value, qMax(m_minimum, m_upperValue));
    if (v == m_lowerValue)
        return;
    // The value is stored under the guard before the signals go out, so a slot that reads the
    // slider sees the new state.
    Guard guard(m_guard);
    m_lowerValue = v;
    update();
    emit lowerValueChanged(m_lowerValue);
    emit rangeChanged(m_lowerValue, m_upperValue);
}

void RangeSlider::setUpperValueOnly(int value)
{
    if (m_guard)
        return;
    // Mirrors the lower setter: with a lower value of 20, a request for 10 gives 20.
    const int v = qBound(qMin(m_lowerValue, m_maximum), value, m_maximum);
    if (v == m_upperValue)
        return;
    Guard guard(m_guard);
    m_upperValue = v;
    update();
    emit upperValueChanged(m_upperValue);
    emit rangeChanged(m_lowerValue, m_upperValue);
}

// The text follows the exact option, and with the upper handle alone or none the widgets are left
// as they are. Both pointers are QPointers and turn null when their widget is destroyed.
void RangeSlider::refreshBoundWidgets()
{
    QString text;
    if (m_options == LowerHandle)
        text = QString::number(m_lowerValue);
    else if (m_options == DoubleHandles)
        text = QStringLiteral("%1-%2").arg(m_lowerValue).arg(m_upperValue);
    else
        return;
    if (m_lineEdit)
        m_lineEdit->setText(text);
    if (m_label)
        m_label->setText(text);
}

// The bound widgets are rewritten even when the value did not change, so they show the clamped
// value and not the one asked for.
void RangeSlider::setLowerValue(int aLowerValue)
{
    setLowerValueOnly(aLowerValue);
    refreshBoundWidgets();
}

void RangeSlider::setUpperValue(int aUpperValue)
{
    setUpperValueOnly(aUpperValue);
    refreshBoundWidgets();
}

// Callers hold the guard and pass a range in order. The lower value is clamped first because it
// bounds the upper: values 0 and 20 moved into 50 to 60 both become 50. Only rangeChanged is
// emitted, even if neither value moved.
void RangeSlider::clampValues()
{
    m_interval = m_maximum - m_minimum;
    m_lowerValue = qBound(m_minimum, m_lowerValue, m_maximum);
    m_upperValue = qBound(m_lowerValue, m_upperValue, m_maximum);
    update();
    emit rangeChanged(m_lowerValue, m_upperValue);
}

void RangeSlider::setRange(int minimum, int maximum)
{
    if (m_guard)
        return;
    Guard guard(m_guard);
    // A reversed range is not swapped; both values then sit at the minimum.
    m_minimum = minimum;
    m_maximum = maximum;
    // Handled apart from clampValues, whose qBound calls need a minimum that is not above the
    // maximum.
    if (m_maximum < m_minimum) {
        m_lowerValue = m_upperValue = m_minimum;
        m_interval = m_maximum - m_minimum;
        update();
        emit rangeChanged(m_lowerValue, m_upperValue);
        return;
    }
    clampValues();
}

void RangeSlider::setMaximum(int aMaximum)
{
    if (m_guard)
        return;
    Guard guard(m_guard);
    // A maximum below the minimum swaps roles with it: 0 to 100 with a new maximum of -20 becomes
    // -20 to 0.
    if (aMaximum < m_minimum) {
        m_maximum = m_minimum;
        m_minimum = aMaximum;
    } else {
        m_maximum = aMaximum;
    }
    clampValues();
}

void RangeSlider::setMinimum(int aMinimum)
{
    if (m_guard)
        return;
    Guard guard(m_guard);
    // The same swap from the other side: 0 to 100 with a new minimum of 150 becomes 100 to 150.
    if (aMinimum > m_maximum) {
        m_minimum = m_maximum;
        m_maximum = aMinimum;
    } else {
        m_minimum = aMinimum;
    }
    clampValues();
}

void RangeSlider::setOptions(int options)
{
    m_options = options;
    // The hidden handle's value is parked at its end of the range, so that it does not hold back
    // the visible one in the setters. No signal is emitted.
    if (options == LowerHandle)
        m_upperValue = m_maximum;
    else if (options == UpperHandle)
        m_lowerValue = m_minimum;
    update();
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int length = lengthAlong();
    const int across = (lengthAcross() - m_trackHeight) / 2;
    auto trackRect = [&](double from, double to) {
        return horizontal() ? QRectF(from, across, to - from, m_trackHeight)
                            : QRectF(across, from, m_trackHeight, to - from);
    };

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#e0e0e0")));
    painter.drawRoundedRect(trackRect(m_margin, length - m_margin), 4, 4);

    const double travel = travelLength();
    // Only a horizontal slider gets coloured ends; they run from the track's ends to the handle
    // centres, leaving the span between the handles grey.
    if (horizontal()) {
        painter.setBrush(QColor(QStringLiteral("#158cc5")));
        if (lowerShown()) {
            const double centre = m_margin + travel * fraction(m_lowerValue) + m_handleSize / 2;
            painter.drawRoundedRect(trackRect(m_margin, centre), 4, 4);
        }
        if (upperShown()) {
            const int lowerRoom = lowerShown() ? m_handleSize : 0;
            const double centre = m_margin + lowerRoom + travel * fraction(m_upperValue) + m_handleSize / 2;
            painter.drawRoundedRect(trackRect(centre, length - m_margin), 4, 4);
        }
    }

    // The handles are drawn last so that they cover the rounded ends of the coloured parts.
    painter.setPen(QPen(QColor(QStringLiteral("#158cc5")), 2));
    painter.setBrush(Qt::white);
    if (lowerShown()) {
        const QRectF r = lowerHandleRect();
        painter.drawRoundedRect(r, r.width() / 2, r.height() / 2);
    }
    if (upperShown()) {
        const QRectF r = upperHandleRect();
        painter.drawRoundedRect(r, r.width() / 2, r.height() / 2);
    }
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_lowerPressed = false;
    m_upperPressed = false;
    const QPointF point = event->position();
    // The upper handle is tested first: where the squares overlap it wins.
    if (upperShown() && upperHandleRect().contains(point)) {
        m_upperPressed = true;
    } else if (lowerShown() && lowerHandleRect().contains(point)) {
        m_lowerPressed = true;
    }
    m_pressOffset = 0;
    if (m_upperPressed || m_lowerPressed) {
        const QRectF r = m_upperPressed ? upperHandleRect() : lowerHandleRect();
        const int p = horizontal() ? int(point.x()) : int(point.y());
        // The distance from the handle's centre to the pointer, kept so that the handle does not
        // jump when dragged. A handle at 50 of size 12 pressed at 60 gives 60 - 6 - 50 = 4.
        m_pressOffset = p - m_handleSize / 2 - int(horizontal() ? r.x() : r.y());
    }
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    const int travel = travelLength();
    // Mouse tracking also delivers moves without a button, which end here, and a travel of zero
    // would be a divisor below.
    if (!(event->buttons() & Qt::LeftButton) || travel <= 0)
        return;
    const double p = horizontal() ? event->position().x() : event->position().y();
    if (m_lowerPressed && lowerShown()) {
        // The inverse of lowerHandleRect: with the offset 4 from a press at 60, a move to 70 gives
        // 60 of 200 pixels, thus 30 on a range of 0 to 100. The setter clamps a pointer beyond the
        // track.
        setLowerValue(int((p - m_handleSize / 2 - m_pressOffset - m_margin) / travel * m_interval + m_minimum));
    } else if (m_upperPressed && upperShown()) {
        const int lowerRoom = lowerShown() ? m_handleSize : 0;
        setUpperValue(
            int((p - m_handleSize / 2 - m_pressOffset - m_margin - lowerRoom) / travel * m_interval + m_minimum));
    }
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (m_emitOnRelease) {
        // No guard is held here, so slots of these signals may set values. Both values are
        // reported whichever handle was dragged.
        emit lowerValueChanged(m_lowerValue);
        emit upperValueChanged(m_upperValue);
    }
    qDebug() << "滚动条释放";
    emit lowerValueReleased(m_lowerValue);
    emit upperValueReleased(m_upperValue);
    m_lowerPressed = false;
    m_upperPressed = false;
}

void RangeSlider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
