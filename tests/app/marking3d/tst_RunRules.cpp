/*
 * Checks how a box's size and position map onto the plane seen from each axis group, and how a
 * typed lift step becomes a controller command or is refused. Qt Test runs each checking slot once
 * per row of the table built by the slot with the matching _data name. Rows share no state, so
 * they can be added or reordered freely.
 */
#include "stl3D/ViewPlane.h"
#include "stl3D/ZAxisCommand.h"

#include "TestWait.h"

#include "TestRegistry.h"

class TestRunRules : public QObject
{
    Q_OBJECT

private slots:
    // A box 10 wide (x), 20 high (y), 30 deep (z), placed at (1, 2, 3).
    void viewPlane_data()
    {
        QTest::addColumn<int>("axisGroup");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("origin");
        // The second origin coordinate is the negated position: z 3 becomes -3 here, and y 2
        // becomes -2 in the rows below. The first keeps its sign.
        QTest::newRow("front and back show x by z") << 1 << QSizeF(10, 30) << QPointF(1, -3);
        QTest::newRow("left and right show z by y") << 2 << QSizeF(30, 20) << QPointF(3, -2);
        QTest::newRow("top and bottom show x by y") << 3 << QSizeF(10, 20) << QPointF(1, -2);
        QTest::newRow("an unknown axis counts as top") << 0 << QSizeF(10, 20) << QPointF(1, -2);
    }
    void viewPlane()
    {
        QFETCH(int, axisGroup);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, origin);
        QCOMPARE(ViewPlane::size(axisGroup, QVector3D(10, 20, 30)), size);
        QCOMPARE(ViewPlane::origin(axisGroup, QVector3D(1, 2, 3)), origin);
    }

    // The lift step is read by its rule (above 0, up to the 100 mm travel
    // assumed when the controller reports none) and sent as a plain
    // decimal, or refused.
    void zAxisCommand_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("up");
        QTest::addColumn<QByteArray>("down");
        QTest::newRow("whole number") << "2" << QByteArray("$FS2=2\r\n") << QByteArray("$FS2=-2\r\n");
        QTest::newRow("fraction in its shortest form")
            << "0.25" << QByteArray("$FS2=0.25\r\n") << QByteArray("$FS2=-0.25\r\n");
        QTest::newRow("trailing zeros dropped") << "1.500" << QByteArray("$FS2=1.5\r\n") << QByteArray("$FS2=-1.5\r\n");
        QTest::newRow("the whole travel") << "100" << QByteArray("$FS2=100\r\n") << QByteArray("$FS2=-100\r\n");
        // Two empty commands mark a refused step. The test derives the expected acceptance from
        // the up column, so a refused row must leave it empty.
        QTest::newRow("past the travel") << "500" << QByteArray() << QByteArray();
        QTest::newRow("exponent") << "1e9" << QByteArray() << QByteArray();
        QTest::newRow("negative") << "-1.5" << QByteArray() << QByteArray();
        QTest::newRow("zero") << "0" << QByteArray() << QByteArray();
        QTest::newRow("empty field") << "" << QByteArray() << QByteArray();
        QTest::newRow("text") << "abc" << QByteArray() << QByteArray();
        QTest::newRow("infinity") << "inf" << QByteArray() << QByteArray();
        QTest::newRow("not a number") << "nan" << QByteArray() << QByteArray();
    }
    void zAxisCommand()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, up);
        QFETCH(QByteArray, down);
        // The empty map reports no travel, so the assumed limit applies: 100 passes and 500 does
        // not. Passing the locale keeps the result independent of the machine's settings.
        const NumberRule::Reading reading =
            ZAxisCommand::stepRule({}).read(field, QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(reading.accepted(), !up.isEmpty());
        // A refused reading has no step to send, so its value is not used.
        if (reading.accepted()) {
            QCOMPARE(ZAxisCommand::move(reading.value, true), up);
            QCOMPARE(ZAxisCommand::move(reading.value, false), down);
        }
        // The travel the controller reports bounds the step.
        const QVariantMap lift{{"$M210", "0"}, {"$M211", "300"}};
        // 250 lies past the assumed 100 but within the reported 300, so it passes only if the
        // reported entries replace the assumption.
        QVERIFY(ZAxisCommand::stepRule(lift).read(QStringLiteral("250"), QLocale(QLocale::Chinese)).accepted());
    }
};

VELTRANE_TEST(TestRunRules)
#include "tst_RunRules.moc"
