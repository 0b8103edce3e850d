// Times the point-layer extraction on tessellated tori whose triangles all
// have about one size, so area and samples grow with the triangle count:
// each stage of the untextured and the textured extraction, slicing alone,
// ordering of single layers, and the relief pipeline at two resolutions.
// Every measurement runs in a child process of its own, so its peak memory
// is its own.
//
// The operator's models (a 20 mm cube, a 9 mm hemisphere) run first, at the
// page's default density, beside the goal for one extraction.
//
//   bench_extraction [largest triangle count, default 1000000]
//                    [models | extraction | slicing | ordering | relief: that part only]

#include "BestOf.h"
#include "InChild.h"
#include "PeakMemory.h"
#include "algo/AlgoStop.h"
#include "extraction/PointThickening.h"
#include "extraction/SurfaceSampling.h"
#include "extraction/TexturedExtractionTask.h"
#include "extraction/UntexturedExtractionTask.h"
#include "relief/ReliefReconstructTask.h"
#include "slicing/LayerOrdering.h"
#include "slicing/LayerSlicing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <opencv2/imgcodecs.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Typed out because standard C++ before C++20 has no constant for pi.
constexpr double kPi = 3.14159265358979323846;

// Edge of every triangle: about one untextured sample per triangle at the
// default density of 3238.67 points per unit².
constexpr double kEdge = 0.025;

// A torus of about `triangles` triangles, four times as long around as
// across, coloured in bands around its tube when textured.
QList<Triangle> torus(long long triangles, bool textured)
{
    // The mesh holds 2 × rings × sides = 8 × sides² triangles, so sides is the root of an eighth
    // of the count. Rounding moves the real count a little: 10000 asked gives 35 sides, 140 rings
    // and 9800 triangles. That is why the figures printed later divide by the list's size and not
    // by the requested count. Three sides is the least that still encloses a tube.
    const int sides = std::max(3, int(std::lround(std::sqrt(double(triangles) / 8.0))));
    const int rings = 4 * sides;
    // Sized so that one step around the tube is kEdge long. With four times the radius and four
    // times as many rings, one step along the ring is kEdge too, measured at the tube's centre
    // line; it is 1.25 times that on the outer rim and 0.75 times on the inner one. A right
    // triangle with such legs covers 0.0003125 units², which at 3238.67 points per unit² makes
    // about 1.01 samples. Changing either factor of four alone would stretch the triangles.
    const double tube = kEdge * sides / (2.0 * kPi);
    const double radius = 4.0 * tube;
    const auto point = [&](int ring, int side) {
        const double u = 2.0 * kPi * ring / rings;
        const double v = 2.0 * kPi * side / sides;
        const double r = radius + tube * std::cos(v);
        return QVector3D(float(r * std::cos(u)), float(r * std::sin(u)),
                         float(tube * std::sin(v)));
    };
    // The sine passes through three full periods around the tube, so the last side meets the first
    // in the same colour. Without texture the shade stays at 1 and every vertex gets one constant
    // colour.
    const auto colour = [&](int side) {
        const float shade = textured ? float(0.5 + 0.5 * std::sin(6.0 * kPi * side / sides)) : 1.0f;
        return QVector4D(shade, shade * 0.8f, shade * 0.6f, 1.0f);
    };
    QList<Triangle> list;
    list.reserve(2LL * rings * sides);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            Triangle first;
            first.vertex1 = point(r, s);
            first.vertex2 = point(r + 1, s);
            first.vertex3 = point(r + 1, s + 1);
            first.color1 = colour(s);
            first.color2 = colour(s);
            first.color3 = colour(s + 1);
            first.normal = QVector3D::normal(first.vertex1, first.vertex2, first.vertex3);
            // The copy keeps vertex1, color1, color3 and the normal. The normal still holds
            // because the four corners form a flat trapezoid: the two ring chords are parallel.
            // color3 still fits because the new vertex3 also lies on side s + 1.
            Triangle second = first;
            second.vertex2 = first.vertex3;
            second.vertex3 = point(r, s + 1);
            second.color2 = colour(s + 1);
            list.append(first);
            list.append(second);
        }
    }
    return list;
}

extractionParams modelParams(long long triangles, bool textured)
{
    extractionParams params;
    params.hasTexture = textured;
    params.triangles = torus(triangles, textured);
    // The layers are stacked along Z, with X and Y as the axes within a plane. Whatever is not set
    // here keeps the default of extractionParams, densities included.
    params.planeNormal = QVector3D(0, 0, 1);
    params.axisU = QVector3D(1, 0, 0);
    params.axisV = QVector3D(0, 1, 0);
    return params;
}

Triangle facet(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    Triangle triangle;
    triangle.vertex1 = a;
    triangle.vertex2 = b;
    triangle.vertex3 = c;
    // The normal follows the winding: corners given counter-clockwise as seen from outside the
    // body make it point outwards. Callers have to keep to that order.
    triangle.normal = QVector3D::normal(a, b, c);
    return triangle;
}

// A closed cube of twelve triangles, one corner at the origin.
QList<Triangle> cube(float edge)
{
    QList<Triangle> list;
    // The bits of the index choose the coordinates: 1 for x, 2 for y, 4 for z. Corner 5 is
    // therefore (edge, 0, edge).
    const auto corner = [edge](int i) {
        return QVector3D(i & 1 ? edge : 0.0f, i & 2 ? edge : 0.0f, i & 4 ? edge : 0.0f);
    };
    // Each face lists its corners counter-clockwise as seen from outside, so both of its triangles
    // get an outward normal. The first face, 0 2 3 1, is the bottom and yields a normal along -Z.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto &face : faces) {
        list.append(facet(corner(face[0]), corner(face[1]), corner(face[2])));
        list.append(facet(corner(face[0]), corner(face[2]), corner(face[3])));
    }
    return list;
}

// A closed hemisphere (dome on a flat disc) of 3,600 triangles: 30 rings of
// 60 segments and the disc as a fan.
QList<Triangle> hemisphere(float radius)
{
    constexpr int rings = 30;
    constexpr int segments = 60;
    // Ring 0 is the pole at height radius, and the last ring is the rim of the disc at height zero
    // within rounding.
    const auto point = [radius](int ring, int segment) {
        const double polar = 0.5 * kPi * ring / rings;
        const double azimuth = 2.0 * kPi * segment / segments;
        return QVector3D(float(radius * std::sin(polar) * std::cos(azimuth)),
                         float(radius * std::sin(polar) * std::sin(azimuth)),
                         float(radius * std::cos(polar)));
    };
    QList<Triangle> list;
    for (int s = 0; s < segments; ++s) {
        // All points of ring 0 coincide, so the cap needs one triangle per segment where the other
        // rings need two. With the 29 rings below it and the disc, a segment has 1 + 58 + 1 = 60
        // triangles, and 60 segments make 3,600.
        list.append(facet(point(0, 0), point(1, s), point(1, s + 1)));
        for (int r = 1; r < rings; ++r) {
            list.append(facet(point(r, s), point(r + 1, s), point(r + 1, s + 1)));
            list.append(facet(point(r, s), point(r + 1, s + 1), point(r, s + 1)));
        }
        // The rim points are taken in reverse order, s + 1 before s, so that the disc faces down,
        // away from the dome.
        list.append(facet(QVector3D(0, 0, 0), point(rings, s + 1), point(rings, s)));
    }
    return list;
}

qsizetype pointCount(const PlaneLayers &layers)
{
    qsizetype count = 0;
    for (const auto &layer : layers)
        for (const auto &group : layer)
            count += group.size();
    return count;
}

// Seconds between consecutive progress reports of one task run.
struct StageClock
{
    QElapsedTimer timer;
    QList<int> percents;
    QList<double> seconds;
    qsizetype points = 0;
    qsizetype layers = 0;

    ExtractionReport report()
    {
        // Time zero is the making of the report, so it should be made right before the task
        // starts. The callbacks below hold a pointer to this clock, which must therefore outlive
        // the task and stay where it is.
        timer.start();
        ExtractionReport report;
        // Percent and time are appended together and share an index, which between() relies on.
        // The stage text is ignored; a stage is recognised by its percentage alone.
        report.progress = [this](const QString &, int percent) {
            percents.append(percent);
            seconds.append(timer.nsecsElapsed() * 1e-9);
        };
        // Only the sizes are kept, so the clock does not hold on to the layers and add to the
        // measured peak. A later call replaces the counts of an earlier one.
        report.contours = [this](const PlaneLayers &contours, float, const QList<float> &) {
            points = pointCount(contours);
            layers = contours.size();
        };
        return report;
    }

    double between(int from, int to) const
    {
        // Takes the first report of `from` and the first report of `to` at or after it. If 5 came
        // at 0.1 s and 40 at 1.3 s, between(5, 40) is 1.2. A percentage that was not reported
        // gives 0, so the numbers passed in must match those the task emits exactly.
        const qsizetype a = percents.indexOf(from);
        const qsizetype b = percents.indexOf(to, a);
        return a < 0 || b < 0 ? 0.0 : seconds.at(b) - seconds.at(a);
    }
};

bool untextured(long long triangles)
{
    const extractionParams params = modelParams(triangles, false);
    StageClock clock;
    untexturedExtractionTask(params, 1.0f, clock.report());
    // Counted from the report of 5 %, so anything before it is left out. The time between 80 and
    // 90 % belongs to the total but to none of the printed stages, which need not add up to it.
    const double total = clock.between(5, 100);
    std::printf("untextured %8lld triangles  sample %.3f s  thicken %.3f s  slice+order %.3f s  "
                "total %.3f s (%.2f us/triangle)  %lld points in %lld layers  %.0f points/s  "
                "peak %.0f MB\n",
                (long long)params.triangles.size(), clock.between(5, 40), clock.between(40, 80),
                clock.between(90, 100), total, total * 1e6 / double(params.triangles.size()),
                (long long)clock.points, (long long)clock.layers, double(clock.points) / total,
                peakMemoryMB());
    return true;
}

// One operator's model through the whole untextured task, as the 3D page
// runs it: default density and thickening, the straight top view.
bool model(const char *name, const QList<Triangle> &triangles)
{
    extractionParams params;
    params.triangles = triangles;
    params.planeNormal = QVector3D(0, 0, 1);
    params.axisU = QVector3D(1, 0, 0);
    params.axisV = QVector3D(0, 1, 0);
    StageClock clock;
    untexturedExtractionTask(params, 1.0f, clock.report());
    const double total = clock.between(5, 100);
    double longestSilence = 0.0;
    // Looks at neighbouring reports only; the wait before the first one does not count.
    for (qsizetype i = 1; i < clock.seconds.size(); ++i)
        longestSilence = std::max(longestSilence, clock.seconds.at(i) - clock.seconds.at(i - 1));
    std::printf("%s: %.1f s, peak %.0f MB  (goal for a 20 mm cube: 5 s, 1024 MB)\n"
                "    sample %.2f s, thicken %.2f s, slice+order %.2f s; %lld points in %lld layers; "
                "longest wait between progress reports %.2f s\n",
                name, total, peakMemoryMB(), clock.between(5, 40), clock.between(40, 80),
                clock.between(90, 100), (long long)clock.points, (long long)clock.layers,
                longestSilence);
    return true;
}

bool textured(long long triangles)
{
    TexturedRun run;
    run.params = modelParams(triangles, true);
    run.sparsity = double(run.params.texturedSparsity);
    run.density = double(run.params.texturedDensity);
    // A fixed seed, so that repeated runs start from the same random state and their times can be
    // compared.
    run.seed = 1u;
    StageClock clock;
    texturedExtractionTask(run, clock.report());
    // The textured task is read from 0 %, not from 5 % as the untextured one. The time from 86 to
    // 100 % appears in the total only.
    const double total = clock.between(0, 100);
    std::printf("textured   %8lld triangles  colours %.3f s  sample+slice+order %.3f s  "
                "total %.3f s (%.2f us/triangle)  %lld points in %lld layers  %.0f points/s  "
                "peak %.0f MB\n",
                (long long)run.params.triangles.size(), clock.between(0, 5), clock.between(5, 86),
                total, total * 1e6 / double(run.params.triangles.size()),
                (long long)clock.points, (long long)clock.layers, double(clock.points) / total,
                peakMemoryMB());
    return true;
}

bool slicingAlone(long long triangles)
{
    const extractionParams params = modelParams(triangles, false);
    // Sampling and thickening happen before the clock starts. The sample spacing is the side of
    // the square that one point occupies: 3238.67 points per unit² give about 0.0176.
    const QList<Vertex> samples = thickenPointCloud(
        sampleMeshSurface(params.triangles, float(std::sqrt(1.0 / params.untexturedDensity))), 12,
        1);
    QList<float> spaces;
    LayerStack layers;
    const double ms = bestMilliseconds(2, [&]() {
        // The slicing turns the stack it is given into the layers, so each repetition has to start
        // again from one layer with one group of all points. Without this line a repeat would
        // slice what is already sliced. The assignment is part of the measured time.
        layers = LayerStack{LayerGroups{samples}};
        sliceIntoLayers(layers, params.planeNormal, spaces, params.axisU, params.axisV,
                        params.mergeCoefficient);
    });
    std::printf("slicing    %8lld triangles  %lld points  %.3f s (%.2f us/triangle)  %lld layers  "
                "peak %.0f MB\n",
                (long long)params.triangles.size(), (long long)samples.size(), ms * 1e-3,
                ms * 1e3 / double(params.triangles.size()), (long long)layers.size(),
                peakMemoryMB());
    return true;
}

// One plane of n points: random (sparse chain) or a square grid (serpentine).
QList<Vertex> plane(int count, bool grid)
{
    QList<Vertex> points;
    points.reserve(count);
    // The fixed seed gives the same points for the same count on every call.
    QRandomGenerator random(7);
    // The square grows with the count, so there is about one point per unit² at every size and
    // only the number of points changes between measurements. For 100000 points the side is 317,
    // and the grid's last row is only partly filled.
    const int side = int(std::ceil(std::sqrt(double(count))));
    for (int i = 0; i < count; ++i) {
        Vertex vertex;
        if (grid)
            vertex.position = QVector3D(float(i % side), float(i / side), 0.0f);
        else
            vertex.position = QVector3D(float(random.generateDouble() * side),
                                        float(random.generateDouble() * side), 0.0f);
        points.append(vertex);
    }
    return points;
}

// Growth over n log n from the previous, ten times smaller count.
double growthOverNLogN(double ms, double previousMs, int count)
{
    // From 10000 to 100000 points n log n grows 12.5 times, so 10 ms followed by 125 ms gives
    // 1.00, while quadratic growth, 100 times, would give 8. The tenfold step is built in: the
    // counts in ordering() must keep to it.
    const double nLogN = double(count) * std::log(double(count));
    const double previousNLogN = 0.1 * double(count) * std::log(0.1 * count);
    return (ms / previousMs) / (nLogN / previousNLogN);
}

// The vertex lists as callers get them, and the index order alone: a path
// of a million vertices is a fresh 144 MB list, whose page faults and
// scattered reads the order itself does not incur.
bool ordering()
{
    const QVector3D u(1, 0, 0);
    const QVector3D v(0, 1, 0);
    const QVector3D reference(1, 1, 0);
    for (bool grid : {false, true}) {
        // Starts at zero for each kind of layer, which marks the smallest count as having no
        // predecessor; growth() then prints a dash.
        double previous = 0.0;
        double previousIndices = 0.0;
        for (int count : {10000, 100000, 1000000}) {
            const QList<Vertex> points = plane(count, grid);
            std::vector<QVector3D> positions;
            for (const Vertex &vertex : points)
                positions.push_back(vertex.position);
            const double ms = bestMilliseconds(2, [&]() {
                const QList<Vertex> path = grid ? orderDenseLayer(points, v, u, reference)
                                                : orderSparseLayer(points, reference);
                // An order must visit every point, so a differing length ends the process at once
                // instead of printing a time for incomplete work.
                if (path.size() != points.size())
                    std::abort();
            });
            const double indicesMs = bestMilliseconds(2, [&]() {
                const std::vector<int> order = grid
                                                   ? denseLayerOrder(positions, v, u, reference)
                                                   : sparseLayerOrder(positions, reference);
                if (order.size() != positions.size())
                    std::abort();
            });
            // 1.0 means exactly n log n growth.
            const auto growth = [count](double now, double before) {
                return before > 0.0 ? QString::number(growthOverNLogN(now, before, count), 'f', 2)
                                    : QStringLiteral("-");
            };
            std::printf("ordering   %-6s %8d points  vertices %8.1f ms (growth over n log n %s)  "
                        "indices %8.1f ms (%s)  %.0f points/s\n",
                        grid ? "dense" : "sparse", count, ms, qPrintable(growth(ms, previous)),
                        indicesMs, qPrintable(growth(indicesMs, previousIndices)),
                        count / (ms * 1e-3));
            previous = ms;
            previousIndices = indicesMs;
        }
    }
    // All counts and both kinds of layer share one process, so this is the peak over the whole
    // part.
    std::printf("ordering   peak %.0f MB\n", peakMemoryMB());
    return true;
}

QByteArray encoded(const cv::Mat &image)
{
    std::vector<unsigned char> bytes;
    // PNG is lossless and stores 16-bit grey, so the depth values reach the task unchanged.
    cv::imencode(".png", image, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

bool relief(float resolution)
{
    // A 700 × 980 photograph stand-in: a lit dome on a gradient.
    cv::Mat colour(980, 700, CV_8UC3);
    cv::Mat depth(980, 700, CV_16UC1);
    for (int row = 0; row < colour.rows; ++row) {
        for (int column = 0; column < colour.cols; ++column) {
            const double dx = (column - 350) / 350.0;
            const double dy = (row - 490) / 490.0;
            // Is 1 at the image centre, falls to 0 on the ellipse touching the edges, and is cut
            // off at 0 outside it. Depth thus runs from 100 to 60100, within 16 bits, and grey
            // from 40 to at most 240.
            const double dome = std::max(0.0, 1.0 - dx * dx - dy * dy);
            const auto grey = uchar(40 + 200 * dome * (0.5 + 0.5 * std::sin(row * 0.05)));
            colour.at<cv::Vec3b>(row, column) = cv::Vec3b(grey, grey, uchar(column * 255 / 700));
            depth.at<unsigned short>(row, column) = (unsigned short)(100 + 60000 * dome);
        }
    }
    ReliefReconstructParams params;
    params.colorImage = encoded(colour);
    params.depthImage = encoded(depth);
    // 35 × 49 has the same proportions as 700 × 980, so the picture is not distorted.
    params.reliefWidth = 35.0f;
    params.reliefHeight = 49.0f;
    params.resolution = resolution;
    params.layerCount = 2;
    qsizetype points = 0;
    ReliefReport report;
    report.progress = [](const QString &, int) {};
    report.reliefData = [&points](const PlaneLayers &layers, float, const QList<float> &) {
        points = pointCount(layers);
    };
    report.processedContours = [](const QList<QList<Vertex>> &) {};
    const double ms = bestMilliseconds(2, [&]() { reliefReconstructTask(params, report); });
    // Calculated here from the sizes above, not reported by the task: at resolution 40 it is 1400
    // × 1960 = 2744000 points, at 80 four times that.
    const double rasterPoints = 35.0 * resolution * std::trunc(980.0 / 700.0 * 35.0 * resolution);
    std::printf("relief     resolution %2.0f  raster %.0f points  %.3f s (%.3f us/raster point)  "
                "%lld points out  peak %.0f MB\n",
                double(resolution), rasterPoints, ms * 1e-3, ms * 1e3 / rasterPoints,
                (long long)points, peakMemoryMB());
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The steps log their counts; a benchmark prints only its figures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const long long largest = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // With no second argument every part runs. To choose a part, the triangle count has to be
    // given before it.
    const auto wanted = [&only](const char *part) { return only.isEmpty() || only == part; };
    bool ok = true;
    if (wanted("models")) {
        // The child is called to the left of `&& ok`, here and below, so the remaining parts still
        // run after one has failed, and the failure is kept for the exit code.
        ok = inChild([]() { return model("cube 20 mm", cube(20.0f)); }) && ok;
        ok = inChild([]() { return model("hemisphere 9 mm across", hemisphere(4.5f)); }) && ok;
    }
    for (long long triangles = 10000; wanted("extraction") && triangles <= largest; triangles *= 10) {
        ok = inChild([triangles]() { return untextured(triangles); }) && ok;
        ok = inChild([triangles]() { return textured(triangles); }) && ok;
    }
    // Covers the largest count and a tenth of it: 100000 and 1000000 by default.
    for (long long triangles = largest / 10; wanted("slicing") && triangles <= largest;
         triangles *= 10)
        ok = inChild([triangles]() { return slicingAlone(triangles); }) && ok;
    if (wanted("ordering"))
        ok = inChild(ordering) && ok;
    // Each resolution gets its own child, so the peak at 80 is not mixed with the one at 40.
    for (float resolution : {40.0f, 80.0f}) {
        if (wanted("relief"))
            ok = inChild([resolution]() { return relief(resolution); }) && ok;
    }
    return ok ? 0 : 1;
}
