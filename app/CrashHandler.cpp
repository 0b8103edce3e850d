#include "CrashHandler.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QThread>

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
char dumpFile[4096] = {};
volatile std::sig_atomic_t handling = 0;
const int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Room to run the handler when the crash was a stack overflow.
alignas(16) char alternateStack[64 * 1024];

void writeText(int fd, const char *text)
{
    ssize_t ignored = ::write(fd, text, std::strlen(text));
    (void)ignored;
}

void writeNumber(int fd, long value)
{
    char digits[24];
    int pos = int(sizeof digits);
    const bool negative = value < 0;
    unsigned long rest = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[--pos] = char('0' + rest % 10);
        rest /= 10;
    } while (rest && pos > 1);
    if (negative)
        digits[--pos] = '-';
    ssize_t ignored = ::write(fd, digits + pos, sizeof digits - pos);
    (void)ignored;
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    }
    return "unknown";
}
} // namespace

QString CrashHandler::dumpPath()
{
    return QString::fromLocal8Bit(dumpFile);
}

void CrashHandler::install(const QString &folder)
{
    QDir().mkpath(folder);
    const QByteArray path = QDir(folder).filePath(QStringLiteral("crash.dmp")).toLocal8Bit();
    if (path.size() >= int(sizeof dumpFile))
        return;
    std::memcpy(dumpFile, path.constData(), size_t(path.size()) + 1);

    // The first backtrace() loads the unwinder, which allocates; do it now
    // rather than inside the handler.
    void *frames[4];
    backtrace(frames, 4);

    stack_t stack = {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = &CrashHandler::onSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : fatalSignals)
        sigaction(signal, &action, nullptr);
}

void CrashHandler::writeCrashDump(int signal)
{
    if (!dumpFile[0])
        return;
    const int fd = ::open(dumpFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    writeText(fd, "Veltrane crash\nsignal ");
    writeNumber(fd, signal);
    writeText(fd, " (");
    writeText(fd, signalName(signal));
    writeText(fd, ")\npid ");
    writeNumber(fd, long(::getpid()));
    writeText(fd, "\nbacktrace:\n");
    void *frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void CrashHandler::onSignal(int signal)
{
    if (handling) {
        ::_exit(128 + signal);
    }
    handling = 1;
    writeCrashDump(signal);

    // Widgets live on the user-interface thread only; a crash elsewhere
    // leaves just the dump. The box is best effort: the process is broken.
    if (qApp && QThread::currentThread() == qApp->thread())
        QMessageBox::critical(nullptr, QString(), QStringLiteral("application crash!"));

    // SA_RESETHAND restored the default action: re-raise so the process ends
    // with the signal's own status (and a core file where enabled).
    ::raise(signal);
}
