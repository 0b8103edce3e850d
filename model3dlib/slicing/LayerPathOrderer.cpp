#include "slicing/LayerPathOrderer.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "slicing/LayerOrdering.h"
#include "slicing/SparseLayerChain.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// What a layer needs before its chain: a dense layer's raster (indices
// into the positions, not yet turned towards the reference), or a sparse
// layer's chain over its own points.
struct PreparedLayerPath
{
    bool dense = false;
    std::vector<int> raster;
    std::unique_ptr<SparseLayerChain> chain;
    bool ready = false;
};

// Layers prepared ahead of the chains at most, per preparing thread: enough
// to keep the cores busy past a large layer, few enough that the prepared
// trees of small layers stay a small fraction of the points.
constexpr size_t LayerPathLookahead = 16;

// Points from which a layer is prepared first.
constexpr size_t LayerPathLargeLayer = 65536;

// How long a wait for a prepared layer lasts before the stop request is
// looked at again.
constexpr std::chrono::milliseconds LayerPathPoll {10};
} // namespace

LayerPathOrderer::LayerPathOrderer(const std::vector<QVector3D> &positions,
                                   const LargeList<std::pair<float, int>> &points,
                                   const std::vector<size_t> &layerStarts,
                                   const QVector3D &firstAxis, const QVector3D &secondAxis)
    : m_positions(positions)
    , m_points(points)
    , m_layerStarts(layerStarts)
    , m_firstAxis(firstAxis)
    , m_secondAxis(secondAxis)
{}

bool LayerPathOrderer::order(const QVector3D &startReference,
                             std::vector<std::vector<int>> &paths,
                             const std::function<void(double)> &progress) const
{
    const size_t layers = m_layerStarts.empty() ? 0 : m_layerStarts.size() - 1;
    paths.assign(layers, {});
    if (layers == 0)
        return true;
    std::vector<PreparedLayerPath> prepared(layers);

    const auto prepare = [this, &prepared](size_t layer) {
        const size_t begin = m_layerStarts[layer];
        const size_t end = m_layerStarts[layer + 1];
        std::vector<QVector3D> plane;
        reserveLargePages(plane, end - begin);
        for (size_t i = begin; i < end; ++i)
            plane.push_back(m_positions[static_cast<size_t>(m_points[i].second)]);
        PreparedLayerPath &out = prepared[layer];
        out.dense = analyseLayerOccupancy(plane, m_firstAxis, m_secondAxis, LayerOccupancyParams())
                        .dense;
        if (out.dense) {
            // Turned towards the reference once the previous layer is done.
            std::vector<int> raster
                = denseLayerOrder(plane, m_secondAxis, m_firstAxis, QVector3D(0.0f, 0.0f, 0.0f));
            for (int &point : raster)
                point = m_points[begin + static_cast<size_t>(point)].second;
            out.raster = std::move(raster);
        } else {
            out.chain = std::make_unique<SparseLayerChain>(std::move(plane));
        }
    };

    // Large layers first: each alone may take longer than many chains, so
    // they are prepared before they are needed. The rest follow in layer
    // order, at most a few layers ahead of the chains.
    std::vector<size_t> queue;
    queue.reserve(layers);
    const auto large = [this](size_t layer) {
        return m_layerStarts[layer + 1] - m_layerStarts[layer] >= LayerPathLargeLayer;
    };
    for (size_t layer = 0; layer < layers; ++layer)
        if (large(layer))
            queue.push_back(layer);
    for (size_t layer = 0; layer < layers; ++layer)
        if (!large(layer))
            queue.push_back(layer);

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex.
    size_t chained = 0; // layers whose chain is done
    size_t queued = 0; // next entry of the queue to prepare
    bool quit = false;
    const int cores = std::max(1, QThread::idealThreadCount());
    const size_t helpers = std::min<size_t>(layers, size_t(std::max(1, cores - 1)));
    const size_t lookahead = LayerPathLookahead * (helpers + 1);
    // The next layer to prepare, if one may be prepared now; with the lock.
    // The chaining thread takes no large layer: it would hold up the chains
    // of the small ones prepared meanwhile.
    const auto claim = [&](bool chaining) -> std::optional<size_t> {
        if (quit || queued == queue.size())
            return std::nullopt;
        const size_t layer = queue[queued];
        if (large(layer) ? chaining : layer >= chained + lookahead)
            return std::nullopt;
        ++queued;
        return layer;
    };
    const auto prepareClaimed = [&](std::unique_lock<std::mutex> &lock, size_t layer) {
        lock.unlock();
        if (!algoStopRequested.load())
            prepare(layer);
        lock.lock();
        prepared[layer].ready = true;
        changed.notify_all();
    };
    const auto work = [&]() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            std::optional<size_t> layer;
            changed.wait(lock, [&]() {
                return quit || queued == queue.size() || (layer = claim(false)).has_value();
            });
            if (!layer)
                return;
            prepareClaimed(lock, *layer);
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    const auto finish = [&](bool done) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        changed.notify_all();
        for (std::thread &thread : threads)
            thread.join();
        return done;
    };

    QVector3D reference = startReference;
    const double total = double(m_points.size());
    for (size_t layer = 0; layer < layers; ++layer) {
        {
            // Waiting, this thread prepares what it may itself.
            std::unique_lock<std::mutex> lock(mutex);
            while (!prepared[layer].ready && !algoStopRequested.load()) {
                if (const std::optional<size_t> next = claim(true))
                    prepareClaimed(lock, *next);
                else
                    changed.wait_for(lock, LayerPathPoll);
            }
        }
        if (algoStopRequested.load())
            return finish(false);
        PreparedLayerPath &layerPath = prepared[layer];
        // Left unprepared by a stop that another run has cleared since.
        if (!layerPath.dense && !layerPath.chain)
            return finish(false);
        std::vector<int> path;
        if (layerPath.dense) {
            path = std::move(layerPath.raster);
            if (!path.empty()
                && denseLayerReversed(m_positions[static_cast<size_t>(path.front())],
                                      m_positions[static_cast<size_t>(path.back())], reference))
                std::reverse(path.begin(), path.end());
        } else {
            path = layerPath.chain->order(reference);
            layerPath.chain.reset();
            const size_t begin = m_layerStarts[layer];
            for (int &point : path)
                point = m_points[begin + static_cast<size_t>(point)].second;
        }
        if (algoStopRequested.load())
            return finish(false);
        if (!path.empty())
            reference = m_positions[static_cast<size_t>(path.back())];
        paths[layer] = std::move(path);
        {
            std::lock_guard<std::mutex> lock(mutex);
            chained = layer + 1;
        }
        changed.notify_all();
        if (progress)
            progress(double(m_layerStarts[layer + 1]) / total);
    }
    return finish(true);
}
