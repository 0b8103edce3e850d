/*
 * Plays the controller's side of the connection: it answers discovery datagrams, text commands on
 * one channel and checksummed binary frames on another. start() offers the channels as TCP ports
 * on the loopback address, startSerial() as pseudo-terminals. Incoming bytes from either go
 * through onTelnetBytes() or onDataBytes(), which cut them into lines or frames for
 * handleCommand() and handleFrame(); answers leave through writeChannel(). Faults, scripts and
 * substitute answers set by a test bend this path, and commands, frames and files are recorded for
 * it to inspect.
 */
#include "ControllerSimulator.h"

#include "MarkWordDecoder.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

// The frame code here is written apart from the program's on purpose: a
// shared mistake would otherwise pass unseen.
namespace {
// Numbers travel in little-endian order, so the magic arrives as the bytes 54 70 28 FA.
constexpr uint32_t FrameMagic = 0xFA287054u;
constexpr uint32_t FrameEnd = 0xBD89025Au;
constexpr uint32_t AckType = 0x80000000u;
// Limit for a whole frame, the 28 bytes around the payload included.
constexpr uint32_t MaxFrame = 1048576u;

// The caller makes sure that four bytes are there from at onwards; no bounds are checked.
uint32_t le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

void put32(QByteArray &b, uint32_t v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

// The cast matters where char is signed: a byte FF must add 255, not take away 1. The largest
// payload, 1048548 bytes of FF, sums to 267379740, so 32 bits don't overflow.
uint32_t byteSum(const QByteArray &payload)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < payload.size(); ++i)
        sum += uint8_t(payload.at(i));
    return sum;
}

// Sent as compact JSON both for discovery and for the "$AI" command.
QJsonObject defaultDeviceInfo()
{
    return QJsonObject{{QStringLiteral("Model"), QStringLiteral("VK-B100")},
                       {QStringLiteral("SN"), QStringLiteral("SIM0000001")},
                       {QStringLiteral("DevModel"), QStringLiteral("VK-B")},
                       {QStringLiteral("IP"), QStringLiteral("127.0.0.1")},
                       {QStringLiteral("MAC"), QStringLiteral("02:00:00:12:34:56")},
                       {QStringLiteral("HW Ver"), QStringLiteral("1.0")},
                       {QStringLiteral("SW Ver"), QStringLiteral("2.3.4")},
                       {QStringLiteral("Firmware"), QStringLiteral("20260101")},
                       {QStringLiteral("Kernel"), QStringLiteral("5.10")},
                       {QStringLiteral("WiFi"), QStringLiteral("AP")},
                       {QStringLiteral("ID"), QStringLiteral("SIMID0001")}};
}

// A full dump: more than 60 codes, the lens and lift values the program reads.
QList<QPair<QString, QString>> defaultParameters()
{
    // The height in "$M206" agrees with the 3.250 in the default status line.
    QList<QPair<QString, QString>> list{
        {QStringLiteral("$130"), QStringLiteral("110")},   {QStringLiteral("$FM01"), QStringLiteral("110")},
        {QStringLiteral("$FM11"), QStringLiteral("200")},  {QStringLiteral("$HW05"), QStringLiteral("0")},
        {QStringLiteral("$M206"), QStringLiteral("3.25")}, {QStringLiteral("$VC016"), QStringLiteral("0.5")},
        {QStringLiteral("$VC116"), QStringLiteral("1")},   {QStringLiteral("$M502"), QStringLiteral("3")},
    };
    // Gives $PM00 to $PM30 with values 0 to 90. With the 8 above and the 32 below the dump has 71
    // codes.
    for (int i = 0; i <= 30; ++i)
        list.append({QStringLiteral("$PM%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i * 3)});
    for (int i = 0; i < 32; ++i)
        list.append({QStringLiteral("$P%1").arg(100 + i), QString::number(i)});
    return list;
}
} // namespace

// Opens nothing yet; the channels come up with start() or startSerial().
ControllerSimulator::ControllerSimulator(QObject *parent)
    : QObject(parent)
    , m_deviceInfo(defaultDeviceInfo())
    , m_parameters(defaultParameters())
    , m_statusLine(defaultStatusLine())
{
}

ControllerSimulator::~ControllerSimulator()
{
    // The held sockets and the pseudo-terminals are plain descriptors without a Qt parent, so they
    // have to be closed by hand.
    setTelnetUnanswered(false);
    closeSerial();
}

QByteArray ControllerSimulator::defaultStatusLine()
{
    return QByteArrayLiteral("<Idle|WPos:0.000,0.000,3.250|FM:0|Er:0>");
}

// Port 0 lets the system choose a free one. The result is false as soon as one port can't be had.
bool ControllerSimulator::start(quint16 telnetPort, quint16 dataPort, quint16 discoveryPort)
{
    m_discovery = new QUdpSocket(this);
    if (!m_discovery->bind(QHostAddress::LocalHost, discoveryPort))
        return false;
    connect(m_discovery, &QUdpSocket::readyRead, this, &ControllerSimulator::onDiscovery);

    m_telnetServer = new QTcpServer(this);
    m_dataServer = new QTcpServer(this);
    if (!m_telnetServer->listen(QHostAddress::LocalHost, telnetPort)
        || !m_dataServer->listen(QHostAddress::LocalHost, dataPort))
        return false;
    // Kept for listening again after a refused-port fault.
    m_telnetListenPort = m_telnetServer->serverPort();
    m_dataListenPort = m_dataServer->serverPort();

    // One program at a time: a new connection replaces the old one, as on
    // the controller.
    connect(m_telnetServer, &QTcpServer::newConnection, this, [this] {
        // Clearing the buffer keeps half a line from the old connection from being glued to the
        // first command of the new one.
        while (QTcpSocket *socket = m_telnetServer->nextPendingConnection()) {
            if (m_telnet)
                m_telnet->deleteLater();
            m_telnet = socket;
            m_telnetBuffer.clear();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onTelnetBytes(socket->readAll()); });
            emit telnetChannelOpened();
        }
    });
    connect(m_dataServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_dataServer->nextPendingConnection()) {
            if (m_data)
                m_data->deleteLater();
            m_data = socket;
            m_dataBuffer.clear();
            // A file half received over the old connection is given up; the sender has to begin
            // again with frame 0.
            m_receiving = false;
            // While stalled the bytes stay in the socket, and resume() fetches them.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                if (!m_stalled)
                    onDataBytes(socket->readAll());
            });
            emit dataChannelOpened();
        }
    });
    return true;
}

// The remembered port, so the answer stays right while the server is closed by a fault.
quint16 ControllerSimulator::telnetPort() const
{
    return m_telnetListenPort;
}
quint16 ControllerSimulator::dataPort() const
{
    return m_dataListenPort;
}
quint16 ControllerSimulator::discoveryPort() const { return m_discovery ? m_discovery->localPort() : 0; }

// A serial channel counts as connected from the moment its terminal is open, whether or not the
// program has opened the other end.
bool ControllerSimulator::dataConnected() const
{
    return (m_data && m_data->state() == QAbstractSocket::ConnectedState) || m_dataPty.master >= 0;
}

bool ControllerSimulator::telnetConnected() const
{
    return (m_telnet && m_telnet->state() == QAbstractSocket::ConnectedState) || m_commandPty.master >= 0;
}

// A changed number tells a test that the program has connected anew. It is 0 without a TCP
// connection, also on a serial line.
quint16 ControllerSimulator::telnetPeerPort() const
{
    return m_telnet && m_telnet->state() == QAbstractSocket::ConnectedState ? m_telnet->peerPort() : 0;
}

quint16 ControllerSimulator::dataPeerPort() const
{
    return m_data && m_data->state() == QAbstractSocket::ConnectedState ? m_data->peerPort() : 0;
}

void ControllerSimulator::onDiscovery()
{
    // One readyRead may stand for several datagrams, so the queue is emptied. A request other than
    // the exact "DEV?" line is neither answered nor counted.
    while (m_discovery->hasPendingDatagrams()) {
        const QNetworkDatagram request = m_discovery->receiveDatagram();
        if (request.data() != "DEV?\r\n")
            continue;
        ++m_discoveryRequests;
        // Tests for null, not for empty: an answer set to an empty, non-null array is sent as it
        // is.
        const QByteArray answer = m_discoveryAnswer.isNull()
            ? QJsonDocument(m_deviceInfo).toJson(QJsonDocument::Compact)
            : m_discoveryAnswer;
        m_discovery->writeDatagram(answer, request.senderAddress(), quint16(request.senderPort()));
    }
}

// setStatus("Run", 1, 2.5, 3.25, 0, "0") gives "<Run|WPos:1.000,2.500,3.250|FM:0|Er:0>". The
// separate values are kept too, so that handleCommand() can change the height alone.
void ControllerSimulator::setStatus(const QString &state, double x, double y, double z, int fm, const QString &error)
{
    m_status = {state, x, y, z, fm, error};
    m_statusLine = QStringLiteral("<%1|WPos:%2,%3,%4|FM:%5|Er:%6>")
                       .arg(state)
                       .arg(x, 0, 'f', 3)
                       .arg(y, 0, 'f', 3)
                       .arg(z, 0, 'f', 3)
                       .arg(fm)
                       .arg(error)
                       .toUtf8();
}

// Bytes may arrive in pieces or several commands at once; an unfinished line stays in the buffer
// for the next call. "!$$A\r\n" is handled as "!" and then "$$A".
void ControllerSimulator::onTelnetBytes(const QByteArray &bytes)
{
    m_telnetBuffer.append(bytes);
    for (;;) {
        // Real-time bytes (feed hold, resume, reset) come without a line end.
        if (!m_telnetBuffer.isEmpty()
            && (m_telnetBuffer.at(0) == '!' || m_telnetBuffer.at(0) == '~' || m_telnetBuffer.at(0) == '\x18')) {
            handleCommand(m_telnetBuffer.left(1));
            m_telnetBuffer.remove(0, 1);
            continue;
        }
        const qsizetype end = m_telnetBuffer.indexOf('\n');
        if (end < 0)
            return;
        QByteArray line = m_telnetBuffer.left(end);
        // Taken out before the line is handled, so the buffer already begins with the next
        // command.
        m_telnetBuffer.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        handleCommand(line);
    }
}

// Picks one answer, sends it, then plays the script for the command and schedules a drop of the
// link if one was asked for.
void ControllerSimulator::handleCommand(const QByteArray &line)
{
    m_commandLines.append(line);
    // Emitted before the answer is chosen, so a directly connected slot can still change what will
    // be answered.
    emit commandReceived(line);
    if (line.size() == 1 && (line == "!" || line == "~" || line == "\x18"))
        return;
    QByteArray reply;
    // Substitute answers come before the built-in ones. An empty one means silence, since nothing
    // is written for an empty reply.
    if (m_replies.contains(line))
        reply = m_replies.value(line);
    else if (line == "$AI")
        reply = QJsonDocument(m_deviceInfo).toJson(QJsonDocument::Compact) + "\r\nok\r\n";
    else if (line == "$$A") {
        reply = parameterDump();
        if (m_dumpFault != DumpFault::None) {
            // The first lines only, without the closing "ok".
            const QList<QByteArray> lines = reply.split('\n');
            reply.clear();
            // Splitting leaves "ok" and an empty piece at the end, hence the 2. The default dump
            // of 71 codes splits into 73 pieces, so at most 71 lines go out however many are asked
            // for.
            for (int i = 0; i < m_dumpLines && i < lines.size() - 2; ++i)
                reply += lines.at(i) + '\n';
            writeChannel(Channel::Telnet, reply);
            if (m_dumpFault == DumpFault::CutAndClose)
                closeTelnetConnection();
            // A cut dump ends the handling here: no script and no drop follow it.
            return;
        }
    } else if (line == "?")
        reply = m_statusLine + "\r\n";
    else
        reply = "ok\r\n";
    // The thickness command moves the lift there; a position written as
    // "$M206" is where the lift now stands. Both are reported from then on.
    if (line.startsWith("$FS=") || line.startsWith("$M206=")) {
        bool ok = false;
        const double height = line.mid(line.indexOf('=') + 1).toDouble(&ok);
        if (ok && std::isfinite(height))
            setStatus(m_status.state, m_status.x, m_status.y, height, m_status.fm, m_status.error);
    }
    if (!reply.isEmpty())
        writeChannel(Channel::Telnet, reply);
    // Scripts are filed under the command without its value, so one for "$FS" plays after
    // "$FS=5.5" too.
    const qsizetype equals = line.indexOf('=');
    const QByteArray command = equals < 0 ? line : line.left(equals);
    if (m_scripts.contains(command))
        playScript(m_scripts.value(command));
    // The trigger may be the full line with a particular value or the bare command for all values.
    if (!m_dropAfter.isEmpty() && (line == m_dropAfter || command == m_dropAfter)) {
        // After the answer has gone out, as a controller pulled mid-job.
        QTimer::singleShot(0, this, &ControllerSimulator::dropLink);
    }
}

// Lines of the form code=value, closed by "ok".
QByteArray ControllerSimulator::parameterDump() const
{
    QList<QPair<QString, QString>> dump = m_parameters;
    if (m_reportsCalibration) {
        QStringList codes{QStringLiteral("$LATY")};
        // Yields $CF07 to $CF12 and $CF27 to $CF32, which with $LATY makes 13 calibration codes.
        for (int first : {7, 27}) {
            for (int code = first; code < first + 6; ++code)
                codes.append(QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')));
        }
        for (const QString &code : std::as_const(codes)) {
            const bool given = std::any_of(dump.cbegin(), dump.cend(),
                                           [&code](const auto &entry) { return entry.first == code; });
            // A code that a test has set keeps its value; the filler "1" is for those it left out.
            if (!given)
                dump.append({code, QStringLiteral("1")});
        }
    }
    QByteArray text;
    for (const auto &entry : std::as_const(dump))
        text += entry.first.toUtf8() + '=' + entry.second.toUtf8() + "\r\n";
    return text + "ok\r\n";
}

// Sends the dump unasked and whole, whatever dump fault is set.
void ControllerSimulator::sendParameters()
{
    writeChannel(Channel::Telnet, parameterDump());
}

// The number of lines counts the parameters let through before the cut; it has no effect with
// DumpFault::None.
void ControllerSimulator::setDumpFault(DumpFault fault, int lines)
{
    m_dumpFault = fault;
    m_dumpLines = lines;
}

void ControllerSimulator::setTelnetRefused(bool refused)
{
    if (!m_telnetServer)
        return;
    // Closing stops the listening only, so a connection already made stays up.
    if (refused)
        m_telnetServer->close();
    else if (!m_telnetServer->isListening())
        m_telnetServer->listen(QHostAddress::LocalHost, m_telnetListenPort);
}

// Different from a refused port: the connection attempt gets no reply and runs into the program's
// own timeout.
void ControllerSimulator::setTelnetUnanswered(bool unanswered)
{
    // A held listener marks the state, so asking twice for the same thing does nothing.
    if (!m_telnetServer || unanswered == (m_heldListener >= 0))
        return;
    if (!unanswered) {
        ::close(m_heldFiller);
        ::close(m_heldListener);
        m_heldFiller = m_heldListener = -1;
        m_telnetServer->listen(QHostAddress::LocalHost, m_telnetListenPort);
        return;
    }
    // The Qt server has to give up the port before the plain socket can bind to it.
    m_telnetServer->close();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_telnetListenPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Lets the bind succeed while closed connections of this port still linger in the system.
    const int reuse = 1;
    m_heldListener = ::socket(AF_INET, SOCK_STREAM, 0);
    ::setsockopt(m_heldListener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // A queue of no connections holds one: the filler takes it, and the
    // system drops every later connection request unanswered.
    if (::bind(m_heldListener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_heldListener, 0) != 0) {
        qWarning() << "simulator: cannot hold the command port" << strerror(errno);
        return;
    }
    // This connect succeeds although nobody accepts, because the system completes the handshake by
    // itself.
    m_heldFiller = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(m_heldFiller, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        qWarning() << "simulator: cannot fill the command port's queue" << strerror(errno);
}

void ControllerSimulator::setDataRefused(bool refused)
{
    if (!m_dataServer)
        return;
    if (refused)
        m_dataServer->close();
    else if (!m_dataServer->isListening())
        m_dataServer->listen(QHostAddress::LocalHost, m_dataListenPort);
}

// Ends both TCP connections but leaves the servers listening, so the program may reconnect at
// once.
void ControllerSimulator::dropLink()
{
    closeTelnetConnection();
    closeDataConnection();
}

void ControllerSimulator::playScript(const QList<ScriptStep> &steps)
{
    // Context object for the timers: deleting it cancels the steps not yet played.
    if (!m_scriptPlayer)
        m_scriptPlayer = new QObject(this);
    int at = 0;
    for (const ScriptStep &step : steps) {
        // Delays add up, each counting from the step before: 100 and 50 fire after 100 and 150 ms.
        // A negative delay counts as 0.
        at += qMax(0, step.delayMs);
        const QByteArray text = step.text;
        QTimer::singleShot(at, m_scriptPlayer, [this, text] { writeChannel(Channel::Telnet, text); });
    }
}

void ControllerSimulator::clearReplyScripts()
{
    m_scripts.clear();
    // Stops scripts already under way, not just future ones.
    delete m_scriptPlayer;
    m_scriptPlayer = nullptr;
}

// Takes a job file apart into header, words as text and segments. An early return leaves ok unset,
// so callers check that before using the rest.
ControllerSimulator::DecodedJob ControllerSimulator::decodeJob(const QByteArray &data, bool withHeader)
{
    constexpr qsizetype blockSize = 10240;
    DecodedJob job;
    qsizetype wordsAt = 0;
    if (withHeader) {
        if (data.size() < blockSize)
            return job;
        const QByteArray block = data.left(blockSize);
        // The JSON ends at the first zero byte; without one the whole block is taken as text.
        const qsizetype end = block.indexOf('\0');
        QJsonParseError error;
        QJsonObject header = QJsonDocument::fromJson(block.left(end < 0 ? blockSize : end), &error).object();
        if (error.error != QJsonParseError::NoError)
            return job;
        wordsAt = blockSize;
        if (header.contains(QStringLiteral("ver"))) {
            // The description overflowed the block and follows it.
            const qint64 start = header.value(QStringLiteral("start")).toInteger(-1);
            const qint64 length = header.value(QStringLiteral("len")).toInteger(-1);
            if (start != blockSize || length < 0 || start + length > data.size())
                return job;
            header = QJsonDocument::fromJson(data.mid(start, length), &error).object();
            if (error.error != QJsonParseError::NoError)
                return job;
            wordsAt = start + length;
        }
        job.header = header;
    }
    const QList<quint64> words = MarkWordDecoder::fromBytes(data.mid(wordsAt));
    job.lines = MarkWordDecoder::describe(words);
    const qint64 wordBytes = qint64(words.size()) * 8;
    for (const QJsonValue &value : job.header.value(QStringLiteral("data")).toArray()) {
        const QJsonObject segment = value.toObject();
        const qint64 start = segment.value(QStringLiteral("start")).toInteger(-1);
        const qint64 length = segment.value(QStringLiteral("len")).toInteger(-1);
        if (start < 0 || length < 0 || start % 8 || length % 8 || start + length > wordBytes)
            return job;
        job.segments.append(job.lines.mid(start / 8, length / 8));
    }
    job.ok = true;
    return job;
}

void ControllerSimulator::sendTelnetText(const QByteArray &text)
{
    writeChannel(Channel::Telnet, text);
}

// Goes out without framing, so a test can send noise, broken frames or half a frame.
void ControllerSimulator::sendRawData(const QByteArray &bytes)
{
    writeChannel(Channel::Data, bytes);
}

// Writes to each link that is open for the channel, TCP and serial alike. Without one the bytes
// are dropped.
void ControllerSimulator::writeChannel(Channel channel, const QByteArray &bytes)
{
    QTcpSocket *socket = channel == Channel::Telnet ? m_telnet : m_data;
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        socket->write(bytes);
    Pty &pty = channel == Channel::Telnet ? m_commandPty : m_dataPty;
    if (pty.master >= 0) {
        pty.out.append(bytes);
        flushPty(pty);
    }
}

// Faults are used up in order, one for each frame that reaches handleFrame().
void ControllerSimulator::queueFault(Fault fault, const QByteArray &text)
{
    m_faults.append({fault, text});
}

void ControllerSimulator::resume()
{
    if (!m_stalled)
        return;
    // Cleared first, because parseFrames() doesn't run while the flag is set.
    m_stalled = false;
    QByteArray held;
    if (m_data)
        held = m_data->readAll();
    if (m_dataPty.reader)
        m_dataPty.reader->setEnabled(true);
    // Called even when nothing was held back in the socket: the frame that stalled waits in
    // m_dataBuffer.
    onDataBytes(held);
}

// The pseudo-terminal isn't affected. The file in progress is given up, so the next one must start
// with frame 0.
void ControllerSimulator::closeDataConnection()
{
    if (m_data)
        m_data->close();
    m_receiving = false;
}

void ControllerSimulator::closeTelnetConnection()
{
    if (m_telnet)
        m_telnet->close();
}

// Ends the faults only; substitute answers, scripts and records stay.
void ControllerSimulator::clearFaults()
{
    m_faults.clear();
    m_dumpFault = DumpFault::None;
    m_dumpLines = 0;
    m_dropAfter.clear();
    // Has to come before setTelnetRefused(false), which would otherwise try to listen on a port
    // the held socket still occupies.
    setTelnetUnanswered(false);
    setTelnetRefused(false);
    setDataRefused(false);
    // Last, so that the bytes held back are handled with no fault left in the queue.
    resume();
}

// Empties the records alone; a file being received and faults still queued carry on.
void ControllerSimulator::clearRecords()
{
    m_commandLines.clear();
    m_files.clear();
    m_frames.clear();
    m_acksReceived.clear();
    m_noiseBytes = 0;
    m_badFrames = 0;
    m_discoveryRequests = 0;
}

// Six numbers of 4 bytes, the payload and the end mark. The length field covers all of it, so a
// payload of 3 bytes gives 31.
QByteArray ControllerSimulator::frame(uint32_t total, uint32_t type, uint32_t index, const QByteArray &payload)
{
    QByteArray out;
    put32(out, FrameMagic);
    put32(out, total);
    put32(out, type);
    put32(out, index);
    put32(out, uint32_t(payload.size() + 28));
    put32(out, byteSum(payload));
    out.append(payload);
    put32(out, FrameEnd);
    return out;
}

void ControllerSimulator::sendAck(const QByteArray &text, bool corrupt)
{
    QByteArray ack = frame(0, AckType, 0, text);
    // Byte 20 is the first of the checksum. Changing it leaves the frame's bounds intact, so the
    // receiver finds a complete frame with a wrong sum.
    if (corrupt)
        ack[20] = char(ack.at(20) ^ 0x5A);
    writeChannel(Channel::Data, ack);
}

void ControllerSimulator::onDataBytes(const QByteArray &bytes)
{
    m_dataBuffer.append(bytes);
    parseFrames();
}

// Works through the buffer frame by frame and stops when a frame is incomplete or a fault stalls
// the channel. Skipped bytes are counted as noise, frames with a bad length, end or sum as bad.
void ControllerSimulator::parseFrames()
{
    char magic[4];
    qToLittleEndian(FrameMagic, magic);
    while (!m_stalled && !m_dataBuffer.isEmpty()) {
        const qsizetype start = m_dataBuffer.indexOf(QByteArray(magic, 4));
        if (start < 0) {
            // Keep a tail that may be the start of a magic.
            const qsizetype keep = qMin<qsizetype>(3, m_dataBuffer.size());
            m_noiseBytes += m_dataBuffer.size() - keep;
            m_dataBuffer.remove(0, m_dataBuffer.size() - keep);
            return;
        }
        if (start > 0) {
            m_noiseBytes += start;
            m_dataBuffer.remove(0, start);
        }
        // The header must be complete before its fields are read.
        if (m_dataBuffer.size() < 24)
            return;
        const uint32_t length = le32(m_dataBuffer, 16);
        // The lower bound also keeps length - 28 from wrapping around below.
        if (length < 28 || length > MaxFrame) {
            ++m_badFrames;
            // Dropping one byte destroys this magic and lets the search find a real frame that may
            // begin inside the false one.
            m_dataBuffer.remove(0, 1);
            continue;
        }
        if (m_dataBuffer.size() < qsizetype(length))
            return;
        FrameRecord record;
        record.total = le32(m_dataBuffer, 4);
        record.type = le32(m_dataBuffer, 8);
        record.index = le32(m_dataBuffer, 12);
        record.length = length;
        const QByteArray payload = m_dataBuffer.mid(24, length - 28);
        const bool tailOk = le32(m_dataBuffer, length - 4) == FrameEnd;
        const bool sumOk = byteSum(payload) == le32(m_dataBuffer, 20);
        // Without the end mark in its place the length can't be right, so no more than one byte is
        // skipped. With it the frame's bounds are certain, and a wrong sum costs the whole frame.
        if (!tailOk) {
            ++m_badFrames;
            m_dataBuffer.remove(0, 1);
            continue;
        }
        // Removed before handling, since a stall puts the frame back at the front of the buffer.
        m_dataBuffer.remove(0, length);
        if (!sumOk) {
            ++m_badFrames;
            // Acknowledgements aren't answered, not even broken ones, or both sides could go on
            // replying to each other.
            if (record.type != AckType)
                sendAck("ChecksumError\n");
            continue;
        }
        if (record.type == AckType) {
            m_acksReceived.append(payload);
            emit ackReceived(payload);
            continue;
        }
        record.payload = payload;
        handleFrame(record);
    }
}

// Records the frame, applies the next queued fault, then checks the index, stores the payload and
// acknowledges. Faults that return early leave the payload unstored.
void ControllerSimulator::handleFrame(const FrameRecord &frameIn)
{
    FrameRecord record = frameIn;
    // Kept apart because the record is stored without its payload, while the stall and the file
    // data below still need it.
    const QByteArray payload = record.payload;
    record.payload.clear();
    m_frames.append(record);
    // Emitted before the fault queue is read, so a directly connected slot can queue a fault for
    // this very frame.
    emit frameReceived(record.index);

    // Just a starting value; fault has a meaning only together with faulted.
    Fault fault = Fault::DropAck;
    QByteArray faultText;
    bool faulted = false;
    if (!m_faults.isEmpty()) {
        fault = m_faults.first().first;
        faultText = m_faults.first().second;
        m_faults.removeFirst();
        faulted = true;
    }
    if (faulted) {
        switch (fault) {
        case Fault::ChecksumErrorAck:
            sendAck("ChecksumError\n");
            return;
        case Fault::ErrorText:
            m_receiving = false;
            sendAck(faultText);
            return;
        case Fault::Stall:
            // The frame that stalls is taken up again on resume().
            m_stalled = true;
            if (m_dataPty.reader)
                m_dataPty.reader->setEnabled(false);
            // The frame will pass through here again, so its record is taken back to avoid
            // counting it twice. Its fault is already used up, so the second pass goes normally.
            m_frames.removeLast();
            m_dataBuffer.prepend(frame(record.total, record.type, record.index, payload));
            return;
        case Fault::CloseConnection:
            closeDataConnection();
            return;
        case Fault::DropLink: dropLink(); return;
        // These two touch only the acknowledgement; the frame itself is stored as usual.
        case Fault::DropAck:
        case Fault::CorruptAck:
            break;
        }
    }

    bool accept = false;
    // Frame 0 starts a file at any time and sets its type and size. A resent frame 0 therefore
    // starts over and stores the same bytes again.
    if (record.index == 0) {
        m_receiving = true;
        m_fileType = record.type;
        m_fileTotal = record.total;
        m_fileData.clear();
        m_nextIndex = 0;
        accept = true;
    } else if (m_receiving && record.index == m_nextIndex && record.type == m_fileType) {
        accept = true;
    } else if (m_receiving && record.index + 1 == m_nextIndex) {
        // A resend after a lost acknowledgement: already stored.
    } else {
        m_receiving = false;
        sendAck("IndexError\n");
        return;
    }
    if (accept) {
        m_fileData.append(payload);
        ++m_nextIndex;
        // The total is the file's size in bytes; data beyond it breaks off the transfer.
        if (quint64(m_fileData.size()) > m_fileTotal) {
            m_receiving = false;
            sendAck("IndexError\n");
            return;
        }
    }

    if (faulted && fault == Fault::DropAck) {
        // stays silent
    } else {
        // Goes out before fileReceived is emitted, so the last acknowledgement doesn't wait for
        // the slots.
        sendAck("Ok\n", faulted && fault == Fault::CorruptAck);
    }
    // The file is complete by size, not by a closing frame. A total of 0 is complete after an
    // empty frame 0.
    if (accept && quint64(m_fileData.size()) == m_fileTotal) {
        m_receiving = false;
        m_files.append({m_fileType, m_fileData});
        emit fileReceived(m_fileType, m_fileData);
        m_fileData.clear();
    }
}

// Stops at the first terminal that can't be opened.
bool ControllerSimulator::startSerial()
{
    return openPty(m_commandPty, Channel::Telnet) && openPty(m_dataPty, Channel::Data);
}

bool ControllerSimulator::openPty(Pty &pty, Channel channel)
{
    char name[256] = {};
    // The program opens the slave by its path. Keeping our own slave descriptor open as well means
    // that reads on the master don't fail when the program closes its end.
    if (::openpty(&pty.master, &pty.slave, name, nullptr, nullptr) != 0)
        return false;
    pty.path = QString::fromLocal8Bit(name);
    // Raw both ways: no echo, no line discipline touching frame bytes.
    termios mode {};
    if (::tcgetattr(pty.slave, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(pty.slave, TCSANOW, &mode);
    }
    ::fcntl(pty.master, F_SETFL, ::fcntl(pty.master, F_GETFL) | O_NONBLOCK);
    pty.reader = new QSocketNotifier(pty.master, QSocketNotifier::Read, this);
    pty.writer = new QSocketNotifier(pty.master, QSocketNotifier::Write, this);
    // A terminal can be written to nearly all the time, so this notifier would fire without pause;
    // flushPty() enables it while bytes are waiting.
    pty.writer->setEnabled(false);
    // The lambdas keep a pointer to the Pty, which therefore has to stay at its address while the
    // notifiers live.
    Pty *p = &pty;
    connect(pty.reader, &QSocketNotifier::activated, this, [this, p, channel] {
        char buffer[65536];
        QByteArray bytes;
        // The master is non-blocking, so the loop ends with an error return once everything has
        // been read.
        for (;;) {
            const ssize_t n = ::read(p->master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.append(buffer, n);
        }
        if (bytes.isEmpty())
            return;
        if (channel == Channel::Telnet)
            onTelnetBytes(bytes);
        else
            onDataBytes(bytes);
    });
    connect(pty.writer, &QSocketNotifier::activated, this, [this, p] { flushPty(*p); });
    return true;
}

// Writes as much as the terminal takes now. The rest stays in order, and the write notifier calls
// back here when there is room.
void ControllerSimulator::flushPty(Pty &pty)
{
    while (!pty.out.isEmpty()) {
        const ssize_t n = ::write(pty.master, pty.out.constData(), size_t(pty.out.size()));
        if (n <= 0)
            break;
        pty.out.remove(0, n);
    }
    if (pty.writer)
        pty.writer->setEnabled(!pty.out.isEmpty());
}

void ControllerSimulator::closePty(Pty &pty)
{
    // The notifiers go before the descriptors they watch are closed.
    delete pty.reader;
    delete pty.writer;
    pty.reader = nullptr;
    pty.writer = nullptr;
    if (pty.master >= 0)
        ::close(pty.master);
    if (pty.slave >= 0)
        ::close(pty.slave);
    // Also discards the path and any unsent bytes.
    pty = Pty();
}

void ControllerSimulator::closeSerial()
{
    closePty(m_commandPty);
    closePty(m_dataPty);
}
