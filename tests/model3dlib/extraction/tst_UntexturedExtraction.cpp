#include "algo/AlgoStop.h"
#include "extraction/UntexturedExtractionTask.h"

#include "TestWait.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>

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

// A closed cube of twelve triangles, as an STL holds it.
extractionParams cube(float edge)
{
    extractionParams params;
    const auto corner = [edge](int i) {
        return QVector3D(i & 1 ? edge : 0.0f, i & 2 ? edge : 0.0f, i & 4 ? edge : 0.0f);
    };
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto &face : faces) {
        for (const auto &corners : {std::array<int, 3>{face[0], face[1], face[2]}, std::array<int, 3>{face[0], face[2], face[3]}}) {
            Triangle triangle;
            triangle.vertex1 = corner(corners[0]);
            triangle.vertex2 = corner(corners[1]);
            triangle.vertex3 = corner(corners[2]);
            triangle.normal = QVector3D::normal(triangle.vertex1, triangle.vertex2, triangle.vertex3);
            params.triangles.append(triangle);
        }
    }
    params.planeNormal = QVector3D(0, 0, 1);
    params.axisU = QVector3D(1, 0, 0);
    params.axisV = QVector3D(0, 1, 0);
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

    // A stop asked for in the middle of any stage ends the run at once: every
    // loop of sampling, the index, the searches on all threads, the depth
    // sort and the layers looks at the flag. What is measured is the
    // processor time of all threads after the stop, since a busy machine
    // stretches the wall clock but not the work: a few milliseconds, up to a
    // quarter of a second while every core finishes the large layer it was
    // ordering; a loop that missed the flag works on for most of a second.
    void stopInTheMiddleOfAStage_data()
    {
        QTest::addColumn<int>("stageStart");
        QTest::addColumn<int>("stageEnd");
        QTest::addColumn<float>("edge");
        // Sampling is over in about a tenth of a second for the 12 mm cube,
        // before its first report; a larger one is stopped within it.
        QTest::newRow("sampling") << 5 << 40 << 30.0f;
        QTest::newRow("thickening") << 40 << 80 << 12.0f;
        QTest::newRow("slicing") << 90 << 100 << 12.0f;
    }

    void stopInTheMiddleOfAStage()
    {
        QFETCH(int, stageStart);
        QFETCH(int, stageEnd);
        QFETCH(float, edge);
        // A 12 mm cube at the page's default density: 2.8 million samples.
        const extractionParams params = cube(edge);
        QStringList stages;
        QList<int> percents;
        const auto processorMs = [] {
            timespec now{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
            return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
        };
        qint64 stoppedAtMs = -1;
        qint64 stopToEndMs = -1;
        int results = 0;
        ExtractionReport report;
        report.progress = [&](const QString &stage, int percent) {
            stages.append(stage);
            percents.append(percent);
            if (!algoStopRequested.load() && percent > stageStart && percent < stageEnd) {
                stoppedAtMs = processorMs();
                algoStopRequested.store(true);
            }
            if (percent == 100)
                stopToEndMs = stoppedAtMs >= 0 ? processorMs() - stoppedAtMs : -1;
        };
        report.contours = [&](const PlaneLayers &, float, const QList<float> &) { ++results; };
        untexturedExtractionTask(params, 1.0f, report);
        QVERIFY2(stoppedAtMs >= 0, qPrintable(QStringLiteral("no report inside the stage: %1").arg(
                                          QString::number(percents.size()))));
        QCOMPARE(stages.last(), QStringLiteral("任务已取消"));
        QCOMPARE(results, 0);
        QVERIFY2(stopToEndMs >= 0 && stopToEndMs < 400, qPrintable(QString::number(stopToEndMs)));
    }

    // Between its stage marks a long run reports how far it is, never
    // going back.
    void progressMovesWithinStages()
    {
        const extractionParams params = cube(10.0f);
        QList<int> percents;
        QStringList stages;
        ExtractionReport report;
        report.progress = [&](const QString &stage, int percent) {
            stages.append(stage);
            percents.append(percent);
        };
        report.contours = [](const PlaneLayers &, float, const QList<float> &) {};
        untexturedExtractionTask(params, 1.0f, report);
        QCOMPARE(stages.last(), QStringLiteral("完成"));
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        for (int mark : {5, 40, 80, 90, 100})
            QVERIFY2(percents.contains(mark), qPrintable(QString::number(mark)));
        const auto within = std::count_if(percents.begin(), percents.end(), [](int percent) {
            return percent != 5 && percent != 40 && percent != 80 && percent != 90 && percent != 100;
        });
        QVERIFY2(within > 0, qPrintable(QString::number(percents.size())));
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
