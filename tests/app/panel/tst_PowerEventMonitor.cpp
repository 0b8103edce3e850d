#include "PowerEventMonitor.h"

#include <QSignalSpy>
#include <QTest>

#include "TestRegistry.h"

class TestPowerEventMonitor : public QObject
{
    Q_OBJECT
private slots:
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
        QCOMPARE(resumed.count(), 1);
        QCOMPARE(events.count(), 2);
        QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("SystemAboutToSleep"));
        QCOMPARE(events.at(1).at(0).toString(), QStringLiteral("SystemResumedFromSleep"));
        const QVariantMap data = events.at(1).at(1).toMap();
        QCOMPARE(data.value(QStringLiteral("sleepTime")).toDateTime(), monitor->sleepTime());
        QCOMPARE(data.value(QStringLiteral("resumeTime")).toDateTime(), monitor->resumeTime());
        QCOMPARE(data.value(QStringLiteral("duration")).typeId(), QMetaType::LongLong);
    }

    void displayChangeWakesBeforeTheEvent()
    {
        PowerEventMonitor *monitor = PowerEventMonitor::instance();
        QStringList order;
        auto c1 = connect(monitor, &PowerEventMonitor::displayTurnedOn, this, [&] { order << QStringLiteral("on"); });
        auto c2 = connect(monitor, &PowerEventMonitor::powerEvent, this,
                          [&](const QString &type, const QVariant &data) { order << type << data.toString(); });
        monitor->handleDisplayChange();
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
