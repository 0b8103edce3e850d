#pragma once

#include "QuarvelGlobal.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class MarkWordBuffer;

// The 10240-byte block in front of mark data and project preview data. It
// carries the job description as compact JSON; a description that does not
// fit is moved behind the block and the block points at it instead.
class MarkDataHeader
{
public:
    static constexpr int BlockSize = 10240;

    // Compact JSON, keys ascending, integers without a point, doubles in the
    // shortest form that reads back the same.
    static QByteArray compactJson(const QJsonObject &object);

    // Job description of mark data. Preview data passes no time.
    static QJsonObject jobDescription(int cycle, int mode, double diam, const QJsonArray &data);
    static QJsonObject jobDescription(int cycle, int mode, double diam, double time, const QJsonArray &data);

    // Header block plus, when the description overflows it, the description.
    static QByteArray header(const QJsonObject &description);
    // Header followed by the words, each 8 bytes little-endian.
    static QByteArray assemble(const QJsonObject &description, const QList<quint64> &words);
    // The same around words written behind a gap of BlockSize bytes: the
    // header goes into the gap, so the words are neither copied nor held
    // twice. The buffer is left empty.
    static QByteArray assemble(const QJsonObject &description, MarkWordBuffer &words);
    // The words alone (data without a header).
    static QByteArray wordBytes(const QList<quint64> &words);
    static void appendWords(QByteArray &out, const QList<quint64> &words);

    // A segment of the "data" array: opened at the current end of the words
    // ("start", bytes), closed by its length ("len") and appended.
    static QJsonObject openSegment(const QList<quint64> &words, const QJsonValue &times);
    static void closeSegment(QJsonObject &segment, const QList<quint64> &words, QJsonArray &segments);
    // The same at a word count.
    static QJsonObject openSegment(qsizetype words, const QJsonValue &times);
    static void closeSegment(QJsonObject &segment, qsizetype words, QJsonArray &segments);
};
