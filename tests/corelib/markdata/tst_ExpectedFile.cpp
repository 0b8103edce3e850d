/*
 * Checks the golden-file helper by writing, reading and comparing expected-output files in
 * temporary directories. An empty string from the comparison means a match, and a difference comes
 * back as the message to show. One environment variable decides between rewriting and comparing,
 * so the tests save it, clear it before every row and set it only around the one call that should
 * write.
 */
#include <QTemporaryDir>
#include "TestWait.h"

#include "ExpectedFile.h"
#include "TestRegistry.h"

// The expected-output files guard every golden test: a comparison that
// passed on a changed output, or a rewrite nobody asked for, would let a
// regression through unseen.
class TestExpectedFile : public QObject
{
    Q_OBJECT
private slots:
    // The other tests of this executable may be regenerating their files:
    // give them the variable back as it was.
    void initTestCase()
    {
        // Kept apart from the value because a variable set to nothing also reads as an empty byte
        // array.
        m_wasSet = qEnvironmentVariableIsSet("VELTRANE_TEST_GENERATE");
        m_generate = qgetenv("VELTRANE_TEST_GENERATE");
    }
    // Runs before every data row, so it also clears the variable when a failed check left the
    // function before its own unset.
    void init() { qunsetenv("VELTRANE_TEST_GENERATE"); }
    void cleanupTestCase()
    {
        if (m_wasSet)
            qputenv("VELTRANE_TEST_GENERATE", m_generate);
    }

    void generatedFileReadsBack_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("words") << QStringList{QStringLiteral("JUMP 1,2 v=0"), QStringLiteral("END 3,4 v=0")};
        // No lines and one empty line look the same when joined with newlines, so both must
        // survive the round trip.
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("one empty line") << QStringList{QString()};
        QTest::newRow("empty line at the end") << QStringList{QStringLiteral("G90"), QString()};
        QTest::newRow("non-ASCII") << QStringList{QStringLiteral("温度 25 °C")};
    }
    void generatedFileReadsBack()
    {
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // This directory does not exist yet: the generating call has to create it along with the
        // file.
        const QString data = dir.filePath(QStringLiteral("data"));
        qputenv("VELTRANE_TEST_GENERATE", "1");
        QCOMPARE(ExpectedFile::compare(data, QStringLiteral("case"), lines), QString());
        QVERIFY(QFile::exists(data + QStringLiteral("/case.expected.txt")));
        // With the variable still set, the next calls would rewrite the file and agree with
        // anything.
        qunsetenv("VELTRANE_TEST_GENERATE");
        QCOMPARE(ExpectedFile::compare(data, QStringLiteral("case"), lines), QString());
        QVERIFY(
            !ExpectedFile::compare(data, QStringLiteral("case"), lines + QStringList{QStringLiteral("M2")}).isEmpty());
    }

    void differenceNamesFileAndLine()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("pattern.expected.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("G90\nM4\nG0 X1Y1\nM2\n");
        file.close();
        const QString message = ExpectedFile::compare(
            dir.path(), QStringLiteral("pattern"),
            {QStringLiteral("G90"), QStringLiteral("M4"), QStringLiteral("G0 X1Y2"), QStringLiteral("M2")});
        QVERIFY2(message.startsWith(file.fileName() + QStringLiteral(" differs from line 3\n")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("expected G0 X1Y1")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("got      G0 X1Y2")), qPrintable(message));
        // Without the request the file is left as it was.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("G90\nM4\nG0 X1Y1\nM2\n"));
    }

    void missingFileFailsAndSaysHowToWriteIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The list is empty on purpose: a missing file must not pass as an expected output of no
        // lines.
        const QString message = ExpectedFile::compare(dir.path(), QStringLiteral("absent"), QStringList());
        QVERIFY2(message.contains(dir.filePath(QStringLiteral("absent.expected.txt"))), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("VELTRANE_TEST_GENERATE=1")), qPrintable(message));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("absent.expected.txt"))));
    }

private:
    bool m_wasSet = false;
    QByteArray m_generate;
};

VELTRANE_TEST(TestExpectedFile)
#include "tst_ExpectedFile.moc"
