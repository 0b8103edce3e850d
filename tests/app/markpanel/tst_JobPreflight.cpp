#include "CommonPropertyBar/JobPreflight.h"

#include <QTest>

#include <limits>

#include "TestRegistry.h"

// The checks a job passes before anything is sent, without a window.
class TestJobPreflight : public QObject
{
    Q_OBJECT
private slots:
    void missingLensScales_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<QStringList>("missing");
        const QVariantMap set{{"$CF07", "1"}, {"$CF08", "0.998"}, {"$CF11", "1.002"}, {"$CF12", "1"}};
        QTest::newRow("set up") << set << QList<int>{1, 3} << QStringList();
        QTest::newRow("fresh controller") << QVariantMap() << QList<int>{1, 3, 1}
                                          << QStringList{"$CF07/$CF08", "$CF11/$CF12"};
        QVariantMap zero = set;
        zero.insert("$CF08", "0");
        QTest::newRow("one axis zero") << zero << QList<int>{1} << QStringList{"$CF07/$CF08"};
        QVariantMap notANumber = set;
        notANumber.insert("$CF11", "nan");
        QTest::newRow("not a number") << notANumber << QList<int>{3} << QStringList{"$CF11/$CF12"};
        QVariantMap tiny = set;
        tiny.insert("$CF07", "1e-9");
        QTest::newRow("too small to tell points apart") << tiny << QList<int>{1} << QStringList{"$CF07/$CF08"};
        QVariantMap mirrored = set;
        mirrored.insert("$CF07", "-1");
        QTest::newRow("a mirrored axis is a scale") << mirrored << QList<int>{1} << QStringList();
        QTest::newRow("blue source") << set << QList<int>{0} << QStringList{"$CF09/$CF10"};
        QVariantMap second = set;
        second.insert("$HW05", "1");
        QTest::newRow("second lens") << second << QList<int>{1, 3} << QStringList{"$CF27/$CF28", "$CF31/$CF32"};
    }
    void missingLensScales()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QList<int>, sources);
        QFETCH(QStringList, missing);
        QCOMPARE(JobPreflight::missingLensScales(params, sources), missing);
    }

    void fieldReach_data()
    {
        QTest::addColumn<QList<QRectF>>("extents");
        QTest::addColumn<QList<int>>("unencodable");
        QTest::addColumn<int>("beyond");
        QTest::addColumn<double>("excessMm"); // on a 110 mm field
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const QRectF inside(QPointF(1000, 1000), QPointF(60000, 64000));
        QTest::newRow("inside") << QList<QRectF>{inside, QRectF(0, 0, 65535, 65535)} << QList<int>() << 0 << 0.0;
        // 12 mm cells of a 10 by 10 test from -67 to 105 mm about the centre.
        const auto galvo = [](double mm) { return (mm + 55.0) * 65535.0 / 110.0; };
        QTest::newRow("material test beyond the field")
            << QList<QRectF>{QRectF(QPointF(galvo(-67), galvo(-10)), QPointF(galvo(105), galvo(10))), inside}
            << QList<int>() << 1 << 50.0;
        QTest::newRow("beyond what a word holds")
            << QList<QRectF>{inside, QRectF(QPointF(0, 0), QPointF(4194304, 10)),
                             QRectF(QPointF(-4194305, 0), QPointF(0, 10))}
            << QList<int>{1, 2} << 0 << 0.0;
        QTest::newRow("at the word's limits") << QList<QRectF>{QRectF(QPointF(-4194304, 0), QPointF(4194303, 10))}
                                              << QList<int>() << 1 << 4194304.0 * 110 / 65535;
        QTest::newRow("not finite") << QList<QRectF>{QRectF(QPointF(nan, nan), QPointF(nan, nan)),
                                                     QRectF(QPointF(0, 0), QPointF(inf, 10))}
                                    << QList<int>{0, 1} << 0 << 0.0;
    }
    void fieldReach()
    {
        QFETCH(QList<QRectF>, extents);
        QFETCH(QList<int>, unencodable);
        QFETCH(int, beyond);
        QFETCH(double, excessMm);
        const JobPreflight::FieldReach reach = JobPreflight::fieldReach(extents, 110.0);
        QCOMPARE(reach.unencodable, unencodable);
        QCOMPARE(reach.beyond, beyond);
        QVERIFY2(qAbs(reach.excessMm - excessMm) < 1e-6, qPrintable(QString::number(reach.excessMm)));
    }
};

VELTRANE_TEST(TestJobPreflight)
#include "tst_JobPreflight.moc"
