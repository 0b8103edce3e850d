/*
 * Forwards a percent to the callback when it has changed and the interval has passed.
 */
#include "ProgressThrottle.h"

ProgressThrottle::ProgressThrottle(std::function<void(int)> emitter, qint64 intervalMs)
    : m_emit(std::move(emitter))
    , m_interval(intervalMs)
{
}

void ProgressThrottle::report(int percent)
{
    percent = qBound(0, percent, 100);
    QMutexLocker lock(&m_mutex);
    if (percent == m_last)
        return;
    if (percent != 100 && m_clock.isValid() && m_clock.elapsed() < m_interval)
        return;
    m_clock.start();
    m_last = percent;
    // Released before the callback runs: the mutex is not recursive, so a callback that reports
    // progress again would otherwise deadlock.
    lock.unlock();
    m_emit(percent);
}

void ProgressThrottle::finish()
{
    QMutexLocker lock(&m_mutex);
    m_last = 100;
    m_clock.start();
    lock.unlock();
    m_emit(100);
}
