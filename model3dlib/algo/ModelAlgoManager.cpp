/*
 * Starts an extraction chosen by whether the model has faces and a texture, and runs it on a
 * detached thread. A start first obtains a shared owner, then clears the stop flag, then gives the
 * thread its own parameters and a report whose callbacks emit this object's signals. Without an
 * owner it returns before touching the flag.
 */
#include "algo/ModelAlgoManager.h"

#include "algo/AlgoStop.h"
#include "algo/ModelMetaTypes.h"
#include "extraction/TexturedExtractionTask.h"
#include "extraction/UntexturedExtractionTask.h"

#include <QDebug>

#include <random>
#include <thread>

ModelAlgoManager::ModelAlgoManager()
{
    // Done before a run can emit: the signals leave from a worker thread, and queued delivery
    // needs their types registered.
    registerModelMetaTypes();
}

ModelAlgoManager::~ModelAlgoManager() = default;

// Zero and negative scales fall below the limit too: 0 and -2 both give 1, while 0.5 stays 0.5.
float ModelAlgoManager::effectiveScale(float uniformScaleFactor)
{
    // A NaN fails the comparison and passes through, as it always has.
    return uniformScaleFactor < 1e-6f ? 1.0f : uniformScaleFactor;
}

void ModelAlgoManager::extractModelContours(const extractionParams &params)
{
    if (!params.isMesh)
        processPointCloudWithTexture(params);
    else if (params.hasTexture)
        extractContoursWithTexture(params);
    else
        extractContoursWithoutTexture(params);
}

std::shared_ptr<ModelAlgoManager> ModelAlgoManager::runOwner()
{
    // Gives null for a manager without a shared owner, where shared_from_this() would throw.
    std::shared_ptr<ModelAlgoManager> owner = weak_from_this().lock();
    if (!owner)
        qWarning() << "ModelAlgoManager: not owned by a shared pointer; no run started";
    return owner;
}

ExtractionReport ModelAlgoManager::report()
{
    // The run's thread holds an owner for as long as it may call these.
    ExtractionReport report;
    report.progress = [this](const QString &stage, int percent) {
        emit sendAlgoProgress(stage, percent);
    };
    report.contours = [this](const PlaneLayers &contours, float stride, const QList<float> &spaces) {
        emit sendAllContours(contours, stride, spaces);
    };
    return report;
}

void ModelAlgoManager::extractContoursWithTexture(const extractionParams &params)
{
    std::shared_ptr<ModelAlgoManager> owner = runOwner();
    if (!owner)
        return;
    TexturedRun run;
    run.effectiveScale = effectiveScale(params.uniformScaleFactor);
    // Cleared before the thread exists, so a stop requested once the run has started is not wiped
    // by its own start.
    algoStopRequested.store(false);
    run.params = params;
    run.sparsity = double(params.texturedSparsity);
    run.density = double(params.texturedDensity);
    run.seed = std::random_device()();
    // The task never uses the owner; holding it in the closure keeps the manager alive until the
    // thread ends.
    std::thread([owner = std::move(owner), run = std::move(run), report = report()]() {
        texturedExtractionTask(run, report);
    }).detach();
}

void ModelAlgoManager::extractContoursWithoutTexture(const extractionParams &params)
{
    std::shared_ptr<ModelAlgoManager> owner = runOwner();
    if (!owner)
        return;
    const float scale = effectiveScale(params.uniformScaleFactor);
    algoStopRequested.store(false);
    std::thread([owner = std::move(owner), params, scale, report = report()]() {
        untexturedExtractionTask(params, scale, report);
    }).detach();
}

void ModelAlgoManager::processPointCloudWithTexture(const extractionParams &)
{
    // A model without faces has nothing to sample yet; its run ends at once
    // and reports nothing.
}
