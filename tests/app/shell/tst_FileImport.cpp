/*
 * Tests the checks a settings file passes before its values are used. checkIni() judges bytes
 * already in memory, readWhole() loads a file up to a size limit, and readSettings() passes the
 * content to a callback as QSettings. They answer with a Result, whose reason() is the cause alone
 * and whose message() also names the file.
 */
#include "FileImport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

class TestFileImport : public QObject
{
    Q_OBJECT
private slots:
    // What the settings store writes passes; what it never writes is
    // refused with the line at fault.
    void settingsText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusal"); // part of the reason; empty: accepted

        QByteArray garbage(3000, '\0');
        // The fixed seed gives the same 3000 bytes in each run, so a failure can be repeated.
        QRandomGenerator random(111);
        for (char &c : garbage)
            c = char(random.bounded(256));
        const QByteArray good = "[Root]\nCount=1\nItem0\\Name=steel\n\n[Item_0_MarkParam]\nrgb=1, 2, 3\n";
        QTest::newRow("written by the store") << good << QString();
        QTest::newRow("windows line breaks and a mark") << QByteArray("\xEF\xBB\xBF[A]\r\nk=1\r\n") << QString();
        // The backslash at the line end carries the value on, so the lone b must not be taken for
        // a line without a key.
        QTest::newRow("comments and a carried-on line") << QByteArray("; note\n[A]\nk=a\\\nb\n") << QString();
        QTest::newRow("garbage") << garbage << QStringLiteral("不是设置文件");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("文件为空");
        // Drops ", 3" and the line break, leaving "rgb=1, 2". That still reads as a complete
        // entry, so the missing line break is the only sign of the loss.
        QTest::newRow("truncated") << good.left(good.size() - 4) << QStringLiteral("最后一行被截断");
        QTest::newRow("repeated section") << good + "[Root]\nCount=2\n" << QStringLiteral("[Root] 重复");
        // Lines count from 1 with the section header included, and the repetition is reported, not
        // the first use: [A] is 1, k=1 is 2, j=2 is 3, the second k is 4.
        QTest::newRow("repeated key") << QByteArray("[A]\nk=1\nj=2\nk=3\n") << QStringLiteral("第 4 行：键 k 重复");
        QTest::newRow("text that is not settings")
            << QByteArray("[A]\nk=1\njust words\n") << QStringLiteral("第 3 行不是设置文件的内容");
        QTest::newRow("control bytes") << QByteArray("[A]\nk=\x01\x02\n") << QStringLiteral("第 2 行");
        QTest::newRow("no settings at all") << QByteArray("; only a comment\n") << QStringLiteral("没有任何设置");
    }
    void settingsText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        // The path serves only to name the file in the message; nothing needs to exist there.
        const FileImport::Result result = FileImport::checkIni(QStringLiteral("/x/lib.ini"), content);
        if (refusal.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.message()));
        } else {
            QVERIFY(!result.ok());
            QVERIFY2(result.reason().contains(refusal), qPrintable(result.reason()));
            QVERIFY(result.message().contains(QStringLiteral("/x/lib.ini")));
        }
    }

    // A file larger than the limit is refused before it is read.
    void wholeFileLimits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize() gives the file its length without any content having to be written: one byte
        // over the limit.
        QVERIFY(file.resize(FileImport::settingsLimit + 1));
        file.close();
        QByteArray bytes;
        QVERIFY(!FileImport::readWhole(path, FileImport::settingsLimit, bytes));
        QVERIFY(bytes.isEmpty());
        // The same file passes once the limit equals its size, so the limit itself is still
        // allowed.
        QVERIFY(FileImport::readWhole(path, FileImport::settingsLimit + 1, bytes));
        QVERIFY(FileImport::readWhole(dir.filePath(QStringLiteral("gone.ini")), 10, bytes)
                    .reason()
                    .contains(QStringLiteral("不存在")));
    }

    // The taker sees the checked bytes; its refusal comes back named.
    void settingsReachTheTaker()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lib.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Root]\nCount=3\n");
        file.close();
        int count = 0;
        QByteArray bytes;
        // An empty string from the callback accepts the settings; any other text is a refusal and
        // becomes the reason, as the second call shows. The bytes are handed out only if asked
        // for.
        QVERIFY(FileImport::readSettings(
            path,
            [&count](QSettings &settings) {
                count = settings.value(QStringLiteral("Root/Count")).toInt();
                return QString();
            },
            &bytes));
        QCOMPARE(count, 3);
        QCOMPARE(bytes, QByteArray("[Root]\nCount=3\n"));
        const FileImport::Result refused =
            FileImport::readSettings(path, [](QSettings &) { return QStringLiteral("no materials"); });
        QCOMPARE(refused.reason(), QStringLiteral("no materials"));
    }
};

VELTRANE_TEST(TestFileImport)
#include "tst_FileImport.moc"
