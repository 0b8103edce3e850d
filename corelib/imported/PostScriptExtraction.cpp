#include "imported/PostScriptExtraction.h"

#include "imported/DecodeBudget.h"
#include "imported/DecodedChunks.h"
#include "imported/StreamFilters.h"
#include "imported/ImportText.h"

#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A dictionary further back than this belongs to some other object.
constexpr qsizetype kDictionaryReach = 512;
constexpr size_t kZstdRound = 1024 * 1024;

using ImportText::isDigit;

// The first "/Length" followed by white space and digits; -1 when there is
// none or the digits overflow an int.
qint64 declaredLength(QByteArrayView dictionary)
{
    for (qsizetype key = dictionary.indexOf("/Length"); key >= 0; key = dictionary.indexOf("/Length", key + 1)) {
        qsizetype i = key + 7;
        const qsizetype spaceStart = i;
        while (i < dictionary.size() && ImportText::isAsciiSpace(dictionary[i]))
            ++i;
        const qsizetype digitStart = i;
        while (i < dictionary.size() && isDigit(dictionary[i]))
            ++i;
        if (i == digitStart || digitStart == spaceStart)
            continue;
        bool ok = false;
        const int length = dictionary.sliced(digitStart, i - digitStart).toInt(&ok);
        return ok ? length : -1;
    }
    return -1;
}

// "%AI<digits><suffix>" in text: the position right after it, or -1.
qsizetype afterPrivateDataMarker(QByteArrayView text, QByteArrayView suffix)
{
    for (qsizetype at = text.indexOf("%AI"); at >= 0; at = text.indexOf("%AI", at + 1)) {
        qsizetype i = at + 3;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i > at + 3 && text.sliced(i).startsWith(suffix))
            return i + suffix.size();
    }
    return -1;
}

// The private data: the rest of the first body that carries the marker, then
// every later body. False when no body carries it.
bool joinPrivateData(const QList<StreamRecord> &records, QByteArrayView suffix, QByteArray &data)
{
    for (qsizetype r = 0; r < records.size(); ++r) {
        const qsizetype start = afterPrivateDataMarker(records[r].body, suffix);
        if (start < 0)
            continue;
        data = records[r].body.sliced(start);
        for (qsizetype later = r + 1; later < records.size(); ++later)
            data += records[later].body;
        return true;
    }
    return false;
}

} // namespace

QList<StreamRecord> collectStreamRecords(QByteArrayView text)
{
    QList<StreamRecord> records;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype marker = text.indexOf(">>stream", pos);
        if (marker < 0)
            break;
        StreamRecord record;
        const qsizetype windowStart = std::max<qsizetype>(0, marker - kDictionaryReach);
        const qsizetype open = text.sliced(windowStart, marker - windowStart).lastIndexOf("<<");
        if (open >= 0)
            record.dictionary = text.sliced(windowStart + open, marker - windowStart - open).toByteArray();
        const qint64 declared = record.dictionary.isEmpty() ? -1 : declaredLength(record.dictionary);
        qsizetype bodyStart = marker + 8;
        if (declared >= 1) {
            // Data of a declared length start after one line end: their own
            // first byte may be a line feed (compressed data often are).
            if (text.sliced(bodyStart).startsWith("\r\n"))
                bodyStart += 2;
            else if (bodyStart < n && (text[bodyStart] == '\r' || text[bodyStart] == '\n'))
                ++bodyStart;
        } else {
            while (bodyStart < n && (text[bodyStart] == '\r' || text[bodyStart] == '\n'))
                ++bodyStart;
        }
        qsizetype bodyEnd = 0;
        bool last = false;
        if (declared >= 1) {
            // Compared as a remainder, so no declared size can wrap around.
            last = declared >= n - bodyStart;
            bodyEnd = last ? n : bodyStart + declared;
        } else {
            bodyEnd = text.indexOf("endstream", bodyStart);
            if (bodyEnd < 0)
                break;
        }
        record.body = text.sliced(bodyStart, bodyEnd - bodyStart).toByteArray();
        records.append(record);
        if (last)
            break;
        pos = bodyEnd + 9;
    }
    return records;
}

QByteArray decompressZstdData(QByteArrayView data, DecodeBudget &budget, QString *error)
{
    ZSTD_DCtx *context = ZSTD_createDCtx();
    if (!context) {
        if (error)
            *error = QStringLiteral("Failed to create zstd decompressor");
        return {};
    }
    ZSTD_initDStream(context);
    // The frame names its own window, which zstd allocates before it decodes
    // a byte: keep that within the budget too (zstd's own ceiling is 2^27).
    const int windowLog = std::clamp(int(std::floor(std::log2(double(std::max<qint64>(budget.remaining(), 1))))),
                                     10, 27);
    ZSTD_DCtx_setParameter(context, ZSTD_d_windowLogMax, windowLog);

    DecodedChunks result;
    bool failed = false;
    if (!data.isEmpty()) {
        std::vector<char> round(kZstdRound);
        ZSTD_inBuffer input {data.data(), size_t(data.size()), 0};
        for (;;) {
            ZSTD_outBuffer output {round.data(), round.size(), 0};
            const size_t status = ZSTD_decompressStream(context, &output, &input);
            if (ZSTD_isError(status)) {
                if (error)
                    *error = QStringLiteral("zstd decompress error: %1").arg(QString::fromUtf8(ZSTD_getErrorName(status)));
                failed = true;
                break;
            }
            if (!budget.fits(result.size() + qsizetype(output.pos))) {
                failed = true;
                break;
            }
            result.append(round.data(), qsizetype(output.pos));
            if (status == 0)
                break;
            // A full round may leave decoded bytes inside zstd even when
            // every input byte has been read: only a partial one ends it.
            if (input.pos == input.size && output.pos < output.size)
                break;
        }
    }
    ZSTD_freeDCtx(context);
    if (failed || !budget.take(result.size()))
        return {};
    return result.joined();
}

QByteArray extractPostScriptData(QByteArrayView bytes, DecodeBudget &budget, QString *error)
{
    const qsizetype begin = bytes.indexOf("%!PS-Adobe");
    if (begin < 0)
        return {};
    const QByteArrayView text = bytes.sliced(begin);
    const QList<StreamRecord> records = collectStreamRecords(text);
    if (records.isEmpty())
        return text.toByteArray();

    QByteArray privateData;
    if (joinPrivateData(records, "_ZStandard_Data", privateData))
        return decompressZstdData(privateData, budget, error);
    if (joinPrivateData(records, "_CompressedData", privateData)) {
        const QByteArray inflated = inflateZlibData(privateData, &budget);
        if (!inflated.isEmpty() || budget.exceeded())
            return inflated;
    }

    const bool anyFiltered = std::any_of(records.cbegin(), records.cend(),
                                         [](const StreamRecord &r) { return r.dictionary.contains("/Filter"); });
    if (!anyFiltered)
        return text.toByteArray();
    QByteArray program;
    for (const StreamRecord &record : records) {
        if (record.dictionary.contains("/Filter"))
            program += decodeStreamFilters(record.body, record.dictionary, &budget);
        else
            program += record.body;
        if (budget.exceeded())
            return {};
    }
    return program.isEmpty() ? text.toByteArray() : program;
}
