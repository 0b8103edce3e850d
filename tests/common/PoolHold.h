#pragma once

// Keeps every thread of a pool busy until release(), so that work handed to
// it waits in its queue. Held, the work pool makes a box that shows after a
// pause while such work runs certain to show, however fast the machine
// would have done the work: a fine hatch timed against the pause is not, as
// it ends in a quarter of a second on a warm machine and in three quarters
// on a cold one.
//
// Never hold Qt's global pool in a window test: the raster engine paints
// large areas on it and waits for them on the user-interface thread.
// Work the user-interface thread waits for itself (QFuture::waitForFinished)
// runs on the waiting thread when the pool is held, so a hold makes nothing
// wait for ever.

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

class PoolHold
{
public:
    explicit PoolHold(QThreadPool *pool)
        : m_threads(pool->maxThreadCount())
    {
        for (int k = 0; k < m_threads; ++k) {
            // The semaphores outlive the hold: a thread may still be on its
            // way out of acquire() when the hold goes.
            pool->start([running = m_running, gate = m_gate] {
                running->release();
                gate->acquire();
            });
        }
    }
    ~PoolHold() { release(); }
    PoolHold(const PoolHold &) = delete;
    PoolHold &operator=(const PoolHold &) = delete;

    // True once every thread of the pool waits at the hold: work handed to
    // the pool from now on waits too. False when they are not all there
    // within timeout ms (a thread still busy with earlier work).
    [[nodiscard]] bool holding(int timeout = 10000)
    {
        if (!m_held)
            m_held = m_running->tryAcquire(m_threads, timeout);
        return m_held;
    }

    // Lets the pool's threads go; the work queued behind the hold starts.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_gate->release(m_threads);
    }

private:
    const int m_threads;
    const std::shared_ptr<QSemaphore> m_running = std::make_shared<QSemaphore>();
    const std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    bool m_held = false;
    bool m_released = false;
};
