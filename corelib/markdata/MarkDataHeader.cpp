/*
 * Packs a job description and its 64-bit words into one byte array: a block of fixed size, the
 * description behind it if it is too long, then the words. Segment positions are bytes counted
 * from the first word, so an overflowing description does not shift them. A segment is opened
 * before its words are written and closed after them, and the same object has to pass through both
 * calls.
 */
#include "MarkDataHeader.h"

#include "MarkWordBuffer.h"

#include <QJsonDocument>
#include <QtEndian>

#include <cmath>
#include <cstring>

QByteArray MarkDataHeader::compactJson(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted and the compact writer prints doubles
    // in their shortest round-trip form, which is what the controller reads.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject MarkDataHeader::jobDescription(int cycle, int mode, double diam, const QJsonArray &data)
{
    QJsonObject o;
    o.insert(QStringLiteral("cycle"), cycle);
    o.insert(QStringLiteral("mode"), mode);
    o.insert(QStringLiteral("diam"), diam);
    o.insert(QStringLiteral("data"), data);
    return o;
}

QJsonObject MarkDataHeader::jobDescription(int cycle, int mode, double diam, double time,
                                           const QJsonArray &data)
{
    QJsonObject o = jobDescription(cycle, mode, diam, data);
    // JSON has no infinity: such an estimate would be read back as null.
    o.insert(QStringLiteral("time"), std::isfinite(time) ? time : 0.0);
    return o;
}

namespace {
// What the block holds when the description does not fit it: where the
// description is found behind the block.
QByteArray overflowPointer(qsizetype descriptionSize)
{
    // A description of 12000 bytes gives start 10240 and len 12000, so the words begin at byte
    // 22240 of the array.
    QJsonObject pointer;
    pointer.insert(QStringLiteral("ver"), 2);
    pointer.insert(QStringLiteral("start"), MarkDataHeader::BlockSize);
    pointer.insert(QStringLiteral("len"), qint64(descriptionSize));
    return MarkDataHeader::compactJson(pointer);
}
} // namespace

QByteArray MarkDataHeader::header(const QJsonObject &description)
{
    const QByteArray text = compactJson(description);
    QByteArray block(BlockSize, '\0');
    // A description of exactly BlockSize bytes still fits, and then no zero byte follows it.
    if (text.size() <= BlockSize) {
        std::memcpy(block.data(), text.constData(), size_t(text.size()));
        return block;
    }
    const QByteArray small = overflowPointer(text.size());
    std::memcpy(block.data(), small.constData(), size_t(small.size()));
    block.append(text);
    return block;
}

void MarkDataHeader::appendWords(QByteArray &out, const QList<quint64> &words)
{
    const qsizetype offset = out.size();
    out.resize(offset + words.size() * 8);
    // Taken after the resize, which may move the array; the offset was read before it, while
    // size() still gave the old end.
    uchar *dst = reinterpret_cast<uchar *>(out.data()) + offset;
    for (quint64 w : words) {
        qToLittleEndian<quint64>(w, dst);
        dst += 8;
    }
}

QByteArray MarkDataHeader::wordBytes(const QList<quint64> &words)
{
    QByteArray out;
    appendWords(out, words);
    return out;
}

QByteArray MarkDataHeader::assemble(const QJsonObject &description, const QList<quint64> &words)
{
    QByteArray out = header(description);
    out.reserve(out.size() + words.size() * 8);
    appendWords(out, words);
    return out;
}

QByteArray MarkDataHeader::assemble(const QJsonObject &description, MarkWordBuffer &words)
{
    if (words.headerSpace() != BlockSize) {
        // Read before takeBytes empties the buffer. A gap of another size cannot take the block in
        // place, so it is cut off and the words are copied behind a separate header.
        const qsizetype gap = words.headerSpace();
        QByteArray out = header(description);
        out.append(words.takeBytes().mid(gap));
        return out;
    }
    const QByteArray text = compactJson(description);
    QByteArray out = words.takeBytes();
    if (text.size() <= BlockSize) {
        std::memcpy(out.data(), text.constData(), size_t(text.size()));
        return out;
    }
    // The description goes between the block and the words: move the words
    // up within the same array rather than building a second one.
    const qsizetype wordBytes = out.size() - BlockSize;
    out.resize(out.size() + text.size());
    char *data = out.data();
    // The ranges overlap when the words are longer than the description, hence memmove. It has to
    // run before the description is copied in, which would overwrite the first words.
    std::memmove(data + BlockSize + text.size(), data + BlockSize, size_t(wordBytes));
    std::memcpy(data + BlockSize, text.constData(), size_t(text.size()));
    const QByteArray small = overflowPointer(text.size());
    // Clears the whole block first, so only zeros follow the short pointer text, as in header().
    std::memset(data, 0, BlockSize);
    std::memcpy(data, small.constData(), size_t(small.size()));
    return out;
}

QJsonObject MarkDataHeader::openSegment(const QList<quint64> &words, const QJsonValue &times)
{
    return openSegment(words.size(), times);
}

void MarkDataHeader::closeSegment(QJsonObject &segment, const QList<quint64> &words, QJsonArray &segments)
{
    closeSegment(segment, words.size(), segments);
}

QJsonObject MarkDataHeader::openSegment(qsizetype words, const QJsonValue &times)
{
    QJsonObject s;
    s.insert(QStringLiteral("start"), qint64(words) * 8);
    s.insert(QStringLiteral("times"), times);
    return s;
}

void MarkDataHeader::closeSegment(QJsonObject &segment, qsizetype words, QJsonArray &segments)
{
    // Opened at 3 words and closed at 10, a segment has start 24 and len 80 - 24 = 56.
    const qint64 start = segment.value(QStringLiteral("start")).toInteger();
    segment.insert(QStringLiteral("len"), qint64(words) * 8 - start);
    segments.append(segment);
}
