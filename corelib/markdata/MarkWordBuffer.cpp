#include "MarkWordBuffer.h"

#include <cstring>

MarkWordBuffer::MarkWordBuffer(qsizetype headerSpace, qsizetype wordsBefore)
    : m_headerSpace(qMax<qsizetype>(0, headerSpace))
    , m_before(qMax<qsizetype>(0, wordsBefore))
{
    place(0);
    // The gap is zero, as the header block is padded with zeros.
    std::memset(m_bytes.data(), 0, size_t(m_headerSpace));
}

MarkWordBuffer::MarkWordBuffer(MarkWordBuffer &&other) noexcept
    : m_bytes(std::move(other.m_bytes))
    , m_words(other.m_words)
    , m_headerSpace(other.m_headerSpace)
    , m_before(other.m_before)
    , m_count(other.m_count)
    , m_capacity(other.m_capacity)
{
    other.forget();
}

MarkWordBuffer &MarkWordBuffer::operator=(MarkWordBuffer &&other) noexcept
{
    if (this != &other) {
        m_bytes = std::move(other.m_bytes);
        m_words = other.m_words;
        m_headerSpace = other.m_headerSpace;
        m_before = other.m_before;
        m_count = other.m_count;
        m_capacity = other.m_capacity;
        other.forget();
    }
    return *this;
}

void MarkWordBuffer::forget()
{
    m_bytes = QByteArray();
    m_words = nullptr;
    m_headerSpace = 0;
    m_before = 0;
    m_count = 0;
    m_capacity = 0;
}

void MarkWordBuffer::place(qsizetype capacity)
{
    // resize() leaves the new bytes as they are, so reserved room costs
    // address space only until words land in it.
    m_bytes.resize(m_headerSpace + capacity * 8);
    m_words = reinterpret_cast<uchar *>(m_bytes.data()) + m_headerSpace;
    m_capacity = capacity;
}

void MarkWordBuffer::reserve(qsizetype words)
{
    if (m_count + words > m_capacity)
        place(m_count + words);
}

void MarkWordBuffer::grow(qsizetype more)
{
    // Half again: while the old block is copied only its used pages are
    // resident beside the new one, so the peak stays within twice the words.
    place(qMax(m_count + more, m_capacity + m_capacity / 2 + 64));
}

void MarkWordBuffer::append(const QList<quint64> &words)
{
    if (m_count + words.size() > m_capacity)
        grow(words.size());
    uchar *out = m_words + m_count * 8;
    for (quint64 w : words) {
        qToLittleEndian<quint64>(w, out);
        out += 8;
    }
    m_count += words.size();
}

QList<quint64> MarkWordBuffer::toList() const
{
    QList<quint64> list;
    appendTo(list);
    return list;
}

void MarkWordBuffer::appendTo(QList<quint64> &list) const
{
    list.reserve(list.size() + m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        list.append(at(i));
}

QByteArray MarkWordBuffer::takeBytes()
{
    m_bytes.resize(m_headerSpace + m_count * 8);
    // Shrinking in place gives back the unused reserve without a copy.
    m_bytes.squeeze();
    QByteArray bytes = std::move(m_bytes);
    forget();
    return bytes;
}
