#include "stl3D/ViewPlane.h"
#include "stl3D/ZAxisCommand.h"

#include <QTest>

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

    void zAxisCommand_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("up");
        QTest::addColumn<QByteArray>("down");
        QTest::newRow("whole number") << "2" << QByteArray("$FS2=2\r\n") << QByteArray("$FS2=-2\r\n");
        QTest::newRow("fraction in its shortest form")
            << "0.25" << QByteArray("$FS2=0.25\r\n") << QByteArray("$FS2=-0.25\r\n");
        QTest::newRow("negative field turns the directions")
            << " -1.5 " << QByteArray("$FS2=-1.5\r\n") << QByteArray("$FS2=1.5\r\n");
        QTest::newRow("trailing zeros dropped") << "1.500" << QByteArray("$FS2=1.5\r\n") << QByteArray("$FS2=-1.5\r\n");
        QTest::newRow("empty field sends nothing") << "" << QByteArray() << QByteArray();
        QTest::newRow("text sends nothing") << "up" << QByteArray() << QByteArray();
        QTest::newRow("infinity sends nothing") << "inf" << QByteArray() << QByteArray();
        QTest::newRow("not a number sends nothing") << "nan" << QByteArray() << QByteArray();
    }
    void zAxisCommand()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, up);
        QFETCH(QByteArray, down);
        QCOMPARE(ZAxisCommand::move(field, true).value_or(QByteArray()), up);
        QCOMPARE(ZAxisCommand::move(field, false).value_or(QByteArray()), down);
    }
};

VELTRANE_TEST(TestRunRules)
#include "tst_RunRules.moc"
