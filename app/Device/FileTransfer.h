#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

// Packet type of a file on the data channel. The controller tells mark data
// from preview data by these numbers, and the two board families use
// different ones.
enum FilePacketType : uint32_t {
    MarkDataA = 0,      // "VK-A" mark data
    PreviewDataA = 1,   // "VK-A" preview data
    MarkDataB = 2,      // "VK-B" mark data
    FirmwareFile = 5,
    PreviewDataB = 7,   // "VK-B" preview data
    AckPacket = 0x80000000u,
};

// Frame layout on the data channel; every field is a little-endian 32-bit
// value: magic, total size, type, index, frame length, checksum, payload,
// end magic.
namespace FrameFormat {
constexpr uint32_t Magic = 0xFA287054u;
constexpr uint32_t EndMagic = 0xBD89025Au;
constexpr int HeaderSize = 24;
constexpr int Overhead = 28;
constexpr uint32_t MaxFrameLength = 1048576u;
constexpr int DefaultChunk = 65536;

uint32_t checksum(const QByteArray &payload);
QByteArray build(uint32_t total, uint32_t type, uint32_t index, const QByteArray &payload);
} // namespace FrameFormat

// Reasons abort() gives besides the controller's own texts.
namespace TransferAbort {
inline const QString SendTimeout = QStringLiteral("send timeout");
inline const QString ReadTimeout = QStringLiteral("read timeout");
inline const QString ConnectionClosed = QStringLiteral("connection closed");
} // namespace TransferAbort

// Sends one file to the controller as checksummed frames, one frame
// outstanding at a time, and answers frames the controller sends. The
// program never accepts a file from the controller.
class FileTransfer : public QObject
{
    Q_OBJECT
public:
    explicit FileTransfer(QObject *parent = nullptr);

    bool SendFile(FilePacketType type, const QByteArray &data, int chunk = FrameFormat::DefaultChunk);
    // Drops the file being sent without a word: the operator asked for it.
    void cancelTransfer();
    // Gives the file being sent up for a reason the link knows (its channel
    // went), told by abort(reason) as any failure is.
    void abandon(const QString &reason);

    // Time-outs are armed only while on; "VK-A" boards answer at their own pace.
    void setTimeOutsEnabled(bool on) { m_timeOutsOn = on; }
    bool timeOutsEnabled() const { return m_timeOutsOn; }

    // Acknowledgement and receive time-outs in milliseconds (15000 and 60000).
    void setTimeoutIntervals(int sendMs, int readMs);
    int ackTimeout() const { return m_sendInterval; }

    bool isSending() const { return m_awaitingAck; }
    // Packet type of the file being sent or sent last.
    uint32_t currentType() const { return uint32_t(m_type); }

signals:
    void sendData(QByteArray data);
    // The file being sent was given up, or the controller tried to send one;
    // the reason is the controller's text, the time-out that ended it, or
    // the data channel that closed under it (TransferAbort).
    void abort(QString reason);
    void sendFinish(uint32_t type);
    void writeFinish(uint32_t type);
    // The part of the file the controller acknowledged: 0 when a file
    // starts, then after each "Ok".
    void updateProgress(int pct);

public slots:
    void onReadData(uint8_t client, QByteArray data);
    void onDisconnect();

private slots:
    void onReadTimeout();
    void onSendTimeout();
    void onWriteTimeout();

private:
    void SendAck(const char *ack);
    void SendFileStream(bool resend);
    void ParsePackage(const QByteArray &bytes);
    void handleAck(const QByteArray &text);
    void refuseIncoming(uint32_t index);
    void giveUp(const QString &reason);
    void resetTransfer();

    uint8_t m_client = 0;
    QByteArray m_receiveBuffer;
    QTimer m_readTimer;
    int32_t m_type = 0;
    QByteArray m_pending;
    QByteArray m_currentChunk;
    uint32_t m_total = 0;
    uint32_t m_framesSent = 0;
    uint32_t m_bytesSent = 0;
    QTimer m_sendTimer;
    int32_t m_retries = 3;
    int32_t m_chunkSize = FrameFormat::DefaultChunk;
    bool m_timeOutsOn = true;
    // A frame is out and its acknowledgement has not come; only then does an
    // "Ok\n" move the file on.
    bool m_awaitingAck = false;
    quint64 m_bufferEpoch = 0; // counts every emptying of the receive buffer
    int m_sendInterval = 15000;
    int m_readInterval = 60000;
};
