/*
 * Runs a command channel for text and a data channel for file transfers, over TCP sockets when
 * m_linkType is 0 and over serial ports when it is 1. For TCP, a UDP search announces devices,
 * connectTelnet begins an attempt and connectDevice adds the data channel to it. Received data
 * bytes go through readData to FileTransfer, whose sendData signal comes back here to be written.
 * Openings, failures and closings are reported to m_state. The two closing flags are raised around
 * aborts made here, so that onSocketDropped does not take them for lost links.
 */
#include "ComNetwork.h"

#include "CommandGate.h"
#include "DeviceState.h"
#include "FileTransfer.h"
#include "UsbSerialPortFinder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace {
// The link's texts belong to the connection panel that shows them.
struct ComNetworkTexts
{
    // tr() looks texts up under this class name; when no translation is found there, the source
    // text itself is shown.
    Q_DECLARE_TR_FUNCTIONS(ConnectDevicesWidget)
};
} // namespace

ComNetwork::ComNetwork(const LinkSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    // Lets queued connections carry a dev_info as a signal argument.
    qRegisterMetaType<dev_info>("dev_info");

    // First in line for every socket notice: whoever else hears of a
    // channel's change reads the state it left.
    m_state = new LinkState(this);
    m_state->setEndpoints(m_settings.telnetPort, m_settings.dataPort, m_settings.discoveryPort);

    m_connectTimer = new QTimer(this);
    m_connectTimer->setObjectName(QStringLiteral("linkConnectTimer"));
    m_connectTimer->setSingleShot(true);
    m_connectTimer->setInterval(m_settings.connectTimeoutMs);
    connect(m_connectTimer, &QTimer::timeout, this, &ComNetwork::onConnectTimeout);
    m_discoveryTimer = new QTimer(this);
    m_discoveryTimer->setObjectName(QStringLiteral("discoveryTimer"));
    m_discoveryTimer->setSingleShot(true);
    m_discoveryTimer->setInterval(m_settings.discoveryWaitMs);
    connect(m_discoveryTimer, &QTimer::timeout, this, &ComNetwork::onDiscoveryTimeout);

    m_discoverySocket = new QUdpSocket(this);
    connect(m_discoverySocket, &QUdpSocket::readyRead, this, &ComNetwork::BroadcastReceive);
    // A broadcast that cannot go out fails the search, not the link.
    connect(m_discoverySocket, &QUdpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        qWarning() << "discovery error:" << error << m_discoverySocket->errorString();
        m_state->discoveryFailed(LinkState::socketErrorText(error, m_discoverySocket->errorString()));
    });

    m_dataSocket = new QTcpSocket(this);
    connect(m_dataSocket, &QTcpSocket::connected, this, [this] { m_state->linkOpened(LinkState::Link::Data); });
    connect(m_dataSocket, &QTcpSocket::disconnected, this, [this] { onSocketDropped(LinkState::Link::Data); });
    connect(m_dataSocket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { onSocketError(LinkState::Link::Data, error); });

    m_telnetSocket = new QTcpSocket(this);
    connect(m_telnetSocket, &QTcpSocket::connected, this, [this] { m_state->linkOpened(LinkState::Link::Command); });
    connect(m_telnetSocket, &QTcpSocket::disconnected, this, [this] { onSocketDropped(LinkState::Link::Command); });
    connect(m_telnetSocket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { onSocketError(LinkState::Link::Command, error); });
    connect(m_telnetSocket, &QTcpSocket::readyRead, this, &ComNetwork::ReceiveTelnet);

    m_transfer = new FileTransfer(this);
    m_transfer->setTimeoutIntervals(m_settings.ackTimeoutMs, 60000);
    connect(m_transfer, &FileTransfer::sendData, this, &ComNetwork::sendData);
    connect(m_dataSocket, &QTcpSocket::readyRead, this, &ComNetwork::TCPReceive);
    connect(this, &ComNetwork::readData, m_transfer, &FileTransfer::onReadData);
    // Qt calls slots in the order they were connected, so m_state has recorded the drop before the
    // transfer reacts to it.
    connect(m_dataSocket, &QTcpSocket::disconnected, m_transfer, &FileTransfer::onDisconnect);
    connect(m_transfer, &FileTransfer::updateProgress, this, &ComNetwork::updateProgress);
    connect(m_transfer, &FileTransfer::sendFinish, this, [this](uint32_t type) { emit sendFinish(int(type)); });
    connect(m_transfer, &FileTransfer::abort, this, &ComNetwork::transferAborted);

    // The sockets and the serial ports share these receive slots; m_linkType decides which source
    // a slot reads.
    connect(&m_commandPort, &QSerialPort::readyRead, this, &ComNetwork::ReceiveTelnet);
    connect(&m_dataPort, &QSerialPort::readyRead, this, &ComNetwork::TCPReceive);
    connect(&m_commandPort, &QSerialPort::errorOccurred, this, &ComNetwork::onCommandPortError);

    // Comes last because opening a port can already raise signals, and the members and connections
    // they rely on must exist by then.
    updateSerialPorts();
}

ComNetwork::~ComNetwork()
{
    m_commandPort.close();
    m_dataPort.close();
}

void ComNetwork::findDevice()
{
    qInfo().noquote() << QString::asprintf("[%s]Start find device", "ComNetwork::findDevice");
    // Starts from zero so that answers to an earlier search do not hide the silence of this one.
    m_discoveryAnswers = 0;
    // Unbound on purpose: the first send binds an ephemeral port, and the
    // answers come back to it.
    if (m_discoverySocket->writeDatagram(QByteArray("DEV?\r\n"), m_settings.discoveryAddress, m_settings.discoveryPort)
        == -1) {
        qWarning() << "UDP write failed:" << m_discoverySocket->errorString();
        m_state->discoveryFailed(
            LinkState::socketErrorText(m_discoverySocket->error(), m_discoverySocket->errorString()));
        // No wait is started, since the failure has just been reported.
        return;
    }
    // Silence is told as well: an empty list alone does not say why.
    m_discoveryTimer->start();
}

void ComNetwork::onDiscoveryTimeout()
{
    // The timer decides only whether silence is reported. An answer that comes later is still
    // announced by BroadcastReceive.
    if (m_discoveryAnswers == 0)
        m_state->discoveryFailed(ComNetworkTexts::tr("没有控制器应答"));
}

void ComNetwork::BroadcastReceive()
{
    qInfo().noquote() << QString::asprintf("[%s]Start BroadcastReceive", "ComNetwork::BroadcastReceive");
    // One readyRead can stand for several waiting datagrams, and QUdpSocket does not signal again
    // until they are read, so the queue is emptied here.
    while (m_discoverySocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_discoverySocket->receiveDatagram();
        // The unbound socket is dual-stack; controllers answer over IPv4.
        QHostAddress sender = datagram.senderAddress();
        bool isV4 = false;
        // An IPv4-mapped sender becomes a plain IPv4 address; one that cannot be converted is kept
        // as received.
        const quint32 v4 = sender.toIPv4Address(&isV4);
        if (isV4)
            sender = QHostAddress(v4);
        dev_info device;
        if (PackageParse(datagram.data(), sender, device)) {
            ++m_discoveryAnswers;
            emit foundDevices(device);
        }
    }
}

bool ComNetwork::PackageParse(const QByteArray &datagram, const QHostAddress &sender, dev_info &device)
{
    // Text ends at the first zero byte. The JSON parser would reject zero padding after the
    // closing brace as trailing garbage.
    const qsizetype zero = datagram.indexOf('\0');
    const QByteArray text = zero < 0 ? datagram : datagram.left(zero);
    if (text.size() < 4) {
        qWarning().noquote() << QString::asprintf("[%s]Receive data too short:%d", "ComNetwork::PackageParse",
                                                  int(text.size()));
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    // Clears whatever the caller's object held, so a field missing from this answer cannot keep an
    // old value.
    device = dev_info();
    // A missing key or a value that is not a string reads as an empty string, here and for the
    // fields below.
    device.Model = object.value(QStringLiteral("Model")).toString();
    device.SN = object.value(QStringLiteral("SN")).toString();
    device.address = sender;
    device.MAC = object.value(QStringLiteral("MAC")).toString();
    device.HWVer = object.value(QStringLiteral("HW Ver")).toString();
    device.SWVer = object.value(QStringLiteral("SW Ver")).toString();
    device.Firmware = object.value(QStringLiteral("Firmware")).toString();
    device.Kernel = object.value(QStringLiteral("Kernel")).toString();
    // Model is the one field an answer must have; the others may stay empty.
    return !device.Model.isEmpty();
}

void ComNetwork::SerialPortHardwareID(QString &command, QString &data)
{
    UsbSerialPortFinder::find(command, data);
}

void ComNetwork::updateSerialPorts()
{
    // An open QSerialPort refuses a second open, so both are closed before they get their names
    // and are tried again.
    m_commandPort.close();
    m_dataPort.close();

    QString command;
    QString data;
    // One missing name is enough to start the search, but a configured name still wins over a
    // found one. With just commandPortName set, the command port comes from the settings and the
    // data port from the search.
    if (m_settings.commandPortName.isEmpty() || m_settings.dataPortName.isEmpty())
        SerialPortHardwareID(command, data);
    if (!m_settings.commandPortName.isEmpty())
        command = m_settings.commandPortName;
    if (!m_settings.dataPortName.isEmpty())
        data = m_settings.dataPortName;
    m_commandPort.setPortName(command);
    m_dataPort.setPortName(data);

    // Only a USB link chosen by the operator is an attempt to tell about;
    // the look at start-up is not.
    const bool told = m_linkType == 1;
    if (told) {
        // A timeout left over from a TCP attempt must not run into this one. The attempt is begun
        // before either port is opened, so the outcomes below belong to it.
        m_connectTimer->stop();
        m_state->setSerialNames(command, data);
        m_state->beginConnect(true);
    }
    const QString notFound = ComNetworkTexts::tr("未找到控制器的USB串口");
    // Without a name QSerialPort would try to open "/dev/" itself.
    if (command.isEmpty() || data.isEmpty())
        qDebug() << "未找到控制器的USB串口";
    if (!command.isEmpty() && m_commandPort.open(QIODevice::ReadWrite)) {
        qDebug() << "串口打开成功";
        qDebug() << "指令端口号：" << command;
        if (told)
            m_state->linkOpened(LinkState::Link::Command);
    } else {
        if (!command.isEmpty())
            qDebug() << "串口打开失败，错误信息：" << m_commandPort.errorString();
        if (told) {
            // The channel is marked as opening even when there was no name to try, so that m_state
            // sees the failure follow an opening, as it does for a socket.
            m_state->linkOpening(LinkState::Link::Command);
            m_state->linkFailed(
                LinkState::Link::Command,
                command.isEmpty() ? notFound : ComNetworkTexts::tr("无法打开（%1）").arg(m_commandPort.errorString()));
        }
    }
    if (!data.isEmpty() && m_dataPort.open(QIODevice::ReadWrite)) {
        qDebug() << "串口打开成功";
        qDebug() << "数据端口号：" << data;
        m_dataPortOpen = 1;
        if (told)
            m_state->linkOpened(LinkState::Link::Data);
    } else {
        if (!data.isEmpty())
            qDebug() << "串口打开失败，错误信息：" << m_dataPort.errorString();
        if (told) {
            m_state->linkOpening(LinkState::Link::Data);
            m_state->linkFailed(LinkState::Link::Data,
                                data.isEmpty() ? notFound
                                               : ComNetworkTexts::tr("无法打开（%1）").arg(m_dataPort.errorString()));
        }
        // Unlike the reports to m_state, this signal does not depend on told.
        emit sendOpenFail();
    }
    // An open port takes the rate at once; a closed one keeps it for its next opening.
    m_dataPort.setBaudRate(QSerialPort::Baud19200, QSerialPort::AllDirections);
}

void ComNetwork::armConnectTimer()
{
    // Both channels share this timer, and starting it again restarts the full interval. If the
    // data channel is opened one second after the command channel, the command channel's wait
    // grows by that second.
    m_connectTimer->start();
}

void ComNetwork::connectTelnet(const QHostAddress &address)
{
    // Opening the command channel starts a new connection attempt; a
    // socket still open ignores the request, and the state it has stands.
    if (m_telnetSocket->state() == QAbstractSocket::UnconnectedState) {
        m_state->beginConnect(false);
        m_state->linkOpening(LinkState::Link::Command);
        armConnectTimer();
    }
    m_telnetSocket->connectToHost(address, m_settings.telnetPort, QIODevice::ReadWrite);
    qInfo().noquote() << QString::asprintf("[%s]Connect Host:%s", "ComNetwork::connectTelnet",
                                           qUtf8Printable(address.toString()));
    m_telnetAddress = address;
}

void ComNetwork::connectDevice(const QHostAddress &address)
{
    if (m_dataSocket->state() == QAbstractSocket::UnconnectedState) {
        // No beginConnect here: the data channel joins the attempt that connectTelnet began.
        m_state->linkOpening(LinkState::Link::Data);
        armConnectTimer();
    }
    m_dataSocket->connectToHost(address, m_settings.dataPort, QIODevice::ReadWrite);
    qInfo().noquote() << QString::asprintf("[%s]Connect Host:%s", "ComNetwork::connectDevice",
                                           qUtf8Printable(address.toString()));
    // Kept for reconnectDevice, which is given no address.
    m_dataAddress = address;
}

void ComNetwork::reconnectDevice()
{
    // Null until connectDevice has been called, so there is nothing to go back to.
    if (m_dataAddress.isNull())
        return;
    // abort() on a connected socket emits disconnected before it returns. The flag keeps
    // onSocketDropped from reporting a failure in the middle of a reconnect, while FileTransfer,
    // connected to the same signal, still hears of the drop.
    m_closingData = true;
    m_dataSocket->abort();
    m_closingData = false;
    m_state->linkOpening(LinkState::Link::Data);
    armConnectTimer();
    m_dataSocket->connectToHost(m_dataAddress, m_settings.dataPort, QIODevice::ReadWrite);
}

void ComNetwork::DestroyConnection()
{
    m_closingData = true;
    // abort() drops the connection at once and discards bytes still waiting to be written.
    m_dataSocket->abort();
    m_dataSocket->close();
    m_closingData = false;
    // Reported as closed rather than failed, because the disconnect was asked for. It comes after
    // the abort, when the socket is really down.
    m_state->linkClosed(LinkState::Link::Data);
}

void ComNetwork::DestroyTelnet()
{
    // Same order as in DestroyConnection, with the command channel's own flag, so closing one
    // channel does not silence a real drop of the other.
    m_closingTelnet = true;
    m_telnetSocket->abort();
    m_telnetSocket->close();
    m_closingTelnet = false;
    m_state->linkClosed(LinkState::Link::Command);
}

void ComNetwork::onSocketDropped(LinkState::Link link)
{
    const bool command = link == LinkState::Link::Command;
    if (command ? m_closingTelnet : m_closingData)
        return;
    // The socket may report its close before or without its error: the
    // error it holds names the cause.
    QTcpSocket *socket = command ? m_telnetSocket : m_dataSocket;
    // Error and text are read before the socket is closed, since closing resets the error text.
    const QAbstractSocket::SocketError error = socket->error();
    m_state->linkFailed(link,
                        error == QAbstractSocket::UnknownSocketError
                            ? ComNetworkTexts::tr("连接已断开")
                            : LinkState::socketErrorText(error, socket->errorString()));
    // A reference, so the same code raises and lowers the right channel's flag. A disconnected
    // signal raised while closing then returns at the top instead of reporting a second failure.
    bool &closing = command ? m_closingTelnet : m_closingData;
    closing = true;
    socket->abort();
    // A dropped socket can still be open as a device. Closing it makes isOpen() false, which is
    // what the send methods test.
    socket->close();
    closing = false;
}

void ComNetwork::onSocketError(LinkState::Link link, QAbstractSocket::SocketError error)
{
    QTcpSocket *socket = link == LinkState::Link::Command ? m_telnetSocket : m_dataSocket;
    // A connect asked of a socket already connecting or connected is
    // refused with this error; the channel itself goes on.
    if (error == QAbstractSocket::OperationError) {
        qDebug() << "socket operation refused:" << socket->errorString();
        return;
    }
    // A connect that fails emits no disconnected signal, so onSocketDropped would not be called
    // and the failure has to be reported here.
    m_state->linkFailed(link, LinkState::socketErrorText(error, socket->errorString()));
    TCPError(error);
}

void ComNetwork::onConnectTimeout()
{
    // A controller that neither answers nor refuses would hold the attempt
    // for the system's own minutes.
    const auto pending = [](QTcpSocket *socket) {
        return socket->state() == QAbstractSocket::HostLookupState
            || socket->state() == QAbstractSocket::ConnectingState;
    };
    // Gives a timeout measured here the same wording as one reported by the socket.
    const QString reason = LinkState::socketErrorText(QAbstractSocket::SocketTimeoutError, QString());
    // Each channel is judged by itself: if the command socket is connected and the data socket
    // still waits, only the data attempt is ended.
    if (pending(m_telnetSocket)) {
        qWarning() << "command channel: no answer within" << m_connectTimer->interval() << "ms";
        m_closingTelnet = true;
        m_telnetSocket->abort();
        m_closingTelnet = false;
        m_state->linkFailed(LinkState::Link::Command, reason);
    }
    if (pending(m_dataSocket)) {
        qWarning() << "data channel: no answer within" << m_connectTimer->interval() << "ms";
        m_closingData = true;
        m_dataSocket->abort();
        m_closingData = false;
        m_state->linkFailed(LinkState::Link::Data, reason);
    }
}

void ComNetwork::ReceiveTelnet()
{
    // Replies arriving in pieces are gathered: "$A" followed by "=1\r\n" goes out as the single
    // text "$A=1\r\n".
    if (m_linkType == 0)
        m_lineBuffer.append(m_telnetSocket->readAll());
    else if (m_linkType == 1)
        m_lineBuffer.append(m_commandPort.readAll());
    else
        return;
    // Whole batches go out, not single lines: receivers split the text
    // themselves, and a line cut by the read stays for the next batch.
    if (m_lineBuffer.contains("\r\n")) {
        const QString text = QString::fromUtf8(m_lineBuffer);
        m_lineBuffer.clear();
        emit readTelnet(text);
    }
}

void ComNetwork::TCPReceive()
{
    QByteArray bytes;
    if (m_linkType == 0)
        bytes = m_dataSocket->readAll();
    else if (m_linkType == 1)
        bytes = m_dataPort.readAll();
    // Bytes are passed on as they were read, without waiting for a complete frame; putting frames
    // together is left to the receiver.
    if (!bytes.isEmpty())
        emit readData(0, bytes);
}

void ComNetwork::sendData(QByteArray data)
{
    // A closed channel takes nothing; the transfer learns of it by its own
    // notices, not by a write that goes nowhere.
    if (!(m_linkType == 0 ? m_dataSocket->isOpen() : m_dataPort.isOpen())) {
        qWarning() << "data channel closed:" << data.size() << "bytes not sent";
        return;
    }
    if (m_linkType == 0)
        m_dataSocket->write(data);
    else if (m_linkType == 1)
        m_dataPort.write(data);
}

void ComNetwork::sendTelnet(QByteArray data)
{
    // The gate sees the whole batch before anything else happens. If it gives a reason, no line of
    // the batch is written or remembered, and the reason goes out with commandRefused.
    const QString refusal = CommandGate::refusal(data, CommonApi::GlobaDevParam);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "command refused:" << refusal;
        emit commandRefused(refusal);
        return;
    }
    // A socket still opening keeps what is written until it connects.
    if (!(m_linkType == 0 ? m_telnetSocket->isOpen() : m_commandPort.isOpen())) {
        qWarning() << "command channel closed:" << data.size() << "bytes not sent";
        return;
    }
    if (m_linkType == 0)
        m_telnetSocket->write(data);
    else if (m_linkType == 1)
        m_commandPort.write(data);
    // Remembers the settings in the batch, which may hold several lines. "$CF00=6\n" is stored
    // under "$CF00" with the value "6"; the empty part after the last line break is skipped
    // because it has no '$'.
    for (const QByteArray &part : data.split('\n')) {
        const QByteArray line = part.trimmed();
        const qsizetype equals = line.indexOf('=');
        // Below 2 covers both a line without '=' (-1) and one with an empty code, such as "$=5"
        // (1).
        if (!line.startsWith('$') || equals < 2)
            continue;
        const QString code = QString::fromLatin1(line.mid(1, equals - 1));
        // These two codes are sent like the others but not remembered.
        if (code == QLatin1String("LI") || code == QLatin1String("WC"))
            continue;
        // Holds what was written to the channel, not what the controller confirmed.
        m_writtenSettings.insert(QLatin1Char('$') + code, QString::fromLatin1(line.mid(equals + 1)));
    }
}

bool ComNetwork::isDeviceConnected() const
{
    // Stricter than the isOpen() test in sendData, because a socket already counts as open while
    // it is connecting.
    if (m_linkType == 0)
        return m_dataSocket && m_dataSocket->state() == QAbstractSocket::ConnectedState;
    if (m_linkType == 1)
        return m_dataPort.isOpen();
    // Any other link type counts as connected without a look at a channel.
    return true;
}

bool ComNetwork::isTelnetConnected() const
{
    if (m_linkType == 0)
        return m_telnetSocket && m_telnetSocket->state() == QAbstractSocket::ConnectedState;
    if (m_linkType == 1)
        return m_commandPort.isOpen();
    return true;
}

bool ComNetwork::sendFile(FilePacketType type, const QByteArray &data)
{
    // Checked before the transfer starts, because sendData would drop its bytes with no more than
    // a log line.
    if (m_linkType == 0 && !m_dataSocket->isOpen())
        return false;
    if (m_linkType == 1 && !m_dataPort.isOpen())
        return false;
    return m_transfer->SendFile(type, data, FrameFormat::DefaultChunk);
}

void ComNetwork::useTimeOut(bool b)
{
    m_transfer->setTimeOutsEnabled(b);
}

void ComNetwork::cancelTransfer()
{
    if (m_transfer)
        m_transfer->cancelTransfer();
}

void ComNetwork::TCPError(QAbstractSocket::SocketError error)
{
    qDebug() << " TCPError : " << error;
    // Carries neither channel nor cause; those have already gone to m_state through onSocketError.
    emit tcpError();
}

void ComNetwork::onCommandPortError(QSerialPort::SerialPortError error)
{
    // These two errors mean the device is gone. Others leave the ports open, among them NoError,
    // which QSerialPort also signals when an error is cleared.
    if (error != QSerialPort::ResourceError && error != QSerialPort::DeviceNotFoundError)
        return;
    qDebug() << "串口错误发生，关闭连接:" << QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
    m_state->linkFailed(LinkState::Link::Command, ComNetworkTexts::tr("USB线已拔出或控制器已断电"));
    emit SPortError();
    m_dataPortOpen = 0;
    m_commandPort.close();
    // The data port has no error handler of its own, so loss of the device is acted on here for
    // both ports. updateSerialPorts opens them again.
    m_dataPort.close();
}
