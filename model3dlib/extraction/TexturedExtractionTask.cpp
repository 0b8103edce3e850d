/*
 * Turns a textured triangle mesh into sliced layers of points by drawing random samples whose
 * density follows each triangle's colour. The colours are collected first, then weighed against
 * the model's colour window, and the weighted samples are moved into the layer stack and sliced.
 * Colour list and triangle list share one index, so both must keep the same order. Stop requests
 * are polled during the sampling, where a stop ends the run silently, and once more after the
 * slicing, where it is reported as cancelled.
 */
#include "extraction/TexturedExtractionTask.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "extraction/SurfaceSampling.h"
#include "slicing/LayerSlicing.h"

#include <QCoreApplication>

#include <cmath>
#include <random>

namespace {
// Progress texts are shown in the 3D page's progress dialog.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ModelAlgoManager)
};

// Draws one uniform point on the triangle and blends position and colour with the same three
// weights, which add up to 1. The square root offsets the triangle widening away from vertex1;
// without it the points would crowd there. With u1 = 0.25 and u2 = 0.5, s is 0.5 and the weights
// are 0.5, 0.25 and 0.25.
Vertex texturedSample(const Triangle &triangle, std::mt19937 &generator)
{
    const float u1 = uniformDraw(generator);
    const float u2 = uniformDraw(generator);
    const float s = std::sqrt(u1);
    const float w0 = 1.0f - s;
    const float w1 = s * (1.0f - u2);
    const float w2 = s * u2;
    Vertex sample;
    sample.position = w0 * triangle.vertex1 + w1 * triangle.vertex2 + w2 * triangle.vertex3;
    sample.color = w0 * triangle.color1 + w1 * triangle.color2 + w2 * triangle.color3;
    sample.normal = triangle.normal;
    return sample;
}

// Samples every triangle; false when a stop came, which ends the run
// without a further signal.
bool sampleTexturedSurface(const TexturedRun &run, const QList<TriangleColour> &colours,
                           const ColourWindow &window, const ExtractionReport &report,
                           QList<Vertex> &samples)
{
    const QList<Triangle> &triangles = run.params.triangles;
    std::mt19937 generator(run.seed);
    samples.reserve(triangles.size() * 8);
    const float triangleCount = float(triangles.size());
    for (qsizetype index = 0; index < triangles.size(); ++index) {
        if (algoStopRequested.load())
            return false;
        const qsizetype j = index + 1;
        // Sampling fills the range from 5 to 40: at triangle 1000 of 2000 this gives 17.5 + 5, cut
        // to 22.
        if (j % 1000 == 0)
            report.progress(Texts::tr("提取进度"), int(float(j) * 35.0f / triangleCount + 5.0f));
        const TriangleColour &colour = colours.at(index);
        if (!isSampledTriangle(colour))
            continue;
        const float weight = window.brightnessWeight(colour);
        const double expected = expectedTexturedCount(colour.area, weight, run.sparsity,
                                                      run.density, run.effectiveScale);
        // Below zero the density gives no samples; a count too large for an
        // integer would have no defined conversion.
        if (!(expected >= 0.0 && expected < 9.0e18))
            continue;
        const double whole = std::trunc(expected);
        qint64 count = qint64(whole);
        // The fraction is the chance of one more point, so the average stays exact: 2.3 gives
        // three points in about 30 of 100 cases, else two.
        if (expected - whole > double(uniformDraw(generator)))
            ++count;
        // Bright detail must not vanish on small triangles.
        if (count == 0) {
            if (weight >= 0.5f && colour.area > 1e-6f)
                count = 1;
            else
                continue;
        }
        const Triangle &triangle = triangles.at(index);
        for (qint64 i = 0; i < count; ++i) {
            if (algoStopRequested.load())
                return false;
            samples.append(texturedSample(triangle, generator));
        }
    }
    return true;
}
} // namespace

double expectedTexturedCount(float area, float weight, double sparsity, double density,
                             float effectiveScale)
{
    // The result equals area * mixed * scale². Area 2, weight 0.25, sparsity 4, density 8 and
    // scale 2 give mixed 3 + 2 = 5 and a count of 2 * 5 * 4 = 40.
    const double mixed = (1.0 - double(weight)) * sparsity + double(weight) * density;
    const double spacing = std::sqrt(1.0 / mixed) / double(effectiveScale);
    return double(area) / (spacing * spacing);
}

void texturedExtractionTask(const TexturedRun &run, const ExtractionReport &report)
{
    const LargeBlocksOfRun largeBlocks;
    const extractionParams &params = run.params;
    if (params.triangles.isEmpty())
        return;
    report.progress(Texts::tr("分析模型色彩主成分..."), 0);
    QList<TriangleColour> colours;
    if (!collectTriangleColours(params.triangles, colours))
        return;
    const ColourWindow window = analyseColourWindow(colours, dominantColourAxis(colours));

    report.progress(Texts::tr("自适应采样..."), 5);
    QList<Vertex> samples;
    if (!sampleTexturedSurface(run, colours, window, report, samples))
        return;
    // The colours have no use after the sampling; dropping them here releases their memory ahead
    // of the slicing.
    colours = QList<TriangleColour>();

    LayerStack layers{LayerGroups{std::move(samples)}};
    QList<float> spaces;
    scaleAndSlice(layers, params.planeNormal, spaces, params.axisU, params.axisV,
                  params.uniformScaleFactor, params.mergeCoefficient);
    report.progress(Texts::tr("路径生成进度"), 86);
    if (algoStopRequested.load()) {
        report.progress(Texts::tr("任务已取消"), 0);
        return;
    }
    report.contours(projectLayersToPlane(layers, params.axisU, params.axisV), 0.0f, spaces);
    report.progress(Texts::tr("完成"), 100);
}
