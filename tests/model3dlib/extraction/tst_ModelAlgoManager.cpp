/*
 * Runs whole extractions on a unit square of two triangles and checks the progress, layers and
 * gaps that the manager signals. The runs work in the background and their signals reach the
 * SignalLog through the event loop, so a test waits with QTRY_COMPARE for the closing stage before
 * it reads the other lists. The manager has to be held by a shared pointer, and the log is
 * connected before a run starts. Stops go through a global flag that is cleared before and after
 * each test.
 */
#include "algo/AlgoStop.h"
#include "algo/ModelAlgoManager.h"

#include <QMetaType>
#include "TestWait.h"

#include <cmath>
#include <limits>
#include <memory>

#include "SignalLog.h"
#include "TestRegistry.h"

namespace {
// Builds a face of one even grey. The normal is fixed to +z whatever the corners are, so it fits
// only faces parallel to the xy plane.
Triangle triangle(const QVector3D &a, const QVector3D &b, const QVector3D &c, float grey)
{
    Triangle face;
    face.vertex1 = a;
    face.vertex2 = b;
    face.vertex3 = c;
    face.color1 = face.color2 = face.color3 = QVector4D(grey, grey, grey, 1.0f);
    face.normal = QVector3D(0, 0, 1);
    return face;
}

// The unit square z = 0 as two triangles, sliced along z.
extractionParams unitSquare(bool textured)
{
    extractionParams params;
    params.hasTexture = textured;
    // One half of the square is light and the other dark, so the textured path has a contrast to
    // work with.
    params.triangles = {triangle({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.9f),
                        triangle({0, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0.1f)};
    params.planeNormal = QVector3D(0, 0, 1);
    params.axisU = QVector3D(1, 0, 0);
    params.axisV = QVector3D(0, 1, 0);
    params.untexturedDensity = 400.0f;
    params.texturedDensity = 400.0f;
    params.texturedSparsity = 100.0f;
    return params;
}

// Connects the contours here because SignalLog::listenTo covers only the progress and preview
// signals.
std::shared_ptr<ModelAlgoManager> listenedManager(SignalLog &log)
{
    auto manager = std::make_shared<ModelAlgoManager>();
    log.listenTo(manager.get());
    QObject::connect(manager.get(), &ModelAlgoManager::sendAllContours, &log,
                     &SignalLog::onContours);
    return manager;
}

// Asks for a stop from the worker itself once it reports this percentage,
// so the stop lands at one known point of the run.
void stopAt(ModelAlgoManager *manager, int percent)
{
    // The direct connection runs the lambda in the emitting thread, before the emit returns. A
    // queued one would set the flag only later, when the run may already be past that percentage.
    QObject::connect(
        manager, &ModelAlgoManager::sendAlgoProgress, manager,
        [percent](const QString &, int value) {
            if (value == percent)
                algoStopRequested.store(true);
        },
        Qt::DirectConnection);
}
} // namespace

class TestModelAlgoManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { algoStopRequested.store(false); }
    void cleanup() { algoStopRequested.store(false); }

    void listTypesAreRegistered()
    {
        // The manager is created first, so the names are looked up after its constructor has run.
        // QMetaType::fromName knows a type only once it is registered under that name.
        ModelAlgoManager manager;
        for (const char *name :
             {"QList<QList<Vertex>>", "QList<QList<QList<QPointF>>>", "QList<float>"})
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
    }

    // Only values below 1e-6 fall back to 1, so 1e-6 itself is kept. NaN is not replaced either
    // and comes back as NaN.
    void effectiveScale_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<float>("expected");
        QTest::newRow("zero") << 0.0f << 1.0f;
        QTest::newRow("below 1e-6") << 5e-7f << 1.0f;
        QTest::newRow("negative") << -2.0f << 1.0f;
        QTest::newRow("1e-6 itself") << 1e-6f << 1e-6f;
        QTest::newRow("two") << 2.0f << 2.0f;
    }

    void effectiveScale()
    {
        QFETCH(float, factor);
        QFETCH(float, expected);
        QCOMPARE(ModelAlgoManager::effectiveScale(factor), expected);
        QVERIFY(std::isnan(ModelAlgoManager::effectiveScale(std::numeric_limits<float>::quiet_NaN())));
    }

    void modelWithoutFacesGivesNothing()
    {
        SignalLog log;
        auto manager = listenedManager(log);
        extractionParams params = unitSquare(false);
        params.isMesh = false;
        // The stop is set beforehand as a probe: a mesh run clears it on starting, so finding it
        // still set shows that none was started.
        algoStopRequested.store(true);
        manager->extractModelContours(params);
        // The point-cloud path neither reports nor clears a stop request.
        QVERIFY(algoStopRequested.load());
        algoStopRequested.store(false);

        // A following run's closing signal is the only one that arrives.
        params.isMesh = true;
        params.triangles.clear();
        manager->extractModelContours(params);
        QTRY_COMPARE(log.lastStage(), QStringLiteral("完成"));
        // The exact list also proves that the first call sent no progress, since its steps would
        // stand in front of these.
        QCOMPARE(log.percents, (QList<int>{5, 40, 80, 90, 100}));
    }

    void untexturedWithoutTrianglesGivesOneEmptyLayer()
    {
        SignalLog log;
        auto manager = listenedManager(log);
        extractionParams params = unitSquare(false);
        params.triangles.clear();
        manager->extractModelContours(params);
        QTRY_COMPARE(log.lastStage(), QStringLiteral("完成"));
        QCOMPARE(log.stages,
                 (QStringList{"开始提取: 1 / 4", "提取进度: 2 / 4", "提取进度: 3 / 4",
                              "提取进度: 4 / 4", "完成"}));
        QCOMPARE(log.percents, (QList<int>{5, 40, 80, 90, 100}));
        // Even without triangles a result is delivered: one layer with one empty group, and no
        // gaps because there is no second layer.
        QCOMPARE(log.results, (QList<PlaneLayers>{PlaneLayers{{{}}}}));
        QCOMPARE(log.strides, (QList<float>{0.0f}));
        QCOMPARE(log.spaces, (QList<QList<float>>{{}}));
    }

    void bothPathsDeliverLayers_data()
    {
        QTest::addColumn<bool>("textured");
        QTest::addColumn<QList<int>>("percents");
        // The two paths report different steps, so the percentages also show which of them ran.
        QTest::newRow("untextured") << false << QList<int>{5, 40, 80, 90, 100};
        QTest::newRow("textured") << true << QList<int>{0, 5, 86, 100};
    }

    void bothPathsDeliverLayers()
    {
        QFETCH(bool, textured);
        QFETCH(QList<int>, percents);
        SignalLog log;
        auto manager = listenedManager(log);
        manager->extractModelContours(unitSquare(textured));
        QTRY_COMPARE(log.lastStage(), QStringLiteral("完成"));
        QCOMPARE(log.percents, percents);
        QCOMPARE(log.results.size(), 1);
        // Checked before the gaps below, where one fewer than the number of layers makes sense
        // only if there is a layer.
        QVERIFY(!log.results.first().isEmpty());
        QCOMPARE(log.strides, (QList<float>{0.0f}));
        QCOMPARE(log.spaces.first().size(), log.results.first().size() - 1);
    }

    // The percentages do not tell a cancelled run from a finished one. An untextured run stopped
    // at 5 still reports every step up to 100, while a textured one stopped at 86 falls back to 0.
    // Only the closing stage and the missing contours mark the stop.
    void stopEndsTheRun_data()
    {
        QTest::addColumn<bool>("textured");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<int>("lastPercent");
        QTest::newRow("untextured while sampling") << false << 5 << QList<int>{5, 40, 80, 90, 100} << 100;
        QTest::newRow("textured after slicing") << true << 86 << QList<int>{0, 5, 86, 0} << 0;
    }

    void stopEndsTheRun()
    {
        QFETCH(bool, textured);
        // This local hides the helper function of the same name, so the call below needs the
        // leading ::.
        QFETCH(int, stopAt);
        QFETCH(QList<int>, percents);
        QFETCH(int, lastPercent);
        SignalLog log;
        auto manager = listenedManager(log);
        ::stopAt(manager.get(), stopAt);
        manager->extractModelContours(unitSquare(textured));
        QTRY_COMPARE(log.lastStage(), QStringLiteral("任务已取消"));
        QCOMPARE(log.percents, percents);
        QCOMPARE(log.percents.last(), lastPercent);
        QVERIFY(log.results.isEmpty());
    }

    // Starting a run resets the flag, so a stop takes effect only if it is requested after the
    // start.
    void anExtractionStartClearsAnEarlierStop()
    {
        SignalLog log;
        auto manager = listenedManager(log);
        algoStopRequested.store(true);
        manager->extractModelContours(unitSquare(false));
        QTRY_COMPARE(log.lastStage(), QStringLiteral("完成"));
        QCOMPARE(log.results.size(), 1);
    }

    // The second run is requested without waiting for the first. Both must deliver, so a new
    // request neither replaces nor cancels the one before.
    void backToBackRunsBothDeliver()
    {
        SignalLog log;
        auto manager = listenedManager(log);
        manager->extractModelContours(unitSquare(false));
        manager->extractModelContours(unitSquare(true));
        QTRY_COMPARE(log.count(QStringLiteral("完成")), 2);
        QCOMPARE(log.results.size(), 2);
        QCOMPARE(log.percents.count(100), 2);
    }

    void runOutlivesItsManager()
    {
        SignalLog log;
        auto manager = listenedManager(log);
        manager->extractModelContours(unitSquare(false));
        manager->extractModelContours(unitSquare(true));
        // Closing the window drops the only owner outside the runs.
        manager.reset();
        // Both closing signals still arrive although the test has let go of the manager, so the
        // runs have to keep it alive until they are done.
        QTRY_COMPARE(log.count(QStringLiteral("完成")), 2);
        QCOMPARE(log.results.size(), 2);
    }

    void managerWithoutSharedOwnerStartsNothing()
    {
        SignalLog log;
        ModelAlgoManager manager;
        log.listenTo(&manager);
        // Qt Test fails the test if this warning does not appear, so the refusal has to be
        // reported as well as made.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not owned by a shared pointer"));
        manager.extractModelContours(unitSquare(false));
        QVERIFY(log.stages.isEmpty());
    }
};

VELTRANE_TEST(TestModelAlgoManager)
#include "tst_ModelAlgoManager.moc"
