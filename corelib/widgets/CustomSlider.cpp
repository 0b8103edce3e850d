/*
 * Paints a groove with one or two handles and turns drags and arrow keys into new values. Values
 * and pixels convert through positionOf and valueAt, which share the margin, so painting, hit
 * testing and dragging agree. In the two-handle layouts a press on a handle makes it the active
 * one; moves and keys act on the active handle, and leaving the widget drops it. Changes made by
 * the user end in changed(), which emits the signal and repaints, while the setters only store and
 * repaint.
 */
#include "CustomSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

CustomSlider::CustomSlider(QWidget *parent) : QWidget(parent)
{
    // A plain QWidget takes no focus, and without it the arrow keys would not reach keyPressEvent.
    setFocusPolicy(Qt::ClickFocus);
}

void CustomSlider::setLayoutMode(int mode)
{
    // Numbers outside the enumeration are clamped: 7 becomes VerticalDouble, -1 HorizontalSingle.
    m_layout = qBound(0, mode, 3);
    update();
}

void CustomSlider::setHandleShape(int shape)
{
    m_shape = qBound(0, shape, 2);
    update();
}

void CustomSlider::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void CustomSlider::setValues(float lower, float upper)
{
    // Stored as given, with no signal. The drag and key code relies on lower <= upper, because
    // qBound needs its limits in order.
    m_lower = lower;
    m_upper = upper;
    update();
}

// Pixel position along the groove; vertical sliders count from the bottom.
double CustomSlider::positionOf(float value) const
{
    const double length = extent() - 2 * margin();
    // A maximum of 0 would divide by zero, so such a range puts its values at the start.
    const double share = m_maximum == 0 ? 0.0 : value / m_maximum;
    // With margin 4, an extent of 208 and maximum 100 the length is 200: value 25 lies at 4 + 50 =
    // 54, or at 208 - 4 - 50 = 154 when vertical.
    return vertical() ? extent() - margin() - share * length : margin() + share * length;
}

float CustomSlider::valueAt(double position) const
{
    // Undoes positionOf: with length 200 and maximum 100 the horizontal position 54 gives 50 / 200
    // * 100 = 25. A widget no longer than its margins has no length to divide by and yields the
    // minimum.
    const double length = extent() - 2 * margin();
    if (length <= 0)
        return m_minimum;
    const double along = vertical() ? extent() - margin() - position : position - margin();
    return float(along / length * m_maximum);
}

// One box serves painting and hit testing. p is the handle's centre along the groove, and the box
// is twice margin() long, so it stays inside the widget at both ends.
QRectF CustomSlider::handleRect(double p) const
{
    if (!vertical()) {
        switch (m_shape) {
        case Circle: return QRectF(p - 6, 18, 12, 12);
        case Bar: return QRectF(p - 4, 16, 8, 16);
        default: return QRectF(p - 4, 16, 8, 16);
        }
    }
    if (m_shape == Circle)
        return QRectF(12, p - 6, 12, 12);
    return QRectF(10, p - 4, 16, 8);
}

void CustomSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const double first = positionOf(m_lower);
    const double second = positionOf(m_upper);
    if (!vertical()) {
        painter.fillRect(QRectF(4, 23, width() - 8, 2), m_grooveColor);
        // Two handles cover the part between them; a single one covers the groove from its start
        // up to the handle.
        const double from = twoHandles() ? first : 4;
        const double to = twoHandles() ? second : first;
        painter.fillRect(QRectF(from, 23, to - from, 2), m_coveredColor);
    } else {
        painter.fillRect(QRectF(17, 4, 2, height() - 8), m_grooveColor);
        // Pixels grow downwards, so the upper value has the smaller y and begins the covered part.
        const double from = twoHandles() ? second : first;
        const double to = twoHandles() ? first : height() - 4;
        painter.fillRect(QRectF(17, from, 2, to - from), m_coveredColor);
    }
    // Index 0 is the lower value and 1 the upper, the same numbers as First and Second, so
    // m_active can be compared with i.
    const QList<double> positions = twoHandles() ? QList<double>{first, second} : QList<double>{first};
    for (int i = 0; i < positions.size(); ++i) {
        painter.setBrush(m_active == i ? m_activeColor : m_inactiveColor);
        const double p = positions[i];
        if (m_shape == Circle) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawEllipse(handleRect(p));
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else if (m_shape == Triangle && !vertical()) {
            painter.drawPolygon(QPolygonF({QPointF(p - 4, 16), QPointF(p + 4, 16), QPointF(p + 4, 28), QPointF(p, 32),
                                           QPointF(p - 4, 28)}));
        } else {
            painter.drawRect(handleRect(p));
        }
        if (m_showValues) {
            painter.setFont(QFont(QStringLiteral("Arial"), 8));
            const QString text = QString::number(i == 0 ? m_lower : m_upper, 'f', 3);
            const QRectF r = handleRect(p);
            const QRectF textRect = vertical() ? QRectF(r.right() + 2, r.top() - 6, 60, 16)
                                               : QRectF(r.left() - 20, 0, 48, 14);
            painter.fillRect(textRect, palette().window());
            painter.setPen(palette().windowText().color());
            painter.drawText(textRect, Qt::AlignCenter, text);
            // Back to no pen, or the second handle would be drawn with an outline.
            painter.setPen(Qt::NoPen);
        }
    }
}

void CustomSlider::changed()
{
    emit valueChanged(m_lower, m_upper);
    update();
}

void CustomSlider::moveActiveTo(double position)
{
    if (m_active == NoHandle)
        return;
    double lowEnd = margin();
    double highEnd = extent() - margin();
    if (twoHandles()) {
        // A handle never passes the other one.
        if (vertical()) {
            // Values grow upwards: the first handle stays below the second.
            if (m_active == First)
                lowEnd = positionOf(m_upper);
            else
                highEnd = positionOf(m_lower);
        } else {
            if (m_active == First)
                highEnd = positionOf(m_upper);
            else
                lowEnd = positionOf(m_lower);
        }
    }
    // The position is limited before it is converted. With margin 4, width 208, maximum 100 and
    // values 25 and 75, the first handle is held to 4..154, so a drag to 180 gives 75.
    const float value = valueAt(qBound(lowEnd, position, highEnd));
    if (m_active == First)
        m_lower = value;
    else
        m_upper = value;
    changed();
}

void CustomSlider::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    m_showValues = true;
    if (twoHandles()) {
        // The lower handle is tested first and wins where the boxes overlap. A press on a handle
        // only selects it; the value changes with the moves that follow.
        if (handleRect(positionOf(m_lower)).contains(pos)) {
            m_active = First;
            update();
            return;
        }
        if (handleRect(positionOf(m_upper)).contains(pos)) {
            m_active = Second;
            update();
            return;
        }
    }
    // A press elsewhere brings the already active handle here; with none active nothing moves.
    moveActiveTo(vertical() ? pos.y() : pos.x());
}

void CustomSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        moveActiveTo(vertical() ? event->position().y() : event->position().x());
}

void CustomSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_showValues = false;
    update();
}

void CustomSlider::keyPressEvent(QKeyEvent *event)
{
    const int down = vertical() ? Qt::Key_Down : Qt::Key_Left;
    const int up = vertical() ? Qt::Key_Up : Qt::Key_Right;
    // Arrows across the slider's axis, other keys and keys pressed with no active handle are left
    // to QWidget.
    if ((event->key() != down && event->key() != up) || m_active == NoHandle) {
        QWidget::keyPressEvent(event);
        return;
    }
    const float step = event->key() == up ? m_step : -m_step;
    // The limits keep the value in range and the handles in order: lower 74.8, upper 75 and step
    // 0.5 give 75, not 75.3.
    if (m_active == First)
        m_lower = qBound(m_minimum, m_lower + step, m_upper);
    else
        m_upper = qBound(m_lower, m_upper + step, m_maximum);
    m_showValues = true;
    changed();
}

void CustomSlider::keyReleaseEvent(QKeyEvent *event)
{
    m_showValues = false;
    update();
    QWidget::keyReleaseEvent(event);
}

void CustomSlider::leaveEvent(QEvent *event)
{
    // From here on keys and drags do nothing until a handle is made active again.
    m_active = NoHandle;
    update();
    QWidget::leaveEvent(event);
}

void CustomSlider::resizeEvent(QResizeEvent *event)
{
    update();
    QWidget::resizeEvent(event);
}
