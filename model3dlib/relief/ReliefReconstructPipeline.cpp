#include "relief/ReliefReconstructPipeline.h"

#include "algo/AlgoStop.h"
#include "algo/ModelMetaTypes.h"

#include <QDebug>

#include <thread>

ReliefReconstructPipeline::ReliefReconstructPipeline()
{
    registerModelMetaTypes();
}

ReliefReconstructPipeline::~ReliefReconstructPipeline() = default;

void ReliefReconstructPipeline::run(const ReliefReconstructParams &params)
{
    std::shared_ptr<ReliefReconstructPipeline> owner = weak_from_this().lock();
    if (!owner) {
        qWarning() << "ReliefReconstructPipeline: not owned by a shared pointer; no run started";
        return;
    }
    // Without this, one stop would cancel every later relief run until some
    // extraction happened to clear the request.
    algoStopRequested.store(false);
    std::thread([owner = std::move(owner), params, report = report()]() {
        reliefReconstructTask(params, report);
    }).detach();
}

ReliefReport ReliefReconstructPipeline::report()
{
    // The run's thread holds an owner for as long as it may call these.
    ReliefReport report;
    report.progress = [this](const QString &stage, int percent) {
        emit sendAlgoProgress(stage, percent);
    };
    report.reliefData = [this](const PlaneLayers &contours, float stride, const QList<float> &spaces) {
        emit sendReliefData(contours, stride, spaces);
    };
    report.processedContours = [this](const QList<QList<Vertex>> &points) {
        emit sendProcessedContours(points);
    };
    return report;
}
