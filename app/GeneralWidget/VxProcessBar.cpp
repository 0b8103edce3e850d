/*
 * Paints the spinner from a single angle: the timer calls updaterRotation(), which advances
 * m_angle and asks for a repaint, and paintEvent() draws the ring turned by that angle. The timer
 * starts in the constructor and runs until the destructor deletes it.
 */
#include "GeneralWidget/VxProcessBar.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

VxProcessBar::VxProcessBar(QWidget *parent)
    : QDialog(parent)
    , m_timer(new QTimer)
{
    setObjectName(QStringLiteral("VxProcessBar"));
    setWindowTitle(QStringLiteral("VxProcessBar"));
    resize(100, 100);
    connect(m_timer, &QTimer::timeout, this, &VxProcessBar::updaterRotation);
    m_timer->start(10);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

VxProcessBar::~VxProcessBar()
{
    delete m_timer;
}

double VxProcessBar::drawingScale(const QSize &size)
{
    return qMin(size.width(), size.height()) / 200.0;
}

void VxProcessBar::updaterRotation()
{
    // A step every 10 ms makes 72 steps a turn, about 0.7 seconds; after 355 the angle returns to
    // 0.
    m_angle += 5;
    if (m_angle >= 360)
        m_angle = 0;
    update();
}

void VxProcessBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(width() / 2, height() / 2);
    const double scale = drawingScale(size());
    // At 100 by 100 pixels the scale is 0.5, so the outer radius of 40 units becomes 20 pixels.
    painter.scale(scale, scale);

    const QRectF square(-40, -40, 80, 80);
    QPainterPath arc;
    arc.moveTo(0, 0);
    arc.arcTo(square, 0, 270);
    QPainterPath hole;
    hole.addEllipse(square.adjusted(10, 10, -10, -10));
    const QPainterPath ring = arc.subtracted(hole);

    QConicalGradient gradient(0, 0, 0);
    gradient.setColorAt(0, QColor(QStringLiteral("#3BB6FE")));
    gradient.setColorAt(1, QColor(QStringLiteral("#FFFFFF")));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.rotate(m_angle);
    painter.drawPath(ring);
}
