/*
 * Checks the calculations behind a two-step focusing move using plain numbers and texts. Side
 * texts become a sign, a stored parameter becomes a height, and a height becomes a command line. A
 * first shot moves the axis by 20 in the direction of that sign, keeps its distance and arms the
 * object. The arming is then taken once, and the second shot derives its target from how the
 * distance changed. Each test builds its own steps object, so no state passes between rows.
 */
#include "TopCommonWindows/VisualFocusSteps.h"

#include "TestWait.h"

#include "TestRegistry.h"

// The arithmetic of the two focusing shots, without camera or windows.
class TestVisualFocusSteps : public QObject
{
    Q_OBJECT
private slots:
    // The sign multiplies the travel added to the height: right and below raise the axis, left and
    // above lower it. Zero means there is no side to move to, which also covers a text that names
    // no side.
    void directions_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<int>("direction");
        QTest::newRow("right") << "右方" << 1;
        QTest::newRow("below") << "下方" << 1;
        QTest::newRow("left") << "左方" << -1;
        QTest::newRow("above") << "上方" << -1;
        QTest::newRow("coincide") << "重合" << 0;
        QTest::newRow("not found") << "点未检测到" << 0;
    }
    void directions()
    {
        QFETCH(QString, side);
        QFETCH(int, direction);
        QCOMPARE(VisualFocusSteps::directionFor(side), direction);
    }

    void heights_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("height");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("missing") << QString() << 0.0 << QByteArray("$FS=0\r\n");
        QTest::newRow("whole") << "30" << 30.0 << QByteArray("$FS=30\r\n");
        QTest::newRow("fraction") << " 23.5" << 23.5 << QByteArray("$FS=23.5\r\n");
        QTest::newRow("text") << "abc" << 0.0 << QByteArray("$FS=0\r\n");
        // Qt parses this text as a valid infinity, so a successful conversion alone is not enough:
        // the height must also be finite.
        QTest::newRow("infinite") << "inf" << 0.0 << QByteArray("$FS=0\r\n");
        // QCOMPARE on doubles is fuzzy and would accept 0.3 here. The exact bytes of the command
        // are what prove that no digit was lost.
        QTest::newRow("shortest round trip") << "0.30000000000000004" << 0.1 + 0.2
                                             << QByteArray("$FS=0.30000000000000004\r\n");
    }
    void heights()
    {
        QFETCH(QString, stored);
        QFETCH(double, height);
        QFETCH(QByteArray, command);
        QVariantMap params;
        // A null text leaves the key out of the map, so the first row tests an absent parameter
        // and not an empty one.
        if (!stored.isNull())
            params.insert(QStringLiteral("$M206"), stored);
        QCOMPARE(VisualFocusSteps::currentHeight(params), height);
        QCOMPARE(VisualFocusSteps::heightCommand(height), command);
    }

    void firstShot_data()
    {
        QTest::addColumn<bool>("measured");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<double>("target");
        QTest::addColumn<bool>("tooLow");
        QTest::newRow("h 10 red right") << true << 1 << 10.0 << true << 30.0 << false;
        QTest::newRow("h 25 red left") << true << -1 << 25.0 << true << 5.0 << false;
        // The limit is inclusive: 20 - 20 = 0 is still sent, while 12.5 - 20 = -7.5 in the next
        // row is refused.
        QTest::newRow("h 20 red left reaches 0") << true << -1 << 20.0 << true << 0.0 << false;
        QTest::newRow("h 12.5 red left") << true << -1 << 12.5 << false << 0.0 << true;
        QTest::newRow("spots coincide") << true << 0 << 10.0 << false << 0.0 << false;
        QTest::newRow("not measured") << false << 1 << 10.0 << false << 0.0 << false;
    }
    void firstShot()
    {
        QFETCH(bool, measured);
        QFETCH(int, direction);
        QFETCH(double, h);
        QFETCH(bool, sends);
        QFETCH(double, target);
        QFETCH(bool, tooLow);
        VisualFocusSteps steps;
        const auto outcome = steps.firstShot(measured, 40, direction, h);
        QCOMPARE(outcome.send, sends);
        QCOMPARE(steps.armed(), sends);
        // The distance is kept even when the shot is refused or not measured.
        QCOMPARE(steps.firstDistance(), 40.0);
        if (sends)
            QCOMPARE(outcome.height, target);
        QCOMPARE(outcome.reason == QStringLiteral("当前厚度值不能小于0"), tooLow);
    }

    // After a first shot at 40 pixels that moved the axis from 10 to 30.
    void secondShot_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("20 px red left") << 20.0 << -1 << 30.0 << true << 10.0 << QString();
        // The travel of 20 over a change of |40 - 60| = 20 pixels gives 1 per pixel, so 30 + 60 =
        // 90. The change counts without its sign, otherwise growing distances would reverse the
        // move.
        QTest::newRow("60 px red right") << 60.0 << 1 << 30.0 << true << 90.0 << QString();
        QTest::newRow("exactly 3 px") << 3.0 << -1 << 30.0 << true << 30.0 - 20.0 / 37 * 3 << QString();
        QTest::newRow("2 px") << 2.0 << -1 << 30.0 << false << 0.0 << QString();
        // The change in distance is the divisor, and here it is zero.
        QTest::newRow("same distance") << 40.0 << -1 << 30.0 << false << 0.0 << QString();
        QTest::newRow("coincide") << 20.0 << 0 << 30.0 << false << 0.0 << QString();
        QTest::newRow("below zero") << 30.0 << -1 << 5.0 << false << 0.0 << "当前厚度值不能小于0";
        QTest::newRow("not found") << -1.0 << 1 << 30.0 << false << 0.0 << "没有识别到两个点";
    }
    void secondShot()
    {
        QFETCH(double, distance);
        QFETCH(int, direction);
        QFETCH(double, h);
        QFETCH(bool, sends);
        QFETCH(double, target);
        QFETCH(QString, reason);
        VisualFocusSteps steps;
        QVERIFY(steps.firstShot(true, 40, 1, 10).send);
        QVERIFY(steps.takeArmed());
        // Taking the arming clears it, so one first shot allows one second shot.
        QVERIFY(!steps.takeArmed());
        const auto outcome = steps.secondShot(distance, direction, h);
        QCOMPARE(outcome.send, sends);
        if (sends)
            QCOMPARE(outcome.height, target);
        QCOMPARE(outcome.reason, reason);
    }

    // A first shot again while armed measures anew and stays armed; one that
    // sends nothing leaves an earlier arming alone.
    void armingAcrossShots()
    {
        VisualFocusSteps steps;
        QVERIFY(!steps.takeArmed());
        QVERIFY(steps.firstShot(true, 40, 1, 10).send);
        QVERIFY(!steps.firstShot(false, -1, 0, 10).send);
        QVERIFY(steps.armed());
        QCOMPARE(steps.firstDistance(), -1.0);
        // No usable first distance: the second shot cannot extrapolate.
        QVERIFY(steps.takeArmed());
        QVERIFY(!steps.secondShot(20, -1, 30).send);
    }
};

VELTRANE_TEST(TestVisualFocusSteps)
#include "tst_VisualFocusSteps.moc"
