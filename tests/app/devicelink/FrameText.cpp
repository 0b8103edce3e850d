/*
 * Splits a byte stream into frames by their own length field and writes each as one line of named
 * fields. describe checks that a whole frame lies in the stream before it hands the slice to
 * describeOne, which compares the markers and the checksum. A broken length ends the listing with
 * a line that tells where.
 */
#include "FrameText.h"

#include <QtEndian>

namespace {
// Reads four bytes in little-endian order without a bounds check, so the caller must make sure
// that at + 4 lies within the array.
uint32_t field(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

QString printable(const QByteArray &bytes)
{
    QString out;
    for (char c : bytes) {
        if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c >= 32 && c < 127)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(uint8_t(c), 2, 16, QLatin1Char('0'));
    }
    return out;
}
} // namespace

QStringList FrameText::describe(const QByteArray &stream)
{
    QStringList lines;
    qsizetype pos = 0;
    while (pos < stream.size()) {
        // The header takes 24 bytes, six fields of four; with fewer left, the length field could
        // not be trusted to be there.
        if (stream.size() - pos < 24) {
            lines << QStringLiteral("truncated %1 bytes").arg(stream.size() - pos);
            break;
        }
        const uint32_t length = field(stream, pos + 16);
        // The length counts the whole frame, 24 header bytes plus the 4-byte end marker, so 28 is
        // the least. After a bad length the start of the next frame is unknown, hence the break.
        if (length < 28 || pos + length > stream.size()) {
            lines << QStringLiteral("bad length %1 at %2").arg(length).arg(pos);
            break;
        }
        lines << describeOne(stream.mid(pos, length));
        pos += length;
    }
    return lines;
}

QString FrameText::describeOne(const QByteArray &frame)
{
    const uint32_t length = field(frame, 16);
    // A length of 32, for example, leaves a payload of 4 bytes.
    const QByteArray body = frame.mid(24, qsizetype(length) - 28);
    // Adds the payload bytes as unsigned values and wraps at 32 bits; header and end marker are
    // not part of the sum.
    uint32_t sum = 0;
    for (char c : body)
        sum += uint8_t(c);
    const QString payloadText = body.size() <= 32 ? QStringLiteral("\"%1\"").arg(printable(body))
                                                   : QStringLiteral("%1 bytes").arg(body.size());
    return QStringLiteral("magic=%1 total=%2 type=0x%3 index=%4 length=%5 checksum=%6 payload=%7 end=%8")
        .arg(field(frame, 0) == 0xFA287054u ? QStringLiteral("ok") : QString::number(field(frame, 0), 16))
        .arg(field(frame, 4))
        .arg(field(frame, 8), 0, 16)
        .arg(field(frame, 12))
        .arg(length)
        .arg(field(frame, 20) == sum ? QStringLiteral("ok") : QStringLiteral("bad"))
        .arg(payloadText)
        .arg(field(frame, length - 4) == 0xBD89025Au ? QStringLiteral("ok") : QString::number(field(frame, length - 4), 16));
}

QByteArray FrameText::payload(const QByteArray &frame)
{
    if (frame.size() < 28)
        return QByteArray();
    return frame.mid(24, qsizetype(field(frame, 16)) - 28);
}
