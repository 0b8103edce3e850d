#pragma once

#include "FileTransfer.h"
#include "LinkSettings.h"
#include "LinkState.h"
#include "dev_info.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QSerialPort>

#include <cstdint>
#include <utility>

class QTcpSocket;
class QTimer;
class QUdpSocket;

// The program's one link to the controller: a command channel for "$" lines
// and text replies, a data channel for framed files, over the network
// (telnet and a data socket) or over the controller's two USB serial ports.
// Discovery finds controllers on the local network by a UDP broadcast.
class ComNetwork : public QObject
{
    Q_OBJECT
public:
    explicit ComNetwork(const LinkSettings &settings = LinkSettings(), QObject *parent = nullptr);
    ~ComNetwork() override;

    void findDevice();
    void connectDevice(const QHostAddress &address);
    void connectTelnet(const QHostAddress &address);
    void reconnectDevice();
    void updateSerialPorts();
    void SerialPortHardwareID(QString &command, QString &data);

    bool isDeviceConnected() const;
    bool isTelnetConnected() const;
    // A network data link that was opened once: reconnectDevice has an
    // address to go back to. A serial link is only reopened by connecting.
    bool canReconnectDevice() const { return m_linkType == 0 && !m_dataAddress.isNull(); }
    int isDataPortOpen() const { return m_dataPortOpen; }
    int getConnectType() const { return m_linkType; }
    void setConnectType(int type) { m_linkType = type; }
    QTcpSocket *getDeviceSocket() const { return m_dataSocket; }
    QTcpSocket *getTelnetSocket() const { return m_telnetSocket; }

    void cancelTransfer();
    // True when the transfer took the file: the data channel is open, no
    // earlier file still has frames to send, and the file is not empty.
    bool sendFile(FilePacketType type, const QByteArray &data);

    FileTransfer *fileTransfer() const { return m_transfer; }
    const LinkSettings &settings() const { return m_settings; }
    // The one account of the link's state that the screen and every job
    // check read.
    LinkState &linkState() const { return *m_state; }

    // The "$code=value" settings written on the command channel since the
    // last call (the last value of each code), and forgets them. A parameter
    // dump asked for before them was answered without them. The login and
    // the Wi-Fi set-up are never kept.
    QMap<QString, QString> takeWrittenSettings() { return std::exchange(m_writtenSettings, {}); }

    // One discovery answer; a record with an empty Model is no controller.
    static bool PackageParse(const QByteArray &datagram, const QHostAddress &sender, dev_info &device);

signals:
    void foundDevices(dev_info device);
    void readData(uint8_t client, QByteArray data);
    void readTelnet(QString text);
    void updateProgress(int pct);
    void sendFinish(int type);
    void tcpError();
    void sendOpen();
    void sendOpenFail();
    void SPortError();
    // A file transfer was given up or the controller tried to send a file;
    // the reason is the controller's text or the time-out that ended it.
    void transferAborted(QString reason);
    // sendTelnet wrote nothing: a value of the command is not one the
    // controller takes (CommandGate); the reason names field and range.
    void commandRefused(QString reason);

public slots:
    void DestroyConnection();
    void DestroyTelnet();
    void sendData(QByteArray data);
    // Every command passes the command gate first; a refused one is not
    // written at all (commandRefused).
    void sendTelnet(QByteArray data);
    void useTimeOut(bool b);

private slots:
    void BroadcastReceive();
    void TCPReceive();
    void ReceiveTelnet();
    void TCPError(QAbstractSocket::SocketError error);
    void onCommandPortError(QSerialPort::SerialPortError error);
    void onConnectTimeout();
    void onDiscoveryTimeout();

private:
    // A channel that went without the program closing it.
    void onSocketDropped(LinkState::Link link);
    void onSocketError(LinkState::Link link, QAbstractSocket::SocketError error);
    void armConnectTimer();

    LinkSettings m_settings;
    LinkState *m_state = nullptr;
    QTimer *m_connectTimer = nullptr;
    QTimer *m_discoveryTimer = nullptr;
    int m_discoveryAnswers = 0;
    // The program is closing the socket itself: its disconnect is no loss.
    bool m_closingTelnet = false;
    bool m_closingData = false;
    QTcpSocket *m_dataSocket = nullptr;
    QHostAddress m_dataAddress;
    QTcpSocket *m_telnetSocket = nullptr;
    QHostAddress m_telnetAddress;
    QUdpSocket *m_discoverySocket = nullptr;
    QSerialPort m_commandPort;
    QSerialPort m_dataPort;
    FileTransfer *m_transfer = nullptr;
    int32_t m_linkType = 0;
    int32_t m_dataPortOpen = 0;
    QByteArray m_lineBuffer;
    QMap<QString, QString> m_writtenSettings;
};
