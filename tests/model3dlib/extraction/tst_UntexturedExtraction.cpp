#include "algo/AlgoStop.h"
#include "extraction/UntexturedExtractionTask.h"

#include <QTest>

#include "TestRegistry.h"

namespace {
struct UntexturedRecorder
{
    QStringList stages;
    QList<int> percents;
    QList<PlaneLayers> results;
    QList<float> strides;
    QList<QList<float>> spaces;
    // Asks for a stop once this percentage has been reported.
    int stopAfter = -1;

    ExtractionReport report()
    {
        ExtractionReport report;
        report.progress = [this](const QString &stage, int percent) {
            stages.append(stage);
            percents.append(percent);
            if (percent == stopAfter)
                algoStopRequested.store(true);
        };
        report.contours = [this](const PlaneLayers &contours, float stride, const QList<float> &gaps) {
            results.append(contours);
            strides.append(stride);
            spaces.append(gaps);
        };
        return report;
    }
};

// The unit square z = 0 as two triangles, sliced along z.
extractionParams unitSquare()
{
    extractionParams params;
    Triangle lower;
    lower.vertex1 = QVector3D(0, 0, 0);
    lower.vertex2 = QVector3D(1, 0, 0);
    lower.vertex3 = QVector3D(1, 1, 0);
    lower.normal = QVector3D(0, 0, 1);
    Triangle upper = lower;
    upper.vertex2 = QVector3D(1, 1, 0);
    upper.vertex3 = QVector3D(0, 1, 0);
    params.triangles = {lower, upper};
    params.planeNormal = QVector3D(0, 0, 1);
    params.axisU = QVector3D(1, 0, 0);
    params.axisV = QVector3D(0, 1, 0);
    params.untexturedDensity = 400.0f;
    params.untexturedThickenLayers = 1;
    params.mergeCoefficient = 0.001f;
    return params;
}

qsizetype pointCount(const PlaneLayers &layers)
{
    qsizetype count = 0;
    for (const auto &layer : layers)
        for (const auto &group : layer)
            count += group.size();
    return count;
}
} // namespace

class TestUntexturedExtraction : public QObject
{
    Q_OBJECT

private slots:
    void init() { algoStopRequested.store(false); }
    void cleanup() { algoStopRequested.store(false); }

    void noTrianglesGiveOneEmptyLayer()
    {
        extractionParams params = unitSquare();
        params.triangles.clear();
        UntexturedRecorder recorder;
        untexturedExtractionTask(params, 1.0f, recorder.report());
        QCOMPARE(recorder.percents, (QList<int>{5, 40, 80, 90, 100}));
        QCOMPARE(recorder.stages.last(), QStringLiteral("完成"));
        QCOMPARE(recorder.results.size(), 1);
        QCOMPARE(recorder.results.first(), (PlaneLayers{{{}}}));
        QCOMPARE(recorder.strides.first(), 0.0f);
        QVERIFY(recorder.spaces.first().isEmpty());
    }

    void stopEndsWithCancelled_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::newRow("while sampling") << 5;
        QTest::newRow("while thickening") << 40;
        QTest::newRow("before slicing") << 90;
    }

    void stopEndsWithCancelled()
    {
        QFETCH(int, stopAfter);
        UntexturedRecorder recorder;
        recorder.stopAfter = stopAfter;
        untexturedExtractionTask(unitSquare(), 1.0f, recorder.report());
        QCOMPARE(recorder.percents, (QList<int>{5, 40, 80, 90, 100}));
        QCOMPARE(recorder.stages.last(), QStringLiteral("任务已取消"));
        QVERIFY(recorder.results.isEmpty());
    }

    void scaleSetsDensityAndSize_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("effectiveScale");
        QTest::addColumn<int>("expectedPoints");
        QTest::addColumn<double>("extent");
        QTest::newRow("unscaled") << 1.0f << 1.0f << 400 << 1.0;
        // Densities count per unit of the scaled model: four times the area.
        QTest::newRow("doubled") << 2.0f << 2.0f << 1600 << 2.0;
        QTest::newRow("zero samples as 1") << 0.0f << 1.0f << 400 << 1.0;
    }

    void scaleSetsDensityAndSize()
    {
        QFETCH(float, scale);
        QFETCH(float, effectiveScale);
        QFETCH(int, expectedPoints);
        QFETCH(double, extent);
        extractionParams params = unitSquare();
        params.uniformScaleFactor = scale;
        UntexturedRecorder recorder;
        untexturedExtractionTask(params, effectiveScale, recorder.report());
        QCOMPARE(recorder.results.size(), 1);
        const PlaneLayers &layers = recorder.results.first();
        const qsizetype count = pointCount(layers);
        QVERIFY2(qAbs(count - expectedPoints) <= expectedPoints / 20, qPrintable(QString::number(count)));
        double maxX = 0.0;
        for (const auto &layer : layers)
            for (const auto &group : layer)
                for (const QPointF &point : group)
                    maxX = std::max(maxX, point.x());
        QVERIFY2(maxX > 0.95 * extent && maxX < 1.01 * extent, qPrintable(QString::number(maxX)));
        QCOMPARE(recorder.spaces.first().size(), layers.size() - 1);
    }

    void repeatedRunsGiveTheSameLayers()
    {
        UntexturedRecorder first;
        UntexturedRecorder second;
        untexturedExtractionTask(unitSquare(), 1.0f, first.report());
        untexturedExtractionTask(unitSquare(), 1.0f, second.report());
        QCOMPARE(first.results, second.results);
    }
};

VELTRANE_TEST(TestUntexturedExtraction)
#include "tst_UntexturedExtraction.moc"
