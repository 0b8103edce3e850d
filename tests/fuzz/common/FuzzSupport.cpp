/*
 * Prepares the process that the fuzz entries run in and ends it when a check fails. One temporary
 * folder, created on first use, serves all callers; the Qt application is built once, and later
 * calls return early.
 */
#include "FuzzSupport.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

QString fuzzWorkFolder()
{
    return workDir().path();
}

void ensureFuzzApplication(FuzzApplicationMaker make)
{
    if (QCoreApplication::instance())
        return;
    // Set before the application is built, so that no path is looked up in the user's folders
    // first.
    qputenv("XDG_DATA_HOME", (fuzzWorkFolder() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (fuzzWorkFolder() + QStringLiteral("/config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("VELTRANE_FUZZ_LOG")) {
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        qInstallMessageHandler(dropMessage);
    }
    // QCoreApplication keeps references to argc and argv, so they must outlive this call.
    static int argc = 1;
    static char name[] = "veltrane-fuzz";
    static char *argv[] = {name, nullptr};
    // Lives as long as the process, as libFuzzer and the replay main expect.
    static QCoreApplication *app = make ? make(argc, argv) : new QCoreApplication(argc, argv);
    Q_UNUSED(app)
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrane"));
    QCoreApplication::setApplicationName(QStringLiteral("fuzz"));
}

void fuzzCheckFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    // Aborting raises a signal that libFuzzer reports as a crash, keeping the input.
    std::abort();
}
