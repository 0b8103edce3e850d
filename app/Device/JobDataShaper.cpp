/*
 * Builds longer job files by repeating the body, which is everything before the last eight bytes,
 * and placing that tail once at the end. repeatMarkData follows a requested count up to a size
 * cap, while lengthenPreview fills short outlines only.
 */
#include "JobDataShaper.h"

#include <QDebug>

namespace {
constexpr qsizetype TailBytes = 8;
}

QByteArray JobDataShaper::repeatMarkData(const QByteArray &data, int copies, int *sentCopies)
{
    const QByteArray tail = data.right(TailBytes);
    const QByteArray body = data.chopped(qMin<qsizetype>(TailBytes, data.size()));
    qsizetype n = qMax(0, copies);
    if (!body.isEmpty() && n > 0 && n * body.size() > MaxRepeatedBytes - tail.size()) {
        // With a body of 104857600 bytes, 999 copies become 268435448 / 104857600 = 2. A body
        // above the cap still goes once.
        const qsizetype capped = qMax<qsizetype>(1, (MaxRepeatedBytes - tail.size()) / body.size());
        qWarning().noquote() << "job repeated" << capped << "times instead of" << n << "to stay within"
                             << MaxRepeatedBytes << "bytes";
        n = capped;
    }
    if (body.isEmpty())
        n = 0;
    QByteArray result;
    result.reserve(n * body.size() + tail.size());
    for (qsizetype i = 0; i < n; ++i)
        result.append(body);
    result.append(tail);
    if (sentCopies)
        *sentCopies = int(n);
    return result;
}

QByteArray JobDataShaper::lengthenPreview(const QByteArray &data)
{
    if (data.size() >= ShortPreviewBytes || data.size() <= TailBytes)
        return data;
    const QByteArray tail = data.right(TailBytes);
    const QByteArray body = data.chopped(TailBytes);
    // A body of 1000 bytes gives 10485 + 1 copies, 10486000 bytes; the extra one makes up for the
    // rounded-down division.
    const qsizetype copies = PreviewFillBytes / body.size() + 1;
    QByteArray result;
    result.reserve(copies * body.size() + TailBytes);
    for (qsizetype i = 0; i < copies; ++i)
        result.append(body);
    result.append(tail);
    return result;
}
