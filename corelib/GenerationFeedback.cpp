/*
 * Keeps the first failure's text under a mutex; later calls to fail() find the flag set and change
 * nothing.
 */
#include "GenerationFeedback.h"

#include <QMutexLocker>

void GenerationFeedback::fail(const QString &reason)
{
    QMutexLocker lock(&m_mutex);
    if (m_failed.load(std::memory_order_relaxed))
        return;
    m_error = reason;
    m_failed.store(true, std::memory_order_release);
}

QString GenerationFeedback::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}
