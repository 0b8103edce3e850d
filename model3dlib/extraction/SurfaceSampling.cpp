#include "extraction/SurfaceSampling.h"

#include "algo/AlgoStop.h"

#include <cmath>

float triangleArea(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2)
{
    return 0.5f * QVector3D::crossProduct(p1 - p0, p2 - p0).length();
}

QList<Vertex> sampleMeshSurface(const QList<Triangle> &triangles, float spacing)
{
    QList<Vertex> samples;
    if (triangles.isEmpty())
        return samples;
    std::mt19937 generator(1234567u);
    const float spacingSquared = spacing * spacing;
    for (const Triangle &triangle : triangles) {
        if (algoStopRequested.load())
            return samples;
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
                return samples;
            const float u1 = uniformDraw(generator);
            const float u2 = uniformDraw(generator);
            const float s = std::sqrt(u1);
            Vertex sample;
            sample.position = (1.0f - s) * triangle.vertex1 + s * (1.0f - u2) * triangle.vertex2
                              + s * u2 * triangle.vertex3;
            sample.normal = triangle.normal;
            samples.append(sample);
        }
    }
    return samples;
}
