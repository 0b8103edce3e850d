#pragma once

#include <QtGlobal>

#include <functional>

// A monotonic stopwatch in milliseconds that can be invalidated. The time
// source can be replaced, so pauses of many seconds are checked without
// waiting for them.
class MarkingClock
{
public:
    using TimeSource = std::function<qint64()>;

    MarkingClock();

    void start() { m_start = m_now(); }
    void invalidate() { m_start = -1; }
    bool isValid() const { return m_start >= 0; }
    qint64 elapsed() const { return isValid() ? m_now() - m_start : 0; }

    void setTimeSource(TimeSource now);

private:
    TimeSource m_now;
    qint64 m_start = -1;
};
