/*
 * Rewrites vertex colours in place for three display modes. Both grey modes make two passes: a
 * sequential one finds the lowest and highest measure, then a parallel one maps each vertex into
 * that range. The parallel pass needs no lock, because each call writes its own vertex and reads
 * captured copies of the limits.
 */
#include "view/ColorConversions.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <limits>

namespace {
float luminance(const QVector4D &color)
{
    // The weights sum to 1, so a grey of 0.5 keeps the value 0.5.
    return 0.299f * color.x() + 0.587f * color.y() + 0.114f * color.z();
}

template<typename Measure>
std::pair<float, float> rangeOf(const QList<Vertex> &vertices, Measure measure)
{
    // The limits start inverted so that the first value replaces both.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Vertex &v : vertices) {
        const float value = measure(v);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return {low, high};
}
} // namespace

float ColorConversions::stretch(float value, float low, float high)
{
    const float span = high - low;
    // Written as a negation so that a NaN span gives 0 too. With limits 2 and 6, a value of 3
    // gives 0.25.
    if (!(span > 0.0f))
        return 0.0f;
    return std::clamp((value - low) / span, 0.0f, 1.0f);
}

void ColorConversions::globalGrayscale(QList<Vertex> &vertices)
{
    const auto [low, high] = rangeOf(vertices, [](const Vertex &v) { return luminance(v.color); });
    QtConcurrent::blockingMap(vertices, [low = low, high = high](Vertex &v) {
        const float g = stretch(luminance(v.color), low, high);
        v.color = QVector4D(g, g, g, v.color.w());
    });
}

void ColorConversions::radialGrayscale(QList<Vertex> &vertices, const QVector3D &eye)
{
    // A dot product, not a distance: the length of eye scales all depths alike and cancels out in
    // the stretch.
    const auto depth = [eye](const Vertex &v) { return QVector3D::dotProduct(v.position, eye); };
    const auto [low, high] = rangeOf(vertices, depth);
    QtConcurrent::blockingMap(vertices, [low = low, high = high, depth](Vertex &v) {
        const float g = stretch(depth(v), low, high);
        v.color = QVector4D(g, g, g, 1.0f);
    });
}

void ColorConversions::pureColor(QList<Vertex> &vertices, const QVector3D &color)
{
    const QVector4D opaque(color, 1.0f);
    QtConcurrent::blockingMap(vertices, [opaque](Vertex &v) { v.color = opaque; });
}
