// Sends a file to the controller simulator over loopback (and over a
// pseudo-terminal pair) and prints the rate. One frame is outstanding at a
// time, so the rate is bounded by a 64 KiB frame per round trip.
#include "PeakMemory.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"

#include "ControllerSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {
// Generates a payload in memory, hands it to a ComNetwork link and compares what the simulator
// received byte for byte with what was sent. The payload comes from a fixed seed, so each run
// sends the same bytes. Both ends live on this thread's event loop here, so nothing may block:
// waits spin a local loop through waitFor. The TCP transfer runs first and its link is destroyed
// before the serial one starts.
QByteArray makeData(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 12345;
    for (qsizetype i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

// Returns true if the signal arrives within the limit. The connection is made on entry, so a
// signal emitted before the call is missed and the wait then times out.
bool waitFor(QObject *sender, const char *signal, int timeoutMs)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    bool timedOut = false;
    // The loop is the timer's context object, so an early return destroys it and cancels the
    // lambda, which refers to locals of this call.
    QTimer::singleShot(timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    return !timedOut;
}

int run(const char *name, ComNetwork &link, ControllerSimulator &simulator, const QByteArray &data)
{
    QElapsedTimer clock;
    clock.start();
    if (!link.sendFile(MarkDataB, data)) {
        std::printf("%s: the link refused the file\n", name);
        return 1;
    }
    if (!waitFor(&link, SIGNAL(sendFinish(int)), 600000)) {
        std::printf("%s: no finish within 10 minutes\n", name);
        return 1;
    }
    // Read before the comparison, so checking the data does not lower the rate.
    const double seconds = clock.nsecsElapsed() / 1e9;
    const bool same = !simulator.receivedFiles().isEmpty() && simulator.receivedFiles().last().data == data;
    const qsizetype frames = simulator.frames().size();
    std::printf("%s: %lld bytes, %lld frames, %.3f s, %.1f MB/s, %.0f frames/s, %s\n", name,
                qlonglong(data.size()), qlonglong(frames), seconds, data.size() / 1e6 / seconds, frames / seconds,
                same ? "identical" : "DIFFERENT");
    return same ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int failures = 0;

    ControllerSimulator network;
    if (!network.start())
        return 1;
    LinkSettings settings;
    settings.telnetPort = network.telnetPort();
    settings.dataPort = network.dataPort();
    settings.commandPortName = QStringLiteral("/nonexistent/command");
    settings.dataPortName = QStringLiteral("/nonexistent/data");
    {
        ComNetwork link(settings);
        link.connectDevice(QHostAddress(QHostAddress::LocalHost));
        if (!waitFor(&network, SIGNAL(dataChannelOpened()), 5000))
            return 1;
        // The simulator seeing the channel open does not mean the link has noticed it yet, so
        // events are pumped until it has.
        while (!link.isDeviceConnected())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        failures += run("tcp loopback", link, network, makeData(50 * 1000 * 1000));
    }

    ControllerSimulator usb;
    if (usb.startSerial()) {
        LinkSettings serial;
        serial.commandPortName = usb.commandPtyPath();
        serial.dataPortName = usb.dataPtyPath();
        ComNetwork link(serial);
        link.setConnectType(1);
        failures += run("pseudo-terminal", link, usb, makeData(5 * 1000 * 1000));
    }
    std::printf("peak memory %ld KiB\n", peakMemoryKiB());
    return failures;
}
