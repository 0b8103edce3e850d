/*
 * Writes small data files of many forms to temporary folders, reads them back and compares the
 * rows, the kind, the cells and the error text. Plain text comes back as a list of rows, while CSV
 * files and workbooks come back as a map from row to column to text, both counted from zero.
 * Reading goes through readFile, which gathers the four results in one Read, except that the limit
 * test calls XlsxSheetReader itself and the last test loads a text element from XML. Workbooks
 * come from a helper program that writeWorkbook starts, so those tests need it in TEST_BINARY_DIR.
 */
#include "text/GraphicsTextItem.h"
#include "text/VarTextDataFile.h"
#include "text/XlsxSheetReader.h"

#include "TextElementsSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include <sys/stat.h>

#include "TestRegistry.h"

using Cells = QMap<int, QMap<int, QString>>;
// The alias is needed here, because the commas of the map type written out would split the macro's
// argument. The test tables carry this type as a column.
Q_DECLARE_METATYPE(Cells)

namespace {

// Returns the full path, or a null string when the file cannot be opened or takes fewer bytes than
// given. An existing file of that name is replaced, so data rows may share a name.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // Leaving the function closes the file and flushes its buffer, so the caller reads the
    // complete content.
    return path;
}

// Two sheets, the second active: names and numbers in it, shared strings
// throughout. libxlsxwriter writes it in a process of its own: its ZIP
// functions share their names with QuaZip's.
bool writeWorkbook(const QString &path, bool emptyCellInRow2)
{
    // Each entry holds sheet, row, column, type and value, separated by tabs: the sixth puts the
    // number 42 in sheet 1, row 1, column 1. The text in sheet 0 must never turn up in a reading.
    QStringList cells{"0\t0\t0\ts\tnot this sheet", "1\t0\t0\ts\tName",  "1\t0\t1\ts\tCount",
                      "1\t0\t2\ts\tRatio",          "1\t1\t0\ts\tAnna & <Bo>", "1\t1\t1\tn\t42",
                      "1\t1\t2\tn\t0.125",          "1\t2\t0\ts\tCleo",   "1\t2\t2\tn\t-3.5",
                      "1\t3\t0\ts\tDan",            "1\t3\t1\tn\t1e6"};
    // Index 8 lies between Cleo and -3.5, so the entries stay in row and column order.
    if (emptyCellInRow2)
        cells.insert(8, QStringLiteral("1\t2\t1\tb\t"));
    QProcess writer;
    writer.start(QStringLiteral(TEST_BINARY_DIR "/xlsx_fixture"), {path, QStringLiteral("1")});
    if (!writer.waitForStarted())
        return false;
    // The helper takes the cells on its standard input. Closing the channel marks the end of that
    // input; a program reading up to the end would otherwise wait until the timeout.
    writer.write((cells.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    writer.closeWriteChannel();
    // The exit code means something only after a normal exit, so the status is tested before it.
    return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

struct Read
{
    QList<QString> rows;
    QString kind;
    Cells cells;
    QString error;
};

Read readFile(const QString &path)
{
    Read read;
    // Starts as a value that no test expects, so a reader that leaves the kind untouched fails,
    // even where an empty kind is right.
    read.kind = QStringLiteral("unset");
    readVarTextDataFile(path, read.rows, read.kind, read.cells, &read.error);
    return read;
}

} // namespace

// The data files of variable-text file parts.
class TestVarTextDataFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    // Test mode moves the standard paths to separate folders, which keeps the user's own settings
    // and data out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void textAndCsvFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<Cells>("cells");
        // In a text file an empty line gives no row and leaves no gap: B becomes row 1.
        QTest::newRow("lines A, empty, B") << "rows.txt" << QByteArray("A\n\nB\n") << "txt"
                                          << QStringList{"A", "B"} << Cells();
        // The suffix counts in either case, and the carriage return is not part of the row.
        QTest::newRow("CR LF lines, UTF-8") << "Rows.TXT" << QByteArray("Grüße\r\n\r\nx y\r\n") << "txt"
                                           << QStringList{QString::fromUtf8("Grüße"), "x y"} << Cells();
        QTest::newRow("no final line feed") << "a.txt" << QByteArray("one\ntwo") << "txt" << QStringList{"one", "two"}
                                           << Cells();
        // Unlike in a text file, the empty third line keeps its number: it has no entry, and the
        // line after it gets key 3. The comma at the end of that line opens a second, empty field.
        // Inside quotes a doubled quote stands for one, so "p""" gives p".
        QTest::newRow("quoted comma, doubled quote, XXXX")
            << "data.csv" << QByteArray("a,\"b,c\",d\n\"x\"\"y\",XXXX,\"p\"\"\"\n\nlast,\n")
            << "excel" << QStringList()
            << Cells{{0, {{0, "a"}, {1, "b,c"}, {2, "d"}}},
                     {1, {{0, "x\"y"}, {1, "XXXX"}, {2, "p\""}}},
                     {3, {{0, "last"}, {1, ""}}}};
        // A break inside quotes belongs to the field and does not start a new row, so c is in row
        // 1 and not in row 2.
        QTest::newRow("line break inside quotes")
            << "multi.CSV" << QByteArray("\"two\nlines\",b\r\nc\r\n") << "excel" << QStringList()
            << Cells{{0, {{0, "two\nlines"}, {1, "b"}}}, {1, {{0, "c"}}}};
        QTest::newRow("empty fields kept") << "e.csv" << QByteArray(",,\n") << "excel" << QStringList()
                                          << Cells{{0, {{0, ""}, {1, ""}, {2, ""}}}};
        // A quote opens a quoted field only as its first character, so ab"c keeps it. The second
        // field does start with one; what follows its closing quote is joined on, which gives de.
        QTest::newRow("quote inside a field kept") << "q.csv" << QByteArray("ab\"c,\"d\"e\n") << "excel"
                                                  << QStringList() << Cells{{0, {{0, "ab\"c"}, {1, "de"}}}};
        // 中文 and 名称 in GBK; neither is valid UTF-8.
        QTest::newRow("GBK from a Chinese spreadsheet")
            << "gbk.csv" << QByteArray("\xd6\xd0\xce\xc4,\"a,b\"\r\n\xc3\xfb\xb3\xc6,x\r\n") << "excel" << QStringList()
            << Cells{{0, {{0, QStringLiteral("中文")}, {1, "a,b"}}}, {1, {{0, QStringLiteral("名称")}, {1, "x"}}}};
        QTest::newRow("UTF-8 throughout") << "utf8.csv" << QByteArray("中文,Grüße\n") << "excel" << QStringList()
                                         << Cells{{0, {{0, QStringLiteral("中文")}, {1, QStringLiteral("Grüße")}}}};
        // The mark has to go before the fields are split. Left in place, it would stand before the
        // opening quote, which would then count as an ordinary character.
        QTest::newRow("UTF-8 after a byte order mark")
            << "bom.csv" << QByteArray("\xef\xbb\xbf\"中文\",b\n") << "excel" << QStringList()
            << Cells{{0, {{0, QStringLiteral("中文")}, {1, "b"}}}};
        QTest::newRow("other suffix: no kind, text rows") << "list.dat" << QByteArray("A\n") << ""
                                                         << QStringList{"A"} << Cells();
    }

    void textAndCsvFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        QFETCH(QStringList, rows);
        QFETCH(Cells, cells);
        const QString path = writeFile(m_dir, name, content);
        QVERIFY(!path.isEmpty());
        const Read read = readFile(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.kind, kind);
        QCOMPARE(read.rows, rows);
        QCOMPARE(read.cells, cells);
    }

    // The log says how a CSV file was decoded.
    void csvDecodingIsLogged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("decoding");
        QTest::newRow("GBK") << QByteArray("\xd6\xd0\xce\xc4\n") << "GBK";
        QTest::newRow("UTF-8") << QByteArray("中文\n") << "UTF-8";
        QTest::newRow("plain ASCII") << QByteArray("a,b\n") << "UTF-8";
        // The literal is in two pieces because a hexadecimal escape takes in as many hex digits as
        // follow, and the letter a is one.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf" "a\n") << "UTF-8 (byte order mark)";
    }
    void csvDecodingIsLogged()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, decoding);
        const QString path = writeFile(m_dir, QStringLiteral("logged.csv"), content);
        // This has to come before the reading, and the test fails if the message does not arrive.
        // Both placeholders are filled in one call, so a percent sign in the path is not taken for
        // the second.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("[readVarTextDataFile] %1 read as %2").arg(path, decoding)));
        QVERIFY(readFile(path).error.isEmpty());
    }

    void workbookActiveSheet()
    {
        const QString path = m_dir.filePath(QStringLiteral("people.xlsx"));
        QVERIFY(writeWorkbook(path, false));
        const Read read = readFile(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.kind, QStringLiteral("excel"));
        QVERIFY(read.rows.isEmpty());
        // Row 2 has no key 1, since the sheet holds no cell there, and the reading still goes on
        // to row 3. Numbers arrive as text, 1e6 as 1e+06.
        const Cells expected{{0, {{0, "Name"}, {1, "Count"}, {2, "Ratio"}}},
                             {1, {{0, "Anna & <Bo>"}, {1, "42"}, {2, "0.125"}}},
                             {2, {{0, "Cleo"}, {2, "-3.5"}}},
                             {3, {{0, "Dan"}, {1, "1e+06"}}}};
        QCOMPARE(read.cells, expected);
    }

    // The first cell whose text is empty (here a formatted cell without a
    // value) ends the reading after its row.
    void workbookEndsAfterAnEmptyCell()
    {
        const QString path = m_dir.filePath(QStringLiteral("gap.xlsx"));
        QVERIFY(writeWorkbook(path, true));
        const Read read = readFile(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // The row with the empty cell is kept, and Dan's row 3 is gone.
        QCOMPARE(read.cells.keys(), QList<int>({0, 1, 2}));
        QCOMPARE(read.cells.value(2).value(0), QStringLiteral("Cleo"));
    }

    void workbookLimits_data()
    {
        QTest::addColumn<qint64>("maxCells");
        QTest::addColumn<qint64>("maxPartBytes");
        QTest::addColumn<QString>("reason");
        // The active sheet has ten cells, so a limit of 5 is passed and one of 1000 is not. Each
        // data row thus breaks one limit, and the reason shows which.
        QTest::newRow("too many cells") << qint64(5) << XlsxSheetReader::defaultMaxPartBytes
                                        << QStringLiteral("超过 5 个");
        QTest::newRow("part inflates too far") << qint64(1000) << qint64(300) << QStringLiteral("超过 300 字节");
    }

    void workbookLimits()
    {
        QFETCH(qint64, maxCells);
        QFETCH(qint64, maxPartBytes);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(QStringLiteral("limits.xlsx"));
        QVERIFY(writeWorkbook(path, false));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        XlsxSheetReader reader(maxCells, maxPartBytes);
        QVERIFY(!reader.read(&file, path));
        QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
        // A failed reading hands out no partial result, although the first five cells were within
        // the limit.
        QVERIFY(reader.cells().isEmpty());
    }

    // Outside input: whatever the file holds, the reader says why it read
    // nothing, at once.
    void unusableFiles_data()
    {
        QTest::addColumn<QString>("what");
        // A fragment the error text must contain. The Chinese ones say: does not exist, is not a
        // regular file, is not an XLSX workbook, and bytes.
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << QStringLiteral("不存在");
        QTest::newRow("folder") << "folder" << QStringLiteral("不是普通文件");
        QTest::newRow("pipe") << "pipe" << QStringLiteral("不是普通文件");
        QTest::newRow("device") << "device" << QStringLiteral("不是普通文件");
        QTest::newRow("text as workbook") << "fake xlsx" << QStringLiteral("不是 XLSX 工作簿");
        QTest::newRow("archive without workbook") << "empty zip" << QStringLiteral("不是 XLSX 工作簿");
        QTest::newRow("workbook cut short") << "cut xlsx" << "XLSX";
        QTest::newRow("text beyond the size limit") << "huge txt" << QStringLiteral("字节");
    }

    void unusableFiles()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path;
        if (what == QLatin1String("missing")) {
            path = dir.filePath(QStringLiteral("gone.txt"));
        } else if (what == QLatin1String("folder")) {
            path = dir.filePath(QStringLiteral("folder.csv"));
            QVERIFY(QDir().mkpath(path));
        } else if (what == QLatin1String("pipe")) {
            // A plain open of a pipe for reading blocks until a writer comes, and none does here.
            path = dir.filePath(QStringLiteral("pipe.txt"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (what == QLatin1String("device")) {
            // This device never reaches an end, so reading until the end would not return.
            path = QStringLiteral("/dev/zero");
        } else if (what == QLatin1String("fake xlsx")) {
            path = writeFile(dir, QStringLiteral("fake.xlsx"), "Name,Count\n");
        } else if (what == QLatin1String("empty zip")) {
            // A ZIP archive without entries is just its end record: the four-byte signature and 18
            // more bytes.
            path = writeFile(dir, QStringLiteral("empty.xlsx"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        } else if (what == QLatin1String("cut xlsx")) {
            // A ZIP file has its directory at the end, so the first half begins like a real
            // archive but lacks the list of its parts.
            const QString whole = dir.filePath(QStringLiteral("whole.xlsx"));
            QVERIFY(writeWorkbook(whole, false));
            QFile file(whole);
            QVERIFY(file.open(QIODevice::ReadOnly));
            path = writeFile(dir, QStringLiteral("cut.xlsx"), file.read(file.size() / 2));
        } else if (what == QLatin1String("huge txt")) {
            path = dir.filePath(QStringLiteral("huge.txt"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(VarTextDataFile::maxTextBytes + 1)); // sparse: no time spent writing
        }
        const Read read = readFile(path);
        QVERIFY(read.rows.isEmpty());
        QVERIFY(read.cells.isEmpty());
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    }

    // A project naming a pipe or a folder opens at once with no rows.
    void elementNamingAPipeOrFolder()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("feed.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString element = QStringLiteral("<text><param type=\"2\"><fileread len=\"2\" index0=\"1\" filePath0=\"%1\" "
                                               "index1=\"2\" filePath1=\"%2\"/></param></text>")
                                    .arg(pipe, dir.path());
        const auto text = TextElementsTest::loaded<GraphicsTextItem, s_textParam>(element.toUtf8());
        QVERIFY(text);
        const QMap<int, s_fileRead> &files = text->getTextParam()->varTextData.fileread;
        // The size is checked first because value() returns an empty entry for a missing key, and
        // the two checks below would then pass with nothing loaded. The keys 1 and 2 come from
        // index0 and index1.
        QCOMPARE(files.size(), 2);
        QVERIFY(files.value(1).rows.isEmpty());
        QVERIFY(files.value(2).rows.isEmpty());
    }
};

// The class has Q_OBJECT and is defined in a source file, so the generated moc file has to be
// included below it.
VELTRANE_TEST(TestVarTextDataFile)
#include "tst_VarTextDataFile.moc"
