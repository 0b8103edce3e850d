#include "extraction/PointThickening.h"

#include "algo/AlgoStop.h"

#include <algorithm>
#include <cmath>
#include <vector>

QVector3D neighbourOffsetDirection(const PointCloudIndex &index, const PointCloud &positions,
                                   const QVector3D &position, int k)
{
    if (k <= 0 || positions.points.empty())
        return QVector3D(0.0f, 0.0f, 1.0f);
    std::vector<uint32_t> indices(static_cast<size_t>(k));
    std::vector<float> distances(static_cast<size_t>(k));
    const float query[3] = {position.x(), position.y(), position.z()};
    const size_t found = index.knnSearch(query, size_t(k), indices.data(), distances.data());
    QVector3D sum;
    for (size_t i = 0; i < found; ++i) {
        const float weight = 1.0f / (distances[i] + 1e-6f);
        sum += (positions.points[indices[i]] - position) * weight;
    }
    if (sum.lengthSquared() < 1e-12f)
        return QVector3D(0.0f, 0.0f, 1.0f);
    const float length = sum.length();
    if (std::abs(length - 1.0f) > 1e-5f && length > 1e-5f)
        sum /= length;
    return sum;
}

QList<Vertex> thickenPointCloud(const QList<Vertex> &samples, int k, int layerCount)
{
    QList<Vertex> shell;
    if (samples.isEmpty())
        return shell;

    PointCloud cloud;
    cloud.points.reserve(size_t(samples.size()));
    QVector3D low(1e9f, 1e9f, 1e9f);
    QVector3D high(-1e9f, -1e9f, -1e9f);
    for (const Vertex &sample : samples) {
        cloud.points.push_back(sample.position);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], sample.position[axis]);
            high[axis] = std::max(high[axis], sample.position[axis]);
        }
    }
    const PointCloudIndex index(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));

    const QVector3D extent = high - low;
    const float smallest = std::min({extent.x(), extent.y(), extent.z()});
    const float offset = smallest > 0.0f ? smallest / 1000.0f : 1e-6f;

    shell.reserve(samples.size() * std::max(std::min(layerCount, 3), 1));
    for (const Vertex &sample : samples) {
        if (algoStopRequested.load())
            return {};
        const QVector3D direction = neighbourOffsetDirection(index, cloud, sample.position, k);
        const auto appendAt = [&](float along) {
            Vertex copy = sample;
            copy.position = sample.position + along * direction;
            copy.normal = direction;
            shell.append(std::move(copy));
        };
        if (layerCount >= 3)
            appendAt(offset);
        if (layerCount >= 2)
            appendAt(0.0f);
        if (layerCount >= 1)
            appendAt(-offset);
    }
    return shell;
}
