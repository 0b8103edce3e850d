/*
 * Checks that the canvas globals and GenerationEnvironment share the same settings: work area,
 * scene size and user unit are written through one side and read back through the other. A
 * DataGeneration built after the change takes up the new work area too. The settings outlive a
 * single test, so cleanup puts the unit and the device back after each one.
 */
#include "MarkTestSupport.h"

#include "UnitHelpers.h"
#include "canvas/scene/CanvasValues.h"
#include "markdata/DataGeneration.h"

#include "TestWait.h"

#include "TestRegistry.h"

// Generation reads the work area, the scene size and the user unit where the
// canvas keeps them.
class TestCanvasEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        setUnitName(QStringLiteral("mm"));
        GenerationTestEnvironment::reset(MarkTest::flatDevice());
    }

    void workAreaIsTheCanvasWorkArea()
    {
        setWorkAreaSize(200);
        QCOMPARE(GenerationEnvironment::workAreaSize(), 200);
        // 50 scene units make a millimetre: 200 x 50 = 10000 here, and 100 x 50 = 5000 below.
        QCOMPARE(workAreaUnits, 10000);
        // The speed value scales with the work area W.
        QCOMPARE(DataGeneration::speedValue(1000, 1, 200), DataGeneration().speedValue(1000));
        GenerationEnvironment::setWorkAreaSize(100);
        QCOMPARE(workAreaSize, 100);
        QCOMPARE(workAreaUnits, 5000);
    }

    void sceneRectIsTheCanvasSceneRect()
    {
        QCOMPARE(GenerationEnvironment::sceneRectSize(), sceneRectSize);
        GenerationEnvironment::setSceneRectSize(60000);
        QCOMPARE(sceneRectSize, 60000);
    }

    void userUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("sceneUnits");
        QTest::addColumn<double>("userUnits");
        QTest::newRow("mm") << QStringLiteral("mm") << 125.0 << 2.5;
        // The factor is 0.03937 inch per millimetre: 1/25.4 = 0.0393700787 would fall outside the
        // tolerance of the comparison.
        QTest::newRow("inch") << QStringLiteral("inch") << 50.0 << 0.03937;
    }

    void userUnit()
    {
        QFETCH(QString, unit);
        QFETCH(double, sceneUnits);
        QFETCH(double, userUnits);
        GenerationEnvironment::setUnitName(unit);
        QCOMPARE(unitName(), unit);
        QCOMPARE(toUserUnit(sceneUnits), userUnits);
        QCOMPARE(GenerationEnvironment::toUserUnit(sceneUnits), userUnits);
        QVERIFY(qFuzzyCompare(toSceneUnit(userUnits), sceneUnits));
    }
};

VELTRANE_TEST(TestCanvasEnvironment)
#include "tst_CanvasEnvironment.moc"
