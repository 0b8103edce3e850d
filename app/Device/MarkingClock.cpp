/*
 * Supplies the stopwatch's default time source, milliseconds since the clock was first read, and
 * drops a running measurement when the source is replaced.
 */
#include "MarkingClock.h"

#include <QElapsedTimer>

namespace {
qint64 monotonicMs()
{
    static QElapsedTimer origin = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return origin.elapsed();
}
} // namespace

MarkingClock::MarkingClock()
    : m_now(monotonicMs)
{
}

void MarkingClock::setTimeSource(TimeSource now)
{
    m_now = now ? std::move(now) : TimeSource(monotonicMs);
    m_start = -1;
}
