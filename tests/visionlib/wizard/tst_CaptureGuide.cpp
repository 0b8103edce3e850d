/*
 * Checks where the guide puts its board for a given index, and how a calibration report is read
 * from a YAML file. Each test has a _data function that fills a table, and Qt Test runs the test
 * once per row, fetching the columns by name. The placement test compares numbers first and then
 * samples pixels of the drawn picture, so that the two cannot drift apart. The report test writes
 * its own file into a temporary folder and checks status, error and failure text together.
 */
#include "wizard/CalibrationReport.h"
#include "wizard/CaptureGuide.h"

#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include <cmath>

#include "GuideColours.h"
#include "TestRegistry.h"


// Q_OBJECT sits in a .cpp file here, so the .moc include at the end has to stay: it brings in the
// meta-object code through which Qt Test finds the slots.
class TestCaptureGuide : public QObject
{
    Q_OBJECT

private slots:
    void boardSitsWhereTheViewWantsIt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("pivot");
        QTest::addColumn<int>("angle");
        QTest::newRow("first: top left") << 0 << QPoint(25, 60) << 0;
        QTest::newRow("second") << 1 << QPoint(25, 100) << 0;
        QTest::newRow("fifth: bottom right") << 4 << QPoint(155, 160) << 0;
        QTest::newRow("ninth: tilted") << 8 << QPoint(60, 60) << 45;
        QTest::newRow("tenth: tilted back") << 9 << QPoint(140, 70) << -45;
        // Index 12 and index -1 are both out of range and must give the same untilted fallback at
        // (15, 40).
        QTest::newRow("past the twelfth") << 12 << QPoint(15, 40) << 0;
        QTest::newRow("negative") << -1 << QPoint(15, 40) << 0;
    }
    void boardSitsWhereTheViewWantsIt()
    {
        QFETCH(int, index);
        QFETCH(QPoint, pivot);
        QFETCH(int, angle);
        const CaptureGuide::Placement placement = CaptureGuide::placement(index);
        QCOMPARE(placement.at, pivot);
        QCOMPARE(placement.angle, angle);

        const QImage picture = CaptureGuide::picture(index);
        QCOMPARE(picture.size(), QSize(200, 200));
        QVERIFY(picture.hasAlphaChannel());
        // The middle of the board rectangle (-15, -50, 50, 90) after the turn.
        const double a = angle * M_PI / 180.0;
        // The centre of the rectangle is (-15 + 25, -50 + 45) = (10, -5). Turned by 45 degrees it
        // becomes about (10.6, 3.5), so with the pivot (60, 60) the sampled pixel is (71, 64).
        const QPointF local(10, -5);
        const QPoint middle = pivot + QPointF(local.x() * std::cos(a) - local.y() * std::sin(a),
                                              local.x() * std::sin(a) + local.y() * std::cos(a))
                                          .toPoint();
        const QColor seen = picture.pixelColor(middle);
        QVERIFY2(nearColour(seen, boardOverField(), 3), qPrintable(describe(seen)));
        // The far corner of the field stays bare.
        QCOMPARE(picture.pixelColor(195, 5), QColor(Qt::lightGray));
    }

    void reportReadsTheStoredError_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("error");
        QTest::newRow("stored") << QByteArray("%YAML:1.0\n---\nreprojection_error: 0.4567\n")
                                << int(CalibrationReport::Status::Read) << 0.4567;
        // The value must be stored as a real: a plain 1 counts as missing, just like an absent
        // field, and the error stays at -1.
        QTest::newRow("whole number is not a real")
            << QByteArray("%YAML:1.0\n---\nreprojection_error: 1\n") << int(CalibrationReport::Status::Missing) << -1.0;
        QTest::newRow("field missing") << QByteArray("%YAML:1.0\n---\nimage_width: 640\n")
                                       << int(CalibrationReport::Status::Missing) << -1.0;
        QTest::newRow("damaged") << QByteArray("%YAML:1.0\n---\nreprojection_error: [1, \n  {{{")
                                 << int(CalibrationReport::Status::Failed) << -1.0;
        QTest::newRow("no file") << QByteArray() << int(CalibrationReport::Status::Unreadable) << -1.0;
    }
    void reportReadsTheStoredError()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(double, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("camera_params.yml"));
        // Empty content stands for "no file": nothing is written, and the read meets a path that
        // does not exist. Otherwise the QFile closes at the end of this block, so the bytes are on
        // disk before the report is read.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const CalibrationReport report = CalibrationReport::read(path);
        QCOMPARE(int(report.status), status);
        QCOMPARE(report.error, error);
        // A failure text is expected exactly when the status is Failed; Missing and Unreadable
        // leave it empty.
        QCOMPARE(report.failure.isEmpty(), report.status != CalibrationReport::Status::Failed);
    }
};

VELTRANE_TEST(TestCaptureGuide)
#include "tst_CaptureGuide.moc"
