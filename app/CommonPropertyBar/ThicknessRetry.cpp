/*
 * Polls linkUp by timer after start() and ends the run with one signal, linkReturned or gaveUp,
 * each carrying the value.
 */
#include "CommonPropertyBar/ThicknessRetry.h"

#include <QTimer>

ThicknessRetry::ThicknessRetry(double value, std::function<bool()> linkUp, QObject *parent)
    : QObject(parent)
    , m_value(value)
    , m_linkUp(std::move(linkUp))
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("thicknessRetryTimer"));
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ThicknessRetry::tick);
}

bool ThicknessRetry::isRunning() const
{
    return m_timer->isActive();
}

void ThicknessRetry::start()
{
    m_failedTicks = 0;
    m_timer->start();
}

void ThicknessRetry::tick()
{
    // A tick outside a run does nothing, so the outcome is not signalled twice.
    if (!m_timer->isActive())
        return;
    // An empty m_linkUp counts as no link.
    if (m_linkUp && m_linkUp()) {
        m_timer->stop();
        emit linkReturned(m_value);
        return;
    }
    if (++m_failedTicks >= MaxTicks) {
        m_timer->stop();
        emit gaveUp(m_value);
    }
}
