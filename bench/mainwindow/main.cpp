// Times the main window as the program starts it and as the window tests
// build it case after case: construction, the first show until its layout
// has settled, and destruction, in CPU seconds of the user-interface thread
// (a busy machine does not slow the figures) and wall seconds. The first
// window of the process pays the one-time costs (fonts, style sheets,
// translations); the best of the later ones is what each further window
// costs.
//
// Usage: bench_mainwindow [windows] (default 5).

#include "StyleSheets.h"
#include "ThreadCpuTime.h"
#include "TolvicWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
struct Lap
{
    double cpu = 0;
    double wall = 0;
};

template <typename Work> Lap timed(Work &&work)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuSeconds();
    work();
    return {threadCpuSeconds() - cpu, clock.nsecsElapsed() * 1e-9};
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: the window reads and writes its settings there.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    QApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int windows = argc > 1 ? std::max(2, atoi(argv[1])) : 5;
    StyleSheets::applyProgramWide();

    std::printf("%-8s %12s %12s %12s %12s %12s %12s\n", "window", "build cpu", "build wall", "show cpu", "show wall",
                "free cpu", "free wall");
    Lap bestBuild{1e9, 1e9}, bestShow{1e9, 1e9}, bestFree{1e9, 1e9};
    for (int i = 0; i < windows; ++i) {
        std::unique_ptr<TolvicWidget> window;
        const Lap build = timed([&] { window = std::make_unique<TolvicWidget>(); });
        const Lap show = timed([&] {
            window->resize(1600, 900);
            window->show();
            // The first show settles its layout on a short timer.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 300)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        });
        const Lap free = timed([&] {
            window.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        std::printf("%-8d %12.3f %12.3f %12.3f %12.3f %12.3f %12.3f\n", i + 1, build.cpu, build.wall, show.cpu,
                    show.wall, free.cpu, free.wall);
        if (i > 0) {
            bestBuild = {std::min(bestBuild.cpu, build.cpu), std::min(bestBuild.wall, build.wall)};
            bestShow = {std::min(bestShow.cpu, show.cpu), std::min(bestShow.wall, show.wall)};
            bestFree = {std::min(bestFree.cpu, free.cpu), std::min(bestFree.wall, free.wall)};
        }
    }
    std::printf("%-8s %12.3f %12.3f %12.3f %12.3f %12.3f %12.3f\n", "best", bestBuild.cpu, bestBuild.wall, bestShow.cpu,
                bestShow.wall, bestFree.cpu, bestFree.wall);
    return 0;
}
