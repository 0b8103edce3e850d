// Times dx_iface::readDrawing on a generated ASCII drawing of loose lines and
// arcs: squares drawn as four separate lines and circles drawn as two arcs,
// in shuffled order, so that every contour has to be found by welding.
// The read alone is timed on the same entities wrapped in a block that
// nothing inserts (read and stored, never welded); the weld alone on the
// model-space entities the whole read left in its store.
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
#include <utility>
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
    QByteArray entitiesText;
    for (const QByteArray &entity : drawing(entities, random))
        entitiesText += entity;
    const QByteArray header = group(0, "SECTION") + group(2, "HEADER") + group(9, "$ACADVER") + group(1, "AC1015")
                              + group(0, "ENDSEC");
    const QByteArray end = group(0, "ENDSEC") + group(0, "EOF");
    const QByteArray loose = header + group(0, "SECTION") + group(2, "ENTITIES") + entitiesText + end;
    const QByteArray inBlock = header + group(0, "SECTION") + group(2, "BLOCKS") + group(0, "BLOCK")
                               + group(2, "UNUSED") + group(10, 0.0) + group(20, 0.0) + entitiesText
                               + group(0, "ENDBLK") + group(0, "ENDSEC") + group(0, "SECTION")
                               + group(2, "ENTITIES") + line(0, 0, 1, 0) + end;

    QTemporaryDir dir;
    const QString loosePath = dir.filePath(QStringLiteral("loose.dxf"));
    const QString blockPath = dir.filePath(QStringLiteral("block.dxf"));
    for (const auto &[path, text] : {std::pair{loosePath, loose}, std::pair{blockPath, inBlock}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    QElapsedTimer timer;
    double read = 0.0;
    {
        dx_iface iface;
        QPainterPath out;
        timer.start();
        if (!iface.readDrawing(blockPath, out)) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(iface.lastError()));
            return 1;
        }
        read = timer.nsecsElapsed() / 1e9;
    }

    dx_iface iface;
    QPainterPath out;
    timer.restart();
    if (!iface.readDrawing(loosePath, out)) {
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

    std::printf("entities        %d (%.1f MB of DXF)\n", entities, loose.size() / 1e6);
    std::printf("read            %.3f s (%.0f entities/s)\n", read, entities / read);
    std::printf("weld            %.3f s (%.0f entities/s)\n", weld, entities / weld);
    std::printf("read and weld   %.3f s\n", total);
    std::printf("contours        %d\n", subpaths);
    std::printf("peak memory     %.1f MB\n", peakMemoryMB());
    return 0;
}
