/*
 * Feeds texts from memory to the point file reader and checks the points or the problem it
 * reports. Nine-point files are keyed by index and start with a header line, while multi-point
 * files are an ordered list with optional headers. Each data table pairs a text with the expected
 * problem kind and its line; small generators build the regular lines, so the tests can work out
 * the expected points from the same formula.
 */
#include "correction/PointFileReader.h"

#include "TestWait.h"
#include <QTextStream>

#include "TestRegistry.h"

using Problem = PointFileReader::Problem;
// Needed for the enum to be a column type in the test tables. The macro must stand in the global
// namespace and before the first use of the type there.
Q_DECLARE_METATYPE(Problem::Kind)

namespace {
// Takes the text by value because QTextStream wants a pointer to a modifiable string. The stream
// reads from this local copy, which lives until the result has been returned.
PointFileReader::NinePoints readNine(QString text)
{
    QTextStream in(&text);
    return PointFileReader::readNinePoints(in);
}

PointFileReader::MultiPoints readMulti(QString text)
{
    QTextStream in(&text);
    return PointFileReader::readMultiPoints(in);
}

// Index 3 becomes the line "3 30 -3". Both coordinates follow from the index and differ from each
// other, so a swapped x and y or a mixed-up line would show. The header is left to the caller.
QString nineLines(const QList<int> &indices)
{
    QString text;
    for (int index : indices)
        text += QStringLiteral("%1 %2 %3\n").arg(index).arg(index * 10).arg(-index);
    return text;
}

// Point 3 becomes "P3 = 3, -1.5". The numbering restarts at 1 on each call, so joining two calls
// repeats labels.
QString multiLines(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("P%1 = %2, %3\n").arg(i).arg(i).arg(-i * 0.5);
    return text;
}
} // namespace

class TestPointFileReader : public QObject
{
    Q_OBJECT
private slots:
    // A nine-point file is taken only whole: nine lines, each index once.
    void ninePointFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Problem::Kind>("kind");
        QTest::addColumn<int>("line");  // of the problem, counted from 1
        // Compared only for a repeated index or a wrong count; the 0 in the other rows is a
        // filler, as for index 10.
        QTest::addColumn<int>("value"); // the repeated index, or the count
        const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("header and nine") << QStringLiteral("序号 X Y\n") + nineLines(all) << Problem::Kind::None << 0
                                         << 0;
        QTest::newRow("blank lines and spaces")
            << QStringLiteral("h\n\n  1   -50\t-50  \n\n") + nineLines({2, 3, 4, 5, 6, 7, 8, 9}) << Problem::Kind::None
            << 0 << 0;
        // The first line is the header whatever it holds.
        QTest::newRow("no header") << nineLines(all) << Problem::Kind::WrongCount << 0 << 8;
        QTest::newRow("header only") << QStringLiteral("No X Y\n") << Problem::Kind::WrongCount << 0 << 0;
        QTest::newRow("repeated index after the nine")
            << QStringLiteral("No X Y\n") + nineLines(all) + QStringLiteral("5 99 99\n") << Problem::Kind::RepeatedIndex
            << 11 << 5;
        QTest::newRow("3 twice, 7 missing")
            << QStringLiteral("h\n") + nineLines({1, 2, 3, 3, 4, 5, 6, 8, 9}) << Problem::Kind::RepeatedIndex << 5 << 3;
        QTest::newRow("index 0") << QStringLiteral("h\n") + nineLines({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
                                 << Problem::Kind::IndexOutOfRange << 2 << 0;
        QTest::newRow("index 10") << QStringLiteral("h\n") + nineLines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                                  << Problem::Kind::IndexOutOfRange << 11 << 0;
        QTest::newRow("two fields") << QStringLiteral("h\n1 2\n") + nineLines(all) << Problem::Kind::BadLine << 2 << 0;
        QTest::newRow("four fields") << QStringLiteral("h\n") + nineLines({1, 2, 3}) + QStringLiteral("4 1 1 1\n")
                                     << Problem::Kind::BadLine << 5 << 0;
        QTest::newRow("letter for a number") << QStringLiteral("h\n2 a 3\n") << Problem::Kind::BadLine << 2 << 0;
        // The blank line is skipped as content but still counted, which puts the bad line at 3.
        QTest::newRow("index not a number") << QStringLiteral("h\n\nx 1 1\n") << Problem::Kind::BadLine << 3 << 0;
        QTest::newRow("nan") << QStringLiteral("h\n3 nan 1\n") << Problem::Kind::BadLine << 2 << 0;
        QTest::newRow("inf") << QStringLiteral("h\n5 inf 0\n") << Problem::Kind::BadLine << 2 << 0;
        QTest::newRow("empty file") << QString() << Problem::Kind::Empty << 0 << 0;
        // Without any text the file counts as empty, whereas a lone header gives a wrong count of
        // 0.
        QTest::newRow("blank lines only") << QStringLiteral("\n  \n\n") << Problem::Kind::Empty << 0 << 0;
        QTest::newRow("binary noise") << QString::fromLatin1("\x01\xff\x02\n\x03 \x04 \x05\n") << Problem::Kind::BadLine
                                      << 2 << 0;
    }
    void ninePointFiles()
    {
        QFETCH(QString, text);
        QFETCH(Problem::Kind, kind);
        QFETCH(int, line);
        QFETCH(int, value);
        const PointFileReader::NinePoints read = readNine(text);
        QCOMPARE(read.problem.kind, kind);
        if (kind == Problem::Kind::None) {
            QCOMPARE(read.points.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
            // nineLines turns index 9 into (90, -9), and both accepted texts take their ninth
            // point from it.
            QCOMPARE(read.points.value(9), QPointF(90, -9));
            return;
        }
        QCOMPARE(read.problem.line, line);
        if (kind == Problem::Kind::RepeatedIndex)
            QCOMPARE(read.problem.index, value);
        if (kind == Problem::Kind::WrongCount)
            QCOMPARE(read.problem.count, value);
        if (line > 0)
            QCOMPARE(read.problem.text, text.split(QLatin1Char('\n')).at(line - 1).trimmed());
    }

    void multiPointLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("key form") << QStringLiteral("P1 = 12.5, -3.25") << true << QPointF(12.5, -3.25);
        QTest::newRow("key form tight") << QStringLiteral("P2=1,2") << true << QPointF(1, 2);
        QTest::newRow("index and values") << QStringLiteral("1 12.5 -3.25") << true << QPointF(12.5, -3.25);
        // With four fields the first is a label and the last number is dropped.
        QTest::newRow("label and three") << QStringLiteral("Pos1 12.5 -3.25 0.0") << true << QPointF(12.5, -3.25);
        // Two bare numbers are refused: without a leading index or label the line is no point.
        QTest::newRow("two values") << QStringLiteral("12.5 -3.25") << false << QPointF();
        QTest::newRow("key form, bad y") << QStringLiteral("P7 = 1.5, abc") << false << QPointF();
        QTest::newRow("not finite") << QStringLiteral("3 nan 1") << false << QPointF();
        QTest::newRow("infinite key") << QStringLiteral("P3 = inf, 1") << false << QPointF();
    }
    void multiPointLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QPointF, point);
        // Starts at a value that no row expects, so a parser that returns true without writing the
        // point fails.
        QPointF read(-1, -1);
        QCOMPARE(PointFileReader::parseMultiPointLine(line, &read), ok);
        if (ok)
            QCOMPARE(read, point);
    }

    // Headers are skipped; the first line that is no point refuses the file,
    // counted with every line before it; only 25, 49 or 81 points make one.
    void multiPointFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Problem::Kind>("kind");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("count");
        QTest::newRow("25 with headers") << QStringLiteral("Pos. X Y\n\nNo X Y\n") + multiLines(25)
                                         << Problem::Kind::None << 0 << 25;
        QTest::newRow("49") << multiLines(49) << Problem::Kind::None << 0 << 49;
        QTest::newRow("81") << multiLines(81) << Problem::Kind::None << 0 << 81;
        QTest::newRow("7") << QStringLiteral("Pos. X Y\n") + multiLines(7) << Problem::Kind::WrongCount << 0 << 7;
        QTest::newRow("30") << multiLines(30) << Problem::Kind::WrongCount << 0 << 30;
        // The full 1000 is expected back, so counting must not stop once 81 is passed.
        QTest::newRow("a thousand") << multiLines(1000) << Problem::Kind::WrongCount << 0 << 1000;
        QTest::newRow("bad line among 25")
            << QStringLiteral("Pos. X Y\n\n") + multiLines(3) + QStringLiteral("P7 = 1.5, abc\n") + multiLines(22)
            << Problem::Kind::BadLine << 6 << 0;
        QTest::newRow("empty") << QString() << Problem::Kind::Empty << 0 << 0;
        // Unlike an empty text, a skipped header leaves a wrong count of 0.
        QTest::newRow("headers only") << QStringLiteral("Pos. X Y\n") << Problem::Kind::WrongCount << 0 << 0;
    }
    void multiPointFiles()
    {
        QFETCH(QString, text);
        QFETCH(Problem::Kind, kind);
        QFETCH(int, line);
        QFETCH(int, count);
        const PointFileReader::MultiPoints read = readMulti(text);
        QCOMPARE(read.problem.kind, kind);
        QCOMPARE(read.problem.line, line);
        if (kind == Problem::Kind::None) {
            QCOMPARE(int(read.points.size()), count);
            // The last point depends on the count, (25, -12.5) for 25 points, so this also checks
            // that the file's order is kept.
            QCOMPARE(read.points.last(), QPointF(count, -count * 0.5));
        } else if (kind == Problem::Kind::WrongCount) {
            QCOMPARE(read.problem.count, count);
        }
    }
};

VELTRANE_TEST(TestPointFileReader)
#include "tst_PointFileReader.moc"
