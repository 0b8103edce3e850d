/*
 * Saves correction files through GalvoCorrectionModel and reads them back, and feeds it hand-made
 * files to see which ones it takes. The helpers at the top encode and decode the bytes on their
 * own, so a save is judged by the text on disk and a load by text the test composed. A refused
 * load must leave the model as it was and a failed save must leave the old file, so those tests
 * start from a filled model or an existing file. Most tests share one temporary folder and stay
 * apart by file name.
 */
#include "correction/CorrectionParamsFile.h"
#include "correction/GalvoCorrectionModel.h"
#include "settings/VisionSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include <cerrno>

#include "DiskFaults.h"
#include "GalvoFixtures.h"
#include "LogCapture.h"
#include "TestRegistry.h"

namespace {
using Coefficients = std::vector<double>;

// The file's six-byte key, applied here by hand rather than through the
// library, so that a change of key or of the operation shows.
QByteArray xorWithKey(QByteArray bytes)
{
    const QByteArray key("VtGlv6");
    // The key starts over after six bytes, so byte 7 meets key[1] again. XOR undoes itself, which
    // lets readPlain and writeScrambled both use this one function.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % 6]);
    return bytes;
}

// A file that cannot be opened gives a null string, which then fails the caller's comparisons of
// the text.
QString readPlain(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(xorWithKey(file.readAll()));
}

// The key runs over the UTF-8 bytes, not over characters, so the text is encoded first and
// scrambled second.
bool writeScrambled(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(xorWithKey(text.toUtf8())) >= 0;
}

// The lines of one section, up to the next empty line.
QStringList section(const QString &text, const QString &header)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList body;
    for (qsizetype i = lines.indexOf(header) + 1; i > 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        body << lines[i];
    return body;
}

// Values rise by 1, so each one tells its own position: range(50, 9) gives 50 to 58, and a shifted
// or swapped entry shows in a comparison.
Coefficients range(double first, int count)
{
    Coefficients values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + i);
    return values;
}

// QString::number keeps six significant digits here, enough for the small whole numbers passed in.
// A value such as 1234567.891 would be rounded.
QString valueLines(const Coefficients &values)
{
    QString text;
    for (double value : values)
        text += QString::number(value) + QLatin1Char('\n');
    return text;
}

// The sections a file of this program holds besides [b_x1]: the y list
// and the forward model.
QString restOfFile()
{
    // Each list has its own number range (0 to 8, 50 to 58, 60 to 68), so a value that lands in
    // the wrong list is recognised.
    return QStringLiteral("[b_y1]\n") + valueLines(range(0, 9)) + QStringLiteral("[first_params_x]\n")
        + valueLines(range(50, 9)) + QStringLiteral("[first_params_y]\n") + valueLines(range(60, 9));
}

// A model with both corrections, the forward block and both point lists filled. It serves as the
// thing to save and also as the earlier state that a load must replace or keep.
GalvoCorrectionModel fullModel()
{
    GalvoCorrectionModel model;
    // Mixes a negative, a very small and a ten-digit number, so that a save with too few digits or
    // without exponents fails the round trip.
    model.b_x1 = {-2.5, 1.5e-05, 0.1, 3, 4, 5, 6, 7, 1234567.891};
    model.b_y1 = range(0, 9);
    model.b_x2 = range(10, 9);
    model.b_y2 = range(20, 9);
    // Fills the whole block although the file carries only its first 18 entries; the rest shows
    // what a load does beyond them.
    for (int i = 0; i < PolynomialModel::BlockSize; ++i)
        model.m_forwardModel.block[i] = 100 + i;
    // The coordinates are sums of powers of two, exact in single precision, so they survive the
    // trip through text without a tolerance.
    model.first_actualPoints = {cv::Point2f(-50.25f, 49.5f), cv::Point2f(0, 0)};
    model.second_actualPoints = {cv::Point2f(1.5f, -2.5f)};
    return model;
}
} // namespace

class TestCorrectionParamsFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before each test function and each data row; a failure here keeps the test itself
        // from running in a folder that does not exist.
        QVERIFY(m_folder.isValid());
    }

    void saveAndLoadRoundTrip()
    {
        const QString path = m_folder.filePath(QStringLiteral("round.txt"));
        const GalvoCorrectionModel saved = fullModel();
        QVERIFY(saved.saveCorrectionParams(path));

        // Independent decode of the bytes on disk.
        const QString text = readPlain(path);
        QVERIFY(text.startsWith(QStringLiteral("# 振镜校正参数文件\n# 生成时间: ")));
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        // The comment lines at the top take indexes 0 to 13, then one empty line closes them
        // before the first section.
        QCOMPARE(text.split(QLatin1Char('\n')).at(14), QString());
        QCOMPARE(text.split(QLatin1Char('\n')).at(15), QStringLiteral("[b_x1]"));
        // The y lists are stored in another order than in memory: entries 1 and 2 change places,
        // and so do 6 and 7. With b_y1 holding 0 to 8 the file therefore reads 0,2,1,3,4,5,7,6,8.
        // The x lists keep their order.
        QCOMPARE(section(text, QStringLiteral("[b_y1]")).join(QLatin1Char(',')), QStringLiteral("0,2,1,3,4,5,7,6,8"));
        QCOMPARE(section(text, QStringLiteral("[b_y2]")).join(QLatin1Char(',')),
                 QStringLiteral("20,22,21,23,24,25,27,26,28"));
        QCOMPARE(section(text, QStringLiteral("[b_x1]")).join(QLatin1Char(',')),
                 QStringLiteral("-2.5,1.5e-05,0.1,3,4,5,6,7,1234567.891"));
        // The block is split in two runs of nine: entries 0 to 8 go to the x section, and the y
        // section starts with entry 9, which is 100 + 9 = 109.
        QCOMPARE(section(text, QStringLiteral("[first_params_y]")).first(), QStringLiteral("109"));
        QCOMPARE(section(text, QStringLiteral("[first_params_y]")).size(), 9);
        QCOMPARE(section(text, QStringLiteral("[first_actualPoints]")),
                 (QStringList{QStringLiteral("# 格式: 每行一个点，x坐标和y坐标用空格分隔"), QStringLiteral("# 点数: 2"),
                              QStringLiteral("-50.25 49.5"), QStringLiteral("0 0")}));

        GalvoCorrectionModel loaded;
        QVERIFY(loaded.loadCorrectionParams(path));
        QCOMPARE(loaded.b_x1, saved.b_x1);
        // Equal only if the load reverses the exchange of entries made by the save; changing one
        // side alone breaks this line.
        QCOMPARE(loaded.b_y1, saved.b_y1);
        QCOMPARE(loaded.b_x2, saved.b_x2);
        QCOMPARE(loaded.b_y2, saved.b_y2);
        QCOMPARE(loaded.first_actualPoints, saved.first_actualPoints);
        QCOMPARE(loaded.second_actualPoints, saved.second_actualPoints);
        // Entries 0 to 17 come from the file. From 18 on nothing is stored, so the fresh model
        // keeps its zeros.
        for (int i = 0; i < PolynomialModel::BlockSize; ++i)
            QCOMPARE(loaded.m_forwardModel.block[i], i < 18 ? 100.0 + i : 0.0);
    }

    void optionalSectionsOnlyWhenFilled()
    {
        GalvoCorrectionModel model = fullModel();
        model.b_x2.clear();
        model.b_y2.clear();
        model.second_actualPoints.clear();
        const QString path = m_folder.filePath(QStringLiteral("first-only.txt"));
        QVERIFY(model.saveCorrectionParams(path));
        const QString text = readPlain(path);
        QVERIFY(!text.contains(QStringLiteral("[b_x2]")));
        QVERIFY(!text.contains(QStringLiteral("[b_y2]")));
        QVERIFY(!text.contains(QStringLiteral("[second_actualPoints]")));
        QVERIFY(text.contains(QStringLiteral("[first_actualPoints]")));

        // Starts from a filled model on purpose: a load has to empty the lists of an earlier
        // second correction when the file has none, or two unrelated corrections would be mixed.
        GalvoCorrectionModel loaded = fullModel();
        QVERIFY(loaded.loadCorrectionParams(path));
        QVERIFY(loaded.b_x2.empty());
        QVERIFY(loaded.second_actualPoints.empty());
    }

    void scrambleTwiceIsTheIdentity()
    {
        // 257 is 42 × 6 + 5, so the data ends in the middle of the key and the wrap-around is
        // covered too. The fixed seed gives the same bytes on each run.
        QByteArray bytes(257, Qt::Uninitialized);
        QRandomGenerator random(63);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        const QByteArray once = CorrectionParamsFile::scramble(bytes);
        QVERIFY(once != bytes);
        QCOMPARE(once, xorWithKey(bytes));
        QCOMPARE(CorrectionParamsFile::scramble(once), bytes);
    }

    // What a whole file may hold besides the lists it is written with.
    void acceptedLines_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<Coefficients>("b_x1");
        QTest::addColumn<Points>("points");

        // Three values under the first header and six under the second make the nine a list needs,
        // with other sections standing between them.
        QTest::newRow("repeated header appends")
            << QStringLiteral("[b_x1]\n1\n2\n3\n") + restOfFile() + QStringLiteral("[b_x1]\n4\n5\n6\n7\n8\n9\n")
            << range(1, 9) << Points{};
        QTest::newRow("lines before any header are ignored")
            << QStringLiteral("stray\n[b_x1]\n") + valueLines(range(1, 9)) + restOfFile() << range(1, 9) << Points{};
        // Surrounding blanks are dropped, the line with # is skipped rather than read as the point
        // (9, 9), and of three numbers the first two count.
        QTest::newRow("points with blanks around and a third number")
            << QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + restOfFile()
                + QStringLiteral("[first_actualPoints]\n  1.5  2.5  \n# 9 9\n3 4 5\n")
            << range(1, 9) << Points{cv::Point2f(1.5f, 2.5f), cv::Point2f(3, 4)};
    }
    void acceptedLines()
    {
        QFETCH(QString, body);
        QFETCH(Coefficients, b_x1);
        QFETCH(Points, points);

        const QString path = m_folder.filePath(QStringLiteral("lines.txt"));
        QVERIFY(writeScrambled(path, QStringLiteral("# header\n") + body));
        GalvoCorrectionModel model;
        // Must exist before the load, as it records only what is logged during its life.
        LogCapture log;
        QVERIFY2(model.loadCorrectionParams(path), qPrintable(log.all()));
        QCOMPARE(model.b_x1, b_x1);
        QCOMPARE(model.first_actualPoints, points);
        // The line warning must stay out: these lines are tolerated in silence, not merely
        // survived.
        QVERIFY2(!log.contains(QStringLiteral("警告: 第")), qPrintable(log.all()));
    }

    void forwardModelBlockFromTheFile()
    {
        const QString path = m_folder.filePath(QStringLiteral("forward.txt"));
        QVERIFY(writeScrambled(path,
                               QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + QStringLiteral("[b_y1]\n")
                                   + valueLines(range(1, 9)) + QStringLiteral("[first_params_x]\n")
                                   + valueLines(range(50, 9)) + QStringLiteral("[first_params_y]\n")
                                   + valueLines(range(60, 9))));
        // The filled model brings values from 100 up, so entries the load has written and entries
        // it has left alone can be told apart.
        GalvoCorrectionModel model = fullModel();
        model.m_forwardModel.setOrder(3);
        QVERIFY(model.loadCorrectionParams(path));
        QCOMPARE(model.m_forwardModel.order, 3); // only the block is touched
        QCOMPARE(model.m_forwardModel.block[0], 50.0);
        QCOMPARE(model.m_forwardModel.block[17], 68.0);
        // The first index past the two lists of nine: 100 + 18 from fullModel() is still there,
        // while entry 17 just before it was replaced by 68.
        QCOMPARE(model.m_forwardModel.block[18], 118.0);
    }

    // A file is taken whole or not at all: whatever does not read, or a
    // list of another length, leaves every model as it was and says where.
    void refusedFilesKeepTheEarlierModels_data()
    {
        using Kind = GalvoCorrectionModel::LoadProblem::Kind;
        QTest::addColumn<QString>("text"); // plain text; null: no file
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail"); // the bad line, or the counts found

        // The building blocks are valid in themselves, so each row below goes wrong in the one
        // place its name gives, except where whole sections are left out.
        const QString x1 = QStringLiteral("[b_x1]\n") + valueLines(range(1, 9));
        const QString whole = x1 + restOfFile();
        QTest::newRow("no file") << QString() << int(Kind::Unreadable) << QString();
        // Eight proper numbers and one nan: counted as a value it would complete the list of nine,
        // so only the look at the line itself can refuse it.
        QTest::newRow("nan on a value line") << QStringLiteral("[b_x1]\n1\nnan\n2\n3\n4\n5\n6\n7\n8\n") + restOfFile()
                                             << int(Kind::BadLine) << QStringLiteral("nan");
        // Taking just the first number would give 1 + 8 = 9 values and a list of the right length.
        // The detail keeps both blanks, as the line is reported unaltered.
        QTest::newRow("two numbers on a value line") << QStringLiteral("[b_x1]\n1.5  2.5\n") + valueLines(range(1, 8))
                + restOfFile() << int(Kind::BadLine) << QStringLiteral("1.5  2.5");
        QTest::newRow("point with one number") << whole + QStringLiteral("[first_actualPoints]\n1.5 2.5\n1.5\n")
                                               << int(Kind::BadLine) << QStringLiteral("1.5");
        QTest::newRow("point coordinate that is not a number")
            << whole + QStringLiteral("[first_actualPoints]\n1 x\n") << int(Kind::BadLine) << QStringLiteral("1 x");
        // 1e300 reads well as a double but exceeds the largest float, about 3.4e38, and the points
        // are stored as floats.
        QTest::newRow("point beyond single precision") << whole + QStringLiteral("[second_actualPoints]\n1e300 1\n")
                                                       << int(Kind::BadLine) << QStringLiteral("1e300 1");
        QTest::newRow("header in capitals")
            << whole + QStringLiteral("[B_X2]\n") << int(Kind::BadLine) << QStringLiteral("[B_X2]");
        // The text goes through the right key and still decodes to control characters. No header
        // is found, lines outside a section are ignored, and so the refusal comes from the counts
        // 0/0 and not from a bad line.
        QTest::newRow("garbage, as another key gives")
            << QStringLiteral("\x01\x7f\x13\x02") << int(Kind::MainCounts) << QStringLiteral("0/0");
        QTest::newRow("b_x1 with 8 values") << QStringLiteral("[b_x1]\n") + valueLines(range(1, 8)) + restOfFile()
                + QStringLiteral("[first_actualPoints]\n1 2\n")
                                            << int(Kind::MainCounts) << QStringLiteral("8/9");
        // The forward model is absent here as well, so the reported kind also fixes the order of
        // the tests: the main lists are counted first.
        QTest::newRow("b_y1 missing") << x1 << int(Kind::MainCounts) << QStringLiteral("9/0");
        QTest::newRow("b_x2 with 5 values") << whole + QStringLiteral("[b_x2]\n") + valueLines(range(1, 5))
                + QStringLiteral("[b_y2]\n") + valueLines(range(0, 9))
                                            << int(Kind::SecondCounts) << QStringLiteral("5/9");
        // The second correction may be missing as a whole, but not by half.
        QTest::newRow("b_x2 without b_y2") << whole + QStringLiteral("[b_x2]\n") + valueLines(range(1, 9))
                                           << int(Kind::SecondCounts) << QStringLiteral("9/0");
        QTest::newRow("first_params_y with 8 values")
            << x1 + QStringLiteral("[b_y1]\n") + valueLines(range(0, 9)) + QStringLiteral("[first_params_x]\n")
                + valueLines(range(50, 9)) + QStringLiteral("[first_params_y]\n") + valueLines(range(60, 8))
            << int(Kind::ForwardModel) << QStringLiteral("9/8");
        // Complete main lists are not enough; unlike the second correction, the forward model is
        // required.
        QTest::newRow("no forward model") << x1 + QStringLiteral("[b_y1]\n") + valueLines(range(0, 9))
                                          << int(Kind::ForwardModel) << QStringLiteral("0/0");
    }

    void refusedFilesKeepTheEarlierModels()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, detail);

        const QString path = m_folder.filePath(QStringLiteral("bad.txt"));
        // All rows use the same path, so a file from another row has to go before the row that
        // expects none.
        QFile::remove(path);
        if (!text.isNull())
            QVERIFY(writeScrambled(path, QStringLiteral("# header\n") + text));
        // Filled beforehand, since an empty model could not show whether its lists were kept or
        // wiped.
        GalvoCorrectionModel model = fullModel();
        const GalvoCorrectionModel before = model;
        GalvoCorrectionModel::LoadProblem problem;
        QVERIFY(!model.loadCorrectionParams(path, &problem));
        QCOMPARE(int(problem.kind), kind);
        if (kind == int(GalvoCorrectionModel::LoadProblem::Kind::BadLine)) {
            QCOMPARE(problem.detail, detail);
            // Lines count from 1 with the comment at the top.
            const QStringList lines = (QStringLiteral("# header\n") + text).split(QLatin1Char('\n'));
            QCOMPARE(problem.line, int(lines.indexOf(detail)) + 1);
        } else if (!detail.isEmpty()) {
            // The row without a file gives no detail, and its text is then not compared.
            QCOMPARE(problem.detail, detail);
        }
        QCOMPARE(model.b_x1, before.b_x1);
        QCOMPARE(model.b_y1, before.b_y1);
        QCOMPARE(model.b_x2, before.b_x2);
        QCOMPARE(model.b_y2, before.b_y2);
        QCOMPARE(model.first_actualPoints, before.first_actualPoints);
        QCOMPARE(model.second_actualPoints, before.second_actualPoints);
        QCOMPARE(model.m_forwardModel.block, before.m_forwardModel.block);
    }

    void oversizedFileIsNotRead()
    {
        const QString path = m_folder.filePath(QStringLiteral("large.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over the limit, the smallest size to be refused. Resizing sets the length
            // without composing any content, and the end of the block closes the file before the
            // load.
            QVERIFY(file.resize(GalvoCorrectionModel::ParamsFileLimit + 1));
        }
        GalvoCorrectionModel model = fullModel();
        GalvoCorrectionModel::LoadProblem problem;
        QVERIFY(!model.loadCorrectionParams(path, &problem));
        QCOMPARE(problem.kind, GalvoCorrectionModel::LoadProblem::Kind::TooLarge);
        QCOMPARE(model.b_x1, fullModel().b_x1);
    }

    void failedSaveLeavesTheOldFile()
    {
        const QString folder = m_folder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/kept.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier correction");
        }
        // Without write permission no entry can be created or renamed in the folder, yet kept.txt
        // itself could still be overwritten. The test thus also catches a save that writes
        // straight into the old file.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Permissions do not stop root; the immutable flag does.
        bool immutable = false;
        // Tries a real write as well as asking for the permission, because root can create the
        // probe in spite of the mode bits.
        if (QFileInfo(folder).isWritable() || QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
            // Has to happen before the flag is set: in an immutable folder the probe could no
            // longer be deleted and would spoil the listing at the end.
            QFile::remove(folder + QStringLiteral("/probe"));
            immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
            if (!immutable) {
                // QSKIP leaves the function, so write access is given back first; the temporary
                // folder could not be cleared otherwise.
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("the folder cannot be made read-only here");
            }
        }
        // The result is only stored here. A QVERIFY at this point would return on failure and
        // leave the folder locked.
        const bool saved = fullModel().saveCorrectionParams(path);
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        // Comes after the flag is lifted, since an immutable folder refuses a change of its mode
        // too.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier correction"));
        // No half-written companion of the file may remain.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
    }

    // A full disk, or a program stopped before the rename: the old file
    // stays whole, nothing else is left, and the cause is named.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("cause");
        // The enum values travel as int, so that the columns need no metatype of their own.
        QTest::newRow("full disk") << ENOSPC << int(FileWriter::Cause::DiskFull);
        QTest::newRow("killed before the rename") << int(FileWriter::stopHere) << int(FileWriter::Cause::Interrupted);
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, fault);
        QFETCH(int, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        // Without the second correction the earlier file differs from what fullModel() would
        // write, so even a replaced file with valid content is noticed.
        GalvoCorrectionModel earlier = fullModel();
        earlier.b_x2.clear();
        earlier.b_y2.clear();
        QVERIFY(earlier.saveCorrectionParams(path));
        const QByteArray before = DiskFaults::readAll(path);
        FileWriter::Result result;
        {
            // Lives in its own block and is created after the first save, so the fault meets just
            // the second one.
            DiskFaults::WriterFault injected(fault, QStringLiteral("kept.txt"));
            QVERIFY(!fullModel().saveCorrectionParams(path, &result));
        }
        QCOMPARE(int(result.cause()), cause);
        QCOMPARE(DiskFaults::readAll(path), before);
        // Hidden entries are listed as well, so a temporary file with a leading dot would not go
        // unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.txt")});
    }

    void saveIntoAMissingFolderFails()
    {
        LogCapture log;
        // The folder is not created on the way: the save has to fail, and say in the log that the
        // file could not be opened.
        QVERIFY(!fullModel().saveCorrectionParams(m_folder.filePath(QStringLiteral("missing/x.txt"))));
        QVERIFY(log.contains(QStringLiteral("无法打开文件用于写入:")));
    }

    void proposedNameUnderTheDataFolder()
    {
        // Turns QStandardPaths to its test locations for the whole process; the setting stays on
        // for tests that run later.
        QStandardPaths::setTestModeEnabled(true);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        // Single digits are padded, so 4 March 2026, 05:06:07 becomes 20260304_050607 and the
        // names sort by time.
        QCOMPARE(CorrectionParamsFile::proposedPath(when),
                 VisionSettings::dataFolder() + QStringLiteral("/correction_params/correction_20260304_050607.txt"));
    }

private:
    QTemporaryDir m_folder;
};

VELTRANE_TEST(TestCorrectionParamsFile)
#include "tst_CorrectionParamsFile.moc"
