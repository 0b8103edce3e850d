/*
 * Keeps a running byte count against a fixed limit. Running out and being cancelled set the same
 * lasting flag, after which every request is refused.
 */
#include "imported/DecodeBudget.h"

#include "GenerationFeedback.h"

DecodeBudget::DecodeBudget(qint64 limitBytes)
    : m_limit(qMax<qint64>(0, limitBytes))
{
}

bool DecodeBudget::fits(qint64 bytes)
{
    if (!m_exceeded && stopRequested(m_feedback)) {
        m_cancelled = true;
        m_exceeded = true;
    }
    // Comparing with the remainder avoids overflow in m_used + bytes; a request for exactly the
    // remainder still fits.
    if (!m_exceeded && bytes > m_limit - m_used)
        m_exceeded = true;
    return !m_exceeded;
}

bool DecodeBudget::take(qint64 bytes)
{
    if (!fits(bytes))
        return false;
    m_used += bytes;
    return true;
}

void DecodeBudget::noteRead(qint64 done, qint64 total)
{
    if (!m_feedback || total <= 0)
        return;
    // Asks for nothing, only to hear a cancel.
    fits(0);
    // Several streams may each be read to their end: the bar only rises.
    const int percent = 10 + int(70 * qBound<qint64>(0, done, total) / total);
    if (percent > m_feedback->progress())
        m_feedback->setProgress(percent);
}
