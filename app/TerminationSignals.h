#pragma once

#include <QObject>

#include <atomic>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into an orderly QCoreApplication::quit(), so a
// session logout or Ctrl+C closes the program like its close button does.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Set by the first signal, before the event loop hears of it: work that
    // holds the event loop (a project being opened) polls it to stop early.
    static const std::atomic_bool *quitRequested();

private:
    static void onSignal(int signal);
    QSocketNotifier *m_notifier = nullptr;
};
