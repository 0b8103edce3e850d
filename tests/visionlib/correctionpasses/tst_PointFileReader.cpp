#include "correction/PointFileReader.h"

#include <QTest>
#include <QTextStream>

#include "TestRegistry.h"

namespace {
QMap<int, QPointF> readNine(QString text)
{
    QTextStream in(&text);
    return PointFileReader::readNinePoints(in);
}

QList<QPointF> readMulti(QString text)
{
    QTextStream in(&text);
    return PointFileReader::readMultiPoints(in);
}

QString nineLines(const QList<int> &indices)
{
    QString text;
    for (int index : indices)
        text += QStringLiteral("%1 %2 %3\n").arg(index).arg(index * 10).arg(-index);
    return text;
}
} // namespace

class TestPointFileReader : public QObject
{
    Q_OBJECT
private slots:
    void ninePointCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("header and nine") << QStringLiteral("序号 X Y\n") + nineLines(all) << 9;
        // The first line is the header whatever it holds.
        QTest::newRow("no header") << nineLines(all) << 8;
        QTest::newRow("3 twice, 7 missing") << QStringLiteral("h\n") + nineLines({1, 2, 3, 3, 4, 5, 6, 8, 9}) << 8;
        QTest::newRow("0 and 10 skipped") << QStringLiteral("h\n") + nineLines({0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) << 8;
        QTest::newRow("blank lines and spaces")
            << QStringLiteral("h\n\n  1   -50\t-50  \n\n") + nineLines({2, 3, 4, 5, 6, 7, 8, 9}) << 9;
        QTest::newRow("bad fields skipped")
            << QStringLiteral("h\n1 2\n2 a 3\nx 1 1\n3 nan 1\n4 1 1 1\n5 inf 0\n") << 0;
        QTest::newRow("empty file") << QString() << 0;
    }
    void ninePointCounts()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(readNine(text).size(), count);
    }

    void ninePointValues()
    {
        const QMap<int, QPointF> points =
            readNine(QStringLiteral("header\n5 0 0\n1 -50 -50.25\n1 -49.5 1e1\n9 50 50\n"));
        QCOMPARE(points.keys(), (QList<int>{1, 5, 9}));
        // A later line replaces an earlier one with the same index.
        QCOMPARE(points.value(1), QPointF(-49.5, 10));
        QCOMPARE(points.value(9), QPointF(50, 50));
    }

    void multiPointLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("key form") << QStringLiteral("P1 = 12.5, -3.25") << true << QPointF(12.5, -3.25);
        QTest::newRow("key form tight") << QStringLiteral("P2=1,2") << true << QPointF(1, 2);
        QTest::newRow("index and values") << QStringLiteral("1 12.5 -3.25") << true << QPointF(12.5, -3.25);
        QTest::newRow("label and three") << QStringLiteral("Pos1 12.5 -3.25 0.0") << true << QPointF(12.5, -3.25);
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
        QPointF read(-1, -1);
        QCOMPARE(PointFileReader::parseMultiPointLine(line, &read), ok);
        if (ok)
            QCOMPARE(read, point);
    }

    // Headers are skipped silently; a bad line's warning counts every line
    // before it, empty and header lines included.
    void multiPointFile()
    {
        const QString text = QStringLiteral("Pos. X Y\n\nNo X Y\n1 1 2\nP7 = 1.5, abc\n2 3 4\n");
        QTest::ignoreMessage(QtWarningMsg, "行5解析失败，跳过: P7 = 1.5, abc");
        const QList<QPointF> points = readMulti(text);
        QCOMPARE(points, (QList<QPointF>{{1, 2}, {3, 4}}));
    }
};

VELTRANE_TEST(TestPointFileReader)
#include "tst_PointFileReader.moc"
