// The 3D engraving page as an operator leaves it open: a cube in its view,
// the view tool bar shown. Prints what the idle page costs (process CPU
// seconds and frames the view swapped over an idle interval) and how long
// the cube's job takes to reach a controller over TCP loopback with the
// page open (the simulator runs on a thread of its own, as a peer would).
//
// Run it under an X server with a window manager, as the operator has it:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_engravingpage
// starts openbox on that server itself. Usage:
//   bench_engravingpage [edge mm (20)] [idle seconds (5)]

#include "PeakMemory.h"
#include "WindowManager.h"

#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "GeneralWidget/Prompt.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "facade/Quarvel.h"
#include "stl3D/PageWindow.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/stl3DModelWidget.h"
#include "window/Domain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {
// Process CPU seconds, every thread (the GL rasteriser's too).
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs the event loop, sleeping while nothing happens, until done() holds
// or the seconds pass.
bool waitFor(const std::function<bool()> &done, int seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// An axis-aligned cube of the given edge as an ASCII STL.
QString writeCube(const QDir &dir, double edge)
{
    const QString path = dir.filePath(QStringLiteral("cube.stl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    const double c[8][3] = {{0, 0, 0},    {edge, 0, 0},    {edge, edge, 0},    {0, edge, 0},
                            {0, 0, edge}, {edge, 0, edge}, {edge, edge, edge}, {0, edge, edge}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    QTextStream out(&file);
    out << "solid cube\n";
    for (const auto &f : faces) {
        const int triangles[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto &t : triangles) {
            out << "facet normal 0 0 0\n outer loop\n";
            for (int i : t)
                out << "  vertex " << c[i][0] << ' ' << c[i][1] << ' ' << c[i][2] << '\n';
            out << " endloop\nendfacet\n";
        }
    }
    out << "endsolid cube\n";
    return path;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    const double edge = argc > 1 ? std::max(1.0, atof(argv[1])) : 20.0;
    const int idleSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    WindowManager windowManager;
    const QString noWindowManager = windowManager.start();
    std::printf("platform %s, window manager: %s\n", qPrintable(QGuiApplication::platformName()),
                noWindowManager.isEmpty() ? "openbox" : qPrintable(noWindowManager));

    // The controller: a network board ("VK-B") that reports the 3D feature,
    // its laser, the galvo scale sets and the lift.
    QThread peer;
    auto *simulator = new ControllerSimulator;
    QJsonObject info = simulator->deviceInfo();
    info.insert(QStringLiteral("DevModel"), QStringLiteral("VK-B"));
    simulator->setDeviceInfo(info);
    QList<QPair<QString, QString>> parameters = simulator->parameters();
    parameters.append({{"$FUN0", "2"},
                       {"$LATY", "1"},
                       {"$M201", "5"},
                       {"$M207", "51200"},
                       {"$M212", "0.1"},
                       {"$M213", "20"},
                       {"$M204", "10"}});
    for (int code = 7; code <= 12; ++code)
        parameters.append({QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')), QStringLiteral("1")});
    simulator->setParameters(parameters);
    simulator->moveToThread(&peer);
    QObject::connect(&peer, &QThread::finished, simulator, &QObject::deleteLater);
    peer.start();
    bool started = false;
    QMetaObject::invokeMethod(
        simulator, [&] { started = simulator->start(); }, Qt::BlockingQueuedConnection);
    if (!started) {
        std::printf("simulator did not start\n");
        return 1;
    }
    const quint16 telnetPort = simulator->telnetPort();
    const quint16 dataPort = simulator->dataPort();

    QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    {
        QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
        file.setValue("Link/TelnetPort", telnetPort);
        file.setValue("Link/DataPort", dataPort);
        file.setValue("Link/CommandSerialPort", "/nonexistent/command");
        file.setValue("Link/DataSerialPort", "/nonexistent/data");
    }

    int exitCode = 0;
    {
        TolvicWidget window;
        window.showMaximized();
        ComNetwork *link = window.comNetwork();
        bool dumped = false;
        QObject::connect(window.connectPanel(), &ConnectDevicesWidget::sendUpdateMarkSettingWidget,
                         [&dumped] { dumped = true; });
        link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        link->connectDevice(QHostAddress(QHostAddress::LocalHost));
        if (!waitFor([&] { return dumped && link->isDeviceConnected(); }, 20)) {
            std::printf("no connection to the simulator\n");
            return 1;
        }
        SystemSwitches::autoSend = true;
        SystemSwitches::autoSendNoMark = false;

        QTemporaryDir folder;
        const QString model = writeCube(QDir(folder.path()), edge);
        stl3DModelWidget *page = window.engravingPage();
        // As the drawing tool bar's 3D button opens it.
        PageWindow::open(page);
        page->initLaserSource();
        {
            Prompt::Answers answers({model});
            page->findChild<QPushButton *>(QStringLiteral("openReliefFileBtn"))->click();
        }
        auto *view = qobject_cast<QOpenGLWidget *>(page->domain()->centralWidget());
        if (!page->modelLoaded() || !view) {
            std::printf("the page did not open the cube\n");
            return 1;
        }
        int frames = 0;
        QObject::connect(view, &QOpenGLWidget::frameSwapped, [&frames] { ++frames; });
        if (!waitFor([&] { return frames > 0 && page->operationBar()->isVisible(); }, 20)) {
            std::printf("the view showed no frame\n");
            return 1;
        }

        // Idle: nothing happens for a while.
        waitFor([] { return false; }, 1);
        const int framesBefore = frames;
        const double cpuBefore = processCpuSeconds();
        QEventLoop idle;
        QTimer::singleShot(idleSeconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        const double idleCpu = processCpuSeconds() - cpuBefore;
        std::printf("cube %.0f mm, page and view tool bar shown, idle %d s: CPU %.2f s, %d frames swapped\n", edge,
                    idleSeconds, idleCpu, frames - framesBefore);

        // The job, from the page's mark button to the controller.
        QElapsedTimer clock;
        qint64 generated = -1, received = -1, bytes = 0;
        double cpuAtGenerated = 0, cpuAtReceived = 0;
        QObject::connect(window.quarvel(), &Quarvel::genMDataFinish, [&] {
            generated = clock.nsecsElapsed();
            cpuAtGenerated = processCpuSeconds();
        });
        QObject::connect(simulator, &ControllerSimulator::fileReceived, &window,
                         [&](uint32_t type, const QByteArray &data) {
                             if (type != 2)
                                 return;
                             received = clock.nsecsElapsed();
                             cpuAtReceived = processCpuSeconds();
                             bytes = data.size();
                         });
        clock.start();
        page->findChild<QPushButton *>(QStringLiteral("markBtn"))->click();
        if (!waitFor([&] { return received >= 0; }, 900) || generated < 0) {
            std::printf("the job did not arrive\n");
            exitCode = 1;
        } else {
            const double seconds = (received - generated) * 1e-9;
            std::printf("job %lld bytes: extraction and generation %.1f s, transfer %.1f s, %.1f MB/s, "
                        "process CPU during transfer %.1f s\n",
                        static_cast<long long>(bytes), generated * 1e-9, seconds, bytes / 1e6 / seconds,
                        cpuAtReceived - cpuAtGenerated);
        }
        link->DestroyTelnet();
        link->DestroyConnection();
    }
    peer.quit();
    peer.wait();
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    return exitCode;
}
