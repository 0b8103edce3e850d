// Times loading a finely tessellated torus of about a million triangles,
// written as binary STL and as OBJ: the importer's own read with the
// loader's flags, then the whole loadModel. Each measurement runs in a child
// process of its own, so its peak memory is its own.
//
//   bench_modelload [triangles]

#include "BestOf.h"
#include "InChild.h"
#include "PeakMemory.h"
#include "loader/ModelFileLoader.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Computes a closed torus from a grid of rings and sides, writes it to a temporary directory in
// both formats, and measures the reading of each file. Both writers take their faces from
// forEachTriangle and their coordinates from Torus::point, so no mesh is held in memory. The
// triangle count of the Torus is also the check value: a loadModel result with another count fails
// the run.
constexpr double kPi = 3.14159265358979323846;

// A main circle of radius 40 with a tube of radius 12. Both counts must be above zero, as they are
// used as divisors; main keeps them at 3 or more.
struct Torus
{
    int rings;  // around the main circle
    int sides;  // around the tube
    // The distance from the axis runs from 28 to 52. Point (0, 0) is (52, 0, 0), and an axis other
    // than 0 or 1 gives the height.
    double point(int ring, int side, int axis) const
    {
        const double u = 2.0 * kPi * ring / rings;
        const double v = 2.0 * kPi * side / sides;
        const double radius = 40.0 + 12.0 * std::cos(v);
        switch (axis) {
        case 0: return radius * std::cos(u);
        case 1: return radius * std::sin(u);
        default: return 12.0 * std::sin(v);
        }
    }
    // Numbers vertices ring by ring; the remainders join the last ring and side to the first. With
    // 4 rings of 3 sides, (3, 3) gives 9 and (4, 3) gives 0.
    int index(int ring, int side) const { return (ring % rings) * sides + side % sides; }
    // The long long factor comes first, so the product is not computed in int.
    long long triangles() const { return 2LL * rings * sides; }
};

// Two triangles per quad of the grid, in the same order for both files.
template<typename Add>
void forEachTriangle(const Torus &torus, Add add)
{
    for (int r = 0; r < torus.rings; ++r) {
        for (int s = 0; s < torus.sides; ++s) {
            // The four corners of one grid cell. Both triangles start at a, share the diagonal to
            // c and turn the same way, so their normals point out of the tube.
            const int a = torus.index(r, s), b = torus.index(r + 1, s);
            const int c = torus.index(r + 1, s + 1), d = torus.index(r, s + 1);
            add(a, b, c);
            add(a, c, d);
        }
    }
}

bool writeStl(const Torus &torus, const QString &path)
{
    FILE *out = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!out)
        return false;
    // The rest of the 80 bytes is zero. The text must not start with "solid", which is how an
    // ASCII STL begins.
    char header[80] = "torus";
    std::fwrite(header, 1, sizeof header, out);
    // The count and the floats go out in the machine's byte order, while the format is
    // little-endian.
    const unsigned int count = unsigned(torus.triangles());
    std::fwrite(&count, 4, 1, out);
    // Undoes Torus::index: with 3 sides, vertex 7 is ring 2, side 1.
    const auto corner = [&torus](int i, float *xyz) {
        for (int axis = 0; axis < 3; ++axis)
            xyz[axis] = float(torus.point(i / torus.sides, i % torus.sides, axis));
    };
    forEachTriangle(torus, [&](int a, int b, int c) {
        // The normal comes first, then the three corners: 48 bytes. The 2 attribute bytes are
        // written separately, because a struct holding both would be padded to 52 instead of the
        // 50 the format needs.
        float record[12];
        corner(a, record + 3);
        corner(b, record + 6);
        corner(c, record + 9);
        // The normal is the cross product of the edges from a to b and from a to c, so its side
        // follows from the corner order.
        const float ux = record[6] - record[3], uy = record[7] - record[4], uz = record[8] - record[5];
        const float vx = record[9] - record[3], vy = record[10] - record[4], vz = record[11] - record[5];
        record[0] = uy * vz - uz * vy;
        record[1] = uz * vx - ux * vz;
        record[2] = ux * vy - uy * vx;
        const unsigned short attributes = 0;
        std::fwrite(record, sizeof record, 1, out);
        std::fwrite(&attributes, 2, 1, out);
    });
    return std::fclose(out) == 0;
}

bool writeObj(const Torus &torus, const QString &path)
{
    FILE *out = std::fopen(path.toLocal8Bit().constData(), "w");
    if (!out)
        return false;
    // This order must match Torus::index, because the faces refer to vertices by their place in
    // the file.
    for (int r = 0; r < torus.rings; ++r)
        for (int s = 0; s < torus.sides; ++s)
            std::fprintf(out, "v %.6f %.6f %.6f\n", torus.point(r, s, 0), torus.point(r, s, 1), torus.point(r, s, 2));
    // OBJ numbers vertices from 1, hence the + 1.
    forEachTriangle(torus, [out](int a, int b, int c) { std::fprintf(out, "f %d %d %d\n", a + 1, b + 1, c + 1); });
    return std::fclose(out) == 0;
}

// The scene belongs to the reader and is freed on return, so a timing of this call includes the
// release.
bool readWithImporter(const QByteArray &file)
{
    Assimp::Importer reader;
    return reader.ReadFile(file.constData(), ModelFileLoader::kImportFlags) != nullptr;
}

qsizetype readWithLoader(const QString &path)
{
    ModelFileLoader model;
    // -1 can never equal a real triangle count, so a failed load also fails the callers'
    // comparison.
    return model.loadModel(path) ? model.triangles().size() : -1;
}

// Times alternate between the two reads, so a busy machine slows both
// alike; each peak memory comes from a child that reads the file once.
bool measure(const char *format, const QString &path, long long triangles, double fileMB)
{
    const QByteArray file = path.toUtf8();
    const bool timed = inChild([&]() {
        double importerMs = 1e300, loaderMs = 1e300;
        bool ok = true;
        for (int run = 0; run < 2; ++run) {
            // The read stands left of && so that it still runs after an earlier failure; a skipped
            // read would count as an extremely fast one.
            importerMs = std::min(importerMs, bestMilliseconds(1, [&]() { ok = readWithImporter(file) && ok; }));
            loaderMs = std::min(loaderMs, bestMilliseconds(1, [&]() { ok = readWithLoader(path) == triangles && ok; }));
        }
        // The conversion figure is the extra time of loadModel over the plain read: 500 ms against
        // 800 ms prints +60%.
        std::printf("modelload  %-4s %5.1f MB  %lld triangles  importer ReadFile %8.0f ms %8.0f triangles/s  "
                    "loadModel %8.0f ms %8.0f triangles/s  conversion %+.0f%%\n",
                    format, fileMB, triangles, importerMs, triangles / (importerMs / 1000.0), loaderMs,
                    triangles / (loaderMs / 1000.0), (loaderMs - importerMs) / importerMs * 100.0);
        return ok;
    });
    const bool importerPeak = inChild([&]() {
        const bool ok = readWithImporter(file);
        std::printf("modelload  %-4s importer ReadFile peak %.0f MB\n", format, peakMemoryMB());
        return ok;
    });
    const bool loaderPeak = inChild([&]() {
        const bool ok = readWithLoader(path) == triangles;
        std::printf("modelload  %-4s loadModel peak %.0f MB\n", format, peakMemoryMB());
        return ok;
    });
    // The three results are collected first, so a failed step does not keep the later ones from
    // running.
    return timed && importerPeak && loaderPeak;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const long long wanted = argc > 1 ? std::atoll(argv[1]) : 1000000;
    // Twice as many rings as sides keeps the triangles near square.
    const int sides = std::max(3, int(std::lround(std::sqrt(wanted / 4.0))));
    // For 1,000,000 triangles, sides is sqrt(250,000) = 500 and rings is 1,000,000 / 1,000 =
    // 1,000, an exact hit. Other requests are rounded: 1,000 gives 16 sides and 31 rings, thus 992
    // triangles.
    const Torus torus {std::max(3, int(wanted / (2 * sides))), sides};

    // The directory and both files are deleted when main returns, after the measurements.
    QTemporaryDir dir;
    const QString stl = dir.filePath(QStringLiteral("torus.stl"));
    const QString obj = dir.filePath(QStringLiteral("torus.obj"));
    if (!writeStl(torus, stl) || !writeObj(torus, obj))
        return 1;
    const auto megabytes = [](const QString &path) { return QFileInfo(path).size() / 1e6; };
    bool ok = measure("STL", stl, torus.triangles(), megabytes(stl));
    // measure stands first so that OBJ is measured even if STL failed.
    ok = measure("OBJ", obj, torus.triangles(), megabytes(obj)) && ok;
    // Exit code 1 means a file could not be written, 2 that a read or a count failed.
    return ok ? 0 : 2;
}
