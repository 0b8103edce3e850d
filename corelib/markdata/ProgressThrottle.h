#pragma once

#include <QElapsedTimer>
#include <QMutex>

#include <functional>

// Passes progress on at most about twenty times a second, so a tall image
// or a fine relief does not flood the receiving event loop. Repeated
// percents are dropped; 100 always goes through.
class ProgressThrottle
{
public:
    explicit ProgressThrottle(std::function<void(int)> emitter, qint64 intervalMs = 50);

    void report(int percent);
    void finish();

private:
    std::function<void(int)> m_emit;
    qint64 m_interval;
    QElapsedTimer m_clock;
    int m_last = -1;
    QMutex m_mutex;
};
