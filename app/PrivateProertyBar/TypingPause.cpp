#include "PrivateProertyBar/TypingPause.h"

TypingPause::TypingPause(std::function<void()> apply, QObject *parent, int intervalMs)
    : QObject(parent)
    , m_apply(std::move(apply))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TypingPause::flush);
}

void TypingPause::keyTyped()
{
    m_pending = true;
    m_timer.start();
}

void TypingPause::flush()
{
    m_timer.stop();
    if (!m_pending)
        return;
    // Cleared first: the work may show a box whose event loop flushes again.
    m_pending = false;
    m_apply();
}

void TypingPause::cancel()
{
    m_timer.stop();
    m_pending = false;
}
