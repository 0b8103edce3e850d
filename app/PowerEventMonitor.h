#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

class LogindWatcher;
class QScreen;

// Process-wide observer of power, session and display notices, turned into
// signals. It only observes: nothing is consumed or changed.
//
// On this platform the display notices come from the screens the window
// system reports (a screen added or removed, the primary screen or a screen
// geometry changed), each of which counts as a display change. Sleep and
// resume and the session's lock come from systemd-logind (LogindWatcher).
// Monitor power has no source here; handleDisplayPower takes it from
// whichever source a platform layer provides.
class PowerEventMonitor : public QObject
{
    Q_OBJECT
public:
    static PowerEventMonitor *instance();
    ~PowerEventMonitor() override;

    bool isSleeping() const { return m_sleeping; }
    QDateTime sleepTime() const { return m_sleepTime; }
    QDateTime resumeTime() const { return m_resumeTime; }

    // Takes sleep, resume and session lock from the logind on bus, in place
    // of the one watched before; instance() watches the system bus.
    void watchLogind(const QDBusConnection &bus);
    LogindWatcher *logindWatcher() const { return m_logind; }

signals:
    void systemAboutToSleep();
    void systemResumedFromSleep();
    void screenLocked();
    void screenUnlocked();
    void displayTurnedOff();
    void displayTurnedOn();
    void powerEvent(QString eventType, QVariant eventData);

public slots:
    void handleSuspend();
    // Several resume notices may follow one sleep; only the first counts.
    void handleResume();
    void handleSessionLocked(bool locked);
    void handleDisplayPower(bool on);
    void handleDisplayChange();

private:
    PowerEventMonitor();
    void watchScreen(QScreen *screen);
    static QString stamp(const QDateTime &time);

    bool m_sleeping = false;
    QDateTime m_sleepTime;
    QDateTime m_resumeTime;
    LogindWatcher *m_logind = nullptr;
};
