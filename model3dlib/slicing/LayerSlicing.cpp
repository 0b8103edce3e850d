#include "slicing/LayerSlicing.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "slicing/LayerPathOrderer.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {
using DepthPoint = std::pair<float, int>;

QVector3D referencePoint(const LayerStack &layers)
{
    if (!layers.isEmpty() && !layers.first().isEmpty() && !layers.first().first().isEmpty())
        return layers.first().first().first().position;
    return QVector3D(0.0f, 0.0f, 0.0f);
}

// Every vertex of the stack in layer, group and point order, with its
// position; false when a stop came first.
bool collectPoints(const LayerStack &layers, std::vector<const Vertex *> &vertices,
                   std::vector<QVector3D> &positions)
{
    // Sized once: growing lists of a million points would fault in fresh
    // memory at every doubling.
    size_t count = 0;
    for (const LayerGroups &layer : layers)
        for (const LayerGroup &group : layer)
            count += static_cast<size_t>(group.size());
    vertices.reserve(count);
    positions.reserve(count);
    for (const LayerGroups &layer : layers) {
        if (algoStopRequested.load())
            return false;
        for (const LayerGroup &group : layer) {
            if (algoStopRequested.load())
                return false;
            for (const Vertex &vertex : group) {
                if (algoStopRequested.load())
                    return false;
                vertices.push_back(&vertex);
                positions.push_back(vertex.position);
            }
        }
    }
    return true;
}

// Points handled between two looks at the stop request.
constexpr size_t SlicingStopStride = 65536;

// A depth as an unsigned key in the same order: negative floats flipped
// whole, positive ones above them, NaN (either sign) after everything.
uint32_t depthKey(float depth)
{
    if (depth != depth)
        return 0xffffffffu;
    uint32_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

// The depth a key was made from; every NaN comes back as one NaN.
float depthOfKey(uint32_t key)
{
    const uint32_t bits = (key & 0x80000000u) ? (key & 0x7fffffffu) : ~key;
    float depth;
    std::memcpy(&depth, &bits, sizeof depth);
    return depth;
}

// (depth, index) of every position, sorted by depth; false on a stop. A
// radix sort in up to three passes of eleven bits, whose digit counts are
// all taken in the one pass that makes the keys: millions of points sort
// in a fraction of a second, and every pass can be left at a stop request.
// It is stable, so equal depths keep the points' order. The last pass
// writes the depths back from their keys, which hold them exactly, rather
// than reading the positions again in sorted order.
bool sortedDepths(const std::vector<QVector3D> &positions, const QVector3D &normal,
                  LargeList<DepthPoint> &pairs,
                  const std::function<void(double)> &progress = {})
{
    // Four steps: keys and counts, then three digits.
    const auto passDone = [&progress](int pass) {
        if (progress)
            progress(double(pass) / 4.0);
    };
    constexpr int Bits = 11;
    constexpr uint32_t Radix = 1u << Bits;
    constexpr int Digits = 3;
    const size_t count = positions.size();
    using Keyed = std::pair<uint32_t, int>;
    LargeList<Keyed> keyed(count);
    std::vector<std::vector<size_t>> starts(Digits, std::vector<size_t>(Radix + 1, 0));
    for (size_t i = 0; i < count; ++i) {
        if (i % SlicingStopStride == 0 && algoStopRequested.load())
            return false;
        const uint32_t key = depthKey(QVector3D::dotProduct(positions[i], normal));
        keyed[i] = {key, static_cast<int>(i)};
        for (int digit = 0; digit < Digits; ++digit)
            ++starts[size_t(digit)][((key >> (digit * Bits)) & (Radix - 1)) + 1];
    }
    passDone(1);
    // A digit that is the same for every key would move nothing.
    std::vector<int> passes;
    for (int digit = 0; digit < Digits; ++digit) {
        std::vector<size_t> &digitStarts = starts[size_t(digit)];
        if (std::find(digitStarts.begin(), digitStarts.end(), count) != digitStarts.end())
            continue;
        for (uint32_t d = 1; d <= Radix; ++d)
            digitStarts[d] += digitStarts[d - 1];
        passes.push_back(digit);
    }
    LargeList<Keyed> scratch(passes.size() > 1 ? count : 0);
    for (size_t pass = 0; pass + 1 < passes.size(); ++pass) {
        const int shift = passes[pass] * Bits;
        std::vector<size_t> &next = starts[size_t(passes[pass])];
        for (size_t i = 0; i < count; ++i) {
            if (i % SlicingStopStride == 0 && algoStopRequested.load())
                return false;
            scratch[next[(keyed[i].first >> shift) & (Radix - 1)]++] = keyed[i];
        }
        keyed.swap(scratch);
        passDone(2 + int(pass));
    }
    scratch = {};
    pairs.resize(count);
    if (passes.empty()) {
        for (size_t i = 0; i < count; ++i)
            pairs[i] = {depthOfKey(keyed[i].first), keyed[i].second};
    } else {
        const int shift = passes.back() * Bits;
        std::vector<size_t> &next = starts[size_t(passes.back())];
        for (size_t i = 0; i < count; ++i) {
            if (i % SlicingStopStride == 0 && algoStopRequested.load())
                return false;
            pairs[next[(keyed[i].first >> shift) & (Radix - 1)]++]
                = {depthOfKey(keyed[i].first), keyed[i].second};
        }
    }
    passDone(4);
    return true;
}

// The stack's vertices along the paths, one single-group layer per path.
LayerStack stackAlong(const std::vector<const Vertex *> &vertices, const LayerPaths &paths)
{
    LayerStack stack;
    stack.reserve(static_cast<qsizetype>(paths.layers.size()));
    for (const std::vector<int> &path : paths.layers) {
        LayerGroup group;
        group.reserve(static_cast<qsizetype>(path.size()));
        for (const int index : path)
            group.append(*vertices[static_cast<size_t>(index)]);
        stack.append(LayerGroups{std::move(group)});
    }
    return stack;
}

} // namespace

void scaleAndSlice(LayerStack &layers, const QVector3D &normal, QList<float> &spaces,
                   const QVector3D &firstAxis, const QVector3D &secondAxis, float scale,
                   float mergeTolerance)
{
    if (scale > 1e-6f && std::abs(scale - 1.0f) > 1e-6f) {
        for (LayerGroups &layer : layers) {
            QtConcurrent::blockingMap(layer, [scale](LayerGroup &group) {
                for (Vertex &vertex : group)
                    vertex.position *= scale;
            });
        }
    }
    sliceIntoLayers(layers, normal, spaces, firstAxis, secondAxis, mergeTolerance);
}

void sliceIntoLayers(LayerStack &layers, const QVector3D &normal, QList<float> &spaces,
                     const QVector3D &firstAxis, const QVector3D &secondAxis,
                     float mergeTolerance)
{
    std::vector<const Vertex *> vertices;
    std::vector<QVector3D> positions;
    if (!collectPoints(layers, vertices, positions))
        return;
    if (positions.empty()) {
        spaces.clear();
        return;
    }
    LayerPaths paths;
    if (!clusteredLayerPaths(positions, normal, firstAxis, secondAxis, mergeTolerance,
                             referencePoint(layers), paths))
        return;
    layers = stackAlong(vertices, paths);
    spaces = std::move(paths.spaces);
}

bool sliceIntoQuantizedLayers(LayerStack &layers, const QVector3D &normal, QList<float> &spaces,
                              const QVector3D &firstAxis, const QVector3D &secondAxis,
                              float thickness)
{
    std::vector<const Vertex *> vertices;
    std::vector<QVector3D> positions;
    LayerPaths paths;
    if (!(thickness > 0.0f) || !std::isfinite(thickness)
        || !collectPoints(layers, vertices, positions)
        || !quantizedLayerPaths(positions, normal, firstAxis, secondAxis, thickness,
                                referencePoint(layers), paths))
        return false;
    layers = stackAlong(vertices, paths);
    spaces = std::move(paths.spaces);
    return true;
}

bool clusteredLayerPaths(const std::vector<QVector3D> &positions, const QVector3D &normal,
                         const QVector3D &firstAxis, const QVector3D &secondAxis,
                         float mergeTolerance, const QVector3D &reference, LayerPaths &paths,
                         const std::function<void(double)> &progress)
{
    // The sort takes about a fifth of the time, the layers' order the rest.
    LargeList<DepthPoint> pairs;
    if (!sortedDepths(positions, normal, pairs, [&progress](double done) {
            if (progress)
                progress(0.2 * done);
        }))
        return false;
    paths = LayerPaths();
    if (pairs.empty())
        return true;
    qDebug() << "Total points to process:" << pairs.size();

    // Where each layer starts, and its mean depth.
    std::vector<size_t> starts{0};
    std::vector<float> depths;
    float mean = pairs.front().first;
    size_t inLayer = 1;
    for (size_t i = 1; i < pairs.size(); ++i) {
        if (i % SlicingStopStride == 0 && algoStopRequested.load())
            return false;
        const float depth = pairs[i].first;
        if (std::abs(depth - mean) <= mergeTolerance) {
            ++inLayer;
            const float k = static_cast<float>(inLayer);
            mean = ((k - 1.0f) * mean + depth) / k;
        } else {
            depths.push_back(mean);
            starts.push_back(i);
            inLayer = 1;
            mean = depth;
        }
    }
    depths.push_back(mean);
    starts.push_back(pairs.size());

    const LayerPathOrderer orderer(positions, pairs, starts, firstAxis, secondAxis);
    if (!orderer.order(reference, paths.layers, [&progress](double done) {
            if (progress)
                progress(0.2 + 0.8 * done);
        }))
        return false;
    for (size_t i = 1; i < depths.size(); ++i)
        paths.spaces.append(depths[i] - depths[i - 1]);
    qDebug() << "Job3 completed. Total slices:" << paths.layers.size();
    return true;
}

bool quantizedLayerPaths(const std::vector<QVector3D> &positions, const QVector3D &normal,
                         const QVector3D &firstAxis, const QVector3D &secondAxis,
                         float thickness, const QVector3D &reference, LayerPaths &paths)
{
    // A bin boundary that never advances would never end the walk.
    if (!(thickness > 0.0f) || !std::isfinite(thickness))
        return false;

    LargeList<DepthPoint> pairs;
    if (!sortedDepths(positions, normal, pairs))
        return false;
    paths = LayerPaths();
    if (pairs.empty())
        return true;
    qDebug() << "Total points to quantization:" << pairs.size();

    const float low = pairs.front().first;
    const float high = pairs.back().first;
    std::vector<size_t> starts;
    std::vector<float> depths;
    size_t begin = 0;
    double depthSum = 0.0;
    float boundary = low + thickness;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (algoStopRequested.load())
            return false;
        const float depth = pairs[i].first;
        while (depth >= boundary) {
            if (i > begin) {
                starts.push_back(begin);
                depths.push_back(static_cast<float>(depthSum / static_cast<double>(i - begin)));
                begin = i;
                depthSum = 0.0;
            }
            // Jump over long runs of empty bins at once; step singly near the
            // point so a depth on a boundary still opens the next bin.
            const double emptyBins = std::floor((static_cast<double>(depth) - boundary) / thickness);
            float next = emptyBins >= 2.0
                             ? boundary + static_cast<float>((emptyBins - 1.0) * thickness)
                             : boundary + thickness;
            // Below one unit in the last place the sum no longer moves.
            if (!(next > boundary))
                next = std::nextafter(depth, std::numeric_limits<float>::infinity());
            boundary = next;
            if (boundary > high + 2.0f * thickness)
                break;
        }
        depthSum += static_cast<double>(depth);
    }
    if (pairs.size() > begin) {
        starts.push_back(begin);
        depths.push_back(static_cast<float>(depthSum / static_cast<double>(pairs.size() - begin)));
    }
    starts.push_back(pairs.size());

    const LayerPathOrderer orderer(positions, pairs, starts, firstAxis, secondAxis);
    if (!orderer.order(reference, paths.layers, {}))
        return false;
    for (size_t i = 1; i < depths.size(); ++i)
        paths.spaces.append(std::max(0.0f, depths[i] - depths[i - 1]));
    qDebug() << "Job3 (Quantized) completed. Total slices:" << paths.layers.size()
             << "Layer Thickness:" << thickness;
    return true;
}

PlaneLayers projectLayersToPlane(const LayerStack &layers, const QVector3D &firstAxis,
                                 const QVector3D &secondAxis)
{
    PlaneLayers planes(layers.size());
    std::vector<qsizetype> indices(static_cast<size_t>(layers.size()));
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<qsizetype>(i);
    // Each task writes only its own layer, allocated up front; the list is
    // detached once here, not from the tasks.
    QList<QList<QPointF>> *outLayers = planes.data();
    QtConcurrent::blockingMap(indices, [&](qsizetype index) {
        const LayerGroups &layer = layers.at(index);
        QList<QList<QPointF>> &out = outLayers[index];
        out.resize(layer.size());
        for (qsizetype g = 0; g < layer.size(); ++g) {
            const LayerGroup &group = layer.at(g);
            QList<QPointF> &points = out[g];
            points.reserve(group.size());
            for (const Vertex &vertex : group)
                points.append(QPointF(QVector3D::dotProduct(vertex.position, firstAxis),
                                      QVector3D::dotProduct(vertex.position, secondAxis)));
        }
    });
    return planes;
}

PlaneLayers projectPathsToPlane(const std::vector<QVector3D> &positions, const LayerPaths &paths,
                                const QVector3D &firstAxis, const QVector3D &secondAxis)
{
    PlaneLayers planes(static_cast<qsizetype>(paths.layers.size()));
    std::vector<size_t> indices(paths.layers.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    // As in projectLayersToPlane: each task fills only its own layer.
    QList<QList<QPointF>> *outLayers = planes.data();
    QtConcurrent::blockingMap(indices, [&](size_t index) {
        const std::vector<int> &path = paths.layers[index];
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(path.size()));
        adviseLargePages(points.data(), size_t(points.capacity()) * sizeof(QPointF));
        for (const int point : path) {
            const QVector3D &position = positions[static_cast<size_t>(point)];
            points.append(QPointF(QVector3D::dotProduct(position, firstAxis),
                                  QVector3D::dotProduct(position, secondAxis)));
        }
        outLayers[index] = QList<QList<QPointF>>{std::move(points)};
    });
    return planes;
}

FlatLayerPoints flattenLayers(const LayerStack &layers)
{
    FlatLayerPoints flat;
    qsizetype total = 0;
    for (const LayerGroups &layer : layers)
        for (const LayerGroup &group : layer)
            total += group.size();
    flat.points.reserve(total);
    for (const LayerGroups &layer : layers) {
        flat.layerStarts.append(static_cast<int>(flat.points.size()));
        for (const LayerGroup &group : layer) {
            flat.groupStarts.append(static_cast<int>(flat.points.size()));
            flat.points.append(group);
            ++flat.groupCount;
        }
        ++flat.layerCount;
    }
    return flat;
}
