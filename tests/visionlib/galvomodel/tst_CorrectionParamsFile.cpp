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
#include <QTest>

#include "GalvoFixtures.h"
#include "LogCapture.h"
#include "TestRegistry.h"

Q_DECLARE_METATYPE(Points)

namespace {
using Coefficients = std::vector<double>;

// The file's six-byte key, applied here by hand rather than through the
// library, so that a change of key or of the operation shows.
QByteArray xorWithKey(QByteArray bytes)
{
    const QByteArray key("VtGlv6");
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % 6]);
    return bytes;
}

QString readPlain(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(xorWithKey(file.readAll()));
}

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

Coefficients range(double first, int count)
{
    Coefficients values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + i);
    return values;
}

QString valueLines(const Coefficients &values)
{
    QString text;
    for (double value : values)
        text += QString::number(value) + QLatin1Char('\n');
    return text;
}

GalvoCorrectionModel fullModel()
{
    GalvoCorrectionModel model;
    model.b_x1 = {-2.5, 1.5e-05, 0.1, 3, 4, 5, 6, 7, 1234567.891};
    model.b_y1 = range(0, 9);
    model.b_x2 = range(10, 9);
    model.b_y2 = range(20, 9);
    for (int i = 0; i < PolynomialModel::BlockSize; ++i)
        model.m_forwardModel.block[i] = 100 + i;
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
        QCOMPARE(text.split(QLatin1Char('\n')).at(14), QString());
        QCOMPARE(text.split(QLatin1Char('\n')).at(15), QStringLiteral("[b_x1]"));
        QCOMPARE(section(text, QStringLiteral("[b_y1]")).join(QLatin1Char(',')), QStringLiteral("0,2,1,3,4,5,7,6,8"));
        QCOMPARE(section(text, QStringLiteral("[b_y2]")).join(QLatin1Char(',')),
                 QStringLiteral("20,22,21,23,24,25,27,26,28"));
        QCOMPARE(section(text, QStringLiteral("[b_x1]")).join(QLatin1Char(',')),
                 QStringLiteral("-2.5,1.5e-05,0.1,3,4,5,6,7,1234567.891"));
        QCOMPARE(section(text, QStringLiteral("[first_params_y]")).first(), QStringLiteral("109"));
        QCOMPARE(section(text, QStringLiteral("[first_params_y]")).size(), 9);
        QCOMPARE(section(text, QStringLiteral("[first_actualPoints]")),
                 (QStringList{QStringLiteral("# 格式: 每行一个点，x坐标和y坐标用空格分隔"), QStringLiteral("# 点数: 2"),
                              QStringLiteral("-50.25 49.5"), QStringLiteral("0 0")}));

        GalvoCorrectionModel loaded;
        QVERIFY(loaded.loadCorrectionParams(path));
        QCOMPARE(loaded.b_x1, saved.b_x1);
        QCOMPARE(loaded.b_y1, saved.b_y1);
        QCOMPARE(loaded.b_x2, saved.b_x2);
        QCOMPARE(loaded.b_y2, saved.b_y2);
        QCOMPARE(loaded.first_actualPoints, saved.first_actualPoints);
        QCOMPARE(loaded.second_actualPoints, saved.second_actualPoints);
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

        GalvoCorrectionModel loaded = fullModel();
        QVERIFY(loaded.loadCorrectionParams(path));
        QVERIFY(loaded.b_x2.empty());
        QVERIFY(loaded.second_actualPoints.empty());
    }

    void scrambleTwiceIsTheIdentity()
    {
        QByteArray bytes(257, Qt::Uninitialized);
        QRandomGenerator random(63);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        const QByteArray once = CorrectionParamsFile::scramble(bytes);
        QVERIFY(once != bytes);
        QCOMPARE(once, xorWithKey(bytes));
        QCOMPARE(CorrectionParamsFile::scramble(once), bytes);
    }

    void lineHandling_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("warning"); // empty: no warning expected
        QTest::addColumn<Coefficients>("b_x1");
        QTest::addColumn<Points>("points");

        const QString by1 = QStringLiteral("[b_y1]\n") + valueLines(range(0, 9));
        QTest::newRow("repeated header appends")
            << QStringLiteral("[b_x1]\n1\n2\n3\n") + by1 + QStringLiteral("[b_x1]\n4\n5\n6\n7\n8\n9\n") << QString()
            << range(1, 9) << Points{};
        QTest::newRow("lines before any header are ignored")
            << QStringLiteral("stray\n[b_x1]\n") + valueLines(range(1, 9)) + by1 << QString() << range(1, 9)
            << Points{};
        QTest::newRow("nan and inf are bad lines")
            << QStringLiteral("[b_x1]\n1\nnan\n2\n3\ninf\n4\n5\n6\n7\n-inf\n8\n9\n") + by1
            << QStringLiteral("警告: 第4行无法解析为数字: nan") << range(1, 9) << Points{};
        QTest::newRow("two numbers on a value line")
            << QStringLiteral("[b_x1]\n1.5  2.5\n") + valueLines(range(1, 9)) + by1
            << QStringLiteral("警告: 第3行无法解析为数字: 1.5  2.5") << range(1, 9) << Points{};
        QTest::newRow("point with two numbers, one alone warns")
            << QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + by1
                   + QStringLiteral("[first_actualPoints]\n  1.5  2.5  \n1.5\n3 4 5\n")
            << QStringLiteral("警告: 第24行点格式不正确: 1.5") << range(1, 9)
            << Points{cv::Point2f(1.5f, 2.5f), cv::Point2f(3, 4)};
        QTest::newRow("point coordinate that is not a number")
            << QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + by1
                   + QStringLiteral("[first_actualPoints]\n1 x\n# 2 2\nnan 1\n7 8\n")
            << QStringLiteral("警告: 第23行y坐标解析失败: x") << range(1, 9) << Points{cv::Point2f(7, 8)};
        QTest::newRow("point beyond single precision")
            << QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + by1
                   + QStringLiteral("[first_actualPoints]\n1e300 1\n")
            << QStringLiteral("警告: 第23行点格式不正确: 1e300 1") << range(1, 9) << Points{};
        QTest::newRow("header case matters")
            << QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + by1 + QStringLiteral("[B_X2]\n")
            << QStringLiteral("警告: 第22行无法解析为数字: [B_X2]") << range(1, 9) << Points{};
    }

    void lineHandling()
    {
        QFETCH(QString, body);
        QFETCH(QString, warning);
        QFETCH(Coefficients, b_x1);
        QFETCH(Points, points);

        const QString path = m_folder.filePath(QStringLiteral("lines.txt"));
        QVERIFY(writeScrambled(path, QStringLiteral("# header\n") + body));
        GalvoCorrectionModel model;
        LogCapture log;
        QVERIFY2(model.loadCorrectionParams(path), qPrintable(log.all()));
        QCOMPARE(model.b_x1, b_x1);
        QCOMPARE(model.first_actualPoints, points);
        if (warning.isEmpty())
            QVERIFY2(!log.contains(QStringLiteral("警告: 第")), qPrintable(log.all()));
        else
            QVERIFY2(log.contains(warning), qPrintable(log.all()));
    }

    void forwardModelBlockFromTheFile_data()
    {
        QTest::addColumn<int>("yCount");
        QTest::addColumn<bool>("loaded");

        QTest::newRow("9 + 9 values") << 9 << true;
        QTest::newRow("first_params_y with 8 values") << 8 << false;
    }

    void forwardModelBlockFromTheFile()
    {
        QFETCH(int, yCount);
        QFETCH(bool, loaded);

        const QString path = m_folder.filePath(QStringLiteral("forward.txt"));
        QVERIFY(writeScrambled(path, QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + QStringLiteral("[b_y1]\n")
                                         + valueLines(range(1, 9)) + QStringLiteral("[first_params_x]\n")
                                         + valueLines(range(50, 9)) + QStringLiteral("[first_params_y]\n")
                                         + valueLines(range(60, yCount))));
        GalvoCorrectionModel model = fullModel();
        model.m_forwardModel.setOrder(3);
        LogCapture log;
        QVERIFY(model.loadCorrectionParams(path));
        QCOMPARE(log.contains(QStringLiteral("警告: first_params系数未找到或数量不正确")), !loaded);
        if (loaded) {
            QCOMPARE(model.m_forwardModel.order, 3); // only the block is touched
            QCOMPARE(model.m_forwardModel.block[0], 50.0);
            QCOMPARE(model.m_forwardModel.block[17], 68.0);
            QCOMPARE(model.m_forwardModel.block[18], 118.0);
        } else {
            QCOMPARE(model.m_forwardModel.order, 2);
            QCOMPARE(model.m_forwardModel.coeffs_x, Coefficients(9, 0.0));
            for (double value : model.m_forwardModel.block)
                QCOMPARE(value, 0.0);
        }
    }

    void secondModelOfTheWrongCountIsDropped()
    {
        const QString path = m_folder.filePath(QStringLiteral("second.txt"));
        QVERIFY(writeScrambled(path, QStringLiteral("[b_x1]\n") + valueLines(range(1, 9)) + QStringLiteral("[b_y1]\n")
                                         + valueLines(range(1, 9)) + QStringLiteral("[b_x2]\n")
                                         + valueLines(range(1, 5)) + QStringLiteral("[b_y2]\n")
                                         + valueLines(range(0, 9))));
        GalvoCorrectionModel model;
        LogCapture log;
        QVERIFY(model.loadCorrectionParams(path));
        QVERIFY(log.contains(QStringLiteral("警告: b_x2参数数量不正确:5, 期望:9或0")));
        QVERIFY(model.b_x2.empty());
        QCOMPARE(model.b_y2, (Coefficients{0, 2, 1, 3, 4, 5, 7, 6, 8}));
    }

    void failedLoadKeepsTheEarlierModels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("b_x1 with 8 values") << QStringLiteral("[b_x1]\n") + valueLines(range(1, 8))
                                                    + QStringLiteral("[b_y1]\n") + valueLines(range(1, 9))
                                                    + QStringLiteral("[first_actualPoints]\n1 2\n")
                                             << QStringLiteral("b_x1数量:8, 期望:9");
        QTest::newRow("b_y1 missing") << QStringLiteral("[b_x1]\n") + valueLines(range(1, 9))
                                      << QStringLiteral("b_y1数量:0, 期望:9");
        QTest::newRow("no file") << QString() << QStringLiteral("无法打开文件:");
    }

    void failedLoadKeepsTheEarlierModels()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);

        const QString path = m_folder.filePath(QStringLiteral("bad.txt"));
        QFile::remove(path);
        if (!text.isEmpty())
            QVERIFY(writeScrambled(path, text));
        GalvoCorrectionModel model = fullModel();
        const GalvoCorrectionModel before = model;
        LogCapture log;
        QVERIFY(!model.loadCorrectionParams(path));
        QVERIFY2(log.contains(error), qPrintable(log.all()));
        QCOMPARE(model.b_x1, before.b_x1);
        QCOMPARE(model.b_y1, before.b_y1);
        QCOMPARE(model.b_x2, before.b_x2);
        QCOMPARE(model.b_y2, before.b_y2);
        QCOMPARE(model.first_actualPoints, before.first_actualPoints);
        QCOMPARE(model.second_actualPoints, before.second_actualPoints);
        QCOMPARE(model.m_forwardModel.block, before.m_forwardModel.block);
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
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Permissions do not stop root; the immutable flag does.
        bool immutable = false;
        if (QFileInfo(folder).isWritable() || QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
            QFile::remove(folder + QStringLiteral("/probe"));
            immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
            if (!immutable) {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("the folder cannot be made read-only here");
            }
        }
        const bool saved = fullModel().saveCorrectionParams(path);
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier correction"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
    }

    void saveIntoAMissingFolderFails()
    {
        LogCapture log;
        QVERIFY(!fullModel().saveCorrectionParams(m_folder.filePath(QStringLiteral("missing/x.txt"))));
        QVERIFY(log.contains(QStringLiteral("无法打开文件用于写入:")));
    }

    void proposedNameUnderTheDataFolder()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QCOMPARE(CorrectionParamsFile::proposedPath(when),
                 VisionSettings::dataFolder() + QStringLiteral("/correction_params/correction_20260304_050607.txt"));
    }

private:
    QTemporaryDir m_folder;
};

VELTRANE_TEST(TestCorrectionParamsFile)
#include "tst_CorrectionParamsFile.moc"
