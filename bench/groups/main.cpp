// Reads a canvas document of nested groups (chains as deep as the reader
// allows, each level holding a few shapes) and updates the geometry of every
// outermost group; prints items, depth, both times and the peak memory.

#include "PeakMemory.h"
#include "canvas/document/ProjectReader.h"
#include "canvas/items/CanvasItemCast.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Composes the XML in memory, has ProjectReader turn it into items, then passes each top-level
// item to CanvasItemCast::updateCoordinate. Only the parse and the update are timed, not the
// composing or the clean-up. The exit code is 0 only if the read succeeded and gave exactly one
// top-level item per chain.
QByteArray rect(int x, int y)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" SPEED=\"1000\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\">"
                          "<param width=\"100\" height=\"100\"><data1 len=\"1\"><data0 len=\"4\" x0=\"0\" y0=\"0\" "
                          "x1=\"100\" y1=\"0\" x2=\"100\" y2=\"100\" x3=\"0\" y3=\"100\"/></data1></param></rect>")
        .arg(x)
        .arg(y)
        .toLatin1();
}

} // namespace

int main(int argc, char *argv[])
{
    // Must precede the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int chains = argc > 1 ? std::atoi(argv[1]) : 50;
    const int perLevel = argc > 2 ? std::atoi(argv[2]) : 4;
    const int depth = ProjectReader::maxGroupDepth;

    QByteArray document = "<?xml version=\"1.0\"?><canvas width=\"50000\" height=\"50000\">";
    int shapes = 0;
    for (int c = 0; c < chains; ++c) {
        // Each level opens a group inside the previous one and closes nothing; the closing tags
        // follow together after the loop, one per level. Chain 2, level 3, shape 1 lands at x =
        // 1000 + 600 + 20 = 1620 and y = 1000 + 600 = 1600.
        for (int level = 0; level < depth; ++level) {
            document += "<group keep=\"1\">";
            for (int i = 0; i < perLevel; ++i, ++shapes)
                document += rect(1000 + c * 300 + i * 20, 1000 + level * 200);
        }
        document += QByteArray("</group>").repeated(depth);
    }
    document += "</canvas>";

    QElapsedTimer timer;
    timer.start();
    ProjectReader reader;
    const bool read = reader.readDocument(document);
    const double readSeconds = timer.nsecsElapsed() / 1e9;
    // These are the outermost groups, owned by this function from here on. Deleting them at the
    // end also deletes their children.
    const QList<QGraphicsItem *> items = reader.takeItems();

    timer.restart();
    for (QGraphicsItem *item : items)
        CanvasItemCast::updateCoordinate(item, false);
    const double updateSeconds = timer.nsecsElapsed() / 1e9;

    std::printf("groups %d chains x %d levels, %d shapes, document %lld bytes\n", chains, depth, shapes,
                static_cast<long long>(document.size()));
    std::printf("read %s: %.3f s (%.0f shapes/s)\n", read ? "ok" : "FAILED", readSeconds, shapes / readSeconds);
    std::printf("update every outermost group: %.3f s\n", updateSeconds);
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    qDeleteAll(items);
    return read && items.size() == chains ? 0 : 1;
}
