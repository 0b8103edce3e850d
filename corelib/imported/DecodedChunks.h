#pragma once

#include <QByteArray>
#include <QList>

// Output of a streaming decoder, kept as the pieces it came in and joined
// once at the end. Growing one buffer instead reallocates it over and over,
// and the freed copies stay resident: about twice the data at its peak.
class DecodedChunks
{
public:
    void append(const char *data, qsizetype size)
    {
        if (size > 0) {
            m_chunks.append(QByteArray(data, size));
            m_size += size;
        }
    }

    qsizetype size() const { return m_size; }

    QByteArray joined() const
    {
        if (m_chunks.size() == 1)
            return m_chunks.front();
        QByteArray all;
        all.reserve(m_size);
        for (const QByteArray &chunk : m_chunks)
            all += chunk;
        return all;
    }

private:
    QList<QByteArray> m_chunks;
    qsizetype m_size = 0;
};
