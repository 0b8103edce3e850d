#include "extraction/SurfaceSampling.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"

#include <cmath>

float triangleArea(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2)
{
    return 0.5f * QVector3D::crossProduct(p1 - p0, p2 - p0).length();
}

namespace {
// Draws the samples of every triangle in list order and hands each to
// `take` with its triangle; false when a stop came first.
template<typename Take>
bool drawSurfaceSamples(const QList<Triangle> &triangles, float spacing, Take take,
                        const std::function<void(double)> &progress)
{
    std::mt19937 generator(1234567u);
    const float spacingSquared = spacing * spacing;
    double totalArea = 0.0;
    if (progress) {
        for (const Triangle &triangle : triangles)
            totalArea += double(triangleArea(triangle.vertex1, triangle.vertex2, triangle.vertex3));
    }
    // Reported in steps of about a 256th of the area, and within a large
    // triangle every 65536 samples.
    const double reportStep = totalArea / 256.0;
    double areaDone = 0.0;
    double lastReported = 0.0;
    const auto report = [&](double done) {
        if (progress && totalArea > 0.0 && done - lastReported >= reportStep) {
            lastReported = done;
            progress(std::min(1.0, done / totalArea));
        }
    };
    for (const Triangle &triangle : triangles) {
        if (algoStopRequested.load())
            return false;
        const float area = triangleArea(triangle.vertex1, triangle.vertex2, triangle.vertex3);
        if (!(area > 1e-12f))
            continue;
        double expected = double(area) / double(spacingSquared);
        // A density of zero, below zero or infinite makes the count NaN or
        // infinite: no samples rather than an undefined conversion.
        if (!(expected >= 0.0 && expected < 9.0e18))
            expected = 0.0;
        const double whole = std::trunc(expected);
        qint64 count = qint64(whole);
        if (float(expected - whole) > uniformDraw(generator))
            ++count;
        for (qint64 i = 0; i < count; ++i) {
            if (algoStopRequested.load())
                return false;
            const float u1 = uniformDraw(generator);
            const float u2 = uniformDraw(generator);
            const float s = std::sqrt(u1);
            take((1.0f - s) * triangle.vertex1 + s * (1.0f - u2) * triangle.vertex2
                     + s * u2 * triangle.vertex3,
                 triangle);
            if ((i & 0xffff) == 0xffff)
                report(areaDone + double(area) * double(i) / double(count));
        }
        areaDone += double(area);
        report(areaDone);
    }
    return true;
}
} // namespace

QList<Vertex> sampleMeshSurface(const QList<Triangle> &triangles, float spacing)
{
    QList<Vertex> samples;
    if (triangles.isEmpty())
        return samples;
    drawSurfaceSamples(
        triangles, spacing,
        [&samples](const QVector3D &position, const Triangle &triangle) {
            Vertex sample;
            sample.position = position;
            sample.normal = triangle.normal;
            samples.append(sample);
        },
        {});
    return samples;
}

std::vector<QVector3D> sampleSurfacePositions(const QList<Triangle> &triangles, float spacing,
                                              const std::function<void(double)> &progress)
{
    std::vector<QVector3D> samples;
    if (triangles.isEmpty())
        return samples;
    // Sized once where the count is known: growing a list of millions of
    // points copies it at every doubling.
    double expected = 0.0;
    for (const Triangle &triangle : triangles)
        expected += double(triangleArea(triangle.vertex1, triangle.vertex2, triangle.vertex3))
                    / (double(spacing) * double(spacing));
    if (expected > 0.0 && expected < 1e9)
        reserveLargePages(samples, size_t(expected * 1.01) + 64);
    drawSurfaceSamples(
        triangles, spacing,
        [&samples](const QVector3D &position, const Triangle &) { samples.push_back(position); },
        progress);
    return samples;
}
