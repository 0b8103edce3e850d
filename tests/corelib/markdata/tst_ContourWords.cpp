/*
 * Turns single polylines into mark words and compares the decoded text, the estimated time and the
 * pen position with values worked out by hand. ContourRun carries the state that genContourData
 * reads and updates, and flatGeneration supplies a generator with known delays. The rotary tests
 * first put device parameters into GenerationEnvironment, then call GCode::setRotateMode, which
 * turns them into the shared GCode::rotaryState, and only then generate words. The interpolation
 * test checks the motor ramps by themselves, without any words.
 */
#include "MarkTestSupport.h"

#include "markdata/DataGeneration.h"
#include "markdata/GCode.h"

#include "TestWait.h"

#include <cmath>

#include "ExpectedFile.h"
#include "TestRegistry.h"

namespace {
const QPointF Centre(25000, 25000); // work-area centre, galvo 32767.5

// Runs one polyline placed at the work-area centre with the pen at the field
// centre, as at the start of a job.
struct ContourRun
{
    // The words and the time are handed to the generator by reference and are not cleared between
    // runs, so a test that needs a fresh result makes a new ContourRun.
    QList<quint64> words;
    double time = 0.0;
    // The corner delay in force before the polyline. The default of 7 matches none of the expected
    // delays (0, 99, 200), so the first corner always shows up as a CORNER word.
    quint32 lastCorner;
    QPointF current{0, 0};
    // The pen in galvo units. The field centre is where a polyline point (0, 0) lands, so a
    // polyline starting there needs no jump, while one starting at (-500, 0) does.
    QPointF previous{32767.5, 32767.5};

    explicit ContourRun(quint32 corner = 7)
        : lastCorner(corner)
    {
    }

    // The settle value comes out as the WAIT after the opening jump, and the power 153 as the v of
    // each word. With the centre at galvo 32767.5, 500 scene units are 10 mm or 6553.5 galvo
    // units, so x = -500 gives 26214 and x = 500 gives 39321.
    void run(DataGeneration &gen, const QPolygonF &polyline, quint32 settle = 39)
    {
        gen.genContourData(polyline, Centre, 153.0, gen.rotaryAxis(), settle, current, previous, false, false, words,
                           time, lastCorner);
    }
};

// The caller owns the returned object; the tests hold it in a unique_ptr.
DataGeneration *flatGeneration()
{
    auto *gen = new DataGeneration;
    gen->setFieldSize(100);
    gen->applySourceParams(1); // corner 100 us, laser off 80 us, jump delay 100 us
    return gen;
}
} // namespace

class TestContourWords : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row as well, so device parameters set by one rotary row are replaced
    // by the flat device before the next.
    void init() { GenerationTestEnvironment::reset(MarkTest::flatDevice()); }

    void cornerDelay_data()
    {
        QTest::addColumn<QPointF>("next");
        QTest::addColumn<QString>("corner");
        // First segment runs from (-500, 0) to the vertex at (0, 0).
        QTest::newRow("right angle gets the full delay") << QPointF(0, 500) << QStringLiteral("CORNER 200");
        // Half of a right angle gets about half of the full 200. Beyond a right angle the delay
        // stops growing, as the reversal row shows.
        QTest::newRow("45 degree deviation gets 99") << QPointF(500, 500) << QStringLiteral("CORNER 99");
        QTest::newRow("deviation 0.005 gets 0") << QPointF(500, 500 * std::tan(0.005)) << QStringLiteral("CORNER 0");
        QTest::newRow("reversal gets the full delay") << QPointF(-300, 0) << QStringLiteral("CORNER 200");
    }

    void cornerDelay()
    {
        QFETCH(QPointF, next);
        QFETCH(QString, corner);
        std::unique_ptr<DataGeneration> gen(flatGeneration());
        ContourRun r;
        r.run(*gen, QPolygonF({QPointF(-500, 0), QPointF(0, 0), next}));
        // The end point differs per row, so its words come from the same mapping the generator's
        // output is expected to follow. For the 0.005 row, y = 2.5 scene units is 0.05 mm or 32.8
        // galvo units: 32767.5 + 32.8 rounds to 32800.
        const QPointF g = GalvoMapping::mapScenePoint(next, Centre, 100, {});
        COMPARE_WORDS(r.words, QStringList({QStringLiteral("JUMP 26214,32768 v=153"), QStringLiteral("WAIT 39"),
                                            QStringLiteral("MOVE 32768,32768 v=153"), corner,
                                            QStringLiteral("MOVE %1,%2 v=153")
                                                .arg(qint64(std::round(g.x())))
                                                .arg(qint64(std::round(g.y())))}));
    }

    void cornerDelayWrittenOnlyWhenItChanges()
    {
        std::unique_ptr<DataGeneration> gen(flatGeneration());
        // A closed square: three right-angle corners, then the last point.
        const QPolygonF square({QPointF(-500, -500), QPointF(500, -500), QPointF(500, 500), QPointF(-500, 500),
                                QPointF(-500, -500)});
        ContourRun r;
        r.run(*gen, square);
        COMPARE_WORDS(r.words, QStringList({QStringLiteral("JUMP 26214,26214 v=153"), QStringLiteral("WAIT 39"),
                                            QStringLiteral("MOVE 39321,26214 v=153"), QStringLiteral("CORNER 200"),
                                            QStringLiteral("MOVE 39321,39321 v=153"),
                                            QStringLiteral("MOVE 26214,39321 v=153"),
                                            QStringLiteral("MOVE 26214,26214 v=153")}));
        // The delay is handed back so that the next polyline can leave out a CORNER word that
        // would repeat it.
        QCOMPARE(r.lastCorner, quint32(200));
        // With 200 already in force the same square writes no corner word.
        ContourRun again(200);
        again.run(*gen, square);
        // One word fewer than the seven above: a jump, a wait and four moves.
        QCOMPARE(again.words.size(), 6);
    }

    void pointsAndPen()
    {
        std::unique_ptr<DataGeneration> gen(flatGeneration());
        ContourRun one;
        one.run(*gen, QPolygonF({QPointF(500, 0)}));
        COMPARE_WORDS(one.words, QStringList({QStringLiteral("JUMP 39321,32768 v=153"), QStringLiteral("WAIT 39")}));
        // The pen position keeps its fraction: the word says 32768, but 32767.5 is remembered, so
        // rounding does not add up from one line to the next.
        QCOMPARE(one.previous, QPointF(39321, 32767.5));

        // Starting where the pen is: no jump and no wait, the line is marked
        // from there; a repeated point writes nothing.
        ContourRun atPen;
        atPen.run(*gen, QPolygonF({QPointF(0, 0), QPointF(500, 0), QPointF(500, 0)}));
        // The repeated point turns by 0: the full corner delay.
        COMPARE_WORDS(atPen.words,
                      QStringList({QStringLiteral("MOVE 39321,32768 v=153"), QStringLiteral("CORNER 200")}));
        QCOMPARE(atPen.current, QPointF(39321, 32767.5));
    }

    void segmentTime()
    {
        std::unique_ptr<DataGeneration> gen(flatGeneration());
        gen->setMarkSpeed(1000.0);
        ContourRun r;
        // A 10 mm jump at 4000 mm/s (2.5 ms + 10.12 us), jump delay 100 us,
        // laser-on lead 50 us; a 10 mm line at 1000 mm/s, laser-off 80 us.
        r.run(*gen, QPolygonF({QPointF(0, -500), QPointF(0, 0)}));
        QVERIFY2(qAbs(r.time - (0.00251012 + 150e-6 + 0.01001012 + 80e-6)) < 1e-12,
                 qPrintable(QString::number(r.time, 'g', 17)));
        // Starting at the pen adds no jump time.
        ContourRun fromPen;
        fromPen.run(*gen, QPolygonF({QPointF(0, 0), QPointF(0, 500)}));
        // Without a jump, both the 100 us jump delay and the 50 us laser-on lead drop out, which
        // leaves 10.01012 ms of marking and 80 us of laser-off.
        QVERIFY2(qAbs(fromPen.time - (0.01001012 + 80e-6)) < 1e-12, qPrintable(QString::number(fromPen.time, 'g', 17)));
    }

    void interpolation()
    {
        // 1 -> 3 mm/s at 10 mm/s^2 takes 0.4 mm: four 0.1 mm steps.
        const auto acc = GCode::calMotorAccInterpolation(10.0, 5.0, 0, false, 1.0, 3.0, 10.0);
        // The speed at each point follows v^2 = v0^2 + 2as: after 0.1 mm it is 1 + 2 x 10 x 0.1 =
        // 3, hence sqrt(3). The target appears twice, once as the end of the ramp and once as the
        // point that closes the list.
        const QList<double> xs{9.6, 9.7, 9.8, 9.9, 10.0, 10.0};
        const QList<double> vs{1.0, std::sqrt(3.0), std::sqrt(5.0), std::sqrt(7.0), 3.0, 3.0};
        QCOMPARE(acc.size(), xs.size());
        for (int i = 0; i < xs.size(); ++i) {
            QVERIFY2(qAbs(acc[i].x - xs[i]) < 1e-9 && acc[i].y == 5.0 && qAbs(acc[i].v - vs[i]) < 1e-9,
                     qPrintable(QStringLiteral("point %1").arg(i)));
        }
        // Toward smaller coordinates along y the ramp comes from above.
        const auto accBack = GCode::calMotorAccInterpolation(10.0, 5.0, 1, true, 1.0, 3.0, 10.0);
        // The 0.4 mm of ramp now lie above the target, 5.0 + 0.4, and the other coordinate is
        // untouched.
        QCOMPARE(accBack.first().y, 5.4);
        QCOMPARE(accBack.first().x, 10.0);
        // A ramp shorter than one step: one point a step before.
        const auto shortAcc = GCode::calMotorAccInterpolation(10.0, 5.0, 0, false, 1.0, 1.1, 10.0);
        QCOMPARE(shortAcc.size(), 2);
        QCOMPARE(shortAcc[0].x, 9.9);
        // No acceleration configured: no ramp, only the target.
        const auto none = GCode::calMotorAccInterpolation(10.0, 5.0, 0, false, 1.0, 3.0, 0.0);
        QCOMPARE(none.size(), 1);
        QCOMPARE(none[0].v, 3.0);

        // Slowing down runs past the given point: the first entry is already one step beyond it,
        // at 10.1, and the last is at 10.4 with the end speed reached. The start itself is not
        // listed.
        const auto dec = GCode::calMotorDecInterpolation(10.0, 5.0, 0, false, 3.0, 1.0, 10.0);
        QCOMPARE(dec.size(), 4);
        QVERIFY(qAbs(dec[0].x - 10.1) < 1e-9 && qAbs(dec[0].v - std::sqrt(7.0)) < 1e-9);
        QVERIFY(qAbs(dec[3].x - 10.4) < 1e-9 && qAbs(dec[3].v - 1.0) < 1e-9);
        // From 3 to 2.9 mm/s takes 0.0295 mm, less than a step, and still gives a point one full
        // step on, 5.0 - 0.1 in the reversed direction.
        QCOMPARE(GCode::calMotorDecInterpolation(10.0, 5.0, 1, true, 3.0, 2.9, 10.0).first().y, 4.9);
        // Unlike the acceleration ramp, which still returns its target, this one comes back empty
        // without an acceleration or when the end speed is above the start speed. Callers cannot
        // count on a first element.
        QVERIFY(GCode::calMotorDecInterpolation(10.0, 5.0, 0, false, 3.0, 1.0, 0.0).isEmpty());
        QVERIFY(GCode::calMotorDecInterpolation(10.0, 5.0, 0, false, 1.0, 3.0, 10.0).isEmpty());
    }

    void setRotateMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("rampAxis");
        QTest::addColumn<double>("rollerDiameter");
        QTest::addColumn<float>("rampSpeed");
        // A speed of 0 or below falls back to the device's own (12 for mode 1, 7 for mode 3), and
        // one above the maximum is cut to it, so 99 becomes 30.
        QTest::newRow("roller, speed within maximum") << 1 << 0.0 << 15.0 << 0 << 10.0 << 15.0f;
        QTest::newRow("roller, speed above maximum") << 1 << 0.0 << 99.0 << 0 << 10.0 << 30.0f;
        QTest::newRow("roller, no speed") << 1 << 0.0 << 0.0 << 0 << 10.0 << 12.0f;
        QTest::newRow("gripper, given diameter") << 2 << 40.0 << 15.0 << 1 << 40.0 << 15.0f;
        // Modes 1 and 3 get the diameter from a circumference, 10 pi / pi = 10. Mode 2 takes the
        // given diameter or 17, and the 99 in $M403 has no effect.
        QTest::newRow("gripper, default diameter") << 2 << 0.0 << 15.0 << 1 << 17.0 << 15.0f;
        QTest::newRow("extended") << 3 << 0.0 << -1.0 << 1 << 20.0 << 7.0f;
    }

    void setRotateMode()
    {
        QFETCH(int, mode);
        QFETCH(double, diameter);
        QFETCH(double, speed);
        QFETCH(int, rampAxis);
        QFETCH(double, rollerDiameter);
        QFETCH(float, rampSpeed);
        auto device = MarkTest::flatDevice();
        // Modes 1, 2 and 3 read the $M3xx, $M4xx and $M5xx groups. Nearly every value differs
        // between the groups, so reading the wrong one shows up in the comparisons below.
        const QMap<QString, double> values{
            {QStringLiteral("$M301"), 2},  {QStringLiteral("$M303"), 10 * M_PI}, {QStringLiteral("$M307"), 1},
            {QStringLiteral("$M308"), 12}, {QStringLiteral("$M309"), 30},       {QStringLiteral("$M310"), 500},
            {QStringLiteral("$M316"), 40}, {QStringLiteral("$M401"), 1},        {QStringLiteral("$M403"), 99},
            {QStringLiteral("$M407"), 2},  {QStringLiteral("$M408"), 5},        {QStringLiteral("$M409"), 20},
            {QStringLiteral("$M410"), 600}, {QStringLiteral("$M416"), 41},      {QStringLiteral("$M501"), 0},
            {QStringLiteral("$M503"), 20 * M_PI}, {QStringLiteral("$M507"), 3}, {QStringLiteral("$M508"), 7},
            {QStringLiteral("$M509"), 8},  {QStringLiteral("$M510"), 700},      {QStringLiteral("$M516"), 42},
        };
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            device.insert(it.key(), it.value());
        GenerationEnvironment::setDeviceParams(device);
        GCode::setRotateMode(mode, diameter, speed);
        const GCode::RotaryState &s = GCode::rotaryState();
        QCOMPARE(int(s.rampAxis), rampAxis);
        QCOMPARE(s.rollerDiameter, rollerDiameter);
        QCOMPARE(s.rampSpeed, rampSpeed);
        QCOMPARE(s.startSpeed, float(mode == 1 ? 1 : mode == 2 ? 2 : 3));
        QCOMPARE(s.acceleration, float(mode == 1 ? 500 : mode == 2 ? 600 : 700));
        QCOMPARE(s.settleTime, unsigned(mode == 1 ? 40 : mode == 2 ? 41 : 42));
    }

    // A controller that holds no speeds for the axis is marked with the
    // marking panel's: 10 mm/s by default, at most 20. The speed the panel
    // took goes out as typed, never as 0.
    void setRotateModeWithoutHeldSpeeds_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<float>("rampSpeed");
        QTest::newRow("typed 7.25") << 7.25 << 7.25f;
        QTest::newRow("typed at the top") << 20.0 << 20.0f;
        QTest::newRow("none typed") << 0.0 << 10.0f;
    }
    void setRotateModeWithoutHeldSpeeds()
    {
        QFETCH(double, speed);
        QFETCH(float, rampSpeed);
        auto device = MarkTest::flatDevice();
        // Mode 1 has its speeds missing, mode 2 has them at 0 and -5: all of these count as not
        // held.
        for (const char *code : {"$M308", "$M309"})
            device.remove(QLatin1String(code));
        device.insert(QStringLiteral("$M408"), 0);
        device.insert(QStringLiteral("$M409"), -5);
        GenerationEnvironment::setDeviceParams(device);
        for (int mode : {1, 2}) {
            GCode::setRotateMode(mode, 0.0, speed);
            QCOMPARE(GCode::rotaryState().rampSpeed, rampSpeed);
            QCOMPARE(GCode::rotaryState().maxSpeed, 20.0f);
        }
    }

    void setRotateModeIgnoresFlat()
    {
        // rotaryState() hands out the shared state itself, so 5 can be planted as a marker. Modes
        // 0 and 4 lie outside 1 to 3 and must leave it alone, although the speed of 100 would
        // otherwise change it.
        GCode::rotaryState().rampSpeed = 5.0f;
        GCode::setRotateMode(0, 0.0, 100.0);
        GCode::setRotateMode(4, 0.0, 100.0);
        QCOMPARE(GCode::rotaryState().rampSpeed, 5.0f);
    }

    void rotaryRamps_data()
    {
        QTest::addColumn<double>("acceleration");
        QTest::addColumn<QPolygonF>("polyline");
        QTest::addColumn<QStringList>("expected");
        const QString jump = QStringLiteral("JUMP 32768,32768 v=153");
        const QString wait = QStringLiteral("WAIT 99");
        // 20 mm/s on the axis. At 1 mm/s the word is 6871 and not 6872, so the fraction is
        // dropped, not rounded.
        const QString axis20 = QStringLiteral("AXIS_SPEED 137436");
        // Two moves in the same direction share one start and one stop: the axis speed is not sent
        // again between them. The stop is written even without an acceleration, as a speed, a jump
        // with v=0 to the point already reached, and a wait.
        QTest::newRow("along the axis, no acceleration")
            << 0.0 << QPolygonF({QPointF(0, 0), QPointF(0, 500), QPointF(0, 1000)})
            << QStringList({jump, wait, axis20, QStringLiteral("MOVE 32768,39321 v=153"),
                            QStringLiteral("MOVE 32768,45875 v=153"), axis20, QStringLiteral("JUMP 32768,45875 v=0"),
                            wait});
        QTest::newRow("reversing decelerates, waits, accelerates")
            << 0.0 << QPolygonF({QPointF(0, 0), QPointF(0, 500), QPointF(0, 0)})
            << QStringList({jump, wait, axis20, QStringLiteral("MOVE 32768,39321 v=153"), axis20,
                            QStringLiteral("JUMP 32768,39321 v=0"), wait, axis20,
                            QStringLiteral("MOVE 32768,32768 v=153"), axis20, QStringLiteral("JUMP 32768,32768 v=0"),
                            wait});
        QTest::newRow("across the axis, no ramp")
            << 0.0 << QPolygonF({QPointF(0, 0), QPointF(500, 0)})
            << QStringList({jump, wait, QStringLiteral("MOVE 39321,32768 v=153")});
        // 1 -> 20 mm/s at 1000 mm/s^2: 0.1995 mm, one step of 0.1 mm.
        QTest::newRow("acceleration ramp before the first move")
            << 1000.0 << QPolygonF({QPointF(0, 0), QPointF(0, 500)})
            << QStringList({jump, wait, axis20, QStringLiteral("JUMP 32768,32637 v=0"),
                            QStringLiteral("AXIS_SPEED 6871"), QStringLiteral("MOVE 32768,32702 v=0"),
                            QStringLiteral("AXIS_SPEED 97425"), QStringLiteral("MOVE 32768,32768 v=0"), axis20,
                            QStringLiteral("MOVE 32768,39321 v=153"), axis20, QStringLiteral("JUMP 32768,39321 v=0"),
                            wait});
    }

    void rotaryRamps()
    {
        QFETCH(double, acceleration);
        QFETCH(QPolygonF, polyline);
        QFETCH(QStringList, expected);
        COMPARE_WORDS(rotaryWords(acceleration, polyline), expected);
        // The flag lives in the shared state. Left set, it would make the next contour start as if
        // the axis were still running.
        QVERIFY(!GCode::rotaryState().moving);
    }

    void rotaryReversalWithRamps()
    {
        // Up and back along the axis at 500 mm/s^2, 0.399 mm of ramp: three
        // steps up and down on either move.
        const QList<quint64> words = rotaryWords(500.0, QPolygonF({QPointF(0, 0), QPointF(0, 500), QPointF(0, 0)}));
        // The file holds the decoded lines, not the raw words.
        COMPARE_EXPECTED_FILE(MarkWordDecoder::describe(words), QStringLiteral("rotary-reversal-with-ramps"));
        QVERIFY(!GCode::rotaryState().moving);
    }

private:
    // The words of one polyline in rotary mode 1 with the motor along galvo
    // y, from 1 to 20 mm/s at the given acceleration.
    static QList<quint64> rotaryWords(double acceleration, const QPolygonF &polyline)
    {
        auto device = MarkTest::flatDevice();
        device.insert(QStringLiteral("$M301"), 0); // axis along galvo y
        device.insert(QStringLiteral("$M307"), 1);
        device.insert(QStringLiteral("$M308"), 20);
        device.insert(QStringLiteral("$M309"), 20);
        device.insert(QStringLiteral("$M310"), acceleration);
        // The device must be in place before setRotateMode, which copies the start speed, the
        // acceleration and the limits from it into the rotary state.
        GenerationEnvironment::setDeviceParams(device);
        GCode::setRotateMode(1, 0.0, 20.0);
        // Minimum y at the centre: no re-centring shift.
        GalvoMapping::setRotaryMinima(0.0, 32767.0);
        std::unique_ptr<DataGeneration> gen(flatGeneration());
        gen->setMode(1);
        // ContourRun::run passes this axis on to genContourData, so it has to be set before the
        // run.
        gen->setRotaryAxis(1);
        ContourRun r;
        // Forces the opening JUMP and WAIT. From the default position a polyline starting at (0,
        // 0) would begin without them.
        r.previous = QPointF(0, 0); // pen away from the first point
        r.run(*gen, polyline, 99);
        return r.words;
    }
};

VELTRANE_TEST(TestContourWords)
#include "tst_ContourWords.moc"
