/*
 * Checks how coloured triangles are turned into sampled points, denser or sparser by colour. The
 * colour tests collect one record per triangle, find the main direction of colour variation, take
 * a low and a high percentile along it and read a weight for each record. The task tests build a
 * TexturedRun with strip(), run it directly and inspect what TexturedRecorder kept. That recorder
 * can also raise the global algoStopRequested flag from inside a progress report, which places a
 * stop at an exact stage of the run.
 */
#include "algo/AlgoStop.h"
#include "extraction/ColourWindow.h"
#include "extraction/TexturedExtractionTask.h"

#include <QRandomGenerator>
#include "TestWait.h"

#include <algorithm>
#include <vector>

#include "TestRegistry.h"

namespace {
struct TexturedRecorder
{
    QStringList stages;
    QList<int> percents;
    QList<PlaneLayers> results;
    // The default of -1 matches none of the percentages expected in these tests. Zero would not do
    // as "off", because the first report is 0.
    int stopAt = -1;

    ExtractionReport report()
    {
        // The callbacks point back to this recorder, which therefore has to outlive the run and
        // stay in place.
        ExtractionReport report;
        report.progress = [this](const QString &stage, int percent) {
            stages.append(stage);
            percents.append(percent);
            if (percent == stopAt)
                algoStopRequested.store(true);
        };
        report.contours = [this](const PlaneLayers &contours, float, const QList<float> &) {
            results.append(contours);
        };
        return report;
    }
};

Triangle colouredTriangle(float x, float size, const QVector3D &rgb)
{
    Triangle face;
    face.vertex1 = QVector3D(x, 0, 0);
    face.vertex2 = QVector3D(x + size, 0, 0);
    face.vertex3 = QVector3D(x, size, 0);
    face.color1 = face.color2 = face.color3 = QVector4D(rgb, 1.0f);
    face.normal = QVector3D(0, 0, 1);
    return face;
}

// A row of right triangles of legs 1 (area 0.5), one colour each.
TexturedRun strip(const QList<QVector3D> &colours, double sparsity, double density)
{
    TexturedRun run;
    // Triangles start at x = 0, 2, 4 and so on. With legs of 1 they leave a gap of 1 between
    // neighbours and never overlap.
    for (int i = 0; i < colours.size(); ++i)
        run.params.triangles.append(colouredTriangle(float(2 * i), 1.0f, colours.at(i)));
    run.params.hasTexture = true;
    run.params.planeNormal = QVector3D(0, 0, 1);
    run.params.axisU = QVector3D(1, 0, 0);
    run.params.axisV = QVector3D(0, 1, 0);
    run.sparsity = sparsity;
    run.density = density;
    // A fixed seed makes runs repeatable; a test that compares seeds overwrites it.
    run.seed = 17u;
    return run;
}

QList<QPointF> allPoints(const PlaneLayers &layers)
{
    QList<QPointF> points;
    for (const auto &layer : layers)
        for (const auto &group : layer)
            points.append(group);
    return points;
}

// Takes the colours through the analysis steps in the order they depend on each other: records,
// axis, window, weights. The sparsity and density of 1 have no effect, since only the triangles of
// the strip are used.
QList<float> weights(const QList<QVector3D> &colours)
{
    QList<TriangleColour> records;
    collectTriangleColours(strip(colours, 1, 1).params.triangles, records);
    const ColourWindow window = analyseColourWindow(records, dominantColourAxis(records));
    QList<float> result;
    for (const TriangleColour &record : records)
        result.append(window.brightnessWeight(record));
    return result;
}
} // namespace

class TestTexturedExtraction : public QObject
{
    Q_OBJECT

private slots:
    void init() { algoStopRequested.store(false); }
    void cleanup() { algoStopRequested.store(false); }

    void uniformModelsJudgeBrightness_data()
    {
        QTest::addColumn<QList<QVector3D>>("colours");
        QTest::addColumn<QList<float>>("expected");
        const QVector3D light(0.6f, 0.6f, 0.6f);
        // The two colours are close, with channel means of about 0.47 and 0.6, so the cut between
        // dark and light has to fall in that narrow range.
        const QVector3D dark(0.4f, 0.5f, 0.5f);
        QTest::newRow("one light colour") << QList<QVector3D>(5, light) << QList<float>(5, 1.0f);
        QTest::newRow("one dark colour") << QList<QVector3D>(5, dark) << QList<float>(5, 0.0f);
        // 40 triangles, the brightest and the darkest odd ones: the 5th
        // and 95th percentiles (ranks 2 and 38) coincide.
        QList<QVector3D> mostlyDark(40, dark);
        // Sorted along the colour axis, black takes rank 0, the light triangle rank 39 and the
        // dark ones ranks 1 to 38. Both percentiles therefore hit the dark colour and the window
        // has no width, so brightness alone decides, as it does for a model of one colour.
        mostlyDark[3] = light;
        mostlyDark[11] = QVector3D(0, 0, 0);
        QList<float> judged(40, 0.0f);
        judged[3] = 1.0f;
        QTest::newRow("coinciding percentiles") << mostlyDark << judged;
    }

    void uniformModelsJudgeBrightness()
    {
        QFETCH(QList<QVector3D>, colours);
        QFETCH(QList<float>, expected);
        QCOMPARE(weights(colours), expected);
    }

    void weightFollowsTheColourWindow()
    {
        // Greys 0 … 1 in 21 steps: the window spans the 5th to 95th
        // percentile, below and above it the weight saturates.
        QList<QVector3D> greys;
        for (int i = 0; i <= 20; ++i)
            greys.append(QVector3D(1, 1, 1) * (float(i) / 20.0f));
        const QList<float> result = weights(greys);
        // With 21 values the percentile ranks are 1.05 and 19.95, cut to 1 and 19, so the window
        // runs from grey 0.05 to 0.95. Entries 1 and 19 lie on its edges and are already
        // saturated, and grey 0.5 is its exact middle.
        QCOMPARE(result.first(), 0.0f);
        QCOMPARE(result.at(1), 0.0f);
        QCOMPARE(result.at(19), 1.0f);
        QCOMPARE(result.last(), 1.0f);
        QCOMPARE(result.at(10), 0.5f);
        QVERIFY(std::is_sorted(result.begin(), result.end()));
        // Sharpened: a quarter of the way is almost nothing.
        QVERIFY(result.at(6) < 0.01f);
    }

    void colourAxisFindsTheMainVariation_data()
    {
        QTest::addColumn<QVector3D>("direction");
        QTest::newRow("red") << QVector3D(1, 0, 0);
        QTest::newRow("blue") << QVector3D(0, 0, 1);
        QTest::newRow("grey") << QVector3D(1, 1, 1).normalized();
        // Negated so the components sum to zero or more.
        QTest::newRow("green against blue") << QVector3D(0, 0.8f, -0.6f);
    }

    void colourAxisFindsTheMainVariation()
    {
        QFETCH(QVector3D, direction);
        QList<TriangleColour> colours;
        QRandomGenerator random(5);
        for (int i = 0; i < 50; ++i) {
            TriangleColour colour;
            colour.area = 1.0f;
            const float along = float(random.generateDouble()) - 0.5f;
            // The scatter across the axis is at most 0.005 against 0.5 along it, so the main
            // direction is clear. The side vector is the direction with its components rotated; it
            // need not be perpendicular, as the scatter is too small to matter.
            const float across = 0.01f * (float(random.generateDouble()) - 0.5f);
            colour.mean = QVector3D(0.5f, 0.5f, 0.5f) + along * direction
                          + across * QVector3D(direction.y(), direction.z(), direction.x());
            colours.append(colour);
        }
        // Tiny triangles take no part.
        TriangleColour ignored;
        // An extreme colour with the area left at its default. If it were counted, it would
        // outweigh the 50 real samples and turn the axis towards itself.
        ignored.mean = QVector3D(100, -100, 100);
        colours.append(ignored);
        const QVector3D axis = dominantColourAxis(colours);
        // The dot product is taken with its sign, so an axis pointing the opposite way fails too.
        // The limit of 0.999 allows a deviation of about 2.5 degrees.
        QVERIFY2(QVector3D::dotProduct(axis, direction) > 0.999f,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(axis.x()).arg(axis.y()).arg(axis.z())));
    }

    void percentilesMatchASortedList_data()
    {
        QTest::addColumn<int>("count");
        // The counts cover the edges of the rank calculation. One value serves as both low and
        // high; 19 gives ranks 0 and 18, 20 is where the low rank first becomes 1, and 997 gives
        // 49 and 947.
        QTest::newRow("1") << 1;
        QTest::newRow("19") << 19;
        QTest::newRow("20") << 20;
        QTest::newRow("997") << 997;
    }

    void percentilesMatchASortedList()
    {
        QFETCH(int, count);
        QRandomGenerator random {quint32(count)};
        QList<TriangleColour> colours;
        std::vector<float> sorted;
        // The colours vary in red only and the axis is red, so the position along the axis is the
        // red value itself and a plain sorted list is a valid reference.
        const QVector3D axis(1, 0, 0);
        for (int i = 0; i < count; ++i) {
            TriangleColour colour;
            colour.area = 1.0f;
            colour.mean = QVector3D(float(random.generateDouble()), 0.0f, 0.0f);
            colours.append(colour);
            sorted.push_back(colour.mean.x());
        }
        std::sort(sorted.begin(), sorted.end());
        const ColourWindow window = analyseColourWindow(colours, axis);
        const size_t n = sorted.size();
        QCOMPARE(window.low, sorted[size_t(0.05 * double(n))]);
        QCOMPARE(window.high, sorted[std::min(size_t(0.95 * double(n)), n - 1)]);
    }

    void smallBrightTrianglesKeepOneSample_data()
    {
        QTest::addColumn<float>("legs");
        QTest::addColumn<float>("grey");
        QTest::addColumn<int>("expected");
        // Zero densities make every stochastic count 0.
        QTest::newRow("area 2e-6, bright") << 0.002f << 1.0f << 1;
        QTest::newRow("area 2e-6, dark") << 0.002f << 0.2f << 0;
        QTest::newRow("area 5e-7, bright") << 0.001f << 1.0f << 0;
    }

    void smallBrightTrianglesKeepOneSample()
    {
        QFETCH(float, legs);
        QFETCH(float, grey);
        QFETCH(int, expected);
        TexturedRun run = strip({}, 0.0, 0.0);
        // A single triangle has no colour spread, so its weight comes from brightness: 1 for grey
        // 1.0 and 0 for grey 0.2.
        run.params.triangles = {colouredTriangle(0.0f, legs, QVector3D(grey, grey, grey))};
        TexturedRecorder recorder;
        texturedExtractionTask(run, recorder.report());
        // The result is delivered even when it holds no points.
        QCOMPARE(recorder.results.size(), 1);
        QCOMPARE(allPoints(recorder.results.first()).size(), expected);
    }

    void progress_data()
    {
        QTest::addColumn<int>("triangles");
        QTest::addColumn<QList<int>>("percents");
        QTest::newRow("no triangles") << 0 << QList<int>{};
        // Sampling reports after each full 1000 triangles, so 999 give no report in between. The
        // expected values follow 5 + 35 × done / total: for 2500 triangles, 1000 done gives 19 and
        // 2000 done gives 33.
        QTest::newRow("999 triangles") << 999 << QList<int>{0, 5, 86, 100};
        QTest::newRow("1000 triangles") << 1000 << QList<int>{0, 5, 40, 86, 100};
        QTest::newRow("2500 triangles") << 2500 << QList<int>{0, 5, 19, 33, 86, 100};
    }

    void progress()
    {
        QFETCH(int, triangles);
        QFETCH(QList<int>, percents);
        TexturedRun run = strip(QList<QVector3D>(triangles, QVector3D(0.2f, 0.3f, 0.4f)), 0.5, 2.0);
        TexturedRecorder recorder;
        texturedExtractionTask(run, recorder.report());
        QCOMPARE(recorder.percents, percents);
        QCOMPARE(recorder.stages.count(QStringLiteral("提取进度")), triangles / 1000);
        // An empty model ends without progress and without a result, unlike a model that merely
        // yields no points.
        QCOMPARE(recorder.results.size(), triangles > 0 ? 1 : 0);
    }

    void stop_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QList<int>>("percents");
        // The stage at which the stop is seen decides how the run ends. During colour analysis or
        // sampling it just returns; after slicing it adds a last report of 0 with the cancelled
        // text. No contours are delivered in any of the three cases.
        QTest::newRow("colour analysis: silent") << 0 << QList<int>{0};
        QTest::newRow("sampling: silent") << 5 << QList<int>{0, 5};
        QTest::newRow("after slicing: cancelled") << 86 << QList<int>{0, 5, 86, 0};
    }

    void stop()
    {
        QFETCH(int, stopAt);
        QFETCH(QList<int>, percents);
        TexturedRecorder recorder;
        recorder.stopAt = stopAt;
        texturedExtractionTask(strip({{1, 0, 0}, {0, 0, 1}}, 50, 100), recorder.report());
        QCOMPARE(recorder.percents, percents);
        if (stopAt == 86)
            QCOMPARE(recorder.stages.last(), QStringLiteral("任务已取消"));
        QVERIFY(recorder.results.isEmpty());
    }

    void seedsChangePositionsNotCounts()
    {
        QList<QVector3D> colours;
        for (int i = 0; i < 40; ++i)
            colours.append(QVector3D(1, 1, 1) * (float(i % 10) / 9.0f));
        // Adds up the expected count per triangle with the same area of 0.5, sparsity and density
        // as the runs below. These must be changed together.
        double expected = 0.0;
        const QList<float> weightList = weights(colours);
        for (float weight : weightList)
            expected += expectedTexturedCount(0.5f, weight, 20.0, 80.0, 1.0f);

        QList<QList<QPointF>> runs;
        for (quint32 seed : {1u, 2u}) {
            TexturedRun run = strip(colours, 20.0, 80.0);
            run.seed = seed;
            TexturedRecorder recorder;
            texturedExtractionTask(run, recorder.report());
            runs.append(allPoints(recorder.results.first()));
        }
        // The seed has to reach the positions of the points; equal lists would mean that it has no
        // effect.
        QVERIFY(runs.at(0) != runs.at(1));
        // Only the rounding of each triangle's count is random.
        for (const QList<QPointF> &points : runs)
            QVERIFY2(std::abs(double(points.size()) - expected) <= double(colours.size()),
                     qPrintable(QStringLiteral("%1 of %2").arg(points.size()).arg(expected)));
    }
};

VELTRANE_TEST(TestTexturedExtraction)
#include "tst_TexturedExtraction.moc"
