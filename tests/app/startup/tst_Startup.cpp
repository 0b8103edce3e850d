/*
 * Runs the built program, and a small probe, as child processes and judges them by their console
 * output, exit code and the files they leave. Each test makes its own Home, passes it to start()
 * through the XDG variables, waits with waitForLine() for a text that proves a stage was reached,
 * and mostly ends with quit(). Settings and logs are read from the Home after the program has
 * ended. Home is declared before the QProcess in each test, so the process object is destroyed
 * first and the folder only after it.
 */
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include <csignal>

#include "TestRegistry.h"

// Starts the real program offscreen with per-user folders of its own.
class TestStartup : public QObject
{
    Q_OBJECT
private:
    // Folders for one run, removed with the object. Two starts that share a Home act as a first
    // and a second start for the same user.
    struct Home
    {
        QTemporaryDir dir;
        QString data() const { return dir.filePath(QStringLiteral("data")); }
        QString config() const { return dir.filePath(QStringLiteral("config")); }
        QString appData() const { return data() + QStringLiteral("/Veltrane"); }
    };

    // The child inherits the test's environment with the display and per-user folders replaced.
    // The environment has to be set before start(), since a running process no longer sees changes
    // to it.
    static void start(QProcess &process, const Home &home, const QString &program, const QStringList &arguments = {},
                      const QMap<QString, QString> &extraEnvironment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.data());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.config());
        // Inserted last, so an extra entry also wins over the defaults above.
        for (auto it = extraEnvironment.cbegin(); it != extraEnvironment.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        process.start(program, arguments);
    }

    // Generous limits: the program starts in seconds, but a loaded CI machine
    // running other tests beside it has taken over twenty.
    static bool waitForLine(QProcess &process, QByteArray &output, const QByteArray &line, int timeout = 90000)
    {
        QElapsedTimer timer;
        timer.start();
        // Output is collected in the caller's buffer and searched as a whole, so a text split over
        // two reads is still found, and so is one that an earlier wait already read. Both channels
        // are drained because either may carry the text.
        while (timer.elapsed() < timeout) {
            output += process.readAllStandardOutput();
            output += process.readAllStandardError();
            if (output.contains(line))
                return true;
            // This wakes only for the current read channel, standard output by default. The short
            // limit of 100 ms makes sure that text on standard error is picked up soon as well.
            process.waitForReadyRead(100);
        }
        return false;
    }

    // terminate() sends SIGTERM on Unix. Death by that signal would count as a crash exit, so the
    // checks demand that the program catches it and returns 0.
    static void quit(QProcess &process)
    {
        process.terminate();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

private slots:
    void startsAndQuitsCleanly()
    {
        Home home;
        QProcess process;
        start(process, home, QStringLiteral(TEST_BINARY_DIR "/Veltrane"));
        // Separates a program that cannot be launched at all from one that starts and never
        // reports ready.
        QVERIFY2(process.waitForStarted(60000), qPrintable(process.errorString()));
        QByteArray output;
        QVERIFY2(waitForLine(process, output, "Veltrane started"), output.constData());
        QCOMPARE(process.state(), QProcess::Running);
        quit(process);

        // First start: switch defaults, English for the product's own name,
        // and the file association, registered once.
        QSettings system(home.appData() + QStringLiteral("/MarkConfig/SystemSeting.ini"), QSettings::IniFormat);
        // Read after the process has ended, so that what it saves on the way out is on disk too.
        QCOMPARE(system.value("System/currentLanguage").toInt(), 1);
        QCOMPARE(system.value("System/autoSend").toBool(), true);
        QCOMPARE(system.value("System/mode").toString(), QStringLiteral("平面标刻"));
        QCOMPARE(QSettings(home.config() + QStringLiteral("/Veltrane.conf"), QSettings::IniFormat)
                     .value("FileTypeRegistered")
                     .toBool(),
                 true);
        const QString entry = home.data() + QStringLiteral("/applications/veltrane-project.desktop");
        QVERIFY(QFile::exists(entry));
        QVERIFY(QFile::exists(home.data() + QStringLiteral("/mime/packages/x-veltrane-project.xml")));

        // The desktop entry is deleted while the FileTypeRegistered flag stays. If the second
        // start trusted the file instead of the flag, it would write the entry again.
        QFile::remove(entry);
        QProcess second;
        start(second, home, QStringLiteral(TEST_BINARY_DIR "/Veltrane"));
        // Without clearing, the text of the first run would satisfy the wait at once.
        output.clear();
        QVERIFY2(waitForLine(second, output, "Veltrane started"), output.constData());
        quit(second);
        QVERIFY(!QFile::exists(entry));
    }

    void commandLineProjectIsHandedOver()
    {
        Home home;
        QProcess process;
        start(process, home, QStringLiteral(TEST_BINARY_DIR "/Veltrane"), {QStringLiteral("C:\\jobs\\plate.pvkx")});
        QByteArray output;
        // The path is given with backslashes and must arrive with forward slashes.
        QVERIFY2(waitForLine(process, output, "DoubleClickedPrj: \"C:/jobs/plate.pvkx\""), output.constData());
        quit(process);
        // It could not be opened, so it is neither recent nor current.
        QSettings system(home.appData() + QStringLiteral("/MarkConfig/SystemSeting.ini"), QSettings::IniFormat);
        // A null value means that the key was never written, not that an empty list was stored.
        QVERIFY(system.value("Project/recentFileList").isNull());
    }

    // A project from anywhere must not take the program down or freeze it:
    // it says why it refused the file, in the fresh install's English, and
    // quits as usual afterwards.
    void hostileProjectLeavesTheProgramUp_data()
    {
        const QByteArray head = "<?xml version=\"1.0\"?><canvas width=\"50000\" height=\"50000\">";
        // A valid rectangle, 100 by 100, used by all rows. %1 marks the place for further child
        // elements, and is filled with nothing where the row breaks something else.
        const QByteArray rect = "<rect m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param width=\"100\" height=\"100\">"
                                "<data1 len=\"1\"><data0 len=\"2\" x0=\"0\" y0=\"0\" x1=\"100\" y1=\"100\"/>"
                                "</data1></param>%1</rect>";
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("reason");
        // 200000 open groups against a limit of 64: a reader that recurses once per level without
        // a limit could exhaust its stack.
        QTest::newRow("groups nested far too deep") << head + QByteArray("<group>").repeated(200000)
                + QString::fromLatin1(rect).arg(QString()).toLatin1() + QByteArray("</group>").repeated(200000)
                + "</canvas>" << QByteArray("groups are nested deeper than 64 levels");
        // 65536 x 65536 is 4294967296 cells, while a 32-bit int ends at 2147483647. Each factor on
        // its own still fits, so only the product gives it away.
        QTest::newRow("array cells overflow an int")
            << head
                   + QString::fromLatin1(rect)
                         .arg(QStringLiteral("<array m_array_cols=\"65536\" m_array_rows=\"65536\"><array_offset/></array>"))
                         .toLatin1()
                   + "</canvas>"
            << QByteArray("65536 x 65536");
        // The blank after "<rect" keeps the replacement to the opening tag. 1e300 is a valid
        // double, so reading the number succeeds and only a range check can refuse it.
        QTest::newRow("coordinate beyond range")
            << head + QString::fromLatin1(rect).arg(QString()).toLatin1().replace("<rect ", "<rect x=\"1e300\" ")
                   + "</canvas>"
            << QByteArray("x=\"1e300\"");
    }

    void hostileProjectLeavesTheProgramUp()
    {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, reason);
        Home home;
        // The package: an int32 entry count, then name and data, each after its int32 length.
        const QString package = home.dir.filePath(QStringLiteral("hostile.pvkx"));
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QDataStream writes integers big-endian by default, so the count of 1 goes out as the
        // bytes 0, 0, 0, 1.
        QDataStream out(&file);
        const QByteArray name = "hostile.prj";
        out << qint32(1) << qint32(name.size());
        // Raw bytes, because streaming a QByteArray would put a length of its own in front, after
        // the one already written. The name gives length 11.
        out.writeRawData(name.constData(), int(name.size()));
        out << qint32(document.size());
        out.writeRawData(document.constData(), int(document.size()));
        // Closing flushes the buffered bytes; the program must find the complete package when it
        // opens it.
        file.close();

        QProcess process;
        start(process, home, QStringLiteral(TEST_BINARY_DIR "/Veltrane"), {package});
        QByteArray output;
        // The refusal and the start message may come in either order, since the second wait also
        // searches what the first has read.
        QVERIFY2(waitForLine(process, output, reason), output.constData());
        QVERIFY2(waitForLine(process, output, "Veltrane started"), output.constData());
        QCOMPARE(process.state(), QProcess::Running);
        quit(process);
    }

    // Without a system bus the program runs as usual, and its log file (not
    // only the console, which nobody reads) says once why sleep and the
    // session lock go unnoticed.
    void missingLogindIsSaidOnceInTheLogFile()
    {
        Home home;
        QProcess process;
        // The bus address points at a socket path inside the Home that nobody creates, so the
        // connection fails on any machine, whether or not it runs a system bus.
        start(
            process, home, QStringLiteral(TEST_BINARY_DIR "/Veltrane"), {},
            {{QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.dir.filePath("no-bus")}});
        QByteArray output;
        QVERIFY2(waitForLine(process, output, "Veltrane started"), output.constData());
        QVERIFY2(waitForLine(process, output, "systemd-logind is not reachable"), output.constData());
        quit(process);

        // The logs are named by day, so a run across midnight leaves two files. Joining them keeps
        // the count right.
        QByteArray log;
        const QDir logs(home.appData() + QStringLiteral("/logs"));
        for (const QString &name : logs.entryList({QStringLiteral("Veltrane__*.txt")}, QDir::Files)) {
            QFile file(logs.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            log += file.readAll();
        }
        // Exactly one: neither silence nor a repeated message passes.
        QCOMPARE(log.count("systemd-logind is not reachable, sleep and session lock are not reported: no system bus"),
                 1);
        QVERIFY2(log.contains("] [INFO ] [LogindWatcher.cpp: "), log.constData());
    }

    void crashWritesDump()
    {
        Home home;
        QProcess process;
        start(process, home, QStringLiteral(TEST_BINARY_DIR "/Veltrane"));
        QByteArray output;
        QVERIFY2(waitForLine(process, output, "Veltrane started"), output.constData());
        ::kill(pid_t(process.processId()), SIGSEGV);
        const QString dump = home.appData() + QStringLiteral("/crash.dmp");
        // The file appears before it is complete, so the test waits for the first bytes and then a
        // moment longer for the rest.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dump) && QFileInfo(dump).size() > 0, 60000);
        QTest::qWait(200);
        QFile file(dump);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("signal 11 (SIGSEGV)"), text.constData());
        QVERIFY2(text.contains("backtrace:\n"), text.constData());
        // The crash box waits for the user; nobody answers it here.
        process.kill();
        // Waits for the killed process to be gone before the Home and its files are removed.
        process.waitForFinished(10000);
    }

    // The probe takes its arguments as a script: a path sent before there is a window, the switch
    // that sets the window, a path sent after it, and an empty path. It ends by itself, so its
    // whole output is read at once.
    void fileOpenEventsBeforeAndAfterTheWindow()
    {
        Home home;
        QProcess process;
        start(process, home, QStringLiteral(TEST_BINARY_DIR "/laser-app-probe"),
              {QStringLiteral("/jobs/early.pvkx"), QStringLiteral("--widget"), QStringLiteral("C:\\jobs\\late.pvkx"),
               QString()});
        QVERIFY(process.waitForFinished(30000));
        const QString log = QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 0);

        const int early = log.indexOf(QStringLiteral("[LaserApplication] QFileOpenEvent: \"/jobs/early.pvkx\""));
        const int abort = log.indexOf(QStringLiteral("[LaserApplication] m_widget is NULL, abort."));
        const int widget = log.indexOf(QStringLiteral("[LaserApplication] setWidget called"));
        const int late = log.indexOf(QStringLiteral("[LaserApplication] Calling DoubleClickedPrj: \"C:/jobs/late.pvkx\""));
        const int opened = log.indexOf(QStringLiteral("[TolvicWidget] DoubleClickedPrj: \"C:/jobs/late.pvkx\""));
        // indexOf gives -1 for an absent text. With the first position at least 0 and each later
        // one greater than the one before, all five lines are present and in this order.
        QVERIFY2(early >= 0 && abort > early && widget > abort && late > widget && opened > late, qPrintable(log));
        // The early path is not retried by itself, and the empty event logs
        // nothing.
        QVERIFY2(!log.contains(QStringLiteral("DoubleClickedPrj: \"/jobs/early.pvkx\"")), qPrintable(log));
        // The late one is gone, and the window says so.
        QCOMPARE(log.count(QStringLiteral("[probe] message:")), 1);
        QVERIFY2(log.contains(QStringLiteral("[probe] message: 无法打开工程 late.pvkx：文件不存在")), qPrintable(log));
        // One for the early and one for the late path; the empty one adds none.
        QCOMPARE(log.count(QStringLiteral("QFileOpenEvent:")), 2);
    }
};

VELTRANE_TEST(TestStartup)
#include "tst_Startup.moc"
