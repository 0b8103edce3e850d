#pragma once

#include "QuarvelGlobal.h"

#include <QMutex>
#include <QString>

#include <atomic>

// Shared by the thread that asks for long work and the worker doing it:
// the asker may cancel at any time; the worker polls between items, scan
// lines or image rows, reports its progress and, when it cannot go on, why.
// A cancelled or failed piece of work delivers no result.
class GenerationFeedback
{
public:
    GenerationFeedback() = default;
    // One part of a larger piece of work: it hears the whole's cancel, and
    // its progress runs through the whole's span from `from` to `to`
    // percent. A failure stays the part's own. Without a whole it stands
    // alone.
    GenerationFeedback(GenerationFeedback *whole, int from, int to)
        : m_whole(whole)
        , m_from(from)
        , m_to(to)
    {}
    GenerationFeedback(const GenerationFeedback &) = delete;
    GenerationFeedback &operator=(const GenerationFeedback &) = delete;

    void cancel() { m_canceled.store(true, std::memory_order_relaxed); }
    bool isCanceled() const
    {
        return m_canceled.load(std::memory_order_relaxed) || (m_whole && m_whole->isCanceled());
    }

    // The first reason is kept: later ones are mostly its consequences.
    void fail(const QString &reason);
    bool failed() const { return m_failed.load(std::memory_order_acquire); }
    QString errorString() const;

    // Cancelled or failed: the worker leaves its loops.
    bool stopped() const { return isCanceled() || failed(); }

    void setProgress(int percent)
    {
        m_progress.store(percent, std::memory_order_relaxed);
        if (m_whole)
            m_whole->setProgress(m_from + (m_to - m_from) * percent / 100);
    }
    int progress() const { return m_progress.load(std::memory_order_relaxed); }

private:
    GenerationFeedback *const m_whole = nullptr;
    const int m_from = 0;
    const int m_to = 100;
    std::atomic<bool> m_canceled{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_progress{0};
    mutable QMutex m_mutex;
    QString m_error;
};

// The poll of a worker's loop; work without a feedback never stops.
inline bool stopRequested(const GenerationFeedback *feedback)
{
    return feedback && feedback->stopped();
}

// Tight loops poll at every 1024th index only: often enough to stop within
// milliseconds, rarely enough to stay off the profile.
constexpr qint64 FeedbackPollInterval = 1024;

inline bool stopRequestedAt(const GenerationFeedback *feedback, qint64 index)
{
    return index % FeedbackPollInterval == 0 && stopRequested(feedback);
}
