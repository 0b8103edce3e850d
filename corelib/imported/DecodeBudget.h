#pragma once

#include <QtGlobal>

class GenerationFeedback;

// The bytes one import may decode in all: every inflate, every zstd frame and
// every filter chain draws on it, and so do the outlines the readers build
// from what was decoded. A small file can declare or expand to any size;
// past the budget the import stops instead of exhausting memory.
class DecodeBudget
{
public:
    static constexpr qint64 DefaultLimitMiB = 1024;

    explicit DecodeBudget(qint64 limitBytes = DefaultLimitMiB * 1024 * 1024);

    // The limit in bytes and whether it has been passed.
    qint64 limit() const { return m_limit; }
    bool exceeded() const { return m_exceeded; }
    qint64 used() const { return m_used; }
    qint64 remaining() const { return m_limit - m_used; }

    // Whether bytes more would still fit, without taking them; a decoder
    // asks while its output grows and gives up as soon as the answer is no.
    bool fits(qint64 bytes);
    // Draws on the budget; false (and exceeded from then on) when it is spent.
    bool take(qint64 bytes);
    // A cancel through feedback ends the budget as if it were spent: every
    // decoder and reader already stops there, within one block or outline.
    void setFeedback(GenerationFeedback *feedback) { m_feedback = feedback; }
    bool cancelled() const { return m_cancelled; }
    // Where a reader is in its input: shown as the import's progress (the
    // span from 10 to 80 percent, the rest being the file's reading and the
    // outline's building), and a point where a cancel is heard.
    void noteRead(qint64 done, qint64 total);

    // About what an outline of that many elements holds: a painter path
    // starts with room for 16 elements of 24 bytes beside its own record.
    static qint64 pathBytes(qint64 elements) { return qMax<qint64>(elements, 16) * 24 + 128; }

private:
    qint64 m_limit;
    qint64 m_used = 0;
    bool m_exceeded = false;
    bool m_cancelled = false;
    GenerationFeedback *m_feedback = nullptr;
};
