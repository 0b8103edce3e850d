#include "MarkDataHeader.h"

#include <QJsonDocument>
#include <QtEndian>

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
    o.insert(QStringLiteral("time"), time);
    return o;
}

QByteArray MarkDataHeader::header(const QJsonObject &description)
{
    const QByteArray text = compactJson(description);
    QByteArray block(BlockSize, '\0');
    if (text.size() <= BlockSize) {
        std::memcpy(block.data(), text.constData(), size_t(text.size()));
        return block;
    }
    QJsonObject pointer;
    pointer.insert(QStringLiteral("ver"), 2);
    pointer.insert(QStringLiteral("start"), BlockSize);
    pointer.insert(QStringLiteral("len"), qint64(text.size()));
    const QByteArray small = compactJson(pointer);
    std::memcpy(block.data(), small.constData(), size_t(small.size()));
    block.append(text);
    return block;
}

void MarkDataHeader::appendWords(QByteArray &out, const QList<quint64> &words)
{
    const qsizetype offset = out.size();
    out.resize(offset + words.size() * 8);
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

QJsonObject MarkDataHeader::openSegment(const QList<quint64> &words, const QJsonValue &times)
{
    QJsonObject s;
    s.insert(QStringLiteral("start"), qint64(words.size()) * 8);
    s.insert(QStringLiteral("times"), times);
    return s;
}

void MarkDataHeader::closeSegment(QJsonObject &segment, const QList<quint64> &words, QJsonArray &segments)
{
    const qint64 start = segment.value(QStringLiteral("start")).toInteger();
    segment.insert(QStringLiteral("len"), qint64(words.size()) * 8 - start);
    segments.append(segment);
}
