/*
 * Checks how a job's bytes are repeated for marking and stretched for a preview, using
 * JobDataShaper's static calls on data built in memory. Both tests of repetition treat the last
 * eight bytes as an end word that must appear once, after the copies of everything before it. The
 * preview test expects whole copies of the body until the fill size is passed, and untouched data
 * when there is no body or the job is already long enough.
 */
#include "Device/JobDataShaper.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Distinct words, so a misplaced or lost word shows in the comparison.
QByteArray shaperWords(int count, char base)
{
    QByteArray data;
    // The byte changes from word to word and comes round again after 50 words.
    for (int i = 0; i < count; ++i)
        data.append(QByteArray(8, char(base + i % 50)));
    return data;
}
} // namespace

class TestJobDataShaper : public QObject
{
    Q_OBJECT
private slots:
    void repeatMarkData_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("placed");
        QTest::newRow("three copies") << 3 << 3;
        QTest::newRow("one copy") << 1 << 1;
        QTest::newRow("no copy") << 0 << 0;
        QTest::newRow("negative count") << -2 << 0;
        QTest::newRow("continuous marking") << 999 << 999;
    }
    void repeatMarkData()
    {
        QFETCH(int, copies);
        QFETCH(int, placed);
        const QByteArray body = shaperWords(1280 + 4, 'A'); // header block and four words
        const QByteArray tail = QByteArray("ENDWORD!");
        // Starts at -1, a value no row expects, so a count of 0 has to be written by the call.
        int sent = -1;
        const QByteArray result = JobDataShaper::repeatMarkData(body + tail, copies, &sent);
        QCOMPARE(sent, placed);
        // The body is 1284 words or 10272 bytes, so three copies and the end word make 30824
        // bytes; zero or a negative count leaves the end word alone.
        QCOMPARE(result.size(), body.size() * placed + 8);
        QVERIFY(result.endsWith(tail));
        for (int i = 0; i < placed; ++i)
            QVERIFY2(result.mid(i * body.size(), body.size()) == body, qPrintable(QString::number(i)));
    }

    void continuousMarkingIsCapped()
    {
        // 999 copies of a 1 MiB job would be close to a gigabyte in memory.
        const QByteArray data = shaperWords(131072, 'a') + QByteArray("ENDWORD!");
        int sent = 0;
        const QByteArray result = JobDataShaper::repeatMarkData(data, 999, &sent);
        QVERIFY(result.size() <= JobDataShaper::MaxRepeatedBytes);
        // Eight bytes are set aside for the end word, and the integer division drops a copy that
        // would fit only in part.
        QCOMPARE(sent, int((JobDataShaper::MaxRepeatedBytes - 8) / (data.size() - 8)));
        QVERIFY(result.endsWith("ENDWORD!"));
    }

    void lengthenPreview_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qsizetype>("expected");
        const qsizetype body = 61439 - 8;
        // The body is 61431 bytes: 10485760 / 61431 gives 170, one more makes 171 copies, and with
        // the end word 10504709 bytes.
        QTest::newRow("61439 bytes") << 61439 << qsizetype((0xA00000 / body + 1) * body + 8);
        QTest::newRow("61440 bytes unchanged") << 61440 << qsizetype(61440);
        QTest::newRow("16 bytes") << 16 << qsizetype((0xA00000 / 8 + 1) * 8 + 8);
        QTest::newRow("9 bytes") << 9 << qsizetype(0xA00000 + 1 + 8);
        QTest::newRow("8 bytes sent unchanged") << 8 << qsizetype(8);
        QTest::newRow("empty") << 0 << qsizetype(0);
    }
    void lengthenPreview()
    {
        QFETCH(int, size);
        QFETCH(qsizetype, expected);
        QByteArray data(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            data[i] = char(i * 7);
        const QByteArray result = JobDataShaper::lengthenPreview(data);
        QCOMPARE(result.size(), expected);
        if (size > 8 && size < 61440) {
            QVERIFY(result.size() - 8 > JobDataShaper::PreviewFillBytes);
            QCOMPARE(result.right(8), data.right(8));
            QCOMPARE(result.left(size - 8), data.left(size - 8));
            // The last copy must end right before the end word, so the filling may not stop in the
            // middle of a body.
            QCOMPARE(result.mid(result.size() - 8 - (size - 8), size - 8), data.left(size - 8));
        } else {
            QCOMPARE(result, data);
        }
    }
};

VELTRANE_TEST(TestJobDataShaper)
#include "tst_JobDataShaper.moc"
