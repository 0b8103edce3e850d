#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

// What the program knows of its link to the controller, in one place: the
// connection line shows it, and every page that sends a job asks it before
// it sends and refuses with its words. It changes only on the event that
// proves the change: a channel that opened or failed, the controller's
// parameters read to the end, or the wait for them running out.
//
// A link counts as connected once its command channel is up, its data
// channel is not still opening or failed, and, when a session reads the
// controller's parameters on every connection, once that reading has ended
// complete. A network data channel that dropped after the link was
// connected is reopened by the next send and does not stop jobs.
class LinkState : public QObject
{
    Q_OBJECT
public:
    enum class Phase {
        Idle,       // nothing asked for, or closed by the program
        Connecting, // channels being opened
        Reading,    // command channel up, the parameters not yet read
        Ready,      // connected
        DataDown,   // connected, the network data channel dropped since
        Failed,     // a channel or the parameters failed before connecting
        Lost,       // a channel failed after connecting
    };
    enum class Link { None, Command, Data, Discovery, Parameters };

    explicit LinkState(QObject *parent = nullptr);

    // Where the channels are, for the names the texts give them.
    void setEndpoints(quint16 commandPort, quint16 dataPort, quint16 discoveryPort);
    void setSerialNames(const QString &command, const QString &data);
    // The name the connected controller is shown by ("VK-B_DDEEFF").
    void setDeviceName(const QString &name);
    QString deviceName() const { return m_deviceName; }
    // Set while a session reads the parameters after each connection.
    void setExchangeRequired(bool required);
    bool exchangeRequired() const { return m_exchangeRequired; }

    // Events. A new attempt forgets the last one's channels and failure.
    void beginConnect(bool usb);
    void linkOpening(Link link);
    void linkOpened(Link link);
    // Closed by the program: no failure.
    void linkClosed(Link link);
    // The first failure of an attempt is kept: it is the cause.
    void linkFailed(Link link, const QString &reason);
    void parametersRead();
    void parametersFailed(const QString &reason);
    // Told only while nothing is connected or connecting.
    void discoveryFailed(const QString &reason);

    Phase phase() const;
    Link failedLink() const { return m_failedLink; }
    QString failureReason() const { return m_reason; }
    bool usb() const { return m_usb; }
    // Jobs may be sent: Ready, or DataDown (the send reopens the channel).
    bool jobsAllowed() const;

    // The connection line.
    QString statusText() const;
    // Why a job is refused now and what the operator should do.
    QString refusalText() const;
    // A channel as the operator reads it ("指令端口（TCP 23）").
    QString linkName(Link link) const;

    // Stop pressed while the command channel is down: the controller did
    // not hear it.
    static QString stopNotSentText();
    // A socket's error as the operator reads it.
    static QString socketErrorText(QAbstractSocket::SocketError error, const QString &fallback);

signals:
    void changed();

private:
    enum class Channel { Unused, Opening, Up };

    void update();
    QString advice() const;

    quint16 m_commandPort = 23;
    quint16 m_dataPort = 8989;
    quint16 m_discoveryPort = 8952;
    QString m_commandSerial;
    QString m_dataSerial;
    QString m_deviceName;
    bool m_exchangeRequired = false;

    bool m_attempted = false;
    bool m_usb = false;
    Channel m_command = Channel::Unused;
    Channel m_data = Channel::Unused;
    bool m_parametersRead = false;
    bool m_connected = false; // Ready was reached in this attempt
    bool m_dataDropped = false;
    QString m_dataReason;
    Link m_failedLink = Link::None;
    QString m_reason;
    bool m_failedAfterConnect = false;

    Phase m_shownPhase = Phase::Idle;
    QString m_shownText;
};
