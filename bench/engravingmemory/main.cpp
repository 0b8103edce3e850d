// Resident memory of the 3D engraving page's mark runs on a 20 mm cube, as
// an operator meets them: the real main window, its link on an in-process
// controller simulator over TCP loopback ("VK-B"), the page's mark button,
// the extraction, the slice item, the mark data and their transfer, the
// start command and the controller's first reply. Prints the resident size
// before, after each run (and after a run whose transfer is cancelled), and
// the peak of each run.
//
// Usage: bench_engravingmemory [cube edge in mm, default 20] [runs, default 2]
// An OpenGL view is built: run it under Xvfb (xvfb-run -a). OLD_HEAP=1 leaves
// the allocator as glibc sets it, without the program's start-up policy.

#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/Prompt.h"
#include "HeapPolicy.h"
#include "MarkingFlags.h"
#include "SimulatedController.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "stl3D/stl3DModelWidget.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector3D>

#include <array>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {
// VmRSS or VmHWM of this process, in MB.
double statusMB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return 0.0;
}

// What the allocator holds: in use (of it, blocks mapped on their own) and
// free but kept.
void printHeap()
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf("    heap in use %.0f MB (%.0f MB of it mapped blocks), free in the allocator %.0f MB\n",
                double(heap.uordblks + heap.hblkhd) / 1048576.0, double(heap.hblkhd) / 1048576.0,
                double(heap.fordblks) / 1048576.0);
}

// The peak so far starts again from the present resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Lets posted deletions and queued signals run out.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A closed cube of twelve triangles, binary STL.
bool writeCube(const QString &path, float edge)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData(QByteArray(80, ' ').constData(), 80);
    out << quint32(12);
    const auto corner = [edge](int i) {
        return QVector3D(i & 1 ? edge : 0.0f, i & 2 ? edge : 0.0f, i & 4 ? edge : 0.0f);
    };
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto &face : faces) {
        for (const auto &triangle :
             {std::array<int, 3>{face[0], face[1], face[2]}, std::array<int, 3>{face[0], face[2], face[3]}}) {
            const QVector3D a = corner(triangle[0]), b = corner(triangle[1]), c = corner(triangle[2]);
            const QVector3D n = QVector3D::normal(a, b, c);
            out << n.x() << n.y() << n.z();
            for (const QVector3D &v : {a, b, c})
                out << v.x() << v.y() << v.z();
            out << quint16(0);
        }
    }
    return out.status() == QDataStream::Ok;
}

struct Rig
{
    ControllerSimulator &simulator;
    TolvicWidget &window;
    stl3DModelWidget *page() const { return window.engravingPage(); }

    // One mark run from the button to the controller's first reply after
    // the start command; false when it did not get there.
    bool markRun()
    {
        simulator.clearRecords();
        page()->findChild<QPushButton *>(QStringLiteral("markBtn"))->click();
        if (!waitFor([this] { return simulator.commandLines().contains("$SM"); }, 600))
            return false;
        simulator.sendTelnetText(simulator.statusLine());
        return waitFor([] { return !MarkingFlags::engraving3DActive; }, 60);
    }

    // A mark run cancelled in the progress dialog once its data are going out.
    bool cancelledRun()
    {
        simulator.clearRecords();
        page()->findChild<QPushButton *>(QStringLiteral("markBtn"))->click();
        LaserProgressDialog *dialog = page()->progressDialog();
        if (!waitFor([dialog] { return dialog->windowTitle() == QStringLiteral("发送激光数据"); }, 600))
            return false;
        dialog->findChild<QPushButton *>()->click();
        return !MarkingFlags::engraving3DActive;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    // As the program starts; OLD_HEAP=1 measures without it.
    if (!qEnvironmentVariableIsSet("OLD_HEAP"))
        HeapPolicy::returnFreedMemory();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // The page logs every layer; a benchmark prints only its figures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    const float edge = argc > 1 ? std::max(1.0f, float(std::atof(argv[1]))) : 20.0f;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;

    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("cube.stl"));
    if (!dir.isValid() || !writeCube(model, edge)) {
        std::printf("no model written\n");
        return 1;
    }

    ControllerSimulator simulator;
    QJsonObject info = simulator.deviceInfo();
    info.insert(QStringLiteral("DevModel"), QStringLiteral("VK-B"));
    simulator.setDeviceInfo(info);
    // The lift most controllers report.
    if (!startSimulatedController(
            simulator, {{"$M201", "5"}, {"$M207", "51200"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}})) {
        std::printf("simulator did not start\n");
        return 1;
    }
    TolvicWidget window;
    ComNetwork *link = window.comNetwork();
    if (!connectToSimulator(window, simulator)) {
        std::printf("no connection to the simulator\n");
        return 1;
    }
    SystemSwitches::autoSend = true;

    Rig rig{simulator, window};
    {
        Prompt::Answers answers({model});
        rig.page()->findChild<QPushButton *>(QStringLiteral("openReliefFileBtn"))->click();
    }
    if (!rig.page()->modelLoaded()) {
        std::printf("the model did not open\n");
        return 1;
    }
    rig.page()->show();
    settle();

    const double before = statusMB("VmRSS");
    std::printf("cube %.0f mm, network board VK-B%s\n", double(edge),
                qEnvironmentVariableIsSet("OLD_HEAP") ? ", allocator as glibc sets it" : "");
    std::printf("resident before the first run %.0f MB\n", before);
    printHeap();
    for (int run = 1; run <= runs; ++run) {
        resetPeak();
        QElapsedTimer clock;
        clock.start();
        if (!rig.markRun()) {
            std::printf("run %d did not reach the controller\n", run);
            return 1;
        }
        const double seconds = clock.elapsed() / 1000.0;
        const double peak = statusMB("VmHWM");
        qint64 bytes = 0;
        for (const ControllerSimulator::ReceivedFile &file : simulator.receivedFiles())
            bytes += file.data.size();
        // The simulator keeps what it received; that is no part of the page.
        simulator.clearRecords();
        settle();
        const double after = statusMB("VmRSS");
        std::printf("run %d: %.1f s, %lld bytes sent, peak %.0f MB, resident after %.0f MB (%+.0f MB over before)\n",
                    run, seconds, static_cast<long long>(bytes), peak, after, after - before);
        printHeap();
    }
    resetPeak();
    if (!rig.cancelledRun()) {
        std::printf("the cancelled run did not reach its transfer\n");
        return 1;
    }
    // Frames already on their way still arrive.
    waitFor([] { return false; }, 2);
    const double peak = statusMB("VmHWM");
    simulator.clearRecords();
    settle();
    const double after = statusMB("VmRSS");
    std::printf("cancelled send: peak %.0f MB, resident after %.0f MB (%+.0f MB over before)\n", peak, after,
                after - before);
    printHeap();
    link->DestroyTelnet();
    link->DestroyConnection();
    return 0;
}
