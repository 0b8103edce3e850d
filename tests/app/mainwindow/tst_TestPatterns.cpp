/*
 * Checks the shapes drawn as test marks and the text lines that carry lens correction values. The
 * pattern functions return lists of painter paths in a fixed order, and the tests rely on the
 * index to tell the outline from the lines. The coefficient functions return lines of the form
 * code=value, ending in a line break, with a flag that selects the first or the second lens.
 * Nothing is drawn or sent, and no state is kept between tests.
 */
#include "CorrectionCoefficients.h"
#include "TestPatterns.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// A path as the readable list of its points, for messages.
QString describe(const QPainterPath &path)
{
    QStringList points;
    for (int i = 0; i < path.elementCount(); ++i)
        points << QStringLiteral("(%1,%2)").arg(path.elementAt(i).x).arg(path.elementAt(i).y);
    return points.join(QLatin1Char(' '));
}
} // namespace

// Geometry of the canvas test marks and the "$CF" coefficient lines.
class TestTestPatterns : public QObject
{
    Q_OBJECT
private slots:
    void lensAndSizes()
    {
        const QVariantMap params{{"$FM01", "110"}, {"$FM11", "200.9"}};
        // "fm" picks the parameter: 0 reads $FM01 and 1 reads $FM11. The fraction of 200.9 is
        // dropped, and a missing "fm" counts as 0.
        QCOMPARE(TestPatterns::activeLensSize(params, {{"fm", 0}}), 110);
        QCOMPARE(TestPatterns::activeLensSize(params, {{"fm", 1}}), 200);
        QCOMPARE(TestPatterns::activeLensSize(params, {}), 110);
        QCOMPARE(TestPatterns::rectangleSide(33, 110), 36);
        QCOMPARE(TestPatterns::circle81Radius(110), 4); // 3.67 rounds up
        QCOMPARE(TestPatterns::circle81Radius(300), 10);
        QCOMPARE(TestPatterns::patternMode(0), 1);
        QCOMPARE(TestPatterns::patternMode(2), 0);
    }

    void testGridType2Size10()
    {
        const QList<QPainterPath> paths = TestPatterns::testGrid(10, 2);
        // One outline, five horizontal and five vertical lines, in that order: index 0, then 1 to
        // 5, then 6 to 10.
        QCOMPARE(paths.size(), 11);
        // One unit of size is 50 scene units, so size 10 gives a square of 500 centred on the
        // origin.
        QCOMPARE(paths.first().boundingRect(), QRectF(-250, -250, 500, 500));
        for (int i = 0; i < 5; ++i) {
            const QPainterPath &horizontal = paths.at(1 + i);
            const QPainterPath &vertical = paths.at(6 + i);
            // Five lines cut the side into six parts of 83.33. The first lies at -250 + 83.33 =
            // -166.67 and the third at 0.
            const double offset = -250 + (i + 1) * 500.0 / 6;
            QVERIFY2(qFuzzyCompare(horizontal.length(), 600.0), qPrintable(describe(horizontal)));
            QVERIFY2(qFuzzyCompare(vertical.length(), 600.0), qPrintable(describe(vertical)));
            // A fixed tolerance is used because a relative comparison is of no use for the middle
            // line, whose offset is zero.
            QVERIFY2(qAbs(horizontal.elementAt(0).y - offset) < 1e-9, qPrintable(describe(horizontal)));
            QVERIFY2(qAbs(vertical.elementAt(0).x - offset) < 1e-9, qPrintable(describe(vertical)));
        }
        QCOMPARE(paths.at(2).elementAt(0).y - paths.at(1).elementAt(0).y, 500.0 / 6); // 83.33 apart
        QCOMPARE(paths.at(3).elementAt(0).y, 0.0);
        QCOMPARE(paths.at(8).elementAt(0).x, 0.0);
    }

    void testGridTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        // A type gives 2 * type + 1 lines in each direction plus the outline: 1 + 3 + 3 = 7 for
        // type 1 and 1 + 7 + 7 = 15 for type 3.
        QTest::newRow("type 1: three lines each") << 1 << 7;
        QTest::newRow("type 3: seven lines each") << 3 << 15;
        QTest::newRow("type 0 does nothing") << 0 << 0;
        QTest::newRow("type 4 does nothing") << 4 << 0;
    }
    void testGridTypes()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QCOMPARE(TestPatterns::testGrid(20, type).size(), count);
    }

    void testRectangleCross_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<double>("cross");
        QTest::newRow("150 with symbol: as long as the side") << 150 << true << 7500.0;
        // The side is 150 * 50 = 7500, and one and a half times that is 11250.
        QTest::newRow("150 without symbol: half as long again") << 150 << false << 11250.0;
        // The side is 100 * 50 = 5000, so 7500 is again one and a half sides, although the symbol
        // flag is set.
        QTest::newRow("symbol only counts at 150") << 100 << true << 7500.0;
    }
    void testRectangleCross()
    {
        QFETCH(int, size);
        QFETCH(bool, symbol);
        QFETCH(double, cross);
        const QList<QPainterPath> paths = TestPatterns::testRectangle(size, symbol);
        QCOMPARE(paths.size(), 4);
        QCOMPARE(paths.at(0).boundingRect(), QRectF(0, 0, size * 50.0, size * 50.0));
        QCOMPARE(paths.at(1).length(), cross);
        QCOMPARE(paths.at(2).length(), cross);
        QVERIFY(!paths.at(3).isEmpty());
        // size / 4 is an integer division: 150 / 4 gives 37, so the offset is (1850, -1850).
        QCOMPARE(TestPatterns::testTextOffset(size), QPointF(50 * (size / 4), -50 * (size / 4)));
    }

    void resetSecondLens()
    {
        const QStringList lines = CorrectionCoefficients::resetLines(true);
        const QString zero = QStringLiteral("0.00000000000000000");
        const QString one = QStringLiteral("1.00000000000000000");
        QStringList expected;
        // The reset makes the correction neutral: the coefficient with index 1 becomes one and the
        // others zero, for X and then for Y. The six numbered codes that follow are set to one as
        // well.
        for (int i = 0; i < 9; ++i)
            expected << QStringLiteral("$CF2X%1=%2\n").arg(i).arg(i == 1 ? one : zero);
        for (int i = 0; i < 9; ++i)
            expected << QStringLiteral("$CF2Y%1=%2\n").arg(i).arg(i == 1 ? one : zero);
        for (int code = 27; code <= 32; ++code)
            expected << QStringLiteral("$CF%1=%2\n").arg(code).arg(one);
        QCOMPARE(lines, expected);
        QCOMPARE(CorrectionCoefficients::resetLines(false).last(), QStringLiteral("$CF12=%1\n").arg(one));
    }

    void paramsUseTheScaleCodes()
    {
        const QVector<double> x{0.5, 1.001, 0, 0, 0, 0, 0, 0, 0};
        const QStringList lines = CorrectionCoefficients::paramLines(false, x, {2.0, 0.999});
        // Nine X lines and two Y lines. The index 1 entries stay in their places but carry a
        // numbered code: $CF07 for X and $CF08 for Y, or $CF27 for X on the second lens.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.at(0), QStringLiteral("$CF1X0=0.50000000000000000\n"));
        // 1.001 has no exact binary form, so the digits at the end of 17 decimals are not round.
        // Comparing only the beginning avoids depending on them.
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("$CF07=1.00099999999999")), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2), QStringLiteral("$CF1X2=0.00000000000000000\n"));
        QVERIFY(!lines.join(QString()).contains(QStringLiteral("$CF1X1")));
        // X takes indexes 0 to 8 and Y0 index 9, so the Y scale stands at 10.
        QVERIFY2(lines.at(10).startsWith(QStringLiteral("$CF08=0.99")), qPrintable(lines.at(10)));
        QCOMPARE(CorrectionCoefficients::paramLines(true, {0, 1}, {}).at(1).left(6), QStringLiteral("$CF27="));
    }

    void savedValues()
    {
        QCOMPARE(CorrectionCoefficients::line(QStringLiteral("$CF1X3"), -0.000123),
                 QStringLiteral("$CF1X3=-0.00012300000000000\n"));
        // A tenth coefficient has no code and is left out.
        const QVector<double> ten(10, 1.0);
        const QStringList lines = CorrectionCoefficients::saveLines(true, ten, {0.25});
        // Nine of the ten X values are kept and one Y value follows, so Y0 stands directly after
        // X8.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.at(8).left(7), QStringLiteral("$CF2X8="));
        QCOMPARE(lines.at(9), QStringLiteral("$CF2Y0=0.25000000000000000\n"));
    }

    void visualCorrectionBits_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("value");
        // The second lens uses the bit worth 4 and the first lens the bit worth 2. Switching one
        // must leave the other bits alone: 3 + 4 = 7, and 4 + 2 = 6 for the first lens.
        QTest::newRow("second lens on: 3 -> 7") << 3 << true << true << 7;
        QTest::newRow("second lens off: 7 -> 3") << 7 << true << false << 3;
        QTest::newRow("first lens on: 4 -> 6") << 4 << false << true << 6;
        QTest::newRow("first lens off: 6 -> 4") << 6 << false << false << 4;
        // The bit is set rather than added, so switching on twice keeps 6 and does not give 8.
        QTest::newRow("already set stays") << 6 << false << true << 6;
    }
    void visualCorrectionBits()
    {
        QFETCH(int, current);
        QFETCH(bool, second);
        QFETCH(bool, on);
        QFETCH(int, value);
        QCOMPARE(CorrectionCoefficients::visCorValue(current, second, on), value);
    }
};

VELTRANE_TEST(TestTestPatterns)
#include "tst_TestPatterns.moc"
