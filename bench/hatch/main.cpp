// Times FillPolygonDry::listScanLineGetPoints on a 100 mm x 100 mm field of
// 10 x 10 text-like glyphs (rings, two-hole letters, waves), in scene units
// (50 per mm). The glyph layout stays the same while the vertices per glyph
// grow, so the vertex column isolates the cost of the outline detail and the
// distance column the cost of the scan lines.

#include "PeakMemory.h"
#include "geometry/FillPolygonDry.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QThread>

#include <polyclipping/clipper.hpp>


#include <cmath>
#include <cstdio>

namespace {

// Generates a field of glyph outlines, hatches it with the engine at several line distances and
// checks the result against an independent clipping of the same lines. For each combination main
// first times one thread against the default, then measures the total hatch length and compares it
// with Clipper's. Any relative difference above one thousandth makes the exit code 1, though the
// remaining rows still run. The timing helpers share one point list that each run overwrites, so
// figures taken from it must be read before the next timing.
constexpr double kUnitsPerMm = 50.0;
constexpr double kField = 100.0 * kUnitsPerMm;
constexpr int kGlyphsPerSide = 10;

// Vertices lie at equal steps of the parameter angle. The first is not repeated at the end, so
// whoever takes the polygon has to close it implicitly.
QPolygonF ellipse(QPointF centre, double rx, double ry, int count)
{
    QPolygonF polygon;
    for (int k = 0; k < count; ++k) {
        const double a = 2.0 * M_PI * k / count;
        polygon << centre + QPointF(rx * std::cos(a), ry * std::sin(a));
    }
    return polygon;
}

// A band that waves across the cell, like an S lying on its side.
QPolygonF wave(QPointF origin, double width, double height, int count)
{
    // At least two points per edge, because t is divided by half - 1, which would be zero for a
    // single point.
    const int half = std::max(2, count / 2);
    QPolygonF polygon;
    for (int k = 0; k < half; ++k) {
        const double t = double(k) / (half - 1);
        polygon << origin + QPointF(t * width, height * (0.35 + 0.25 * std::sin(t * 2 * M_PI)));
    }
    // The lower edge is walked back from right to left, so both edges join into one loop without
    // crossing. The offsets 0.35 and 0.65 keep the band 0.3 of the height thick everywhere.
    for (int k = half - 1; k >= 0; --k) {
        const double t = double(k) / (half - 1);
        polygon << origin + QPointF(t * width, height * (0.65 + 0.25 * std::sin(t * 2 * M_PI)));
    }
    return polygon;
}

QList<QPolygonF> field(int verticesPerGlyph)
{
    QList<QPolygonF> polygons;
    const double cell = kField / kGlyphsPerSide;
    // A cell is 500 units and r is 200. The tallest outline reaches 1.15 * 200 = 230 units from
    // the centre, inside the cell's 250, so neighbouring glyphs never touch and even-odd filling
    // treats each alone.
    const double r = cell * 0.4;
    for (int row = 0; row < kGlyphsPerSide; ++row) {
        for (int column = 0; column < kGlyphsPerSide; ++column) {
            const QPointF c((column + 0.5) * cell, (row + 0.5) * cell);
            // The kinds run along diagonals: 34 rings, 33 two-hole letters and 33 waves.
            switch ((row + column) % 3) {
            case 0: // ring: one outline, one hole
                polygons << ellipse(c, r, r * 1.1, verticesPerGlyph / 2)
                         << ellipse(c, r * 0.55, r * 0.7, verticesPerGlyph / 2);
                break;
            case 1: // two holes, one above the other
                polygons << ellipse(c, r * 0.8, r * 1.15, verticesPerGlyph / 2)
                         << ellipse(c - QPointF(0, r * 0.5), r * 0.4, r * 0.3, verticesPerGlyph / 4)
                         << ellipse(c + QPointF(0, r * 0.5), r * 0.4, r * 0.3, verticesPerGlyph / 4);
                break;
            default:
                polygons << wave(c - QPointF(r, r), 2 * r, 2 * r, verticesPerGlyph);
                break;
            }
        }
    }
    return polygons;
}

// Counts the real vertices, since the divisions in field round down. At 10 per glyph a two-hole
// letter has 5 + 2 + 2 = 9, so the field holds 967 rather than 1000.
qsizetype vertexCount(const QList<QPolygonF> &polygons)
{
    qsizetype count = 0;
    for (const QPolygonF &polygon : polygons)
        count += polygon.size();
    return count;
}

// Scan lines across the rotated field, counted as the engine places them.
long lineCount(const QList<QPolygonF> &polygons, float distance, int angle)
{
    float top = 600000, bottom = -600000;
    for (const QPolygonF &polygon : polygons) {
        QPolygonF rotated;
        for (const QPointF &p : polygon) {
            double x, y;
            FillPolygonDry::rotatePointDegrees(p.x(), p.y(), angle, x, y);
            rotated << QPointF(x, y);
        }
        float hi, lo;
        FillPolygonDry::getYRange(rotated, hi, lo);
        top = std::min(top, lo);
        bottom = std::max(bottom, hi);
    }
    // The first line lies 0.001 above the smallest y and the rest follow at the given distance.
    // For a height of 10 and a distance of 2.5, floor(9.999 / 2.5) + 1 = 4 lines, at 0.001, 2.501,
    // 5.001 and 7.501; the next would pass the end.
    return long(std::floor((double(bottom) - double(top) - 0.001) / distance)) + 1;
}

double timeOnce(const QList<QPolygonF> &polygons, float distance, int angle, int method, int threads,
                QList<QPointF> &points)
{
    // Emptied before the clock starts, so freeing the previous run's points is not timed. Creating
    // the engine is timed.
    points.clear();
    QList<QPolygonF> outlines;
    QElapsedTimer timer;
    timer.start();
    FillPolygonDry engine;
    engine.setThreadCount(threads);
    engine.listScanLineGetPoints(polygons, points, outlines, distance, angle, method, false);
    return timer.nsecsElapsed() * 1e-9;
}

// Best of seven runs each of one thread and of the default thread count,
// alternating so that a change in the machine's load hits both alike.
void oneAgainstDefault(const QList<QPolygonF> &polygons, float distance, int angle, int method,
                       double &single, double &parallel, QList<QPointF> &points)
{
    // Starts above any real time, so the first run always replaces it. The points left afterwards
    // come from the last default-threads run, which is therefore the result checked against
    // Clipper.
    single = parallel = 1e300;
    for (int run = 0; run < 7; ++run) {
        single = std::min(single, timeOnce(polygons, distance, angle, method, 1, points));
        parallel = std::min(parallel, timeOnce(polygons, distance, angle, method, 0, points));
    }
}

double bestOfThree(const QList<QPolygonF> &polygons, float distance, int angle, int method, QList<QPointF> &points)
{
    double best = 1e300;
    for (int run = 0; run < 3; ++run)
        best = std::min(best, timeOnce(polygons, distance, angle, method, 0, points));
    return best;
}

double hatchLength(const QList<QPointF> &points)
{
    double length = 0.0;
    // Points come in pairs, start then end of a segment, hence the step of two. A last point
    // without a partner would be ignored.
    for (qsizetype k = 0; k + 1 < points.size(); k += 2)
        length += QLineF(points[k], points[k + 1]).length();
    return length;
}

// Baseline: Clipper cuts the same scan lines, as open paths, by the same
// polygons with the even-odd rule, in the rotated frame and on a grid of
// thousandths of a unit. Returns the total length of what it keeps.
double clipperLength(const QList<QPolygonF> &polygons, float distance, int angle)
{
    // Clipper works on integer coordinates, so everything is multiplied by this going in and the
    // lengths divided by it coming out.
    constexpr double kScale = 1000.0;
    ClipperLib::Paths clip;
    float top = 600000, bottom = -600000;
    double left = 1e300, right = -1e300;
    for (const QPolygonF &polygon : polygons) {
        ClipperLib::Path path;
        QPolygonF rotated;
        for (const QPointF &p : polygon) {
            double x, y;
            FillPolygonDry::rotatePointDegrees(p.x(), p.y(), angle, x, y);
            rotated << QPointF(x, y);
            path.emplace_back(ClipperLib::cInt(std::llround(x * kScale)), ClipperLib::cInt(std::llround(y * kScale)));
            left = std::min(left, x);
            right = std::max(right, x);
        }
        float hi, lo;
        FillPolygonDry::getYRange(rotated, hi, lo);
        top = std::min(top, lo);
        bottom = std::max(bottom, hi);
        clip.push_back(std::move(path));
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    // The lines extend one unit past the field on both sides, so their ends lie outside every
    // polygon and only the outlines cut them.
    const ClipperLib::cInt x0 = ClipperLib::cInt(std::floor((left - 1.0) * kScale));
    const ClipperLib::cInt x1 = ClipperLib::cInt(std::ceil((right + 1.0) * kScale));
    // Has to start and step as lineCount does; other line positions would give another total
    // length and spoil the comparison.
    for (double y = double(top) + 0.001; double(bottom) >= y; y += double(distance)) {
        const ClipperLib::cInt iy = ClipperLib::cInt(std::llround(y * kScale));
        clipper.AddPath({ClipperLib::IntPoint(x0, iy), ClipperLib::IntPoint(x1, iy)}, ClipperLib::ptSubject, false);
    }
    // Clipper returns clipped open paths only through a PolyTree; executing into plain Paths fails
    // when the subject has open paths.
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    ClipperLib::Paths open;
    ClipperLib::OpenPathsFromPolyTree(tree, open);
    double length = 0.0;
    for (const ClipperLib::Path &path : open)
        for (size_t k = 1; k < path.size(); ++k)
            length += std::hypot(double(path[k].X - path[k - 1].X), double(path[k].Y - path[k - 1].Y)) / kScale;
    return length;
}

} // namespace

int main()
{
    constexpr int kAngle = 30;
    std::printf("hatch benchmark: 100 x 100 mm field, %d glyphs, angle %d, %d threads by default, best of 7 (bow and optimised: 3)\n",
                kGlyphsPerSide * kGlyphsPerSide, kAngle, QThread::idealThreadCount());
    std::printf("%8s %6s %6s %8s | %9s %9s %6s | %9s %8s %7s | %8s %8s\n", "vertices", "mm", "lines",
                "segments", "1 thread", "default", "ratio", "Clipper", "x faster", "length", "bow s", "opt s");
    bool ok = true;
    for (int perGlyph : {10, 100, 1000}) {
        const QList<QPolygonF> polygons = field(perGlyph);
        for (double mm : {0.05, 0.02, 0.01}) {
            // From millimetres to scene units: 0.05 mm becomes 2.5 units and 0.01 mm becomes 0.5.
            const float distance = float(mm * kUnitsPerMm);
            QList<QPointF> points;
            double single, oneWay;
            oneAgainstDefault(polygons, distance, kAngle, 0, single, oneWay, points);
            // Segments and length are taken here because the runs with methods 2 and 3 below
            // refill the same list.
            const qsizetype segments = points.size() / 2;
            const double length = hatchLength(points);

            QElapsedTimer timer;
            timer.start();
            const double clipped = clipperLength(polygons, distance, kAngle);
            const double clipperSeconds = timer.nsecsElapsed() * 1e-9;
            const double lengthError = std::abs(clipped - length) / length;
            // One failure keeps ok false for good. An empty hatch divides by zero, and the
            // infinity or NaN that results fails this test too.
            ok = ok && lengthError <= 1e-3;

            const double bow = bestOfThree(polygons, distance, kAngle, 2, points);
            const double optimised = bestOfThree(polygons, distance, kAngle, 3, points);
            std::printf("%8lld %6.2f %6ld %8lld | %9.4f %9.4f %6.2f | %9.4f %8.1f %6.3f%% | %8.4f %8.4f\n",
                        static_cast<long long>(vertexCount(polygons)), mm, lineCount(polygons, distance, kAngle),
                        static_cast<long long>(segments), single, oneWay, single / oneWay, clipperSeconds,
                        clipperSeconds / oneWay, lengthError * 100.0, bow, optimised);
        }
    }
    std::printf("ratio: one thread / default threads; x faster: Clipper / default; length: difference of the\n"
                "total hatch lengths\n");
    std::printf("peak memory: %ld KiB\n", peakMemoryKiB());
    return ok ? 0 : 1;
}
