#include "slicing/LayerSlicing.h"

#include "algo/AlgoStop.h"
#include "slicing/LayerOrdering.h"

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

// (depth, index) of every position, sorted by depth; false on a stop. A
// radix sort in three passes of eleven bits: millions of points sort in a
// fraction of a second, and every pass can be left at a stop request. It is
// stable, so equal depths keep the points' order.
bool sortedDepths(const std::vector<QVector3D> &positions, const QVector3D &normal,
                  std::vector<DepthPoint> &pairs,
                  const std::function<void(double)> &progress = {})
{
    // Five passes over the points: keys, three digits, pairs.
    const auto passDone = [&progress](int pass) {
        if (progress)
            progress(double(pass) / 5.0);
    };
    const size_t count = positions.size();
    std::vector<std::pair<uint32_t, int>> keyed(count);
    for (size_t i = 0; i < count; ++i) {
        if (i % SlicingStopStride == 0 && algoStopRequested.load())
            return false;
        keyed[i] = {depthKey(QVector3D::dotProduct(positions[i], normal)), static_cast<int>(i)};
    }
    passDone(1);
    std::vector<std::pair<uint32_t, int>> scratch(count);
    constexpr int Bits = 11;
    constexpr uint32_t Radix = 1u << Bits;
    for (int shift = 0; shift < 32; shift += Bits) {
        std::vector<size_t> starts(Radix + 1, 0);
        for (size_t i = 0; i < count; ++i) {
            if (i % SlicingStopStride == 0 && algoStopRequested.load())
                return false;
            ++starts[((keyed[i].first >> shift) & (Radix - 1)) + 1];
        }
        if (std::find(starts.begin(), starts.end(), count) != starts.end())
            continue; // one digit for every key: the pass would change nothing
        for (uint32_t d = 1; d <= Radix; ++d)
            starts[d] += starts[d - 1];
        for (size_t i = 0; i < count; ++i) {
            if (i % SlicingStopStride == 0 && algoStopRequested.load())
                return false;
            scratch[starts[(keyed[i].first >> shift) & (Radix - 1)]++] = keyed[i];
        }
        keyed.swap(scratch);
        passDone(2 + shift / Bits);
    }
    scratch = {};
    pairs.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (i % SlicingStopStride == 0 && algoStopRequested.load())
            return false;
        const int index = keyed[i].second;
        pairs[i] = {QVector3D::dotProduct(positions[static_cast<size_t>(index)], normal), index};
    }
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

// Orders the points of one plane and appends its path; the end of the path
// becomes the start reference of the next plane.
class LayerCloser
{
public:
    LayerCloser(const std::vector<QVector3D> &positions, const QVector3D &firstAxis,
                const QVector3D &secondAxis, const QVector3D &reference)
        : m_positions(positions)
        , m_firstAxis(firstAxis)
        , m_secondAxis(secondAxis)
        , m_reference(reference)
    {}

    void close(const std::vector<int> &points, float depth)
    {
        m_plane.clear();
        for (const int index : points)
            m_plane.push_back(m_positions[static_cast<size_t>(index)]);
        const LayerOccupancy occupancy = analyseLayerOccupancy(m_plane, m_firstAxis, m_secondAxis,
                                                               LayerOccupancyParams());
        const std::vector<int> order
            = occupancy.dense ? denseLayerOrder(m_plane, m_secondAxis, m_firstAxis, m_reference)
                              : sparseLayerOrder(m_plane, m_reference);
        std::vector<int> path;
        path.reserve(order.size());
        for (const int local : order)
            path.push_back(points[static_cast<size_t>(local)]);
        if (!path.empty())
            m_reference = m_positions[static_cast<size_t>(path.back())];
        paths.push_back(std::move(path));
        depths.push_back(depth);
    }

    std::vector<std::vector<int>> paths;
    std::vector<float> depths;

private:
    const std::vector<QVector3D> &m_positions;
    std::vector<QVector3D> m_plane;
    QVector3D m_firstAxis;
    QVector3D m_secondAxis;
    QVector3D m_reference;
};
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
    // The sort takes about a fifth of the time, the layers the rest.
    std::vector<DepthPoint> pairs;
    if (!sortedDepths(positions, normal, pairs, [&progress](double done) {
            if (progress)
                progress(0.2 * done);
        }))
        return false;
    paths = LayerPaths();
    if (pairs.empty())
        return true;
    qDebug() << "Total points to process:" << pairs.size();

    LayerCloser closer(positions, firstAxis, secondAxis, reference);
    std::vector<int> current;
    current.push_back(pairs.front().second);
    float mean = pairs.front().first;
    size_t nextReport = SlicingStopStride;
    for (size_t i = 1; i < pairs.size(); ++i) {
        if (algoStopRequested.load())
            return false;
        if (progress && i >= nextReport) {
            nextReport = i + SlicingStopStride;
            progress(0.2 + 0.8 * double(i) / double(pairs.size()));
        }
        const float depth = pairs[i].first;
        if (std::abs(depth - mean) <= mergeTolerance) {
            current.push_back(pairs[i].second);
            const float k = static_cast<float>(current.size());
            mean = ((k - 1.0f) * mean + depth) / k;
        } else {
            closer.close(current, mean);
            current.clear();
            current.push_back(pairs[i].second);
            mean = depth;
        }
    }
    closer.close(current, mean);

    paths.layers = std::move(closer.paths);
    for (size_t i = 1; i < closer.depths.size(); ++i)
        paths.spaces.append(closer.depths[i] - closer.depths[i - 1]);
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

    std::vector<DepthPoint> pairs;
    if (!sortedDepths(positions, normal, pairs))
        return false;
    paths = LayerPaths();
    if (pairs.empty())
        return true;
    qDebug() << "Total points to quantization:" << pairs.size();

    const float low = pairs.front().first;
    const float high = pairs.back().first;
    LayerCloser closer(positions, firstAxis, secondAxis, reference);
    std::vector<int> current;
    double depthSum = 0.0;
    const auto closeCurrent = [&]() {
        closer.close(current, static_cast<float>(depthSum / static_cast<double>(current.size())));
        current.clear();
        depthSum = 0.0;
    };

    float boundary = low + thickness;
    for (const DepthPoint &pair : pairs) {
        if (algoStopRequested.load())
            return false;
        const float depth = pair.first;
        while (depth >= boundary) {
            if (!current.empty())
                closeCurrent();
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
        current.push_back(pair.second);
        depthSum += static_cast<double>(depth);
    }
    if (!current.empty())
        closeCurrent();

    paths.layers = std::move(closer.paths);
    for (size_t i = 1; i < closer.depths.size(); ++i)
        paths.spaces.append(std::max(0.0f, closer.depths[i] - closer.depths[i - 1]));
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
