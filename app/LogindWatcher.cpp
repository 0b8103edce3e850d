#include "LogindWatcher.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDebug>

#include <unistd.h>

namespace {

const QString LogindService = QStringLiteral("org.freedesktop.login1");
const QString LogindPath = QStringLiteral("/org/freedesktop/login1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString SessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

LogindWatcher::LogindWatcher(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected()) {
        unavailable(QStringLiteral("no system bus: %1").arg(m_bus.lastError().message()));
        return;
    }
    m_bus.connect(LogindService, LogindPath, ManagerInterface, QStringLiteral("PrepareForSleep"), this,
                  SLOT(onPrepareForSleep(bool)));
    // The session this process runs in; the answer also tells whether logind
    // is there at all.
    QDBusMessage call = QDBusMessage::createMethodCall(LogindService, LogindPath, ManagerInterface,
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(::getpid());
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &LogindWatcher::onSessionFound);
}

void LogindWatcher::onSessionFound(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (!reply.isError()) {
        watchSession(reply.value().path());
        return;
    }
    const QDBusError error = reply.error();
    if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoReply
        || error.type() == QDBusError::Disconnected || error.type() == QDBusError::NoServer) {
        unavailable(error.message());
        return;
    }
    // logind is there, but this process is outside any session (started by
    // a service manager, say): sleep is still reported, locking is not.
    m_state = State::NoSession;
    qInfo().noquote() << "[LogindWatcher] no login session for this process, session lock is not reported:"
                      << error.message();
}

void LogindWatcher::watchSession(const QString &path)
{
    m_state = State::Watching;
    m_sessionPath = path;
    m_bus.connect(LogindService, path, SessionInterface, QStringLiteral("Lock"), this, SLOT(onLock()));
    m_bus.connect(LogindService, path, SessionInterface, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
    m_bus.connect(LogindService, path, PropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                  SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    // The lock state at the start is taken as it is, without a report.
    QDBusMessage get = QDBusMessage::createMethodCall(LogindService, path, PropertiesInterface, QStringLiteral("Get"));
    get << SessionInterface << QStringLiteral("LockedHint");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // Older logind versions have no LockedHint: the signals still count.
        if (!reply.isError() && m_locked < 0)
            m_locked = reply.value().variant().toBool() ? 1 : 0;
    });
    qInfo().noquote() << "[LogindWatcher] watching sleep and the session" << path;
}

void LogindWatcher::unavailable(const QString &reason)
{
    // Without a bus this is found while the program is still being built,
    // before the log file takes the messages: the notice waits for the
    // event loop, so that the log says it.
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            m_state = State::Unavailable;
            qInfo().noquote()
                << "[LogindWatcher] systemd-logind is not reachable, sleep and session lock are not reported:"
                << reason;
        },
        Qt::QueuedConnection);
}

void LogindWatcher::onPrepareForSleep(bool start)
{
    emit sleepSignal(start);
}

void LogindWatcher::onLock()
{
    setLocked(true);
}

void LogindWatcher::onUnlock()
{
    setLocked(false);
}

void LogindWatcher::onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                               const QStringList &)
{
    if (interface != SessionInterface)
        return;
    const auto hint = changed.constFind(QStringLiteral("LockedHint"));
    if (hint != changed.cend())
        setLocked(hint->toBool());
}

// A lock request and the locker's LockedHint report the same change: it is
// sent once.
void LogindWatcher::setLocked(bool locked)
{
    const int state = locked ? 1 : 0;
    if (m_locked == state)
        return;
    m_locked = state;
    emit lockSignal(locked);
}
