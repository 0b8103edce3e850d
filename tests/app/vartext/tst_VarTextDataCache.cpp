/*
 * Checks how text and CSV files are turned into a VarTextFileData, which reads are refused, and
 * when a second read of the same path goes back to disk. Each test works in its own QTemporaryDir
 * with its own VarTextDataCache, so neither files nor remembered contents pass from one test to
 * the next. A text file fills the row list and a CSV file the cell map; the file type string tells
 * the two apart.
 */
#include "PrivateProertyBar/VarTextDataCache.h"

#include "VarTextFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using VarTextFixture::writeFile;

class TestVarTextDataCache : public QObject
{
    Q_OBJECT

private slots:
    void textFileGivesItsNonEmptyLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("codes.txt"));
        // Blank lines vanish and the carriage return goes with the line end, so "B2\r\n" gives
        // "B2". The last line counts although no newline ends it.
        QVERIFY(writeFile(path, "A1\n\nB2\r\n\nC3"));
        VarTextDataCache cache;
        VarTextFileData data;
        QString error;
        QVERIFY2(cache.read(path, data, error), qPrintable(error));
        QCOMPARE(data.fileType, QStringLiteral("txt"));
        QCOMPARE(data.rows, (QList<QString>{"A1", "B2", "C3"}));
        QVERIFY(data.cells.isEmpty());
    }

    void csvKeepsEmptyFieldsGapsAndQuotedCommas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QVERIFY(writeFile(path, "a,,b\n\nx,\"q,r\",\xe4\xb8\xad\n"));
        VarTextDataCache cache;
        VarTextFileData data;
        QString error;
        QVERIFY2(cache.read(path, data, error), qPrintable(error));
        QCOMPARE(data.fileType, QStringLiteral("excel"));
        // Rows and columns count from 0. The blank second line stores no cells but still uses up
        // row 1, so the third line is row 2.
        QCOMPARE(data.cells.keys(), (QList<int>{0, 2}));
        // The empty field between the commas is stored as an empty string in column 1, which keeps
        // "b" in column 2.
        QCOMPARE(data.cells.value(0), (QMap<int, QString>{{0, "a"}, {1, ""}, {2, "b"}}));
        QCOMPARE(data.cells.value(2), (QMap<int, QString>{{0, "x"}, {1, "q,r"}, {2, QStringLiteral("中")}}));
    }

    void refusedFilesLeaveTheDataAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "absent.txt" << "不存在";
        QTest::newRow("other kind") << "table.dat" << "不是文本、CSV 或 XLSX 文件";
        QTest::newRow("folder") << "folder.csv" << "无法读取";
        QTest::newRow("broken workbook") << "broken.xlsx" << "无法读取";
    }
    void refusedFilesLeaveTheDataAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The same three files are made for each case and only the name picks one; absent.txt is
        // never written.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("table.dat")), "a,b\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("broken.xlsx")), "PK not a zip"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
        VarTextDataCache cache;
        VarTextFileData data;
        // Filled in beforehand so that a failed read which cleared or half filled the data would
        // show.
        data.fileType = QStringLiteral("txt");
        data.rows = {QStringLiteral("kept")};
        QString error;
        QVERIFY(!cache.read(dir.filePath(name), data, error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(data.rows, (QList<QString>{"kept"}));
        QCOMPARE(data.fileType, QStringLiteral("txt"));
    }

    void changedFileIsReadAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("codes.txt"));
        QVERIFY(writeFile(path, "A\nB\n"));
        VarTextDataCache cache;
        VarTextFileData data;
        QString error;
        QVERIFY(cache.read(path, data, error));
        QVERIFY(cache.read(path, data, error));
        QCOMPARE(cache.fileReads(), 1); // unchanged: answered from memory
        QCOMPARE(data.rows, (QList<QString>{"A", "B"}));

        // New content of another size.
        QVERIFY(writeFile(path, "C\nD\nE\n"));
        QVERIFY(cache.read(path, data, error));
        QCOMPARE(cache.fileReads(), 2);
        QCOMPARE(data.rows, (QList<QString>{"C", "D", "E"}));

        // Same size, later modification time.
        QVERIFY(writeFile(path, "F\nG\nH\n"));
        {
            QFile touched(path);
            // ReadWrite keeps the content just written, while WriteOnly alone would empty the file
            // and change its size.
            QVERIFY(touched.open(QIODevice::ReadWrite));
            // A minute ahead is a visible change even if both writes fall within one step of the
            // file system's clock.
            QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        QVERIFY(cache.read(path, data, error));
        QCOMPARE(cache.fileReads(), 3);
        QCOMPARE(data.rows, (QList<QString>{"F", "G", "H"}));

        // A file removed after its read is no longer there to choose.
        QVERIFY(QFile::remove(path));
        // The remembered rows do not stand in for a missing file, and the failed read leaves the
        // caller's last good rows in place.
        QVERIFY(!cache.read(path, data, error));
        QCOMPARE(data.rows, (QList<QString>{"F", "G", "H"}));
    }
};

VELTRANE_TEST(TestVarTextDataCache)

#include "tst_VarTextDataCache.moc"
