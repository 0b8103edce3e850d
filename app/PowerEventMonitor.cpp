/*
 * Turns screen changes and the notices of systemd-logind into signals. The first call of
 * instance() builds the monitor, which connects the application's screens and a LogindWatcher on
 * the system bus to the handlers here. A handler sends a signal of its own and then powerEvent
 * with an event name and its data, so a listener can follow one kind of event or all through one
 * connection. Only sleep and resume share state: a resume is reported when a sleep came before it.
 */
#include "PowerEventMonitor.h"

#include "LogindWatcher.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

PowerEventMonitor *PowerEventMonitor::instance()
{
    // Built on the first call, so the application object must exist by then for screens to be
    // watched.
    static PowerEventMonitor *monitor = new PowerEventMonitor;
    return monitor;
}

PowerEventMonitor::PowerEventMonitor()
{
    // Without a GUI application there are no screens to follow; logind is still watched below.
    if (qGuiApp) {
        // A screen added later needs its own geometry connection before the change is reported.
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            handleDisplayChange();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &PowerEventMonitor::handleDisplayChange);
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &PowerEventMonitor::handleDisplayChange);
        // Screens already present send no screenAdded, so they are connected here.
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens)
            watchScreen(screen);
    }
    watchLogind(QDBusConnection::systemBus());
    qDebug() << "[PowerEventMonitor] 电源事件监听器已创建";
}

PowerEventMonitor::~PowerEventMonitor()
{
    qDebug() << "[PowerEventMonitor] 电源事件监听器已销毁";
}

void PowerEventMonitor::watchLogind(const QDBusConnection &bus)
{
    // Deleting the old watcher ends its connections, so no notice arrives twice after a change of
    // bus; on the first call the pointer is null and the delete does nothing.
    delete m_logind;
    m_logind = new LogindWatcher(bus, this);
    connect(m_logind, &LogindWatcher::sleepSignal, this, [this](bool start) {
        if (start)
            handleSuspend();
        else
            handleResume();
    });
    connect(m_logind, &LogindWatcher::lockSignal, this, &PowerEventMonitor::handleSessionLocked);
}

void PowerEventMonitor::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &PowerEventMonitor::handleDisplayChange);
}

QString PowerEventMonitor::stamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

void PowerEventMonitor::handleSuspend()
{
    const QDateTime now = QDateTime::currentDateTime();
    qDebug() << "[" << stamp(now) << "] [PowerEventMonitor] 系统即将进入睡眠";
    // The state is set before the signals go out, so a directly connected slot already sees
    // isSleeping() as true.
    m_sleeping = true;
    m_sleepTime = now;
    emit systemAboutToSleep();
    emit powerEvent(QStringLiteral("SystemAboutToSleep"), now);
}

void PowerEventMonitor::handleResume()
{
    const QDateTime now = QDateTime::currentDateTime();
    qDebug() << "[" << stamp(now) << "] [PowerEventMonitor] 系统从睡眠恢复";
    // A resume with no sleep before it, or a repeated one, is logged but sends no signal.
    if (!m_sleeping)
        return;
    m_sleeping = false;
    m_resumeTime = now;
    // The duration is in whole seconds, the rest cut off: asleep at 10:00:00.000 and awake at
    // 10:01:30.500 gives 90.
    const QVariantMap data{{QStringLiteral("sleepTime"), m_sleepTime},
                           {QStringLiteral("resumeTime"), now},
                           {QStringLiteral("duration"), qint64(m_sleepTime.secsTo(now))}};
    emit systemResumedFromSleep();
    emit powerEvent(QStringLiteral("SystemResumedFromSleep"), data);
}

void PowerEventMonitor::handleSessionLocked(bool locked)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (locked) {
        qDebug() << "[" << stamp(now) << "] [PowerEventMonitor] 屏幕已锁定";
        emit screenLocked();
        emit powerEvent(QStringLiteral("ScreenLocked"), now);
    } else {
        qDebug() << "[" << stamp(now) << "] [PowerEventMonitor] 屏幕已解锁";
        emit screenUnlocked();
        emit powerEvent(QStringLiteral("ScreenUnlocked"), now);
    }
}

void PowerEventMonitor::handleDisplayPower(bool on)
{
    // No state is kept, so a repeated call with the same value sends its signals again.
    const QDateTime now = QDateTime::currentDateTime();
    if (on) {
        qDebug() << "[" << stamp(now) << "] [PowerEventMonitor] 显示器打开（亮屏）";
        emit displayTurnedOn();
        emit powerEvent(QStringLiteral("DisplayTurnedOn"), now);
    } else {
        qDebug() << "[" << stamp(now) << "] [PowerEventMonitor] 显示器关闭（息屏）";
        emit displayTurnedOff();
        emit powerEvent(QStringLiteral("DisplayTurnedOff"), now);
    }
}

void PowerEventMonitor::handleDisplayChange()
{
    qDebug() << "[PowerEventMonitor] 显示器设置变化";
    // A display change also counts as the display being on; only the powerEvent name tells it from
    // a real switch-on.
    emit displayTurnedOn();
    emit powerEvent(QStringLiteral("DisplayChanged"), QStringLiteral("显示器设置变化"));
}
