#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Sleep, resume and session lock as systemd-logind reports them on the
// D-Bus system bus: the manager's PrepareForSleep(bool) and this process's
// session, its Lock and Unlock signals and its LockedHint property. Every
// call is asynchronous, so a slow or missing logind never holds up the user
// interface; without logind the watcher logs once and stays silent.
class LogindWatcher : public QObject
{
    Q_OBJECT
public:
    // bus: the system bus in the program, a private bus in tests.
    explicit LogindWatcher(const QDBusConnection &bus, QObject *parent = nullptr);

    enum class State {
        Asking,      // waiting for logind to name this process's session
        Watching,    // sleep and the session's lock are watched
        NoSession,   // logind answered, but this process has no session: sleep only
        Unavailable, // no bus or no logind on it: nothing is reported; set from
                     // the event loop, together with the one log line saying so
    };
    State state() const { return m_state; }
    // The object path of the watched session; empty until logind named it.
    QString sessionPath() const { return m_sessionPath; }

signals:
    // true: the system is about to sleep; false: it has woken up.
    void sleepSignal(bool start);
    // The session's lock state, sent when it changes.
    void lockSignal(bool locked);

private slots:
    void onPrepareForSleep(bool start);
    void onLock();
    void onUnlock();
    void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                    const QStringList &invalidated);

private:
    void onSessionFound(QDBusPendingCallWatcher *call);
    void watchSession(const QString &path);
    void setLocked(bool locked);
    void unavailable(const QString &reason);

    QDBusConnection m_bus;
    State m_state = State::Asking;
    QString m_sessionPath;
    // Unknown until the first report or LockedHint reading.
    int m_locked = -1;
};
