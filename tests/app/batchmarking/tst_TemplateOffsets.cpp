/*
 * Tests how item offsets are stored as text and how they place a copy on a found part. Records are
 * written to the [ObjectParams] section and read back, from strings as well as from a file that
 * already holds another section. The posing rows give the expected place and angle for chosen
 * turns and list the input that must be refused. The last test joins learning and posing: an
 * offset learnt from a template must lead back to the item it was learnt from.
 */
#include "ItemParam.h"
#include "ObjectParamsSection.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTextStream>

#include "TestRegistry.h"

#include <cmath>

// Declaring the record is enough for the QList<ItemParam> columns too, as Qt derives the list's
// meta-type from its element.
Q_DECLARE_METATYPE(ItemParam)

namespace {

// The values fill ItemParam by position and are all doubles, so the compiler would not notice two
// of them swapped.
ItemParam record(double cx, double cy, double l, double alpha, double angle, double dx, double dy)
{
    return ItemParam {cx, cy, l, alpha, angle, dx, dy};
}

QList<ItemParam> readText(const QString &text, QList<ItemParam> held = {})
{
    // QTextStream takes a pointer to a QString it may change, hence the copy. The records held
    // beforehand come in by value and go back as read() leaves them.
    QString copy = text;
    QTextStream stream(&copy);
    ObjectParamsSection::read(stream, held);
    return held;
}

} // namespace

// The item offsets kept in the template file and the pose of a copy on a
// found part.
class TestTemplateOffsets : public QObject
{
    Q_OBJECT
private slots:
    void sectionBytes()
    {
        // Numbers are written with six significant digits, so 1234567 becomes 1.23457e+06 and
        // finer digits are lost in the file.
        const QList<ItemParam> params {record(12.5, -3, 5, 0.927295, 180, 3, 4),
                                       record(1e-7, 1234567, 0, -2.5, -90.25, 0, 0)};
        QCOMPARE(ObjectParamsSection::text(params),
                 QByteArray("[ObjectParams]\n"
                            "Count=2\n"
                            "Object_0_CenterX=12.5\n"
                            "Object_0_CenterY=-3\n"
                            "Object_0_L=5\n"
                            "Object_0_Alpha=0.927295\n"
                            "Object_0_Angle=180\n"
                            "Object_0_Dx=3\n"
                            "Object_0_Dy=4\n"
                            "Object_1_CenterX=1e-07\n"
                            "Object_1_CenterY=1.23457e+06\n"
                            "Object_1_L=0\n"
                            "Object_1_Alpha=-2.5\n"
                            "Object_1_Angle=-90.25\n"
                            "Object_1_Dx=0\n"
                            "Object_1_Dy=0\n"
                            "\n"));
    }

    // Appended behind the camera window's own part of the file and read back.
    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("part.zpr"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Count and Object_0_L outside the section are bait: a reader that ignored section
            // headers would pick up 7 and 99.
            file.write("[Template]\nCount=7\nObject_0_L=99\nImage=part.png\n");
        }
        // These values fit into six digits, so the exact comparison after reading holds. Dx and Dy
        // do not match L and Alpha here, which shows that written offsets are kept and not
        // recomputed.
        const QList<ItemParam> params {record(10, 5, 5, 0.5, 180, 3, -4), record(10, 5, 0, 0, -45, 0, 0)};
        QVERIFY(ObjectParamsSection::append(path, params));
        // The record already in the list must be gone after reading, because the section has a
        // Count.
        QList<ItemParam> back {record(1, 1, 1, 1, 1, 1, 1)};
        QVERIFY(ObjectParamsSection::read(path, back));
        QCOMPARE(back, params);

        QVERIFY(!ObjectParamsSection::append(dir.filePath(QStringLiteral("missing/part.zpr")), params));
        // A file that cannot be opened gives false and leaves the list as it was.
        QVERIFY(!ObjectParamsSection::read(dir.filePath(QStringLiteral("absent.zpr")), back));
        QCOMPARE(back, params);
    }

    void readSection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<ItemParam>>("expected");
        // Must equal the record that readSection passes in, or the rows that keep it fail.
        const ItemParam held = record(1, 2, 5, 0, 0, 3, 4);
        QTest::newRow("no section keeps the records") << "[Template]\nObject_0_L=3\n" << QList<ItemParam> {held};
        // Without Dx and Dy the offset comes from L and Alpha as L * cos and L * sin: 3 at pi
        // gives (-3, 0).
        QTest::newRow("L and Alpha alone")
            << "[ObjectParams]\nCount=2\nObject_0_L=2\nObject_0_Alpha=0\nObject_1_L=3\nObject_1_Alpha=3.14159265358979\n"
            << QList<ItemParam> {record(0, 0, 2, 0, 0, 2, 0), record(0, 0, 3, M_PI, 0, -3, 0)};
        // A change of number starts the next record, and records stay in file order, so 7 comes
        // before 3.
        QTest::newRow("numbers only separate records")
            << "[ObjectParams]\nCount=2\nObject_7_Dx=1\nObject_7_Dy=1\nObject_3_Dx=2\nObject_3_Dy=2\n"
            << QList<ItemParam> {record(0, 0, 0, 0, 0, 1, 1), record(0, 0, 0, 0, 0, 2, 2)};
        QTest::newRow("count reached drops the last")
            << "[ObjectParams]\nCount=1\nObject_0_Dx=1\nObject_1_Dx=2\n" << QList<ItemParam> {record(0, 0, 0, 0, 0, 1, 0)};
        // Only a Count line empties the list; without one the new record goes behind the held one.
        QTest::newRow("without count the records are added")
            << "[ObjectParams]\nObject_0_Dx=7\n" << QList<ItemParam> {held, record(0, 0, 0, 0, 0, 7, 0)};
        QTest::newRow("a later section ends it")
            << "[ObjectParams]\nCount=1\nObject_0_Dx=1\n[Other]\nObject_0_Dx=9\n"
            << QList<ItemParam> {record(0, 0, 0, 0, 0, 1, 0)};
        QTest::newRow("angle 180 stays 180")
            << "  [ObjectParams]  \nCount=1\n Object_0_Angle=180 \nObject_0_Dx=1\n" << QList<ItemParam> {record(0, 0, 0, 0, 180, 1, 0)};
        // Numbers that cannot be used leave their fields at 0, and the malformed or oversized
        // record numbers add no record. The huge Count still replaces the held record.
        QTest::newRow("hostile values")
            << "[ObjectParams]\nCount=99999999999999\nObject_L=4\nObject_0_L=nan\nObject_0_Alpha=inf\n"
               "Object_0_Dx=1=2\nObject_0_Dy=x\nObject_0_Size=3\nObject_99999999999999999999_Dx=5\n"
            << QList<ItemParam> {record(0, 0, 0, 0, 0, 0, 0)};
        QTest::newRow("negative count") << "[ObjectParams]\nCount=-3\nObject_0_Dx=1\n" << QList<ItemParam> {};
    }
    void readSection()
    {
        QFETCH(QString, text);
        QFETCH(QList<ItemParam>, expected);
        const QList<ItemParam> got = readText(text, {record(1, 2, 5, 0, 0, 3, 4)});
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i) {
            const ItemParam &g = got.at(i);
            const ItemParam &e = expected.at(i);
            // Compared with a tolerance because derived offsets are not exact: 3 * sin(pi) is a
            // tiny number, not 0. A NaN fails too, since its comparison is false.
            const double values[][2] = {{g.CenterX, e.CenterX}, {g.CenterY, e.CenterY}, {g.L, e.L}, {g.Alpha, e.Alpha},
                                        {g.Angle, e.Angle},     {g.Dx, e.Dx},           {g.Dy, e.Dy}};
            for (const auto &v : values)
                QVERIFY2(std::abs(v[0] - v[1]) < 1e-9, qPrintable(QStringLiteral("record %1: %2 != %3")
                                                                      .arg(i).arg(v[0]).arg(v[1])));
        }
    }

    void posing_data()
    {
        QTest::addColumn<ItemParam>("param");
        QTest::addColumn<QPointF>("part");
        QTest::addColumn<double>("partAngle");
        QTest::addColumn<bool>("posed");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<double>("angle");
        const ItemParam right10 = record(0, 0, 10, 0, 0, 10, 0);
        // The offset turns against the part's angle: (10, 0) at 90 becomes (0, -10), and added to
        // (10, 5) gives (10, -5). The angle drops by the same 90.
        QTest::newRow("part turned 90") << right10 << QPointF(10, 5) << 90.0 << true << QPointF(10, -5) << -90.0;
        QTest::newRow("part turned 450") << right10 << QPointF(10, 5) << 450.0 << true << QPointF(10, -5) << -90.0;
        QTest::newRow("part turned -90") << right10 << QPointF(10, 5) << -90.0 << true << QPointF(10, 15) << 90.0;
        // The turn is wrapped to above -180 and up to 180, so a half turn counts as +180 from
        // either sign. The sum with the item's angle is not wrapped: 15 + 180 stays 195.
        QTest::newRow("180 stays 180") << record(0, 0, 10, 0, 15, 10, 0) << QPointF(0, 0) << 180.0 << true
                                       << QPointF(-10, 0) << 195.0;
        QTest::newRow("-180 is 180") << right10 << QPointF(0, 0) << -180.0 << true << QPointF(-10, 0) << 180.0;
        QTest::newRow("L 0 on the part") << record(0, 0, 0, 0, 30, 0, 0) << QPointF(7, 8) << 45.0 << true
                                         << QPointF(7, 8) << -15.0;
        // Refused rows expect no pose at all; their place and angle are not read, as posing()
        // returns first.
        QTest::newRow("negative L") << record(0, 0, -1, 0, 0, 10, 0) << QPointF(0, 0) << 0.0 << false << QPointF()
                                    << 0.0;
        QTest::newRow("L not a number") << record(0, 0, qQNaN(), 0, 0, 10, 0) << QPointF(0, 0) << 0.0 << false
                                        << QPointF() << 0.0;
        QTest::newRow("infinite part angle") << right10 << QPointF(0, 0) << qInf() << false << QPointF() << 0.0;
        QTest::newRow("part at infinity") << right10 << QPointF(qInf(), 0) << 0.0 << false << QPointF() << 0.0;
    }
    void posing()
    {
        QFETCH(ItemParam, param);
        QFETCH(QPointF, part);
        QFETCH(double, partAngle);
        QFETCH(bool, posed);
        QFETCH(QPointF, place);
        QFETCH(double, angle);
        const auto pose = ItemPosing::poseOnPart(param, part.x(), part.y(), partAngle);
        QCOMPARE(pose.has_value(), posed);
        if (!posed)
            return;
        QVERIFY(std::abs(pose->x - place.x()) < 1e-9);
        QVERIFY(std::abs(pose->y - place.y()) < 1e-9);
        // QCOMPARE on doubles is a relative comparison, so a new row expecting angle 0 would need
        // an exact 0.
        QCOMPARE(pose->angle, angle);
    }

    // Learning from a template and posing on an unturned part found where
    // the template was gives the item's own place and angle back; any turn
    // keeps the item's distance from the part.
    void learnThenPose()
    {
        // The fixed seed repeats the same sequence in every run, so a reported index leads back to
        // the same values.
        QRandomGenerator random(4519);
        for (int i = 0; i < 200; ++i) {
            const double ax = random.bounded(200.0) - 100, ay = random.bounded(200.0) - 100;
            const double bx = random.bounded(200.0) - 100, by = random.bounded(200.0) - 100;
            const double itemAngle = random.bounded(360.0) - 180;
            // The part's centre comes first and the item's place second; swapped, the offset would
            // point the other way.
            const ItemParam p = ItemParam::learn(ax, ay, bx, by, itemAngle);
            const auto same = ItemPosing::poseOnPart(p, ax, ay, 0);
            QVERIFY(same);
            QVERIFY2(std::abs(same->x - bx) < 1e-9 && std::abs(same->y - by) < 1e-9, qPrintable(QString::number(i)));
            QCOMPARE(same->angle, itemAngle);
            const auto turned = ItemPosing::poseOnPart(p, ax, ay, random.bounded(720.0) - 360);
            QVERIFY(turned);
            QVERIFY(std::abs(std::hypot(turned->x - ax, turned->y - ay) - p.L) < 1e-9);
        }
    }
};

VELTRANE_TEST(TestTemplateOffsets)
#include "tst_TemplateOffsets.moc"
