/*
 * Runs the logind watcher and the process-wide power monitor against a fake logind on a private
 * message bus. initTestCase() starts the bus daemon and keeps its address, which openBus() needs
 * for each connection. The fake answers on one connection, the watcher listens on another, and the
 * tests send logind's signals from the fake's side and count what comes out through signal spies.
 * The later tests call the monitor's handlers directly, without a bus. The monitor and the bus
 * outlive each test, so a test has to give back the service name it took.
 */
#include "LogindWatcher.h"
#include "PowerEventMonitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Used both for registering the session object and for the manager's answer, so the path the
// watcher is given leads to the fake session.
const QString FakeSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");

// What the logind watcher has logged about logind being out of reach.
int g_unreachableLogs = 0;
// The handler that was installed before the counting one: messages are passed on to it, and it is
// put back afterwards.
QtMessageHandler g_previousHandler = nullptr;

// Counts the matching messages and passes every message on, so the normal test output stays
// complete.
void countUnreachableLogs(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Matches a part of the message only; rewording this phrase in the watcher would leave the
    // count at 0.
    if (message.contains(QLatin1String("systemd-logind is not reachable")))
        ++g_unreachableLogs;
    g_previousHandler(type, context, message);
}

} // namespace

// logind's manager object as the watcher meets it: it names the caller's
// session, or refuses as logind does for a process outside any session.
class FakeLogindManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    bool noSession = false;
    // One entry for each call, refused ones included, so comparing the whole list checks the
    // number of lookups as well as the pid.
    QList<uint> askedPids;

public slots:
    // ExportAllSlots makes this slot the D-Bus method, so its name and its argument and return
    // types are the interface the watcher calls.
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        askedPids << pid;
        if (noSession) {
            // sendErrorReply() sends the answer itself and Qt then drops the slot's return value,
            // so the empty path below does not reach the caller.
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                           QStringLiteral("PID %1 does not belong to any known session").arg(pid));
            return {};
        }
        return QDBusObjectPath(FakeSessionPath);
    }
};

// The session object: its LockedHint property; its signals are sent by the
// test.
class FakeLogindSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    // Called by Qt when the property is read over the bus; the count tells a test that the watcher
    // has asked.
    bool lockedHint() const
    {
        ++m_reads;
        return m_lockedHint;
    }
    // The answer to a property read. sendLockedHint() sends a change notice without touching this
    // value, so set it before the watcher is made.
    bool m_lockedHint = false;
    mutable int m_reads = 0;
};

// Qt Test runs the private slots in the order they are declared. Those using
// PowerEventMonitor::instance() share one object, and resumeOncePerSleep() needs it awake at its
// start, so a test that suspends it must also resume it.
class TestPowerEventMonitor : public QObject
{
    Q_OBJECT

    // A private message bus of the test's own, never the system bus.
    QProcess m_daemon;
    QString m_address;
    // Gives each connection a name of its own; connectToBus() with a name already in use would
    // hand back the existing connection.
    int m_busCount = 0;

    QDBusConnection openBus()
    {
        return QDBusConnection::connectToBus(m_address, QStringLiteral("bus-%1").arg(++m_busCount));
    }

    // Registers the fake logind on a connection of its own.
    QDBusConnection startFakeLogind(FakeLogindManager &manager, FakeLogindSession &session)
    {
        QDBusConnection bus = openBus();
        // The service name comes last, so whoever sees the name appear finds both objects in
        // place. A failure ends the program through qFatal() because QVERIFY cannot be used in a
        // function that returns a value.
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots)
            || !bus.registerObject(FakeSessionPath, &session, QDBusConnection::ExportAllProperties)
            || !bus.registerService(QStringLiteral("org.freedesktop.login1")))
            qFatal("cannot register the fake logind: %s", qPrintable(bus.lastError().message()));
        return bus;
    }

    // Success means the message was queued, not that it has arrived, so callers wait for its
    // effect with QTRY_COMPARE. A failure here marks the test as failed but leaves only this
    // helper.
    static void send(QDBusConnection &bus, const QString &path, const QString &interface, const QString &name,
                     const QVariantList &arguments = {})
    {
        // Callers pass the connection that owns org.freedesktop.login1, because the bus matches a
        // subscription by service name against the name's owner.
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
        signal.setArguments(arguments);
        QVERIFY(bus.send(signal));
    }

    static void sendLockedHint(QDBusConnection &bus, bool locked)
    {
        // PropertiesChanged carries three arguments: the interface, the changed values and the
        // names of invalidated properties. The last is empty here but must still be sent, or the
        // signature would differ.
        send(bus, FakeSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("PropertiesChanged"),
             {QStringLiteral("org.freedesktop.login1.Session"),
              QVariantMap{{QStringLiteral("LockedHint"), locked}}, QStringList()});
    }

private slots:
    void initTestCase()
    {
        // Without forking the daemon stays this process's child, so cleanupTestCase() can end it;
        // the address comes on its standard output.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon (Debian package dbus-daemon) is needed");
        // Waits for a whole line, since a partial read would give a cut address; each wait lasts
        // at most ten seconds.
        while (!m_daemon.canReadLine())
            QVERIFY(m_daemon.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase()
    {
        m_daemon.terminate();
        // Waits for the exit, so that the QProcess is not destroyed with its program still
        // running.
        m_daemon.waitForFinished();
    }

    // logind's sleep notice and the session's lock reach the monitor's
    // signals; a lock reported twice (Lock, then the locker's LockedHint)
    // is one lock.
    void logindReachesTheMonitor()
    {
        FakeLogindManager manager;
        FakeLogindSession session;
        QDBusConnection logind = startFakeLogind(manager, session);

        PowerEventMonitor *monitor = PowerEventMonitor::instance();
        monitor->watchLogind(openBus());
        LogindWatcher *watcher = monitor->logindWatcher();
        // The bus does not keep signals for late subscribers, so nothing is sent until the watcher
        // says it is listening.
        QTRY_COMPARE(watcher->state(), LogindWatcher::State::Watching);
        QCOMPARE(watcher->sessionPath(), FakeSessionPath);
        // Exactly one lookup was made, and for this process's own pid.
        QCOMPARE(manager.askedPids, QList<uint>{uint(QCoreApplication::applicationPid())});

        QSignalSpy asleep(monitor, &PowerEventMonitor::systemAboutToSleep);
        QSignalSpy resumed(monitor, &PowerEventMonitor::systemResumedFromSleep);
        QSignalSpy locked(monitor, &PowerEventMonitor::screenLocked);
        QSignalSpy unlocked(monitor, &PowerEventMonitor::screenUnlocked);
        QSignalSpy events(monitor, &PowerEventMonitor::powerEvent);
        const QString manager1 = QStringLiteral("/org/freedesktop/login1");
        const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
        const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");

        send(logind, manager1, managerInterface, QStringLiteral("PrepareForSleep"), {true});
        // Waits before sending the wake notice; sent together, both could be handled before
        // isSleeping() is looked at.
        QTRY_COMPARE(asleep.count(), 1);
        QVERIFY(monitor->isSleeping());
        send(logind, manager1, managerInterface, QStringLiteral("PrepareForSleep"), {false});
        QTRY_COMPARE(resumed.count(), 1);
        QVERIFY(!monitor->isSleeping());

        // Lock counts as the first lock and the hint repeats it; Unlock counts as the one unlock
        // and the hint repeats that. The lone hint further down makes the second lock, hence 2 and
        // 1.
        send(logind, FakeSessionPath, sessionInterface, QStringLiteral("Lock"));
        sendLockedHint(logind, true);
        send(logind, FakeSessionPath, sessionInterface, QStringLiteral("Unlock"));
        sendLockedHint(logind, false);
        // A locker that only sets the hint.
        sendLockedHint(logind, true);
        // This lock was sent last and signals from one connection arrive in order, so the unlock
        // count is final once it is seen.
        QTRY_COMPARE(locked.count(), 2);
        QCOMPARE(unlocked.count(), 1);

        QStringList types;
        for (const auto &event : std::as_const(events))
            types << event.at(0).toString();
        QCOMPARE(types, (QStringList{"SystemAboutToSleep", "SystemResumedFromSleep", "ScreenLocked",
                                     "ScreenUnlocked", "ScreenLocked"}));
        // The process-wide monitor leaves the test bus: the later fakes'
        // notices are not its business.
        monitor->watchLogind(QDBusConnection(QStringLiteral("never-connected")));
        // The named connection stays open after its handle goes out of scope, so the name must be
        // released here for the next fake to register it.
        logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
    }

    // A session already locked when the program starts is not reported as
    // a new lock; its unlock is.
    void lockedAtTheStart()
    {
        FakeLogindManager manager;
        FakeLogindSession session;
        session.m_lockedHint = true;
        QDBusConnection logind = startFakeLogind(manager, session);
        LogindWatcher watcher(openBus());
        QSignalSpy locks(&watcher, &LogindWatcher::lockSignal);
        QTRY_COMPARE(watcher.state(), LogindWatcher::State::Watching);
        // The hint has been read; its answer and the signals below leave on
        // one connection, in order.
        QTRY_COMPARE(session.m_reads, 1);
        sendLockedHint(logind, true);
        send(logind, FakeSessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Unlock"));
        // Had the repeated hint been reported as a lock, the first entry would hold true instead
        // of the unlock's false.
        QTRY_COMPARE(locks.count(), 1);
        QCOMPARE(locks.at(0).at(0).toBool(), false);
        logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
    }

    // A process outside any login session still hears of sleep.
    void noSessionStillReportsSleep()
    {
        FakeLogindManager manager;
        manager.noSession = true;
        FakeLogindSession session;
        QDBusConnection logind = startFakeLogind(manager, session);
        // Must stand before the watcher is made; the test also fails if this message does not
        // come.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no login session for this process")));
        LogindWatcher watcher(openBus());
        QSignalSpy sleeps(&watcher, &LogindWatcher::sleepSignal);
        // A state apart from Unavailable: the sleep notice comes from the manager object, which
        // needs no session.
        QTRY_COMPARE(watcher.state(), LogindWatcher::State::NoSession);
        send(logind, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
             QStringLiteral("PrepareForSleep"), {true});
        QTRY_COMPARE(sleeps.count(), 1);
        logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
    }

    // Without logind, or without a bus at all, the watcher logs once and
    // reports nothing.
    void withoutLogindLogsOnce_data()
    {
        QTest::addColumn<bool>("bus");
        // Holds only while no fake owns the logind name, which is why the tests above unregister
        // it.
        QTest::newRow("bus without logind") << true;
        QTest::newRow("no bus") << false;
    }
    void withoutLogindLogsOnce()
    {
        QFETCH(bool, bus);
        g_unreachableLogs = 0;
        g_previousHandler = qInstallMessageHandler(countUnreachableLogs);
        {
            // The inner block destroys the watcher before the old handler returns, so whatever it
            // logs up to its end is counted.
            LogindWatcher watcher(bus ? openBus() : QDBusConnection(QStringLiteral("never-connected")));
            QSignalSpy sleeps(&watcher, &LogindWatcher::sleepSignal);
            QTRY_COMPARE(watcher.state(), LogindWatcher::State::Unavailable);
            QCOMPARE(sleeps.count(), 0);
        }
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(g_unreachableLogs, 1);
    }

    void resumeOncePerSleep()
    {
        PowerEventMonitor *monitor = PowerEventMonitor::instance();
        QSignalSpy resumed(monitor, &PowerEventMonitor::systemResumedFromSleep);
        QSignalSpy events(monitor, &PowerEventMonitor::powerEvent);

        monitor->handleResume(); // no sleep before it
        QCOMPARE(resumed.count(), 0);
        QCOMPARE(events.count(), 0);

        monitor->handleSuspend();
        QVERIFY(monitor->isSleeping());
        monitor->handleResume();
        monitor->handleResume(); // automatic resume after the first notice
        // Three resumes and one suspend: only the resume that follows the suspend is reported,
        // which with the sleep notice makes two events.
        QCOMPARE(resumed.count(), 1);
        QCOMPARE(events.count(), 2);
        QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("SystemAboutToSleep"));
        QCOMPARE(events.at(1).at(0).toString(), QStringLiteral("SystemResumedFromSleep"));
        const QVariantMap data = events.at(1).at(1).toMap();
        QCOMPARE(data.value(QStringLiteral("sleepTime")).toDateTime(), monitor->sleepTime());
        QCOMPARE(data.value(QStringLiteral("resumeTime")).toDateTime(), monitor->resumeTime());
        // Only the type is checked, as the time between the two calls varies from run to run.
        QCOMPARE(data.value(QStringLiteral("duration")).typeId(), QMetaType::LongLong);
    }

    void displayChangeWakesBeforeTheEvent()
    {
        PowerEventMonitor *monitor = PowerEventMonitor::instance();
        QStringList order;
        // Both connections append to one list, so it shows the order between two different
        // signals, which separate spies would not.
        auto c1 = connect(monitor, &PowerEventMonitor::displayTurnedOn, this, [&] { order << QStringLiteral("on"); });
        auto c2 = connect(monitor, &PowerEventMonitor::powerEvent, this,
                          [&](const QString &type, const QVariant &data) { order << type << data.toString(); });
        monitor->handleDisplayChange();
        // The lambdas refer to the local list while their context object lives on, so they must be
        // disconnected before this function returns.
        disconnect(c1);
        disconnect(c2);
        QCOMPARE(order, (QStringList{QStringLiteral("on"), QStringLiteral("DisplayChanged"),
                                     QStringLiteral("显示器设置变化")}));
    }

    void sessionAndDisplayPower()
    {
        PowerEventMonitor *monitor = PowerEventMonitor::instance();
        QSignalSpy locked(monitor, &PowerEventMonitor::screenLocked);
        QSignalSpy unlocked(monitor, &PowerEventMonitor::screenUnlocked);
        QSignalSpy off(monitor, &PowerEventMonitor::displayTurnedOff);
        QSignalSpy events(monitor, &PowerEventMonitor::powerEvent);
        // Called past the watcher, so the filtering of repeated locks plays no part here.
        monitor->handleSessionLocked(true);
        monitor->handleSessionLocked(false);
        monitor->handleDisplayPower(false);
        QCOMPARE(locked.count(), 1);
        QCOMPARE(unlocked.count(), 1);
        QCOMPARE(off.count(), 1);
        QStringList types;
        for (const auto &event : events)
            types << event.at(0).toString();
        QCOMPARE(types, (QStringList{QStringLiteral("ScreenLocked"), QStringLiteral("ScreenUnlocked"),
                                     QStringLiteral("DisplayTurnedOff")}));
    }
};

VELTRANE_TEST(TestPowerEventMonitor)
#include "tst_PowerEventMonitor.moc"
