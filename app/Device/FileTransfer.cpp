#include "FileTransfer.h"

#include <QDebug>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {
constexpr int MaxRetries = 3;

uint32_t readLe32(const QByteArray &buffer, qsizetype offset)
{
    return qFromLittleEndian<uint32_t>(buffer.constData() + offset);
}

void appendLe32(QByteArray &out, uint32_t value)
{
    char bytes[4];
    qToLittleEndian<uint32_t>(value, bytes);
    out.append(bytes, 4);
}
} // namespace

uint32_t FrameFormat::checksum(const QByteArray &payload)
{
    uint32_t sum = 0;
    for (char c : payload)
        sum += uint8_t(c);
    return sum;
}

QByteArray FrameFormat::build(uint32_t total, uint32_t type, uint32_t index, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + Overhead);
    appendLe32(frame, Magic);
    appendLe32(frame, total);
    appendLe32(frame, type);
    appendLe32(frame, index);
    appendLe32(frame, uint32_t(payload.size() + Overhead));
    appendLe32(frame, checksum(payload));
    frame.append(payload);
    appendLe32(frame, EndMagic);
    return frame;
}

FileTransfer::FileTransfer(QObject *parent)
    : QObject(parent)
{
    m_readTimer.setSingleShot(true);
    m_sendTimer.setSingleShot(true);
    connect(&m_readTimer, &QTimer::timeout, this, &FileTransfer::onReadTimeout);
    connect(&m_sendTimer, &QTimer::timeout, this, &FileTransfer::onSendTimeout);
}

void FileTransfer::setTimeoutIntervals(int sendMs, int readMs)
{
    m_sendInterval = sendMs;
    m_readInterval = readMs;
}

bool FileTransfer::SendFile(FilePacketType type, const QByteArray &data, int chunk)
{
    qInfo().noquote() << QString::asprintf("[%s]Start %lld", "FileTransfer::SendFile", qlonglong(data.size()));
    // Refused while frames of a file remain; one whose last frame only
    // waits for its acknowledgement gives way.
    if (!m_pending.isEmpty() && m_bytesSent < m_total)
        return false;
    // An empty file would never produce a frame, and so never an
    // acknowledgement: the caller would wait for a finish that cannot come.
    if (data.isEmpty()) {
        qWarning().noquote() << QString::asprintf("[%s]Empty file refused", "FileTransfer::SendFile");
        return false;
    }
    if (chunk <= 0 || uint32_t(chunk) > FrameFormat::MaxFrameLength - FrameFormat::Overhead
        || quint64(data.size()) > std::numeric_limits<uint32_t>::max()) {
        qWarning().noquote() << QString::asprintf("[%s]Chunk %d or size %lld out of range", "FileTransfer::SendFile",
                                                  chunk, qlonglong(data.size()));
        return false;
    }
    m_pending = data;
    m_type = int32_t(type);
    m_total = uint32_t(data.size());
    m_framesSent = 0;
    m_bytesSent = 0;
    m_chunkSize = chunk;
    emit updateProgress(0);
    SendFileStream(false);
    return true;
}

void FileTransfer::SendFileStream(bool resend)
{
    if (m_total == 0)
        return;
    if (!resend) {
        if (m_bytesSent >= m_total) {
            m_sendTimer.stop();
            m_awaitingAck = false;
            // The file is the caller's to keep or drop: a 3D job is hundreds
            // of megabytes.
            m_pending.clear();
            m_currentChunk.clear();
            qInfo().noquote() << QString::asprintf("[%s]Send file finish", "FileTransfer::SendFileStream");
            emit sendFinish(uint32_t(m_type));
            return;
        }
        // Frames are read from the caller's data, shared, not from a copy
        // cut shorter frame by frame.
        m_currentChunk = m_pending.mid(m_bytesSent, m_chunkSize);
        m_framesSent += 1;
        m_retries = MaxRetries;
        m_bytesSent += uint32_t(m_currentChunk.size());
    }
    m_awaitingAck = true;
    emit sendData(FrameFormat::build(m_total, uint32_t(m_type), m_framesSent - 1, m_currentChunk));
    if (m_timeOutsOn)
        m_sendTimer.start(m_sendInterval);
}

void FileTransfer::onReadData(uint8_t client, QByteArray data)
{
    m_client = client;
    if (m_timeOutsOn)
        m_readTimer.start(m_readInterval);
    ParsePackage(data);
}

void FileTransfer::ParsePackage(const QByteArray &bytes)
{
    m_receiveBuffer.append(bytes);
    char magic[4];
    qToLittleEndian<uint32_t>(FrameFormat::Magic, magic);
    const QByteArray magicBytes(magic, 4);
    // Bytes the controller sends are untrusted: every field is read only once
    // the bytes holding it are buffered, and a fault costs one byte. The read
    // position moves instead of the buffer, so noise costs no copying.
    qsizetype pos = 0;
    auto dropOne = [&pos] { ++pos; };
    while (pos < m_receiveBuffer.size()) {
        const QByteArray &buffer = m_receiveBuffer;
        const qsizetype available = buffer.size() - pos;
        if (memcmp(buffer.constData() + pos, magic, size_t(qMin<qsizetype>(available, 4))) != 0) {
            // Dropping bytes one at a time until a magic could begin.
            const qsizetype next = buffer.indexOf(magicBytes, pos + 1);
            if (next >= 0) {
                pos = next;
                continue;
            }
            pos = qMax(pos + 1, buffer.size() - 3);
            continue;
        }
        if (available < FrameFormat::HeaderSize)
            break;
        const uint32_t length = readLe32(buffer, pos + 16);
        if (length < uint32_t(FrameFormat::Overhead) || length > FrameFormat::MaxFrameLength) {
            qWarning().noquote() << QString::asprintf("[%s]package size error: %d", "FileTransfer::ParsePackage",
                                                      int32_t(length));
            dropOne();
            continue;
        }
        if (available < qsizetype(length))
            break;
        if (readLe32(buffer, pos + length - 4) != FrameFormat::EndMagic) {
            qWarning().noquote() << QString::asprintf("[%s]package tail error", "FileTransfer::ParsePackage");
            dropOne();
            continue;
        }
        const uint32_t type = readLe32(buffer, pos + 8);
        const uint32_t index = readLe32(buffer, pos + 12);
        const QByteArray payload = buffer.mid(pos + FrameFormat::HeaderSize, length - FrameFormat::Overhead);
        const uint32_t sum = FrameFormat::checksum(payload);
        if (sum != readLe32(buffer, pos + 20)) {
            qWarning().noquote() << QString::asprintf("[%s]package checksum error %x", "FileTransfer::ParsePackage", sum);
            dropOne();
            if (type != AckPacket)
                SendAck("ChecksumError\n");
            continue;
        }
        pos += length;
        // A receiver of the signals below may cancel the transfer, which
        // empties the buffer under this loop.
        const quint64 epoch = m_bufferEpoch;
        if (type <= 6)
            refuseIncoming(index);
        else if (type == AckPacket)
            handleAck(payload);
        else
            qWarning().noquote() << QString::asprintf("[%s]package type unknow: %d", "FileTransfer::ParsePackage",
                                                      int32_t(type));
        if (m_bufferEpoch != epoch)
            return;
    }
    m_receiveBuffer.remove(0, qMin(pos, m_receiveBuffer.size()));
}

void FileTransfer::handleAck(const QByteArray &text)
{
    if (text.contains("Ok\n")) {
        // A repeated or late "Ok\n" must not report a file as finished twice,
        // nor finish one that was given up.
        if (!m_awaitingAck)
            return;
        // Only what the controller took counts as sent.
        emit updateProgress(int((quint64(m_bytesSent) * 100) / m_total));
        // A receiver may have cancelled the file meanwhile.
        if (m_awaitingAck)
            SendFileStream(false);
        return;
    }
    if (text.contains("ChecksumError\n")) {
        if (m_awaitingAck && m_retries > 0) {
            qWarning().noquote() << QString::asprintf("[%s]ChecksumError resend: %d", "FileTransfer::handleAck", m_retries);
            SendFileStream(true);
            m_retries -= 1;
        }
        return;
    }
    qWarning().noquote() << QString::asprintf("[%s]FileTransfer abort: %s", "FileTransfer::handleAck", text.constData());
    giveUp(QString::fromLatin1(text).trimmed());
}

void FileTransfer::refuseIncoming(uint32_t index)
{
    if (index == 0) {
        SendAck("TypeError\n");
        qWarning().noquote() << QString::asprintf("[%s]Unsupported data types", "FileTransfer::refuseIncoming");
        emit abort(QStringLiteral("TypeError"));
    } else {
        SendAck("IndexError\n");
        qWarning().noquote() << QString::asprintf("[%s]file is close", "FileTransfer::refuseIncoming");
        emit abort(QStringLiteral("IndexError"));
    }
}

void FileTransfer::SendAck(const char *ack)
{
    emit sendData(FrameFormat::build(0, AckPacket, 0, QByteArray(ack)));
}

void FileTransfer::giveUp(const QString &reason)
{
    m_sendTimer.stop();
    m_pending.clear();
    // Without this a late "Ok\n" for the abandoned file would report it sent.
    m_total = 0;
    m_awaitingAck = false;
    emit abort(reason);
}

void FileTransfer::onSendTimeout()
{
    m_sendTimer.stop();
    qWarning().noquote() << QString::asprintf("[%s]File send timeout", "FileTransfer::onSendTimeout");
    if (m_retries > 0) {
        qWarning().noquote() << QString::asprintf("[%s]Send retry %d", "FileTransfer::onSendTimeout", m_retries);
        SendFileStream(true);
        m_retries -= 1;
        return;
    }
    giveUp(TransferAbort::SendTimeout);
}

void FileTransfer::onReadTimeout()
{
    m_readTimer.stop();
    m_receiveBuffer.clear();
    ++m_bufferEpoch;
    qWarning().noquote() << QString::asprintf("[%s]package read timeout", "FileTransfer::onReadTimeout");
    // Quiet after a finished file is not a failure.
    if (m_awaitingAck)
        giveUp(TransferAbort::ReadTimeout);
}

void FileTransfer::onWriteTimeout()
{
    // Only a received file would arm it, and the program receives none.
}

void FileTransfer::resetTransfer()
{
    m_pending.clear();
    m_total = 0;
    m_awaitingAck = false;
    m_receiveBuffer.clear();
    ++m_bufferEpoch;
    m_readTimer.stop();
    m_sendTimer.stop();
}

void FileTransfer::cancelTransfer()
{
    resetTransfer();
}

void FileTransfer::abandon(const QString &reason)
{
    if (!m_awaitingAck && (m_pending.isEmpty() || m_total == 0))
        return;
    qWarning().noquote() << QString::asprintf("[%s]Transfer abandoned: %s", "FileTransfer::abandon",
                                              qUtf8Printable(reason));
    resetTransfer();
    emit abort(reason);
}

void FileTransfer::onDisconnect()
{
    qWarning().noquote() << QString::asprintf("[%s]Disconnect, abort transfer", "FileTransfer::onDisconnect");
    // A file cut off by the closed channel is a failed one, and is told.
    const bool cutOff = m_awaitingAck || (!m_pending.isEmpty() && m_total > 0);
    resetTransfer();
    if (cutOff)
        emit abort(TransferAbort::ConnectionClosed);
}
