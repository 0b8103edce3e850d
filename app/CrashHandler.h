#pragma once

#include <QString>

// Writes "crash.dmp" (the signal and a backtrace) when the process dies of a
// fatal signal, tells the user "application crash!", then lets the signal
// end the process as it would have.
class CrashHandler
{
public:
    // Installs the handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT;
    // the dump goes into the given folder, created here because the handler
    // itself may only make async-signal-safe calls.
    static void install(const QString &folder);
    static QString dumpPath();

private:
    static void writeCrashDump(int signal);
    static void onSignal(int signal);
};
