#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A laser controller on loopback: answers discovery, holds a command channel
// (telnet socket or a pseudo-terminal) that replies like the controller, and
// a data channel that takes framed files and acknowledges them. Tests script
// its replies, inject faults and read back what it received.
class ControllerSimulator : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        DropAck,          // take the frame, send no acknowledgement
        CorruptAck,       // take the frame, "Ok\n" with a wrong checksum
        ChecksumErrorAck, // answer "ChecksumError\n" whatever arrived
        ErrorText,        // answer with the given text and drop the file
        Stall,            // read nothing more until resume()
        CloseConnection,  // close the data channel instead of answering
        DropLink,         // close the command channel, then the data channel, as a pulled cable
    };

    // How the answer to "$$A" goes wrong: the first lines only, then the
    // command channel closed, or left open and silent.
    enum class DumpFault { None, CutAndClose, CutAndSilent };

    struct ReceivedFile
    {
        uint32_t type = 0;
        QByteArray data;
    };

    struct FrameRecord
    {
        uint32_t total = 0;
        uint32_t type = 0;
        uint32_t index = 0;
        uint32_t length = 0;
        QByteArray payload; // kept for acknowledgements only
    };

    // One reply of a played script: written `delayMs` after the one before.
    struct ScriptStep
    {
        int delayMs = 0;
        QByteArray text;
    };

    // Job data as the controller reads them: the header's JSON (absent for
    // data without header), the words as readable lines and the words of each
    // segment the header lists. ok is false when sizes or offsets do not fit
    // the data.
    struct DecodedJob
    {
        bool ok = false;
        QJsonObject header;
        QStringList lines;
        QList<QStringList> segments;
    };
    static DecodedJob decodeJob(const QByteArray &data, bool withHeader);

    explicit ControllerSimulator(QObject *parent = nullptr);
    ~ControllerSimulator() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool start(quint16 telnetPort = 0, quint16 dataPort = 0, quint16 discoveryPort = 0);
    quint16 telnetPort() const;
    quint16 dataPort() const;
    quint16 discoveryPort() const;

    // Two pseudo-terminals standing for the USB command and data interfaces;
    // the program opens the returned paths as serial ports.
    bool startSerial();
    QString commandPtyPath() const { return m_commandPty.path; }
    QString dataPtyPath() const { return m_dataPty.path; }
    void closeSerial();

    // Scripting.
    void setDeviceInfo(const QJsonObject &info) { m_deviceInfo = info; }
    QJsonObject deviceInfo() const { return m_deviceInfo; }
    void setDiscoveryAnswer(const QByteArray &datagram) { m_discoveryAnswer = datagram; }
    void setParameters(const QList<QPair<QString, QString>> &parameters) { m_parameters = parameters; }
    QList<QPair<QString, QString>> parameters() const { return m_parameters; }
    // A controller set up on site: its dump also reports the galvo scale
    // sets of both lenses ("$CF07" to "$CF12", "$CF27" to "$CF32", all 1)
    // and the laser type ("$LATY" 1), unless the parameters give them. Off,
    // the dump is a fresh controller's, which reports neither.
    void setReportsCalibration(bool on) { m_reportsCalibration = on; }
    bool reportsCalibration() const { return m_reportsCalibration; }
    // Writes the parameters unasked, as the answer to "$$A" reads, the way a
    // controller reports them again once they changed on the machine.
    void sendParameters();
    // The status line's fields; "$FS=<height>" moves the lifting axis and
    // "$M206=<height>" sets where it stands, so later status lines report
    // that height as z.
    void setStatus(const QString &state, double x, double y, double z, int fm, const QString &error);
    QByteArray statusLine() const { return m_statusLine; }
    // Replaces the answer to a command line (given without its "\n").
    void setReply(const QByteArray &command, const QByteArray &reply) { m_replies.insert(command, reply); }
    // Back to the controller's own answer.
    void removeReply(const QByteArray &command) { m_replies.remove(command); }
    // After its answer, a command line that is `command` or starts with
    // `command` and "=" plays the steps in turn, as a running job reports
    // ("<Run|...>", "Finish", "<Idle|...>"). Every time it arrives.
    void setReplyScript(const QByteArray &command, const QList<ScriptStep> &steps)
    {
        m_scripts.insert(command, steps);
    }
    // Forgets the scripts and drops the steps not yet played.
    void clearReplyScripts();
    // Writes raw text on the command channel(s): status lines, key notices,
    // replies cut at chosen places.
    void sendTelnetText(const QByteArray &text);
    // Writes raw bytes on the data channel(s), e.g. a frame of its own.
    void sendRawData(const QByteArray &bytes);

    void queueFault(Fault fault, const QByteArray &text = QByteArray());
    // Until clearFaults(): every "$$A" answered with its first `lines` lines.
    void setDumpFault(DumpFault fault, int lines);
    // Until clearFaults(): the command port, or the data port, refuses new
    // connections (nothing listens there); connections already open stay.
    void setTelnetRefused(bool refused);
    void setDataRefused(bool refused);
    // Until clearFaults(): a new connection to the command port is neither
    // accepted nor refused (the port's queue is held full), so it waits
    // until the program gives up on it.
    void setTelnetUnanswered(bool unanswered);
    // Until clearFaults(): once `command` (a line, or its part before "=")
    // has been answered, the command channel and then the data channel
    // close, as when the controller is unplugged while it works.
    void dropLinkAfter(const QByteArray &command) { m_dropAfter = command; }
    // Both network channels close now, the command channel first.
    void dropLink();
    // Whether a Stall fault holds the data channel now; resume() before it
    // does is a no-op, and the stall comes later.
    bool stalled() const { return m_stalled; }
    void resume();
    // Drops the faults not yet met and ends a stall: what one case queued
    // and never reached must not meet the next case's job.
    void clearFaults();
    void closeDataConnection();
    void closeTelnetConnection();

    // What arrived.
    QList<QByteArray> commandLines() const { return m_commandLines; }
    QList<ReceivedFile> receivedFiles() const { return m_files; }
    QList<FrameRecord> frames() const { return m_frames; }
    QList<QByteArray> acksReceived() const { return m_acksReceived; }
    qint64 noiseBytes() const { return m_noiseBytes; }
    qint64 badFrames() const { return m_badFrames; }
    int discoveryRequests() const { return m_discoveryRequests; }
    bool dataConnected() const;
    bool telnetConnected() const;
    // The program's port of the network channel the simulator holds, 0
    // while it holds none: a link is the simulator's own only once its
    // socket's local port is named here (accepting it takes a turn of the
    // event loop after the program's side has connected).
    quint16 telnetPeerPort() const;
    quint16 dataPeerPort() const;
    void clearRecords();

    // A frame as the controller writes it.
    static QByteArray frame(uint32_t total, uint32_t type, uint32_t index, const QByteArray &payload);
    static QByteArray defaultStatusLine();

signals:
    void commandReceived(QByteArray line);
    void frameReceived(uint32_t index);
    void fileReceived(uint32_t type, QByteArray data);
    void ackReceived(QByteArray text);
    void dataChannelOpened();
    void telnetChannelOpened();

private:
    enum class Channel { Telnet, Data };
    struct Pty
    {
        int master = -1;
        int slave = -1;
        QString path;
        QSocketNotifier *reader = nullptr;
        QSocketNotifier *writer = nullptr;
        QByteArray out;
    };

    void onDiscovery();
    void onTelnetBytes(const QByteArray &bytes);
    void onDataBytes(const QByteArray &bytes);
    void parseFrames();
    void handleFrame(const FrameRecord &frame);
    void handleCommand(const QByteArray &line);
    void playScript(const QList<ScriptStep> &steps);
    // The answer to "$$A": every parameter a line, then "ok".
    QByteArray parameterDump() const;
    void writeChannel(Channel channel, const QByteArray &bytes);
    void sendAck(const QByteArray &text, bool corrupt = false);
    bool openPty(Pty &pty, Channel channel);
    void closePty(Pty &pty);
    void flushPty(Pty &pty);

    QUdpSocket *m_discovery = nullptr;
    QTcpServer *m_telnetServer = nullptr;
    QTcpServer *m_dataServer = nullptr;
    QTcpSocket *m_telnet = nullptr;
    QTcpSocket *m_data = nullptr;
    Pty m_commandPty;
    Pty m_dataPty;

    QJsonObject m_deviceInfo;
    QByteArray m_discoveryAnswer;
    QList<QPair<QString, QString>> m_parameters;
    bool m_reportsCalibration = false;
    QByteArray m_statusLine;
    struct StatusFields
    {
        QString state = QStringLiteral("Idle");
        double x = 0, y = 0, z = 3.25;
        int fm = 0;
        QString error = QStringLiteral("0");
    } m_status;
    QHash<QByteArray, QByteArray> m_replies;
    QHash<QByteArray, QList<ScriptStep>> m_scripts;
    // Parent of the timers of the scripts being played.
    QObject *m_scriptPlayer = nullptr;

    QByteArray m_telnetBuffer;
    QByteArray m_dataBuffer;
    QList<QPair<Fault, QByteArray>> m_faults;
    bool m_stalled = false;
    DumpFault m_dumpFault = DumpFault::None;
    int m_dumpLines = 0;
    QByteArray m_dropAfter;
    quint16 m_telnetListenPort = 0;
    // The full queue of an unanswered command port: its listening socket
    // and the one connection that fills it; -1 when not held.
    int m_heldListener = -1;
    int m_heldFiller = -1;
    quint16 m_dataListenPort = 0;

    // The file being received.
    bool m_receiving = false;
    uint32_t m_fileType = 0;
    uint32_t m_fileTotal = 0;
    uint32_t m_nextIndex = 0;
    QByteArray m_fileData;

    QList<QByteArray> m_commandLines;
    QList<ReceivedFile> m_files;
    QList<FrameRecord> m_frames;
    QList<QByteArray> m_acksReceived;
    qint64 m_noiseBytes = 0;
    qint64 m_badFrames = 0;
    int m_discoveryRequests = 0;
};
