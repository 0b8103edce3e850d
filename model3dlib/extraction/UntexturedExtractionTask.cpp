#include "extraction/UntexturedExtractionTask.h"

#include "algo/AlgoStop.h"
#include "extraction/PointThickening.h"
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

void untexturedExtractionTask(const extractionParams &params, float effectiveScale,
                              const ExtractionReport &report)
{
    report.progress(UntexturedTexts::tr("开始提取: 1 / 4"), 5);
    const float spacing
        = float(std::sqrt(1.0 / double(params.untexturedDensity)) / double(effectiveScale));
    QList<Vertex> samples = sampleMeshSurface(params.triangles, spacing);
    report.progress(UntexturedTexts::tr("提取进度: 2 / 4"), 40);

    QList<Vertex> shell = thickenPointCloud(samples, 12, params.untexturedThickenLayers);
    samples = QList<Vertex>();
    report.progress(UntexturedTexts::tr("提取进度: 3 / 4"), 80);

    LayerStack layers{LayerGroups{std::move(shell)}};
    report.progress(UntexturedTexts::tr("提取进度: 4 / 4"), 90);

    QList<float> spaces;
    scaleAndSlice(layers, params.planeNormal, spaces, params.axisU, params.axisV,
                  params.uniformScaleFactor, params.mergeCoefficient);
    if (algoStopRequested.load()) {
        report.progress(UntexturedTexts::tr("任务已取消"), 100);
        return;
    }
    report.contours(projectLayersToPlane(layers, params.axisU, params.axisV), 0.0f, spaces);
    report.progress(UntexturedTexts::tr("完成"), 100);
}
