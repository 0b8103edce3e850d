#include "ComNetwork.h"

#include "CommandGate.h"
#include "DeviceState.h"
#include "FileTransfer.h"
#include "UsbSerialPortFinder.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

ComNetwork::ComNetwork(const LinkSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    qRegisterMetaType<dev_info>("dev_info");

    m_discoverySocket = new QUdpSocket(this);
    connect(m_discoverySocket, &QUdpSocket::readyRead, this, &ComNetwork::BroadcastReceive);
    connect(m_discoverySocket, &QUdpSocket::errorOccurred, this, &ComNetwork::TCPError);

    m_dataSocket = new QTcpSocket(this);
    connect(m_dataSocket, &QTcpSocket::disconnected, this, &ComNetwork::DestroyConnection);
    connect(m_dataSocket, &QTcpSocket::errorOccurred, this, &ComNetwork::TCPError);

    m_telnetSocket = new QTcpSocket(this);
    connect(m_telnetSocket, &QTcpSocket::disconnected, this, &ComNetwork::DestroyTelnet);
    connect(m_telnetSocket, &QTcpSocket::errorOccurred, this, &ComNetwork::TCPError);
    connect(m_telnetSocket, &QTcpSocket::readyRead, this, &ComNetwork::ReceiveTelnet);

    m_transfer = new FileTransfer(this);
    connect(m_transfer, &FileTransfer::sendData, this, &ComNetwork::sendData);
    connect(m_dataSocket, &QTcpSocket::readyRead, this, &ComNetwork::TCPReceive);
    connect(this, &ComNetwork::readData, m_transfer, &FileTransfer::onReadData);
    connect(m_dataSocket, &QTcpSocket::disconnected, m_transfer, &FileTransfer::onDisconnect);
    connect(m_transfer, &FileTransfer::updateProgress, this, &ComNetwork::updateProgress);
    connect(m_transfer, &FileTransfer::sendFinish, this, [this](uint32_t type) { emit sendFinish(int(type)); });
    connect(m_transfer, &FileTransfer::abort, this, &ComNetwork::transferAborted);

    connect(&m_commandPort, &QSerialPort::readyRead, this, &ComNetwork::ReceiveTelnet);
    connect(&m_dataPort, &QSerialPort::readyRead, this, &ComNetwork::TCPReceive);
    connect(&m_commandPort, &QSerialPort::errorOccurred, this, &ComNetwork::onCommandPortError);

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
    // Unbound on purpose: the first send binds an ephemeral port, and the
    // answers come back to it.
    if (m_discoverySocket->writeDatagram(QByteArray("DEV?\r\n"), m_settings.discoveryAddress,
                                         m_settings.discoveryPort) == -1)
        qWarning() << "UDP write failed:" << m_discoverySocket->errorString();
}

void ComNetwork::BroadcastReceive()
{
    qInfo().noquote() << QString::asprintf("[%s]Start BroadcastReceive", "ComNetwork::BroadcastReceive");
    while (m_discoverySocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_discoverySocket->receiveDatagram();
        // The unbound socket is dual-stack; controllers answer over IPv4.
        QHostAddress sender = datagram.senderAddress();
        bool isV4 = false;
        const quint32 v4 = sender.toIPv4Address(&isV4);
        if (isV4)
            sender = QHostAddress(v4);
        dev_info device;
        if (PackageParse(datagram.data(), sender, device))
            emit foundDevices(device);
    }
}

bool ComNetwork::PackageParse(const QByteArray &datagram, const QHostAddress &sender, dev_info &device)
{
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
    device = dev_info();
    device.Model = object.value(QStringLiteral("Model")).toString();
    device.SN = object.value(QStringLiteral("SN")).toString();
    device.address = sender;
    device.MAC = object.value(QStringLiteral("MAC")).toString();
    device.HWVer = object.value(QStringLiteral("HW Ver")).toString();
    device.SWVer = object.value(QStringLiteral("SW Ver")).toString();
    device.Firmware = object.value(QStringLiteral("Firmware")).toString();
    device.Kernel = object.value(QStringLiteral("Kernel")).toString();
    return !device.Model.isEmpty();
}

void ComNetwork::SerialPortHardwareID(QString &command, QString &data)
{
    UsbSerialPortFinder::find(command, data);
}

void ComNetwork::updateSerialPorts()
{
    m_commandPort.close();
    m_dataPort.close();

    QString command;
    QString data;
    if (m_settings.commandPortName.isEmpty() || m_settings.dataPortName.isEmpty())
        SerialPortHardwareID(command, data);
    if (!m_settings.commandPortName.isEmpty())
        command = m_settings.commandPortName;
    if (!m_settings.dataPortName.isEmpty())
        data = m_settings.dataPortName;
    m_commandPort.setPortName(command);
    m_dataPort.setPortName(data);

    // Without a name QSerialPort would try to open "/dev/" itself.
    if (command.isEmpty() || data.isEmpty())
        qDebug() << "未找到控制器的USB串口";
    if (!command.isEmpty() && m_commandPort.open(QIODevice::ReadWrite)) {
        qDebug() << "串口打开成功";
        qDebug() << "指令端口号：" << command;
    } else if (!command.isEmpty()) {
        qDebug() << "串口打开失败，错误信息：" << m_commandPort.errorString();
    }
    if (!data.isEmpty() && m_dataPort.open(QIODevice::ReadWrite)) {
        qDebug() << "串口打开成功";
        qDebug() << "数据端口号：" << data;
        m_dataPortOpen = 1;
    } else {
        if (!data.isEmpty())
            qDebug() << "串口打开失败，错误信息：" << m_dataPort.errorString();
        emit sendOpenFail();
    }
    m_dataPort.setBaudRate(QSerialPort::Baud19200, QSerialPort::AllDirections);
}

void ComNetwork::connectTelnet(const QHostAddress &address)
{
    m_telnetSocket->connectToHost(address, m_settings.telnetPort, QIODevice::ReadWrite);
    qInfo().noquote() << QString::asprintf("[%s]Connect Host:%s", "ComNetwork::connectTelnet",
                                           qUtf8Printable(address.toString()));
    m_telnetAddress = address;
}

void ComNetwork::connectDevice(const QHostAddress &address)
{
    m_dataSocket->connectToHost(address, m_settings.dataPort, QIODevice::ReadWrite);
    qInfo().noquote() << QString::asprintf("[%s]Connect Host:%s", "ComNetwork::connectDevice",
                                           qUtf8Printable(address.toString()));
    m_dataAddress = address;
}

void ComNetwork::reconnectDevice()
{
    if (m_dataAddress.isNull())
        return;
    m_dataSocket->abort();
    m_dataSocket->connectToHost(m_dataAddress, m_settings.dataPort, QIODevice::ReadWrite);
}

void ComNetwork::DestroyConnection()
{
    m_dataSocket->abort();
    m_dataSocket->close();
}

void ComNetwork::DestroyTelnet()
{
    m_telnetSocket->abort();
    m_telnetSocket->close();
}

void ComNetwork::ReceiveTelnet()
{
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
    if (!bytes.isEmpty())
        emit readData(0, bytes);
}

void ComNetwork::sendData(QByteArray data)
{
    if (m_linkType == 0)
        m_dataSocket->write(data);
    else if (m_linkType == 1)
        m_dataPort.write(data);
}

void ComNetwork::sendTelnet(QByteArray data)
{
    const QString refusal = CommandGate::refusal(data, CommonApi::GlobaDevParam);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "command refused:" << refusal;
        emit commandRefused(refusal);
        return;
    }
    if (m_linkType == 0)
        m_telnetSocket->write(data);
    else if (m_linkType == 1)
        m_commandPort.write(data);
}

bool ComNetwork::isDeviceConnected() const
{
    if (m_linkType == 0)
        return m_dataSocket && m_dataSocket->state() == QAbstractSocket::ConnectedState;
    if (m_linkType == 1)
        return m_dataPort.isOpen();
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
    emit tcpError();
}

void ComNetwork::onCommandPortError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError && error != QSerialPort::DeviceNotFoundError)
        return;
    qDebug() << "串口错误发生，关闭连接:" << QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
    emit SPortError();
    m_dataPortOpen = 0;
    m_commandPort.close();
    m_dataPort.close();
}
