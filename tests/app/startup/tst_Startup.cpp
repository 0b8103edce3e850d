#include <QProcess>
#include <QTest>

#include "TestRegistry.h"

// Starts the real program offscreen, waits for its start-up line and asks it
// to quit the way a session logout does.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void startsAndQuitsCleanly()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TEST_BINARY_DIR "/Veltrane"));
        QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));

        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += process.readAllStandardOutput()).contains("Veltrane started"), 20000);
        QCOMPARE(process.state(), QProcess::Running);

        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

VELTRANE_TEST(TestStartup)
#include "tst_Startup.moc"
