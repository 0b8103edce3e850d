/*
 * Runs a bounded wait on a repeating timer: start asks the link to reconnect once, each tick then
 * polls it, and the wait ends through linkUp, gaveUp or a call to stop.
 */
#include "stl3D/LinkReconnectWait.h"

#include "Device/ComNetwork.h"

#include <QDebug>
#include <QTimer>

LinkReconnectWait::LinkReconnectWait(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("reconnectTimer"));
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &LinkReconnectWait::tick);
}

void LinkReconnectWait::start(ComNetwork *link)
{
    m_link = link;
    m_failedTicks = 0;
    if (m_link)
        m_link->reconnectDevice();
    m_timer->start();
}

void LinkReconnectWait::stop()
{
    m_timer->stop();
    m_failedTicks = 0;
}

bool LinkReconnectWait::isWaiting() const
{
    return m_timer->isActive();
}

void LinkReconnectWait::tick()
{
    if (m_link && m_link->isDeviceConnected()) {
        // Stopped before the signal goes out, so a slot that calls start again is not undone.
        stop();
        emit linkUp();
        return;
    }
    ++m_failedTicks;
    qDebug() << "网络重连次数" << m_failedTicks;
    if (m_failedTicks >= MaxFailedTicks) {
        stop();
        emit gaveUp();
    }
}
