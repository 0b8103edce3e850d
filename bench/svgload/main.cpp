// Times building a vector-file shape from a generated SVG file of 10,000
// paths (lines, cubics and closed rectangles in nested groups), from the
// file to the finished outline.

#include "PeakMemory.h"
#include "canvas/items/GraphicsPLTShape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.svg"));
    QFile file(path);
    const int paths = 10000;
    const QByteArray bytes = generated(paths);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();

    QElapsedTimer timer;
    timer.start();
    GraphicsPLTShape shape(path, true, QPainterPath());
    const double seconds = timer.nsecsElapsed() / 1e9;
    qsizetype points = 0;
    for (const QPolygonF &polygon : shape.polygons())
        points += polygon.size();
    std::printf("svgload  %d paths  %.2f MB  %lld polygons  %lld points  %7.3f s  %9.0f paths/s  peak %.0f MB\n",
                paths, bytes.size() / 1e6, qlonglong(shape.polygons().size()), qlonglong(points), seconds,
                paths / seconds, peakMemoryMB());
    return shape.polygons().size() == paths ? 0 : 2;
}
