/*
 * Checks how ReliefOrderRules recognises images by their leading bytes, builds the HTML of a log
 * line, proposes a save path and writes a file. Three of the tests are tables: a slot ending in
 * _data declares columns and rows, and Qt Test runs the slot of the same name once per row, where
 * QFETCH reads the row by column name. The functions are called without an object and get their
 * input as arguments, so the cases share no state and can run in any order.
 */
#include "stl3D/ReliefOrderRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTextEdit>

#include "TestRegistry.h"

// The panel's widget-free decisions.
class TestReliefOrderRules : public QObject
{
    Q_OBJECT
private slots:
    void imageHeader_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("image");
        QTest::newRow("png") << QByteArray::fromHex("89504E470D0A1A0A") << true;
        // Seven of the eight signature bytes: a partial match must not count as an image.
        QTest::newRow("png cut short") << QByteArray::fromHex("89504E470D0A1A") << false;
        QTest::newRow("jpeg") << QByteArray::fromHex("FFD8FFE000104A46") << true;
        // Built from a C string, so the array ends at the zero byte and the function gets seven
        // bytes, GIF87a and 01.
        QTest::newRow("gif87") << QByteArray("GIF87a\x01\x00") << true;
        // The explicit length of 8 keeps the five zero bytes; without it the array would end after
        // the third byte.
        QTest::newRow("bmp") << QByteArray("BM\x36\x00\x00\x00\x00\x00", 8) << true;
        QTest::newRow("text") << QByteArray("hello wo") << false;
        QTest::newRow("lower-case bm") << QByteArray("bm......") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void imageHeader()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, image);
        QCOMPARE(ReliefOrderRules::isImageHeader(head), image);
    }

    void missingFileIsNoImage()
    {
        // The name ends in .png, but a file that cannot be opened has to give false, whatever its
        // extension.
        QVERIFY(!ReliefOrderRules::isImageFile(QStringLiteral("/nonexistent/picture.png")));
    }

    // What the log view shows must be the text itself, whatever markup it
    // carries.
    void logLineShowsTextLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isError");
        QTest::newRow("plain") << QStringLiteral("=== 登录成功 ===") << false;
        // The entity must appear as the five characters typed, so the ampersand needs escaping as
        // well as the angle brackets.
        QTest::newRow("markup in a normal line") << QStringLiteral("已选择图片：/tmp/<b>x</b>&amp;.png") << false;
        QTest::newRow("markup in an error") << QStringLiteral("接口 [login] 调用失败：<b>x</b>") << true;
        // Left unescaped, this text would end the line's own colour and start a blue one.
        QTest::newRow("closing font tag") << QStringLiteral("</font><font color='blue'>y") << true;
    }
    void logLineShowsTextLiterally()
    {
        QFETCH(QString, text);
        QFETCH(bool, isError);
        // Single-digit month, day and time show the zero padding: 4 March becomes 03-04.
        const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
        QTextEdit view;
        view.append(ReliefOrderRules::logLineHtml(at, text, isError));
        // The widget parses the HTML and gives back plain text, so a tag taken as markup would be
        // lacking here.
        QCOMPARE(view.toPlainText(), QStringLiteral("[2026-03-04 05:06:07] ") + text);
        QCOMPARE(view.toHtml().contains(QStringLiteral("#ff0000")), isError);
    }

    void proposedSavePath_data()
    {
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("x.png") << QStringLiteral("/desk/x.png");
        QTest::newRow("parent folder") << QStringLiteral("../x.png") << QStringLiteral("/desk/x.png");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("/desk/passwd");
        // Backslashes separate folders too, even on platforms where they are ordinary file name
        // characters.
        QTest::newRow("backslashes") << QStringLiteral("..\\..\\y.jpg") << QStringLiteral("/desk/y.jpg");
        // No file name is left after the dots are dropped, so the result is the folder with its
        // closing slash.
        QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("/desk/");
        QTest::newRow("empty") << QString() << QStringLiteral("/desk/");
    }
    void proposedSavePath()
    {
        QFETCH(QString, serverName);
        QFETCH(QString, expected);
        QCOMPARE(ReliefOrderRules::proposedSavePath(QStringLiteral("/desk"), serverName), expected);
    }

    void saveBytesReplacesOnlyOnSuccess()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("out.png"));
        // The length counts 23 characters of text, the three escaped bytes and the literal's own
        // closing zero. It must be given, since the text would otherwise end at the first zero.
        const QByteArray bytes("GIF89a not really a png\0\x01\x02", 27);
        QVERIFY(ReliefOrderRules::saveBytes(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);

        // A folder that does not exist, and a folder in the file's place.
        QVERIFY(!ReliefOrderRules::saveBytes(dir.filePath(QStringLiteral("missing/out.png")), bytes));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
        QVERIFY(!ReliefOrderRules::saveBytes(dir.filePath(QStringLiteral("taken")), bytes));
        // The failed save must leave the folder in place and not swap it for a file.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
    }
};

VELTRANE_TEST(TestReliefOrderRules)
#include "tst_ReliefOrderRules.moc"
