#include "extraction/UntexturedExtractionTask.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "extraction/PointThickening.h"
#include "extraction/StageProgress.h"
#include "extraction/SurfaceSampling.h"
#include "slicing/LayerSlicing.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// Progress texts are shown in the 3D page's progress dialog.
struct UntexturedTexts
{
    Q_DECLARE_TR_FUNCTIONS(ModelAlgoManager)
};
} // namespace

// The samples go through as bare positions: the layers keep nothing else,
// and a full vertex per sample made a 20 mm cube need gigabytes.
void untexturedExtractionTask(const extractionParams &params, float effectiveScale,
                              const ExtractionReport &report)
{
    const LargeBlocksOfRun largeBlocks;
    StageProgress progress(report);
    progress.mark(UntexturedTexts::tr("开始提取: 1 / 4"), 5);
    const float spacing
        = float(std::sqrt(1.0 / double(params.untexturedDensity)) / double(effectiveScale));
    std::vector<QVector3D> samples = sampleSurfacePositions(
        params.triangles, spacing, [&progress](double done) { progress.within(40, done); });
    progress.mark(UntexturedTexts::tr("提取进度: 2 / 4"), 40);

    // Cells of two sample spacings hold about a dozen samples of a surface.
    const float cellEdge = std::isfinite(spacing) && spacing > 0.0f ? 2.0f * spacing : 0.0f;
    std::vector<QVector3D> shell
        = thickenPositions(std::move(samples), 12, params.untexturedThickenLayers, cellEdge,
                           [&progress](double done) { progress.within(80, done); });
    progress.mark(UntexturedTexts::tr("提取进度: 3 / 4"), 80);
    progress.mark(UntexturedTexts::tr("提取进度: 4 / 4"), 90);

    QList<float> spaces;
    LayerPaths paths;
    const float scale = params.uniformScaleFactor;
    if (scale > 1e-6f && std::abs(scale - 1.0f) > 1e-6f) {
        for (QVector3D &position : shell)
            position *= scale;
    }
    const QVector3D reference = shell.empty() ? QVector3D(0.0f, 0.0f, 0.0f) : shell.front();
    const bool sliced = clusteredLayerPaths(shell, params.planeNormal, params.axisU, params.axisV,
                                            params.mergeCoefficient, reference, paths,
                                            [&progress](double done) { progress.within(100, done); });
    if (!sliced || algoStopRequested.load()) {
        report.progress(UntexturedTexts::tr("任务已取消"), 100);
        return;
    }
    // No points at all still make one layer of one empty group.
    const PlaneLayers layers = shell.empty()
                                   ? PlaneLayers{{{}}}
                                   : projectPathsToPlane(shell, paths, params.axisU, params.axisV);
    // A stop during the projection still cancels: nothing is handed on.
    if (algoStopRequested.load()) {
        report.progress(UntexturedTexts::tr("任务已取消"), 100);
        return;
    }
    report.contours(layers, 0.0f, paths.spaces);
    report.progress(UntexturedTexts::tr("完成"), 100);
}
