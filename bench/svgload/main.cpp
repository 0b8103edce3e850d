// Times building a vector-file shape from a generated SVG file of 10,000
// paths (lines, cubics and closed rectangles in nested groups), from the
// file to the finished outline. Then the same file imported in the real
// main window: placed on the user-interface thread as the facade does it
// ("on the ui thread"), and through the draw tool bar's import, read off
// that thread behind its progress box ("imported"), and that import
// cancelled from a tenth of a second to a second and a half after its box
// shows: per run the time to the canvas, the longest stall of the
// user-interface thread and, cancelled, the time from the cancel to the
// canvas being free again. Before them, the reading's stages timed alone:
// Qt Svg's parsing is the one that cannot be stopped.
//
// Last, a hatch of 0.05 mm and of 0.01 mm set on the placed drawing.
//
// Argument: the number of paths (10,000 unless given).

#include "PeakMemory.h"
#include "WindowImport.h"
#include "GenerationFeedback.h"
#include "imported/PathRecordingDevice.h"
#include "imported/SVGModel.h"

#include <QPainter>
#include <QSvgRenderer>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray generated(int paths)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200mm\" height=\"200mm\" "
                     "viewBox=\"0 0 1000 1000\">\n";
    for (int k = 0; k < paths; ++k) {
        const int x = k % 100 * 10;
        const int y = k / 100 % 100 * 10;
        if (k % 100 == 0)
            svg += k == 0 ? "<g transform=\"translate(0.5,0.5)\">\n" : "</g><g transform=\"translate(0.5,0.5)\">\n";
        switch (k % 3) {
        case 0:
            svg += "<path d=\"M" + QByteArray::number(x) + ' ' + QByteArray::number(y) + " l6 0 l0 6\"/>\n";
            break;
        case 1:
            svg += "<path d=\"M" + QByteArray::number(x) + ' ' + QByteArray::number(y)
                   + " c2 -3 5 3 7 0 s4 4 1 6z\"/>\n";
            break;
        default:
            svg += "<rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y)
                   + "\" width=\"5\" height=\"4\"/>\n";
        }
    }
    return svg + "</g></svg>\n";
}

} // namespace

void printWindowFigures(const char *label, const WindowImportFigures &f)
{
    std::printf("  %-18s %s  to canvas %8.1f ms  longest stall %7.1f ms  progress %s", label,
                f.placed ? "placed   " : "not placed", f.canvasMs, f.stallMs, f.progressShown ? "shown" : "not shown");
    if (f.cancelledMs >= 0)
        std::printf("  cancel answered in %.1f ms", f.cancelledMs);
    std::printf("\n");
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.svg"));
    QFile file(path);
    const int paths = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10000;
    const QByteArray bytes = generated(paths);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();

    TolvicWidget window;
    window.resize(1600, 1000);
    window.show();
    WindowImport::settle(500);
    Quarvel *facade = window.quarvel();

    // The shape built as the import builds it, without a cancel to poll.
    QElapsedTimer timer;
    timer.start();
    const VectorDrawing read = Quarvel::readShapeFile(path, nullptr);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!read.shape || !read.shape->item)
        return 2;
    const QList<QPolygonF> polygons = facade->getItemPolygons(read.shape->item);
    qsizetype points = 0;
    for (const QPolygonF &polygon : polygons)
        points += polygon.size();
    std::printf("svgload  %d paths  %.2f MB  %lld polygons  %lld points  %7.3f s  %9.0f paths/s  peak %.0f MB\n",
                paths, bytes.size() / 1e6, qlonglong(polygons.size()), qlonglong(points), seconds, paths / seconds,
                peakMemoryMB());
    if (polygons.size() != paths)
        return 2;

    // The stages alone: copying the document (stops on a cancel), Qt Svg's
    // parsing (cannot be stopped), its painting (keeps nothing once
    // cancelled, but walks on), sampling the outlines (stops).
    QElapsedTimer stage;
    stage.start();
    const QString document = flattenNestedSVGs(QString::fromUtf8(bytes));
    const double copied = stage.nsecsElapsed() / 1e6;
    stage.restart();
    QSvgRenderer renderer;
    renderer.load(document.toUtf8());
    const double parsed = stage.nsecsElapsed() / 1e6;
    stage.restart();
    {
        PathRecordingDevice device;
        QPainter painter(&device);
        renderer.render(&painter, renderer.viewBoxF());
    }
    const double painted = stage.nsecsElapsed() / 1e6;
    GenerationFeedback cancelled;
    cancelled.cancel();
    stage.restart();
    {
        PathRecordingDevice device(&cancelled);
        QPainter painter(&device);
        renderer.render(&painter, renderer.viewBoxF());
    }
    const double paintedCancelled = stage.nsecsElapsed() / 1e6;
    SVGModel model;
    model.loadData(bytes);
    stage.restart();
    const qsizetype sampled = model.getPolygons().size();
    const double sampling = stage.nsecsElapsed() / 1e6;
    std::printf("stages   copy %.1f ms  Qt Svg parse %.1f ms (not stoppable)  paint %.1f ms (%.1f ms once cancelled)  "
                "sample %lld outlines %.1f ms\n",
                copied, parsed, painted, paintedCancelled, qlonglong(sampled), sampling);

    printWindowFigures("on the ui thread", WindowImport::run(window, [&] { facade->addShapeToScene(path); }));
    printWindowFigures("imported", WindowImport::run(window, [&] { window.drawToolBar()->addFileToScene(path); }));
    // Cancelled at several moments, so that each stage of the reading
    // meets a cancel: the slowest answer is the longest stage that cannot
    // be stopped.
    for (const int after : {100, 300, 600, 1000, 1500}) {
        const QByteArray label = "cancelled +" + QByteArray::number(after) + " ms";
        printWindowFigures(label.constData(), WindowImport::run(
                                                  window, [&] { window.drawToolBar()->addFileToScene(path); }, after));
    }

    // A hatch set on the placed drawing, as the layer's fill setting sets
    // it: written on the user-interface thread, which waits for it whole.
    QGraphicsItem *placed = nullptr;
    const QMetaObject::Connection added =
        QObject::connect(facade, &Quarvel::itemAdded, [&placed](QGraphicsItem *one) { placed = one; });
    facade->addShapeToScene(path);
    QObject::disconnect(added);
    if (!placed)
        return 3;
    for (const float spacing : {2.5f, 0.5f}) {
        fillParam fill = facade->getFillParam(placed).value(0);
        fill.enableFill = true;
        fill.enableOutline = true;
        fill.dist = spacing; // scene units, 50 to the millimetre
        fill.angle = 0;
        timer.restart();
        facade->setFillParam(placed, fill, true, 1);
        const double filled = timer.nsecsElapsed() / 1e6;
        std::printf("fill     hatch of %.2f mm on the drawing: %lld hatch points, written in %.1f ms on the ui thread\n",
                    spacing / 50.0, qlonglong(facade->getItemFillPoints(placed).size()), filled);
        std::fflush(stdout);
    }
    facade->removeSceneItem(placed);
    return 0;
}
