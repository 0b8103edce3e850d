/*
 * Checks the travel time of a lift that speeds up, cruises and slows down, the reading of its
 * motor settings from controller entries, and the plan that turns layer gaps into pulses and
 * times. Single moves are compared with times worked out by hand. The plan rows take their
 * expected times from the same function through moveTime, so they check how moves are combined,
 * not the time formula itself. Printed messages are part of the result for single moves and are
 * only captured for plans.
 */
#include "stl3D/SliceMotion.h"
#include "stl3D/ZMotorParams.h"

#include "TestWait.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "StdoutCapture.h"
#include "TestRegistry.h"

// Table columns and QFETCH go through Qt's metatype system, so the type is declared here before
// the first slot that stores it.
Q_DECLARE_METATYPE(ZMotorParams)

namespace {

// Compared in full, line break included. The same text is expected for zero, negative, infinite
// and not-a-number input.
const QByteArray BadInput = "错误：加速度、减速度、距离必须大于0！\n";
const QByteArray SpeedsSwapped = "错误：最大速度不能小于起始速度！\n";

// The lift most controllers report: 5 mm lead, 51200 pulses, 0.1 to 10 mm/s at 20 mm/s².
ZMotorParams typicalLift()
{
    // The order is lead, pulses, start speed, acceleration, maximum speed. All are plain doubles,
    // so swapping the last two would still compile.
    return ZMotorParams{5.0, 51200.0, 0.1, 20.0, 10.0};
}

// Serves both as failure text and as the comparison in motorParams, so a new field has to be added
// here to be checked there. Numbers are rounded to six significant digits.
QString describe(const ZMotorParams &p)
{
    return QStringLiteral("lead %1, pulses %2, start %3, acceleration %4, max %5")
        .arg(p.lead)
        .arg(p.pulses)
        .arg(p.startSpeed)
        .arg(p.acceleration)
        .arg(p.maxSpeed);
}

// Pulse counts come from a lead that binary fractions do not hold exactly.
bool sameNumbers(const QList<double> &a, const QList<double> &b)
{
    // The lengths must match first, because the loop indexes both lists by the length of a.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // The tolerance is relative above 1 and absolute below it: 1024 pulses may differ by about
        // 0.000001, and an expected 0 by 0.000000001.
        if (std::abs(a.at(i) - b.at(i)) > 1e-9 * std::max(1.0, std::abs(b.at(i))))
            return false;
    }
    return true;
}

QString show(const QList<double> &values)
{
    QStringList out;
    // Seventeen significant digits tell any two different doubles apart, so a failure message can
    // show a difference that shorter output would round away.
    for (const double v : values)
        out << QString::number(v, 'g', 17);
    return QLatin1Char('[') + out.join(QStringLiteral(", ")) + QLatin1Char(']');
}

double moveTime(const ZMotorParams &p, double distance)
{
    // The motor settings hold a single acceleration, so it is passed for slowing down as well as
    // for speeding up.
    return SliceMotion::computeMoveTime(p.startSpeed, p.maxSpeed, p.acceleration, p.acceleration, distance);
}

} // namespace

class TestSliceMotion : public QObject
{
    Q_OBJECT

private slots:
    void computeMoveTime_data()
    {
        QTest::addColumn<double>("vs");
        QTest::addColumn<double>("vm");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QByteArray>("output");

        // The end speed is the root of vs² + 2·a·s: 0.01 + 2·20·0.05 = 2.01, so about 1.418 mm/s.
        // Gaining 1.318 mm/s at 20 mm/s² takes about 0.066 s.
        QTest::newRow("short move stays in the speed-up")
            << 0.1 << 10.0 << 20.0 << 20.0 << 0.05 << (std::sqrt(0.01 + 2) - 0.1) / 20 << QByteArray();
        // tAcc 0.495 s covers 2.49975 mm, so 2.5 mm ends exactly at vm.
        QTest::newRow("move that just reaches the maximum")
            << 0.1 << 10.0 << 20.0 << 20.0 << 2.49975 << 0.495 << QByteArray();
        // No speed-up; sDec 0.625, cruise (30 − 0.625)/5, then slowing from 5 to 0.
        QTest::newRow("start at the maximum cruises then slows")
            << 5.0 << 5.0 << 20.0 << 20.0 << 30.0 << 5.875 + 0.25 << QByteArray();
        // Speed-up 0.495 s, cruise 5.00025 mm at 10, slowing 2.5 mm in 0.5 s.
        QTest::newRow("speed-up, cruise and full slow-down")
            << 0.1 << 10.0 << 20.0 << 20.0 << 10.0 << 0.495 + 0.500025 + 0.5 << QByteArray();
        // 0.50025 mm remain after the speed-up: less than sDec, no cruise.
        QTest::newRow("speed-up then partial slow-down")
            << 0.1 << 10.0 << 20.0 << 20.0 << 3.0 << 0.495 + (10 - std::sqrt(100 - 40 * 0.50025)) / 20
            << QByteArray();
        // Stopping from 5 mm/s at 10 mm/s² needs 1.25 mm, so a 1 mm move is still at about 2.236
        // mm/s when it ends, after 0.276 s. At the speed-up rate of 20 it would cruise first and
        // give another time.
        QTest::newRow("slowing uses its own rate")
            << 5.0 << 5.0 << 20.0 << 10.0 << 1.0 << (5 - std::sqrt(25 - 20.0)) / 10 << QByteArray();
        // This distance is accepted and takes 0 s without a message, unlike the exact 0 in the
        // next row.
        QTest::newRow("negligible distance takes no time")
            << 0.1 << 10.0 << 20.0 << 20.0 << 0.0000005 << 0.0 << QByteArray();

        // Refused moves return -1, which cannot be mistaken for a time, and print their reason.
        QTest::newRow("no distance") << 0.1 << 10.0 << 20.0 << 20.0 << 0.0 << -1.0 << BadInput;
        QTest::newRow("negative distance") << 0.1 << 10.0 << 20.0 << 20.0 << -1.0 << -1.0 << BadInput;
        QTest::newRow("no acceleration") << 0.1 << 10.0 << 0.0 << 20.0 << 1.0 << -1.0 << BadInput;
        QTest::newRow("no deceleration") << 0.1 << 10.0 << 20.0 << 0.0 << 1.0 << -1.0 << BadInput;
        QTest::newRow("distance not a number") << 0.1 << 10.0 << 20.0 << 20.0 << qQNaN() << -1.0 << BadInput;
        QTest::newRow("infinite maximum") << 0.1 << qInf() << 20.0 << 20.0 << 1.0 << -1.0 << BadInput;
        QTest::newRow("start above the maximum") << 11.0 << 10.0 << 20.0 << 20.0 << 1.0 << -1.0 << SpeedsSwapped;
        // The start speed equals the maximum here, so the rule about swapped speeds does not catch
        // it and a separate one has to.
        QTest::newRow("no speed at all would never arrive")
            << 0.0 << 0.0 << 20.0 << 20.0 << 1.0 << -1.0 << QByteArray("错误：最大速度必须大于0！\n");
    }
    void computeMoveTime()
    {
        QFETCH(double, vs);
        QFETCH(double, vm);
        QFETCH(double, a);
        QFETCH(double, d);
        QFETCH(double, s);
        QFETCH(double, expected);
        QFETCH(QByteArray, output);

        // The capture has to exist before the call so that the message lands in it. Accepted moves
        // are expected to print nothing.
        StdoutCapture capture;
        const double t = SliceMotion::computeMoveTime(vs, vm, a, d, s);
        QCOMPARE(QString::fromUtf8(capture.text()), QString::fromUtf8(output));
        // An absolute tolerance also suits the row that expects 0, where a relative one would
        // demand an exact match.
        QVERIFY2(std::abs(t - expected) < 1e-9,
                 qPrintable(QStringLiteral("got %1, expected %2").arg(t, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }

    // The phases join without jumps: a longer move never takes less time,
    // and a small step in distance gives a small step in time.
    void moveTimeGrowsSmoothlyWithDistance_data()
    {
        QTest::addColumn<ZMotorParams>("motor");
        QTest::newRow("typical lift") << typicalLift();
        QTest::newRow("starts at its maximum") << ZMotorParams{5.0, 51200.0, 5.0, 20.0, 5.0};
        // Speeding up to 8 mm/s takes about 15.94 mm and stopping takes 16 mm, so the 40 mm range
        // below still reaches the cruise of this slowest motor.
        QTest::newRow("slow acceleration") << ZMotorParams{5.0, 51200.0, 0.5, 2.0, 8.0};
    }
    void moveTimeGrowsSmoothlyWithDistance()
    {
        QFETCH(ZMotorParams, motor);
        const double step = 0.001;
        // The most one step may add: crawling at the start speed, or the last
        // step of a slow-down that comes to rest.
        const double jump = step / motor.startSpeed + std::sqrt(2 * step / motor.acceleration);
        // The walk starts one step in because distance 0 is refused with -1. For the typical lift
        // the allowed jump is 0.001/0.1 + √(0.002/20) = 0.01 + 0.01 = 0.02 s.
        double previous = moveTime(motor, step);
        for (double s = 2 * step; s < 40.0; s += step) {
            const double t = moveTime(motor, s);
            QVERIFY2(t >= previous && t - previous <= jump,
                     qPrintable(QStringLiteral("%1: %2 s at %3 mm after %4 s").arg(describe(motor)).arg(t).arg(s).arg(previous)));
            previous = t;
        }
    }

    void motorParams_data()
    {
        QTest::addColumn<QVariantMap>("device");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<ZMotorParams>("used");

        QTest::newRow("nothing reported") << QVariantMap{} << false << typicalLift();
        QTest::newRow("only the acceleration")
            << QVariantMap{{"$M213", "30"}} << true << ZMotorParams{5.0, 51200.0, 0.1, 30.0, 10.0};
        QTest::newRow("only the start speed")
            << QVariantMap{{"$M212", "0.5"}} << true << ZMotorParams{5.0, 51200.0, 0.5, 20.0, 10.0};
        // Each value differs from its fallback, so this row ties every key to its field: $M201
        // lead, $M207 pulses, $M212 start speed, $M213 acceleration, $M204 maximum speed.
        QTest::newRow("every entry, with spaces and numbers")
            << QVariantMap{{"$M201", " 4 "}, {"$M207", 12800}, {"$M212", "1"}, {"$M213", "15"}, {"$M204", 12.5}}
            << true << ZMotorParams{4.0, 12800.0, 1.0, 15.0, 12.5};
        // Reading "10mm" as 10 would give the same maximum as the fallback, so only the false in
        // the reported column shows that the entry was ignored.
        QTest::newRow("empty and non-numeric entries read as none")
            << QVariantMap{{"$M201", ""}, {"$M207", "abc"}, {"$M212", ""}, {"$M213", "x"}, {"$M204", "10mm"}} << false
            << typicalLift();
        // The acceleration of 2 is the one usable entry, and it is enough for the settings to
        // count as reported.
        QTest::newRow("non-finite entries read as none")
            << QVariantMap{{"$M201", "inf"}, {"$M212", "nan"}, {"$M213", "2"}, {"$M204", "-inf"}} << true
            << ZMotorParams{5.0, 51200.0, 0.1, 2.0, 10.0};
    }
    void motorParams()
    {
        QFETCH(QVariantMap, device);
        QFETCH(bool, reported);
        QFETCH(ZMotorParams, used);

        const ZMotorParams read = ZMotorParams::fromDeviceParams(device);
        // Asked of the raw reading, before fallbacks fill the gaps and hide which values came from
        // the device.
        QCOMPARE(read.reported(), reported);
        QCOMPARE(describe(read.withFallbacks()), describe(used));
    }

    void plan_data()
    {
        QTest::addColumn<ZMotorParams>("motor");
        QTest::addColumn<float>("stride");
        QTest::addColumn<QList<float>>("spaces");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<double>>("pulses");
        QTest::addColumn<int>("stepDepth");
        QTest::addColumn<double>("rise");
        QTest::addColumn<double>("fall");
        QTest::addColumn<int>("failedMoves");

        // 51200 pulses over 5 mm make 10240 per mm, so 0.5 mm is 5120 pulses in the rows below.
        // Gaps are floats, and the expected values start from the same floats because 0.1f and 0.1
        // differ once widened to double.
        const ZMotorParams lift = typicalLift();
        // 5 mm / 51200 pulses: 0.1 mm is 1024 pulses.
        QTest::newRow("pulses per gap follow lead and pulse count")
            << lift << 0.1f << QList<float>{0.1f, 0.25f} << 1.0 << QList<double>{0.1f * 10240.0, 0.25f * 10240.0}
            << 1024 << moveTime(lift, 0.1f) + moveTime(lift, 0.25f) << moveTime(lift, double(0.1f) + double(0.25f))
            << 0;
        // The rise covers the 0.5 mm gap, while the fall covers 0.5 · 2 = 1 mm. The pulses stay at
        // 5120.
        QTest::newRow("scale lengthens only the way back")
            << lift << 0.5f << QList<float>{0.5f} << 2.0 << QList<double>{5120.0} << 5120 << moveTime(lift, 0.5)
            << moveTime(lift, 1.0) << 0;
        // The rise is two separate 0.5 mm moves, each speeding up from the start speed, but the
        // fall is one move over the 1 mm sum, so the two times differ.
        QTest::newRow("no layer thickness still steps by the gaps")
            << lift << 0.0f << QList<float>{0.5f, 0.5f} << 1.0 << QList<double>{5120.0, 5120.0} << 0
            << 2 * moveTime(lift, 0.5) << moveTime(lift, 1.0) << 0;
        // 1 mm / 8 pulses: 0.3125 mm is 2.5 pulses.
        QTest::newRow("step depth rounds half away from zero")
            << ZMotorParams{1.0, 8.0, 0.1, 20.0, 10.0} << 0.3125f << QList<float>{} << 1.0 << QList<double>{} << 3 << 0.0
            << 0.0 << 1;
        // Without gaps the way back has length 0. That move is refused and counted as failed, but
        // adds 0 to the time instead of its -1.
        QTest::newRow("a single layer is estimated as no time")
            << lift << 0.1f << QList<float>{} << 1.0 << QList<double>{} << 1024 << 0.0 << 0.0 << 1;
        // Only the zero gap fails here; the way back still covers 0.5 mm and succeeds.
        QTest::newRow("a zero gap adds no time")
            << lift << 0.1f << QList<float>{0.0f, 0.5f} << 1.0 << QList<double>{0.0, 5120.0} << 1024
            << moveTime(lift, 0.5) << moveTime(lift, 0.5) << 1;
        // Converting a not-a-number value to int is undefined in C++, so the step depth is
        // expected to be 0. The gaps are planned as usual.
        QTest::newRow("a non-finite thickness steps by nothing")
            << lift << std::numeric_limits<float>::quiet_NaN() << QList<float>{0.5f} << 1.0 << QList<double>{5120.0}
            << 0 << moveTime(lift, 0.5) << moveTime(lift, 0.5) << 0;
    }
    void plan()
    {
        QFETCH(ZMotorParams, motor);
        QFETCH(float, stride);
        QFETCH(QList<float>, spaces);
        QFETCH(double, scale);
        QFETCH(QList<double>, pulses);
        QFETCH(int, stepDepth);
        QFETCH(double, rise);
        QFETCH(double, fall);
        QFETCH(int, failedMoves);

        StdoutCapture quiet; // refused moves explain themselves there
        const SlicePlan plan = SliceMotion::plan(motor, stride, spaces, scale);
        quiet.text();
        QVERIFY2(sameNumbers(plan.pulses, pulses), qPrintable(show(plan.pulses) + " != " + show(pulses)));
        QCOMPARE(plan.stepDepth, stepDepth);
        QCOMPARE(plan.riseTime, rise);
        QCOMPARE(plan.fallTime, fall);
        QCOMPARE(plan.failedMoves, failedMoves);
        QCOMPARE(plan.estimatedTime(), rise + fall);
        // Holds for the rows with failed moves too, so a -1 from a refused move must not leak into
        // the total.
        QVERIFY(plan.estimatedTime() >= 0);
    }
};

VELTRANE_TEST(TestSliceMotion)
#include "tst_SliceMotion.moc"
