/*
 * Checks the logger from the text of one line up to concurrent use of the installed handler. The
 * slots share the log folder on disk: initTestCase empties it, threadsNeverInterleaveWithinALine
 * fills today's file through qWarning, and exportCopiesTodaysFile then copies that file. Qt Test
 * runs slots in the order they are declared, so moving them changes what the later ones find.
 * formatLine and the expiry check touch neither the folder nor the message handler.
 */
#include "LogHandler.h"
#include "LogHandlerPrivate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QThread>

#include "TestRegistry.h"

class TestLogHandler : public QObject
{
    Q_OBJECT
private slots:
    // Test mode has to be on before logFolderPath() is asked, so that a folder derived from
    // QStandardPaths is the test one and not the user's. Lines left from an earlier run would
    // spoil the exact count taken in the thread test.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(LogHandler::logFolderPath()).removeRecursively();
    }

    void formatLine_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString t = QStringLiteral("[2026-01-02 03:04:05] ");
        // The rows fix the layout: the level name is padded to five characters, and the source
        // path is cut to what follows the last '/', so src/ui/Widget gives Widget.
        QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("src/ui/Widget") << 12 << QStringLiteral("abc")
                                 << t + QStringLiteral("[WARN ] [Widget: 12] abc\n");
        QTest::newRow("no source") << int(QtDebugMsg) << QByteArray() << 0 << QStringLiteral("x")
                                   << t + QStringLiteral("[DEBUG] [: 0] x\n");
        // A message may itself contain %1; it must come out untouched, which a chain of arg()
        // calls that inserts the text too early would not give.
        QTest::newRow("info keeps %1 literal") << int(QtInfoMsg) << QByteArray("a.cpp") << 3 << QStringLiteral("100%1 %2")
                                               << t + QStringLiteral("[INFO ] [a.cpp: 3] 100%1 %2\n");
        // Backslashes do not count as path separators here, so the whole C:\x\b.cpp stays in the
        // line.
        QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("C:\\x\\b.cpp") << 7 << QStringLiteral("状态")
                                  << t + QStringLiteral("[ERROR] [C:\\x\\b.cpp: 7] 状态\n");
        QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("/a/b.cpp") << 1 << QStringLiteral("f")
                               << t + QStringLiteral("[FATAL] [b.cpp: 1] f\n");
    }

    void formatLine()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // QMessageLogContext keeps the bare pointer, so the file bytes must outlive the call. The
        // empty row becomes a null file name, the form Qt passes when a message carries no source.
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), line, nullptr, nullptr);
        const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5));
        QCOMPARE(LogHandler::formatLine(QtMsgType(type), context, text, time), expected);
    }

    void removesOnlyLogsOlderThan30Days()
    {
        QTemporaryDir dir;
        // Counted back from 2026-12-13, day 30 is 2026-11-13 and stays, day 31 is 2026-11-12 and
        // goes.
        const QDate today(2026, 12, 13);
        auto touch = [&](const QString &name) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        const QString day30 = LogHandler::logFileName(today.addDays(-30));
        const QString day31 = LogHandler::logFileName(today.addDays(-31));
        touch(day30);
        touch(day31);
        // The prefix before the double underscore plays no part: this old .txt is expected to go
        // as well. A name without a date, or another suffix, protects a file.
        touch(QStringLiteral("Other__2020-01-01.txt"));
        touch(QStringLiteral("notes.txt"));
        touch(QStringLiteral("x__notadate.txt"));
        touch(QStringLiteral("Veltrane__2020-01-01.log"));
        LogHandler::removeExpiredLogs(dir.path(), today);

        QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QStringList expected{day30, QStringLiteral("Veltrane__2020-01-01.log"), QStringLiteral("notes.txt"),
                             QStringLiteral("x__notadate.txt")};
        expected.sort();
        QCOMPARE(left, expected);
    }

    // Installs the real handler: four threads log at once, every line in the
    // file must be whole.
    void threadsNeverInterleaveWithinALine()
    {
        // Qt offers no way to read the current handler except by installing another, so the
        // framework's handler is taken out and put straight back, to be restored once the threads
        // are done.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(testHandler);

        LogHandler::instance().installMessageHandler();
        LogHandler::instance().installMessageHandler(); // a second call changes nothing
        QVERIFY(LogHandler::instance().isInstalled());

        const int perThread = 300;
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            // t is captured by value because the loop changes it while the threads run. Thread 2,
            // for example, writes 200 times the letter 'c', so a foreign fragment within its line
            // shows.
            threads << QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    qWarning().noquote() << QStringLiteral("thread%1 line%2 ").arg(t).arg(i) + QString(200, QChar('a' + t));
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            // A QThread must have finished before it is deleted; destroying a running one aborts
            // the program.
            thread->wait();
            delete thread;
        }
        // The file is read only after the flush, and the framework's handler is back before the
        // first check that can leave the test.
        LogHandler::flush();
        qInstallMessageHandler(testHandler);

        QFile file(LogHandler::logFolderPath() + QLatin1Char('/') + LogHandler::logFileName(QDate::currentDate()));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QRegularExpression whole(QStringLiteral(
            "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] \\[WARN \\] \\[tst_LogHandler.cpp: \\d+\\] thread(\\d) line\\d+ ([a-d]{200})$"));
        int counted = 0;
        for (const QString &line : lines) {
            const auto match = whole.match(line);
            // Other messages may share the file and are passed over. A torn line that lost its "
            // thread" is passed over too, but then the count falls short of 4 * 300 = 1200.
            if (!line.contains(QStringLiteral(" thread")))
                continue;
            QVERIFY2(match.hasMatch(), qPrintable(line));
            // The digit names the letter: thread 3 must have written nothing but 'd'.
            QCOMPARE(match.captured(2), QString(200, QChar('a' + match.captured(1).toInt())));
            ++counted;
        }
        QCOMPARE(counted, 4 * perThread);
    }

    // Relies on the thread test before it having written today's log.
    void exportCopiesTodaysFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("exported.txt"));
        QVERIFY(LogHandlerPrivate::copyTodayLog(target));
        QVERIFY(QFileInfo(target).size() > 0);
    }
};

VELTRANE_TEST(TestLogHandler)
#include "tst_LogHandler.moc"
