// Times FillPolygonDry::listScanLineGetPoints on a 100 mm x 100 mm field of
// 10 x 10 text-like glyphs (rings, two-hole letters, waves), in scene units
// (50 per mm). The glyph layout stays the same while the vertices per glyph
// grow, so the vertex column isolates the cost of the outline detail and the
// distance column the cost of the scan lines.

#include "PeakMemory.h"
#include "geometry/FillPolygonDry.h"

#include <QElapsedTimer>
#include <QThread>


#include <cmath>
#include <cstdio>

namespace {

constexpr double kUnitsPerMm = 50.0;
constexpr double kField = 100.0 * kUnitsPerMm;
constexpr int kGlyphsPerSide = 10;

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
    const int half = std::max(2, count / 2);
    QPolygonF polygon;
    for (int k = 0; k < half; ++k) {
        const double t = double(k) / (half - 1);
        polygon << origin + QPointF(t * width, height * (0.35 + 0.25 * std::sin(t * 2 * M_PI)));
    }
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
    const double r = cell * 0.4;
    for (int row = 0; row < kGlyphsPerSide; ++row) {
        for (int column = 0; column < kGlyphsPerSide; ++column) {
            const QPointF c((column + 0.5) * cell, (row + 0.5) * cell);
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
    return long(std::floor((double(bottom) - double(top) - 0.001) / distance)) + 1;
}

double bestOfThree(const QList<QPolygonF> &polygons, float distance, int angle, int method,
                   QList<QPointF> &points)
{
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        points.clear();
        QList<QPolygonF> outlines;
        QElapsedTimer timer;
        timer.start();
        FillPolygonDry engine;
        engine.listScanLineGetPoints(polygons, points, outlines, distance, angle, method, false);
        best = std::min(best, timer.nsecsElapsed() * 1e-9);
    }
    return best;
}

} // namespace

int main()
{
    constexpr int kAngle = 30;
    std::printf("hatch benchmark: 100 x 100 mm field, %d glyphs, angle %d, %d threads, best of 3\n",
                kGlyphsPerSide * kGlyphsPerSide, kAngle, QThread::idealThreadCount());
    std::printf("%8s %8s %7s %9s | %10s %12s | %10s %10s\n", "vertices", "dist mm", "lines",
                "segments", "one-way s", "segments/s", "bow s", "opt s");
    for (int perGlyph : {10, 100, 1000}) {
        const QList<QPolygonF> polygons = field(perGlyph);
        for (double mm : {0.05, 0.02, 0.01}) {
            const float distance = float(mm * kUnitsPerMm);
            QList<QPointF> points;
            const double oneWay = bestOfThree(polygons, distance, kAngle, 0, points);
            const qsizetype segments = points.size() / 2;
            const double bow = bestOfThree(polygons, distance, kAngle, 2, points);
            const double optimised = bestOfThree(polygons, distance, kAngle, 3, points);
            std::printf("%8lld %8.2f %7ld %9lld | %10.4f %12.0f | %10.4f %10.4f\n",
                        static_cast<long long>(vertexCount(polygons)), mm,
                        lineCount(polygons, distance, kAngle), static_cast<long long>(segments),
                        oneWay, double(segments) / oneWay, bow, optimised);
        }
    }
    std::printf("peak memory: %ld KiB\n", peakMemoryKiB());
    return 0;
}
