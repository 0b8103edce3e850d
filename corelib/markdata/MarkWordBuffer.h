#pragma once

#include "QuarvelGlobal.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

// Words of a run laid out as they are sent: 8 bytes each, little-endian,
// behind a gap that the header block fills once the job is known. Writing
// here directly spares a word list of the same size and its copy.
//
// A buffer that continues a word list counts on from the list's end, so
// segment offsets taken from size() are the same as in the list.
class MarkWordBuffer
{
public:
    explicit MarkWordBuffer(qsizetype headerSpace = 0, qsizetype wordsBefore = 0);
    // A moved-from buffer is empty and has no gap; copies would share the
    // bytes that append() writes through, so there are none.
    MarkWordBuffer(MarkWordBuffer &&other) noexcept;
    MarkWordBuffer &operator=(MarkWordBuffer &&other) noexcept;
    MarkWordBuffer(const MarkWordBuffer &) = delete;
    MarkWordBuffer &operator=(const MarkWordBuffer &) = delete;

    // Room for this many more words; the pages are only mapped when written.
    void reserve(qsizetype words);
    // Forgets the words written, keeping the room they took.
    void clear() { m_count = 0; }

    // Words before the buffer plus those written into it.
    qsizetype size() const { return m_before + m_count; }
    qsizetype written() const { return m_count; }
    qsizetype headerSpace() const { return m_headerSpace; }

    void append(quint64 word)
    {
        if (Q_UNLIKELY(m_count == m_capacity))
            grow(1);
        qToLittleEndian<quint64>(word, m_words + m_count * 8);
        ++m_count;
    }
    void append(const QList<quint64> &words);
    MarkWordBuffer &operator<<(quint64 word)
    {
        append(word);
        return *this;
    }
    MarkWordBuffer &operator<<(const QList<quint64> &words)
    {
        append(words);
        return *this;
    }

    // Word i of those written into the buffer.
    quint64 at(qsizetype i) const { return qFromLittleEndian<quint64>(m_words + i * 8); }
    QList<quint64> toList() const;
    void appendTo(QList<quint64> &list) const;

    // Header gap and words, trimmed to their size; the buffer is left empty.
    QByteArray takeBytes();

private:
    void grow(qsizetype more);
    void place(qsizetype capacity);
    void forget();

    QByteArray m_bytes;
    uchar *m_words = nullptr; // first word, m_headerSpace bytes into m_bytes
    qsizetype m_headerSpace = 0;
    qsizetype m_before = 0;
    qsizetype m_count = 0;
    qsizetype m_capacity = 0;
};
