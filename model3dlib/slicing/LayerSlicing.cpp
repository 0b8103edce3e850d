#include "slicing/LayerSlicing.h"

#include "algo/AlgoStop.h"
#include "slicing/LayerOrdering.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {
using DepthPoint = std::pair<float, const Vertex *>;

// NaN depths sort last so the comparison stays a strict weak order.
bool depthLess(const DepthPoint &a, const DepthPoint &b)
{
    if (a.first != a.first)
        return false;
    if (b.first != b.first)
        return true;
    return a.first < b.first;
}

QVector3D referencePoint(const LayerStack &layers)
{
    if (!layers.isEmpty() && !layers.first().isEmpty() && !layers.first().first().isEmpty())
        return layers.first().first().first().position;
    return QVector3D(0.0f, 0.0f, 0.0f);
}

// Collects (depth, vertex) for every point; false when a stop came first.
bool collectDepths(const LayerStack &layers, const QVector3D &normal,
                   std::vector<DepthPoint> &pairs)
{
    for (const LayerGroups &layer : layers) {
        if (algoStopRequested.load())
            return false;
        for (const LayerGroup &group : layer) {
            if (algoStopRequested.load())
                return false;
            for (const Vertex &vertex : group) {
                if (algoStopRequested.load())
                    return false;
                pairs.emplace_back(QVector3D::dotProduct(vertex.position, normal), &vertex);
            }
        }
    }
    return true;
}

// Orders the points of one plane and appends it as a layer; the end of its
// path becomes the start reference of the next plane.
class LayerCloser
{
public:
    LayerCloser(const QVector3D &firstAxis, const QVector3D &secondAxis,
                const QVector3D &reference)
        : m_firstAxis(firstAxis)
        , m_secondAxis(secondAxis)
        , m_reference(reference)
    {}

    void close(const std::vector<const Vertex *> &points, float depth)
    {
        QList<Vertex> group;
        group.reserve(static_cast<qsizetype>(points.size()));
        for (const Vertex *vertex : points)
            group.append(*vertex);
        const LayerOccupancy occupancy = analyseLayerOccupancy(group, m_firstAxis, m_secondAxis,
                                                               LayerOccupancyParams());
        QList<Vertex> ordered = occupancy.dense
                                    ? orderDenseLayer(group, m_secondAxis, m_firstAxis, m_reference)
                                    : orderSparseLayer(group, m_reference);
        if (!ordered.isEmpty())
            m_reference = ordered.last().position;
        layers.append(LayerGroups{std::move(ordered)});
        depths.push_back(depth);
    }

    LayerStack layers;
    std::vector<float> depths;

private:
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
    std::vector<DepthPoint> pairs;
    pairs.reserve(static_cast<size_t>(layers.size()) * 20);
    if (!collectDepths(layers, normal, pairs))
        return;
    if (pairs.empty()) {
        spaces.clear();
        return;
    }
    qDebug() << "Total points to process:" << pairs.size();
    std::sort(pairs.begin(), pairs.end(), depthLess);

    LayerCloser closer(firstAxis, secondAxis, referencePoint(layers));
    std::vector<const Vertex *> current;
    current.push_back(pairs.front().second);
    float mean = pairs.front().first;
    for (size_t i = 1; i < pairs.size(); ++i) {
        if (algoStopRequested.load())
            return;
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

    layers = std::move(closer.layers);
    spaces.clear();
    for (size_t i = 1; i < closer.depths.size(); ++i)
        spaces.append(closer.depths[i] - closer.depths[i - 1]);
    qDebug() << "Job3 completed. Total slices:" << layers.size();
}

bool sliceIntoQuantizedLayers(LayerStack &layers, const QVector3D &normal, QList<float> &spaces,
                              const QVector3D &firstAxis, const QVector3D &secondAxis,
                              float thickness)
{
    // A bin boundary that never advances would never end the walk.
    if (!(thickness > 0.0f) || !std::isfinite(thickness))
        return false;

    std::vector<DepthPoint> pairs;
    qsizetype groups = 0;
    for (const LayerGroups &layer : layers)
        groups += layer.size();
    pairs.reserve(static_cast<size_t>(groups) * 100);
    if (!collectDepths(layers, normal, pairs))
        return false;
    if (pairs.empty()) {
        spaces.clear();
        layers.clear();
        return true;
    }
    qDebug() << "Total points to quantization:" << pairs.size();
    std::sort(pairs.begin(), pairs.end(), depthLess);

    const float low = pairs.front().first;
    const float high = pairs.back().first;
    LayerCloser closer(firstAxis, secondAxis, referencePoint(layers));
    std::vector<const Vertex *> current;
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

    layers = std::move(closer.layers);
    spaces.clear();
    for (size_t i = 1; i < closer.depths.size(); ++i)
        spaces.append(std::max(0.0f, closer.depths[i] - closer.depths[i - 1]));
    qDebug() << "Job3 (Quantized) completed. Total slices:" << layers.size()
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
