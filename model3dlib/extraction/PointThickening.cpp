#include "extraction/PointThickening.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "extraction/NeighbourGrid.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {
// Samples one thread takes at a time: small enough that the calling thread
// reports progress several times a second, large enough to cost no locking.
constexpr size_t ThickeningBlock = 2048;

// The weighted direction from the neighbours found, nearest first.
template<typename Neighbours, typename PositionOf, typename DistanceOf>
QVector3D thickeningDirection(const QVector3D &position, const Neighbours &found, size_t count,
                              PositionOf positionOf, DistanceOf distanceOf)
{
    QVector3D sum;
    for (size_t i = 0; i < count; ++i) {
        const float weight = 1.0f / (distanceOf(found, i) + 1e-6f);
        sum += (positionOf(found, i) - position) * weight;
    }
    if (sum.lengthSquared() < 1e-12f)
        return QVector3D(0.0f, 0.0f, 1.0f);
    const float length = sum.length();
    if (std::abs(length - 1.0f) > 1e-5f && length > 1e-5f)
        sum /= length;
    return sum;
}

// Signed steps along the direction, in append order, for a layer count.
std::vector<float> thickeningSteps(int layerCount)
{
    std::vector<float> steps;
    if (layerCount >= 3)
        steps.push_back(1.0f);
    if (layerCount >= 2)
        steps.push_back(0.0f);
    if (layerCount >= 1)
        steps.push_back(-1.0f);
    return steps;
}
} // namespace

QVector3D neighbourOffsetDirection(const PointCloudIndex &index, const PointCloud &positions,
                                   const QVector3D &position, int k)
{
    if (k <= 0 || positions.points.empty())
        return QVector3D(0.0f, 0.0f, 1.0f);
    std::vector<uint32_t> indices(static_cast<size_t>(k));
    std::vector<float> distances(static_cast<size_t>(k));
    const float query[3] = {position.x(), position.y(), position.z()};
    const size_t found = index.knnSearch(query, size_t(k), indices.data(), distances.data());
    return thickeningDirection(
        position, indices, found,
        [&positions](const std::vector<uint32_t> &at, size_t i) { return positions.points[at[i]]; },
        [&distances](const std::vector<uint32_t> &, size_t i) { return distances[i]; });
}

namespace {
// neighbourOffsetDirection for every sample, handed to take(sample index,
// sample position, direction) from whichever thread found it; false on a
// stop.
template<typename Take>
bool forEachOffsetDirection(const std::vector<QVector3D> &positions, int k, float cellEdge,
                            const ThickeningProgress &progress, Take take)
{
    if (positions.empty())
        return true;
    // The index takes about a tenth of the stage, the searches the rest.
    NeighbourGrid grid;
    if (!grid.build(positions, cellEdge, [&progress](double done) {
            if (progress)
                progress(0.1 * done);
        }))
        return false;

    const size_t blocks = (positions.size() + ThickeningBlock - 1) / ThickeningBlock;
    std::atomic<size_t> nextBlock {0};
    std::atomic<size_t> blocksDone {0};
    std::atomic<bool> stopped {false};
    // Each block hands over only the directions of its own samples, so the
    // result does not depend on how the blocks fall to the threads.
    const auto work = [&](bool reporting) {
        for (size_t block = nextBlock++; block < blocks; block = nextBlock++) {
            const size_t end = std::min(positions.size(), (block + 1) * ThickeningBlock);
            // In the grid's order, so neighbouring searches share cells.
            grid.nearestOfSlots(
                block * ThickeningBlock, end, k,
                [&](size_t slot, const std::vector<NeighbourGrid::Neighbour> &found) {
                    if (stopped.load(std::memory_order_relaxed) || algoStopRequested.load()) {
                        stopped.store(true);
                        return false;
                    }
                    // The grid's copies of the positions, in the order searched.
                    const QVector3D &position = grid.positionAt(slot);
                    take(grid.indexAt(slot), position,
                         thickeningDirection(
                             position, found, found.size(),
                             [](const std::vector<NeighbourGrid::Neighbour> &at, size_t n) {
                                 return at[n].position;
                             },
                             [](const std::vector<NeighbourGrid::Neighbour> &at, size_t n) {
                                 return at[n].distanceSquared;
                             }));
                    return true;
                });
            if (stopped.load())
                return;
            const size_t done = ++blocksDone;
            if (reporting && progress)
                progress(0.1 + 0.9 * double(done) / double(blocks));
        }
    };
    const int helpers
        = int(std::min<size_t>(blocks, size_t(std::max(1, QThread::idealThreadCount())))) - 1;
    std::vector<std::thread> threads;
    threads.reserve(size_t(std::max(helpers, 0)));
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(work, false);
    work(true);
    for (std::thread &thread : threads)
        thread.join();
    return !stopped.load() && !algoStopRequested.load();
}
} // namespace

std::vector<QVector3D> neighbourOffsetDirections(const std::vector<QVector3D> &positions, int k,
                                                 float cellEdge,
                                                 const ThickeningProgress &progress)
{
    std::vector<QVector3D> directions(positions.size());
    if (!forEachOffsetDirection(positions, k, cellEdge, progress,
                                [&directions](size_t i, const QVector3D &,
                                              const QVector3D &direction) {
                                    directions[i] = direction;
                                }))
        return {};
    return directions;
}

float thickeningOffset(const std::vector<QVector3D> &positions)
{
    QVector3D low(1e9f, 1e9f, 1e9f);
    QVector3D high(-1e9f, -1e9f, -1e9f);
    for (const QVector3D &position : positions) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], position[axis]);
            high[axis] = std::max(high[axis], position[axis]);
        }
    }
    const QVector3D extent = high - low;
    const float smallest = std::min({extent.x(), extent.y(), extent.z()});
    return smallest > 0.0f ? smallest / 1000.0f : 1e-6f;
}

QList<Vertex> thickenPointCloud(const QList<Vertex> &samples, int k, int layerCount)
{
    QList<Vertex> shell;
    if (samples.isEmpty())
        return shell;

    std::vector<QVector3D> positions;
    positions.reserve(size_t(samples.size()));
    for (const Vertex &sample : samples)
        positions.push_back(sample.position);
    const std::vector<QVector3D> directions = neighbourOffsetDirections(positions, k);
    if (directions.empty())
        return shell;
    const float offset = thickeningOffset(positions);
    const std::vector<float> steps = thickeningSteps(layerCount);

    shell.reserve(samples.size() * qsizetype(std::max<size_t>(steps.size(), 1)));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (algoStopRequested.load())
            return {};
        const Vertex &sample = samples.at(i);
        const QVector3D &direction = directions[size_t(i)];
        for (const float step : steps) {
            Vertex copy = sample;
            copy.position = sample.position + step * offset * direction;
            copy.normal = direction;
            shell.append(std::move(copy));
        }
    }
    return shell;
}

std::vector<QVector3D> thickenPositions(const std::vector<QVector3D> &samples, int k,
                                        int layerCount, float cellEdge,
                                        const ThickeningProgress &progress)
{
    return thickenPositions(std::vector<QVector3D>(samples), k, layerCount, cellEdge, progress);
}

std::vector<QVector3D> thickenPositions(std::vector<QVector3D> &&samples, int k, int layerCount,
                                        float cellEdge, const ThickeningProgress &progress)
{
    const std::vector<float> steps = thickeningSteps(layerCount);
    if (samples.empty() || steps.empty())
        return {};
    // Each copy is written where its direction is found: no list of
    // directions, and no pass over the samples after the searches. The
    // searches read the index's own copies of the samples, so one copy per
    // sample takes the sample's place rather than fresh memory.
    const float offset = thickeningOffset(samples);
    std::vector<QVector3D> separate;
    if (steps.size() > 1) {
        reserveLargePages(separate, samples.size() * steps.size());
        separate.resize(samples.size() * steps.size());
    }
    std::vector<QVector3D> &shell = steps.size() > 1 ? separate : samples;
    if (!forEachOffsetDirection(samples, k, cellEdge, progress,
                                [&](size_t i, const QVector3D &sample,
                                    const QVector3D &direction) {
                                    QVector3D *copies = shell.data() + i * steps.size();
                                    for (const float step : steps)
                                        *copies++ = sample + step * offset * direction;
                                }))
        return {};
    return std::move(shell);
}
