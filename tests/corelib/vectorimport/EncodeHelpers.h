#pragma once

#include <QByteArray>
#include <QList>

#include <zstd.h>

// Encoders the tests use to make their fixtures: the opposites of the
// importer's decoders, written independently of them.
namespace EncodeHelpers {

// A zlib stream (header and checksum) as a Flate filter holds it.
inline QByteArray zlibStream(const QByteArray &data, int level = 6)
{
    return qCompress(data, level).mid(4); // qCompress prefixes the size
}

inline QByteArray zstdFrame(const QByteArray &data, int level = 3)
{
    QByteArray frame(int(ZSTD_compressBound(size_t(data.size()))), Qt::Uninitialized);
    const size_t size = ZSTD_compress(frame.data(), size_t(frame.size()), data.constData(), size_t(data.size()), level);
    frame.resize(ZSTD_isError(size) ? 0 : qsizetype(size));
    return frame;
}

inline QByteArray ascii85(const QByteArray &data)
{
    QByteArray out;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        const qsizetype n = std::min<qsizetype>(4, data.size() - i);
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = word << 8 | (k < n ? quint8(data[i + k]) : 0u);
        if (n == 4 && word == 0) {
            out += 'z';
            continue;
        }
        char digits[5];
        for (int k = 4; k >= 0; --k) {
            digits[k] = char('!' + word % 85);
            word /= 85;
        }
        out.append(digits, n + 1);
    }
    return out + "~>";
}

// Splits data into count pieces none of which begins with CR or LF, so that
// a stream body can start with each (a reader skips line ends there).
inline QList<QByteArray> splitForStreams(const QByteArray &data, int count)
{
    QList<QByteArray> pieces;
    qsizetype start = 0;
    for (int k = 1; k < count; ++k) {
        qsizetype cut = data.size() * k / count;
        while (cut < data.size() && (data[cut] == '\r' || data[cut] == '\n'))
            ++cut;
        pieces << data.mid(start, cut - start);
        start = cut;
    }
    pieces << data.mid(start);
    return pieces;
}

// One stream object with a declared length.
inline QByteArray streamObject(int number, const QByteArray &body, const QByteArray &extraKeys = {})
{
    return QByteArray::number(number) + " 0 obj\n<</Length " + QByteArray::number(body.size()) + extraKeys
        + ">>stream\n" + body + "\nendstream\nendobj\n";
}

} // namespace EncodeHelpers
