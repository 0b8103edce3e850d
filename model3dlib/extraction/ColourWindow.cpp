/*
 * Turns triangle colours into weights between a sparse and a dense sampling density. The colour
 * records are collected first, then reduced to the direction along which they vary most, and the
 * spread of their projections on it becomes a window. The window keeps the axis it was measured
 * on, so later weights are projected the same way as its limits.
 */
#include "extraction/ColourWindow.h"

#include "algo/AlgoStop.h"
#include "extraction/SurfaceSampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {
using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

float projection(const TriangleColour &colour, const QVector3D &axis)
{
    return QVector3D::dotProduct(colour.mean, axis);
}
} // namespace

float ColourWindow::brightnessWeight(const TriangleColour &colour) const
{
    float weight = 0.0f;
    // A uniform window has no spread to place a colour in, so the component sum decides: grey 0.6
    // sums to 1.8 and gives 1, grey 0.5 sums to 1.5 and gives 0.
    if (uniform)
        weight = colour.mean.x() + colour.mean.y() + colour.mean.z() > 1.5f ? 1.0f : 0.0f;
    else
        weight = std::clamp((projection(colour, axis) - low) / range, 0.0f, 1.0f);
    return sharpenWeight(weight);
}

bool collectTriangleColours(const QList<Triangle> &triangles, QList<TriangleColour> &colours)
{
    colours.clear();
    colours.reserve(triangles.size());
    for (const Triangle &triangle : triangles) {
        if (algoStopRequested.load())
            return false;
        TriangleColour colour;
        colour.area = triangleArea(triangle.vertex1, triangle.vertex2, triangle.vertex3);
        colour.mean = (triangle.color1.toVector3D() + triangle.color2.toVector3D()
                       + triangle.color3.toVector3D())
                      / 3.0f;
        // Tiny triangles get a record too, so that a record's index stays its triangle's index;
        // later passes skip them by area.
        colours.append(colour);
    }
    return true;
}

QVector3D dominantColourAxis(const QList<TriangleColour> &colours)
{
    Vector3 sum {0.0, 0.0, 0.0};
    qsizetype count = 0;
    for (const TriangleColour &colour : colours) {
        if (!isSampledTriangle(colour))
            continue;
        // Each sampled triangle counts once, whatever its area.
        for (int c = 0; c < 3; ++c)
            sum[size_t(c)] += double(colour.mean[c]);
        ++count;
    }
    if (count == 0)
        return QVector3D(0.0f, 0.0f, 1.0f);

    Vector3 mean;
    for (size_t c = 0; c < 3; ++c)
        mean[c] = sum[c] / double(count);
    // Left undivided by the count: the iteration normalises its vector at every step, so scale
    // does not change the direction.
    Matrix3 scatter {};
    for (const TriangleColour &colour : colours) {
        if (!isSampledTriangle(colour))
            continue;
        Vector3 d;
        for (size_t c = 0; c < 3; ++c)
            d[c] = double(colour.mean[int(c)]) - mean[c];
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j)
                scatter[i][j] += d[i] * d[j];
    }

    // The start leans towards red and blue so it is not orthogonal to the
    // usual brightness direction.
    Vector3 axis {1.0, 0.3, 0.7};
    for (int step = 0; step < 15; ++step) {
        Vector3 product {};
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j)
                product[i] += scatter[i][j] * axis[j];
        const double length
            = std::sqrt(product[0] * product[0] + product[1] * product[1] + product[2] * product[2]);
        // Written negated so that NaN also ends the loop, before the division below.
        if (!(length >= 1e-12))
            break;
        for (size_t i = 0; i < 3; ++i)
            axis[i] = product[i] / length;
    }
    QVector3D result {float(axis[0]), float(axis[1]), float(axis[2])};
    // A principal direction has no sign of its own; this choice makes a brighter grey project
    // higher.
    if (result.x() + result.y() + result.z() < 0.0f)
        result = -result;
    return result;
}

ColourWindow analyseColourWindow(const QList<TriangleColour> &colours, const QVector3D &axis)
{
    ColourWindow window;
    window.axis = axis;
    std::vector<float> projections;
    projections.reserve(size_t(colours.size()));
    for (const TriangleColour &colour : colours) {
        if (isSampledTriangle(colour))
            projections.push_back(projection(colour, axis));
    }
    // Without sampled triangles the default window from 0 to 1 stays.
    if (!projections.empty()) {
        const size_t n = projections.size();
        // For 50 projections these are indices 2 and 47; for a single one both are 0.
        const size_t lowIndex = size_t(0.05 * double(n));
        const size_t highIndex = std::min(size_t(0.95 * double(n)), n - 1);
        const auto lowIt = projections.begin() + std::ptrdiff_t(lowIndex);
        std::nth_element(projections.begin(), lowIt, projections.end());
        window.low = *lowIt;
        const auto highIt = projections.begin() + std::ptrdiff_t(highIndex);
        // Starting at lowIt is enough, since the first selection left nothing larger before it.
        std::nth_element(lowIt, highIt, projections.end());
        window.high = *highIt;
    }
    window.range = window.high - window.low;
    // Most triangles share one colour: there is no window to place them in.
    if (window.range < 1e-5f) {
        window.uniform = true;
        window.range = 1.0f;
    }
    return window;
}

float sharpenWeight(float weight)
{
    // 0, 0.5 and 1 stay fixed while other weights move outwards: 0.4 becomes 0.352, 0.284, 0.197
    // and finally about 0.10.
    for (int i = 0; i < 4; ++i)
        weight = weight * weight * (3.0f - 2.0f * weight);
    return weight;
}
