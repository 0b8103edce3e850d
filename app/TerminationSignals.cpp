#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};
// Lock-free, so storing to it is safe in a signal handler.
std::atomic_bool quitFlag{false};
static_assert(std::atomic_bool::is_always_lock_free);
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // A signal handler may only write to a descriptor; the notifier picks the
    // byte up on the event loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        qWarning() << "[TerminationSignals] socketpair failed";
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        char signal = 0;
        if (::read(signalPipe[1], &signal, 1) == 1)
            qInfo() << "[TerminationSignals] signal" << int(signal) << "received, quitting";
        QCoreApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
}

const std::atomic_bool *TerminationSignals::quitRequested()
{
    return &quitFlag;
}

void TerminationSignals::onSignal(int signal)
{
    quitFlag.store(true);
    const char byte = char(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}
