/*
 * Ties one simulator, one link and the objects registered by name into a single process-wide rig
 * that test cases share. The constructor starts the simulator, hands its ports to the link, writes
 * the login key to disk and only then creates the Quarvel object. A case is meant to begin with
 * reset(), choose a network or USB connection, act, and read back what the simulator recorded
 * through sentLines(). The waiting calls go through TestWait::until with a 5000 ms limit and
 * report a timeout through their return value.
 */
#include "ExchangeFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QSettings>
#include <QTcpSocket>
#include <QStandardPaths>
#include <QApplication>
#include <QSignalSpy>
#include "TestWait.h"
#include <QTimer>
#include <QWidget>

ExchangeFixture &ExchangeFixture::instance()
{
    static ExchangeFixture fixture;
    return fixture;
}

ExchangeFixture::ExchangeFixture()
{
    // The panel and the tables write their files below the per-user data folder.
    QStandardPaths::setTestModeEnabled(true);
    // The simulator has to be running first, because its ports and pseudo-terminal paths are
    // copied into LinkSettings just below. The serial side is started only if the network side
    // came up.
    const bool started = simulator.start() && simulator.startSerial();
    Q_ASSERT(started);
    Q_UNUSED(started)
    settings = new ConfigSettings(dir.filePath(QStringLiteral("SystemSeting.ini")));
    LinkSettings linkSettings;
    linkSettings.telnetPort = simulator.telnetPort();
    linkSettings.dataPort = simulator.dataPort();
    linkSettings.discoveryPort = simulator.discoveryPort();
    linkSettings.discoveryAddress = QHostAddress(QHostAddress::LocalHost);
    linkSettings.commandPortName = simulator.commandPtyPath();
    linkSettings.dataPortName = simulator.dataPtyPath();
    link = new ComNetwork(linkSettings);
    tip = new TipDialogProbe;
    {
        // The core library reads its key from its own "device.ini".
        QSettings device(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             + QStringLiteral("/config/device.ini"),
                         QSettings::IniFormat);
        // The enclosing block matters: QSettings writes its pending values when it is destroyed,
        // so the key is on disk before Quarvel is constructed.
        device.setValue(QStringLiteral("Device/LoginKey"), QString::fromLatin1(loginKey()));
    }
    quarvel = new Quarvel;
    ObjectRegistry::registerObject(settings, QStringLiteral("ConfigSettings"));
    ObjectRegistry::registerObject(link, QStringLiteral("ComNetwork"));
    ObjectRegistry::registerObject(tip, QStringLiteral("MarkTipDialog"));
    ObjectRegistry::registerObject(quarvel, QStringLiteral("Quarvel"));
    simulator.setReply("$SYNC", "sync\r\n");
}

void ExchangeFixture::reset()
{
    link->cancelTransfer();
    link->DestroyTelnet();
    link->DestroyConnection();
    link->setConnectType(0);
    // The last case's controller is not this one's.
    link->linkState().setDeviceName(QString());
    // The simulator has seen the sockets go: records cleared now stay clear,
    // and the next case's link is not taken for this one's.
    const bool gone = TestWait::until(
        [this] { return simulator.telnetPeerPort() == 0 && simulator.dataPeerPort() == 0; }, 5000);
    // A timeout does not stop the reset; the remaining state is cleared either way.
    Q_UNUSED(gone)
    simulator.clearRecords();
    simulator.setStatus(QStringLiteral("Idle"), 0, 0, 3.25, 0, QStringLiteral("0"));

    CommonApi::GlobaDevParam.clear();
    DeviceStatusMap.clear();
    ConnectedDevice = dev_info();
    ConnectMode = 0;
    ControllerSession::pendingRequest = 0;
    ControllerSession::interruptLocked = false;
    MarkingFlags::resetRunFlags();
    SystemSwitches::autoUpdate = false;
    SystemSwitches::continuousMarking = false;
    SystemSwitches::mode = QStringLiteral("平面标刻");

    const QStringList keys{QStringLiteral("System/GlobalParam"), QStringLiteral("System/SceneSize"),
                           QStringLiteral("System/connectMode")};
    for (const QString &key : keys)
        settings->remove(key);
    tip->times.clear();
    tip->estimates.clear();
    tip->closeDialogCalls = 0;
    tip->closeCalls = 0;
}

bool ExchangeFixture::connectNetwork()
{
    link->setConnectType(0);
    link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    link->connectDevice(QHostAddress(QHostAddress::LocalHost));
    // The link's own view is not enough: a socket can report itself connected before the simulator
    // has accepted it, so both ends must agree on both channels.
    return TestWait::until([this] { return link->isTelnetConnected() && link->isDeviceConnected()
                                           && heldBySimulator(false) && heldBySimulator(true); },
                           5000);
}

// Matches the two ends by port number: if the link's socket has local port 50123, the simulator's
// peer port must be 50123 too. Zero is ruled out because an unconnected socket also reports local
// port 0.
bool ExchangeFixture::heldBySimulator(bool data) const
{
    const QTcpSocket *socket = data ? link->getDeviceSocket() : link->getTelnetSocket();
    const quint16 held = data ? simulator.dataPeerPort() : simulator.telnetPeerPort();
    return socket && held != 0 && socket->localPort() == held;
}

bool ExchangeFixture::connectCommandLink()
{
    link->setConnectType(0);
    link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    return TestWait::until([this] { return link->isTelnetConnected() && heldBySimulator(false); }, 5000);
}

// Without a command link there is nothing to send a marker on, so pending events are processed
// once and the current record is returned.
QList<QByteArray> ExchangeFixture::sentLines()
{
    if (!link->isTelnetConnected()) {
        QCoreApplication::processEvents();
        return simulator.commandLines();
    }
    // A marker of its own each time: an earlier one may still end the list.
    const qsizetype markers = simulator.commandLines().count("$SYNC");
    QSignalSpy replies(link, &ComNetwork::readTelnet);
    link->sendTelnet(QByteArrayLiteral("$SYNC\n"));
    const bool arrived = TestWait::until(
        [this, markers, &replies] {
            // With two markers already recorded, a third must appear and be the last line, and the
            // newest reply must contain "sync".
            const QList<QByteArray> lines = simulator.commandLines();
            return lines.count("$SYNC") > markers && lines.last() == "$SYNC" && !replies.isEmpty()
                && replies.last().first().toString().contains(QLatin1String("sync"));
        },
        5000);
    // A text no controller command would equal, so a timeout does not look like an empty record.
    if (!arrived)
        return {"marker never arrived"};
    QList<QByteArray> lines = simulator.commandLines();
    lines.removeAll("$SYNC");
    return lines;
}

// The result is read straight after the ports are reopened, with no waiting, unlike the network
// variants.
bool ExchangeFixture::useUsb()
{
    link->setConnectType(1);
    link->updateSerialPorts();
    return link->isDeviceConnected() && link->isTelnetConnected();
}

// Counts lines without looking at their text, so lines left from before the connection would count
// towards the six.
bool ExchangeFixture::waitForHandshake()
{
    return TestWait::until([this] { return simulator.commandLines().size() >= 6; }, 5000);
}

// Call this before opening the dialog: the timer fires from the dialog's own event loop while the
// caller is blocked there. The class name is kept as a pointer, so the string must outlive the
// polling; a literal does.
void answerNextModal(const char *className, std::function<void(QWidget *)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, className] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits(className) || !modal->isVisible())
            return;
        // Stopped before answering, since the answer may run an event loop in which another tick
        // would answer twice. Deletion is deferred because this code is running inside the timer's
        // own signal.
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}
