// Times dx_iface::readDrawing on a generated ASCII drawing of loose lines and
// arcs: squares drawn as four separate lines and circles drawn as two arcs,
// in shuffled order, so that every contour has to be found by welding. The
// weld is timed again on its own over the store the read left, and the read
// time is the rest.
//
//   bench_dxfweld [entities]   (default 100000)

#include "PeakMemory.h"
#include "UnitHelpers.h"
#include "imported/dx_iface.h"
#include "imported/dx_ifaceData.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QByteArray group(int code, double value)
{
    return QByteArray::number(code) + '\n' + QByteArray::number(value, 'f', 6) + '\n';
}

QByteArray group(int code, const char *value)
{
    return QByteArray::number(code) + '\n' + value + '\n';
}

QByteArray line(double x1, double y1, double x2, double y2)
{
    return group(0, "LINE") + group(8, "0") + group(10, x1) + group(20, y1) + group(30, 0.0) + group(11, x2)
           + group(21, y2) + group(31, 0.0);
}

QByteArray arc(double cx, double cy, double r, double a0, double a1)
{
    return group(0, "ARC") + group(8, "0") + group(10, cx) + group(20, cy) + group(30, 0.0) + group(40, r)
           + group(50, a0) + group(51, a1);
}

// Entities of a field of squares (side 2 mm) and circles (radius 1 mm) on a
// 3 mm pitch, 80 % of them lines.
std::vector<QByteArray> drawing(int entities, QRandomGenerator &random)
{
    std::vector<QByteArray> list;
    list.reserve(size_t(entities) + 4);
    const int side = int(std::ceil(std::sqrt(entities / 3.2))) + 1;
    for (int cell = 0; int(list.size()) < entities; ++cell) {
        const double x = 3.0 * (cell % side);
        const double y = 3.0 * (cell / side);
        if (cell % 5 == 4) {
            list.push_back(arc(x + 1, y + 1, 1, 0, 180));
            list.push_back(arc(x + 1, y + 1, 1, 180, 360));
        } else {
            list.push_back(line(x, y, x + 2, y));
            list.push_back(line(x + 2, y + 2, x + 2, y)); // drawn backwards
            list.push_back(line(x + 2, y + 2, x, y + 2));
            list.push_back(line(x, y, x, y + 2));
        }
    }
    list.resize(size_t(entities));
    std::shuffle(list.begin(), list.end(), random);
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int entities = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    setUnitName(QStringLiteral("mm"));

    QRandomGenerator random(20261214);
    QByteArray text = group(0, "SECTION") + group(2, "HEADER") + group(9, "$ACADVER") + group(1, "AC1015")
                      + group(0, "ENDSEC") + group(0, "SECTION") + group(2, "ENTITIES");
    for (const QByteArray &entity : drawing(entities, random))
        text += entity;
    text += group(0, "ENDSEC") + group(0, "EOF");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.dxf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();

    dx_iface iface;
    QPainterPath out;
    QElapsedTimer timer;
    timer.start();
    if (!iface.readDrawing(path, out)) {
        std::fprintf(stderr, "read failed: %s\n", qPrintable(iface.lastError()));
        return 1;
    }
    const double total = timer.nsecsElapsed() / 1e9;

    QPainterPath welded;
    timer.restart();
    iface.addWeldedContours(iface.data()->mBlock.ent, welded);
    const double weld = timer.nsecsElapsed() / 1e9;

    int subpaths = 0;
    for (int i = 0; i < welded.elementCount(); ++i)
        subpaths += welded.elementAt(i).isMoveTo() ? 1 : 0;

    std::printf("entities        %d (%.1f MB of DXF)\n", entities, text.size() / 1e6);
    std::printf("read            %.3f s (%.0f entities/s)\n", total - weld, entities / (total - weld));
    std::printf("weld            %.3f s (%.0f entities/s)\n", weld, entities / weld);
    std::printf("contours        %d\n", subpaths);
    std::printf("peak memory     %.1f MB\n", peakMemoryMB());
    return 0;
}
