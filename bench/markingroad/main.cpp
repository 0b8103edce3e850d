// Times the marking road of the main window for a network board ("VK-B"):
// F2 with 2,000 hatched rectangles on the canvas, through the preview pass
// (type 7) and the mark pass (type 2), to the mark data received by an
// in-process controller simulator over TCP loopback. Prints the generation
// and transfer seconds of both passes, the total, and the longest stall of
// the user-interface thread meanwhile (a 1 ms timer's largest gap).
//
// Usage: bench_markingroad [count] (default 2,000).

#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "PeakMemory.h"
#include "SimulatedController.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainterPath>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

// Everything runs on the main thread: it connects a window to the simulator, fills the canvas,
// then lets callbacks stamp one shared clock into four variables. SendLaserDate starts the job and
// waitFor blocks main until the mark file's stamp is set. The printed spans are differences
// between those stamps, so the callbacks must be connected and the clock started before the job is
// sent. The simulator is declared before the window and so outlives it.
int main(int argc, char *argv[])
{
    // A platform chosen by the caller wins. The variable has to be set before QApplication is
    // constructed, which is when Qt reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Messages other than warnings format to an empty text, so debug output does not mix with the
    // figures.
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    // atoi gives 0 for text that is not a number, and the lower bound turns that into one
    // rectangle.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;

    ControllerSimulator simulator;
    if (!startSimulatedController(simulator)) {
        std::printf("simulator did not start\n");
        return 1;
    }
    TolvicWidget window;
    Quarvel *facade = window.quarvel();
    ComNetwork *link = window.comNetwork();
    if (!connectToSimulator(window, simulator)) {
        std::printf("no connection to the simulator\n");
        return 1;
    }
    SystemSwitches::autoSend = true;
    SystemSwitches::autoSendNoMark = false;

    // 1 mm squares hatched at 0.1 mm on a grid around the field's centre.
    const QPointF centre = window.canvasView()->scene()->sceneRect().center();
    const int side = 50;
    for (int i = 0; i < count; ++i) {
        QPainterPath square;
        square.addRect(QRectF(0, 0, 50, 50));
        QGraphicsItem *item = facade->addScenePathItem(square, true);
        // Columns run from -25 to 24 around the centre at a pitch of 80 units, which leaves 30
        // units between squares. Item 0 lands at (-2000, -2000) from the centre; item 1999 has
        // column 49 and row 39 and lands at (1920, 1120).
        const QPointF target = centre + QPointF((i % side - side / 2) * 80.0, (i / side - side / 2) * 80.0);
        // Moving by the difference of the centres reaches the target wherever the facade first
        // placed the item.
        item->moveBy(target.x() - item->sceneBoundingRect().center().x(),
                     target.y() - item->sceneBoundingRect().center().y());
        // The item's present fill is read first, so the fields not set here keep their values.
        fillParam fill = facade->getItemPropety(item).fill;
        fill.enableOutline = true;
        fill.enableFill = true;
        fill.dist = 0.1f;
        facade->setFillParam(item, fill, true, 1);
    }
    facade->setSelected(nullptr, false);
    // Clearing here keeps files recorded during the setup out of the byte sums below.
    simulator.clearRecords();

    QElapsedTimer clock;
    // -1 marks an event that has not happened; the wait and the check after it rely on that.
    qint64 previewGenerated = -1, previewReceived = -1, markGenerated = -1, markReceived = -1;
    QObject::connect(facade, &Quarvel::genPDataFinish, [&] { previewGenerated = clock.nsecsElapsed(); });
    QObject::connect(facade, &Quarvel::genMDataFinish, [&] { markGenerated = clock.nsecsElapsed(); });
    QObject::connect(&simulator, &ControllerSimulator::fileReceived, [&](uint32_t type, const QByteArray &) {
        if (type == 7)
            previewReceived = clock.nsecsElapsed();
        else if (type == 2)
            markReceived = clock.nsecsElapsed();
    });
    // The user-interface thread's longest gap between two 1 ms ticks.
    qint64 lastTick = 0, longestGap = 0;
    // Ticks are delivered by this thread's event loop, so work that blocks the thread delays the
    // next tick and widens the gap. As lastTick starts at 0, the first gap reaches back to the
    // clock's start and covers the synchronous part of SendLaserDate.
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });

    clock.start();
    ticker.start();
    window.markSettings()->SendLaserDate();
    const bool done = waitFor([&] { return markReceived >= 0; }, 600);
    ticker.stop();
    // The mark file alone is not enough: a stamp still at -1 would distort the differences below.
    if (!done || previewGenerated < 0 || previewReceived < 0 || markGenerated < 0) {
        std::printf("the job did not arrive\n");
        return 1;
    }
    const auto seconds = [](qint64 ns) { return ns * 1e-9; };
    qint64 previewBytes = 0, markBytes = 0;
    // Files of type 7 count as preview, and files of other types are added to the mark bytes.
    for (const ControllerSimulator::ReceivedFile &file : simulator.receivedFiles())
        (file.type == 7 ? previewBytes : markBytes) += file.data.size();
    std::printf("rectangles %d\n", count);
    std::printf("preview pass: generation %8.3f s  transfer %8.3f s  %10lld bytes\n", seconds(previewGenerated),
                seconds(previewReceived - previewGenerated), static_cast<long long>(previewBytes));
    // Mark generation is counted from the arrival of the preview, so a pause between the two
    // passes is part of it.
    std::printf("mark pass:    generation %8.3f s  transfer %8.3f s  %10lld bytes\n",
                seconds(markGenerated - previewReceived), seconds(markReceived - markGenerated),
                static_cast<long long>(markBytes));
    // The four spans add up to the total. With stamps at 2, 3, 5 and 6 s, generation is 2 + (5 -
    // 3) = 4 s, transfer is (3 - 2) + (6 - 5) = 2 s, and the mark data is there after 6 s.
    std::printf("generation total %.3f s, transfer total %.3f s, F2 to mark data %.3f s\n",
                seconds(previewGenerated + markGenerated - previewReceived),
                seconds(previewReceived - previewGenerated + markReceived - markGenerated), seconds(markReceived));
    std::printf("longest user-interface stall %.1f ms\n", longestGap * 1e-6);
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    // The link is closed while both the window and the simulator still exist.
    link->DestroyTelnet();
    link->DestroyConnection();
    return 0;
}
