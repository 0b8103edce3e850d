#include "BoxAnswerer.h"
#include "CorrectionCoefficients.h"
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "TolvicWidget.h"
#include "facade/Quarvel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

#include "TestRegistry.h"

namespace {
// A G-code program as the controller receives it: one command per line.
QList<QByteArray> programLines(const QByteArray &gcode)
{
    QList<QByteArray> lines;
    for (QByteArray line : gcode.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// Prints the first differing line, so a failing program names its place.
QByteArray firstDifference(const QList<QByteArray> &actual, const QList<QByteArray> &expected)
{
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        if (actual.value(i) != expected.value(i))
            return "line " + QByteArray::number(i) + ": got \"" + actual.value(i) + "\", expected \""
                + expected.value(i) + "\"";
    }
    return {};
}
} // namespace

// The main window's test-pattern commands and correction coefficients
// against the controller simulator.
class TestMainWindowPatterns : public QObject
{
    Q_OBJECT
private:
    ControllerSimulator m_simulator;
    std::unique_ptr<TolvicWidget> m_window;

    ComNetwork *link() const { return m_window->comNetwork(); }

    // Opens both channels and lets the connection panel's opening exchange
    // end before the records are cleared.
    void connectLink()
    {
        link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        link()->connectDevice(QHostAddress(QHostAddress::LocalHost));
        QVERIFY(QTest::qWaitFor([this] { return m_simulator.commandLines().contains("$$H"); }, 5000));
        QTest::qWait(100);
        m_simulator.clearRecords();
    }

    QList<QByteArray> linesAfter(int quietMs = 100)
    {
        QTest::qWait(quietMs);
        QList<QByteArray> lines;
        for (const QByteArray &line : m_simulator.commandLines()) {
            // Status polls of the panel are not part of a program.
            if (line != "?")
                lines << line;
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_simulator.start());
    }

    void init()
    {
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        {
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/TelnetPort", m_simulator.telnetPort());
            file.setValue("Link/DataPort", m_simulator.dataPort());
            file.setValue("Link/CommandSerialPort", "/nonexistent/command");
            file.setValue("Link/DataSerialPort", "/nonexistent/data");
        }
        CommonApi::GlobaDevParam.clear();
        DeviceStatusMap.clear();
        ConnectedDevice = dev_info();
        m_window = std::make_unique<TolvicWidget>();
        m_simulator.clearRecords();
    }

    void cleanup()
    {
        link()->DestroyTelnet();
        link()->DestroyConnection();
        QTest::qWait(20);
        m_window.reset();
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void eightyOneCirclesAreSentAndKept()
    {
        connectLink();
        const int lens = m_window->connectPanel()->getSceneSize();
        QCOMPARE(lens, 110); // "$FM01" of the simulator's dump
        QFile::remove(TolvicWidget::gcodeOutputPath());
        m_window->onDrawEightyOneCircles();
        // Radius ceil(110 / 30) = 4.
        const QByteArray gcode = m_window->quarvel()->genGRBLCircle81(0, 4, 50, 1000, 40, 200);
        const QList<QByteArray> expected = programLines(gcode);
        QVERIFY(expected.size() > 81);
        QTRY_COMPARE(linesAfter(0).size(), expected.size());
        const QList<QByteArray> actual = linesAfter();
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());

        QFile copy(TolvicWidget::gcodeOutputPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), gcode);
        QVERIFY(TolvicWidget::gcodeOutputPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    }

    void programsOfThePatterns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("nine circles, source 0") << 0;
        QTest::newRow("rectangle, 33 % of the 110 mm lens") << 1;
        QTest::newRow("text") << 2;
    }
    void programsOfThePatterns()
    {
        QFETCH(int, kind);
        connectLink();
        QByteArray gcode;
        Quarvel *facade = m_window->quarvel();
        switch (kind) {
        case 0:
            m_window->onDrawNineCircles(0, 80, 1500);
            gcode = facade->genGRBLCircle9(1, 10, 80, 1500, 40, 200);
            break;
        case 1:
            m_window->onDrawRectangle(0, 33);
            gcode = facade->genGRBLRect(1, 36, 50, 1000, 40, 200);
            break;
        default:
            m_window->onDrawText();
            gcode = facade->genGRBLText(0, 100, 50, 1000, 40, 200);
        }
        const QList<QByteArray> expected = programLines(gcode);
        QVERIFY(!expected.isEmpty());
        QTRY_COMPARE(linesAfter(0).size(), expected.size());
        const QList<QByteArray> actual = linesAfter();
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());
    }

    void linkWaitReconnectsThenDraws()
    {
        connectLink();
        m_simulator.closeDataConnection();
        QTRY_VERIFY(!link()->isDeviceConnected());
        m_simulator.clearRecords();
        m_window->onDrawText();
        // Not sent at once: the data link is down, a reconnect is under way.
        QVERIFY(m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait")));
        QCOMPARE(linesAfter(0).size(), 0);
        const int expected = int(programLines(m_window->quarvel()->genGRBLText(0, 100, 50, 1000, 40, 200)).size());
        QTRY_COMPARE_WITH_TIMEOUT(linesAfter(0).size(), expected, 3000);
        QTRY_VERIFY(!m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait")));
    }

    void linkWaitGivesUpAfterFourTicks()
    {
        // No data address was ever known: the reconnect cannot succeed.
        link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY(link()->isTelnetConnected());
        QVERIFY(QTest::qWaitFor([this] { return m_simulator.commandLines().contains("$$H"); }, 5000));
        QTest::qWait(100);
        m_simulator.clearRecords();
        QElapsedTimer clock;
        clock.start();
        m_window->onDrawText();
        QVERIFY(m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait")), 6000);
        // Four ticks of a coarse 1000 ms timer.
        QVERIFY2(clock.elapsed() >= 3500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(linesAfter(0), QList<QByteArray>());
    }

    void resetBatchOnTheSecondLens()
    {
        connectLink();
        DeviceStatusMap.insert(QStringLiteral("fm"), 1);
        m_window->onResetXYCoefficient();
        QList<QByteArray> expected;
        for (const QString &line : CorrectionCoefficients::resetLines(true))
            expected << line.trimmed().toUtf8();
        QCOMPARE(expected.size(), 24);
        QTRY_COMPARE(linesAfter(0).size(), 24);
        QCOMPARE(linesAfter(), expected);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF2X1")).toString(),
                 QStringLiteral("1.00000000000000000"));
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF32")).toString(),
                 QStringLiteral("1.00000000000000000"));
    }

    void coefficientSlotsNeedTheCommandLink()
    {
        m_window->onResetXYCoefficient();
        m_window->onSaveXYCoefficient({1.0}, {1.0});
        m_window->onSetParams({1.0}, {1.0});
        QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$CF1X0")));
        BoxAnswerer answerer({QMessageBox::Ok});
        QSignalSpy stored(m_window.get(), &TolvicWidget::updateVisCorSymbol);
        m_window->onUpdateVisCorSymbol(true);
        QCOMPARE(answerer.seen(), 1);
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("激光器未连接，请检查后重试!")});
        QCOMPARE(stored.count(), 0);
        QCOMPARE(linesAfter(), QList<QByteArray>());
    }

    void visualCorrectionSymbol()
    {
        connectLink();
        QSignalSpy stored(m_window.get(), &TolvicWidget::updateVisCorSymbol);
        DeviceStatusMap.insert(QStringLiteral("fm"), 1);
        CommonApi::GlobaDevParam.insert(QStringLiteral("$CF00"), QStringLiteral("3"));
        m_window->onUpdateVisCorSymbol(true);
        m_window->onUpdateVisCorSymbol(false);
        DeviceStatusMap.insert(QStringLiteral("fm"), 0);
        CommonApi::GlobaDevParam.insert(QStringLiteral("$CF00"), QStringLiteral("4"));
        m_window->onUpdateVisCorSymbol(true);
        QTRY_COMPARE(linesAfter(0).size(), 3);
        QCOMPARE(linesAfter(), (QList<QByteArray>{"$CF00=7", "$CF00=3", "$CF00=6"}));
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toString(), QStringLiteral("6"));
        QCOMPARE(stored.count(), 3);
    }

    void offsetDialogScale()
    {
        QCOMPARE(TolvicWidget::redCorrectScale(), 0.0);
        {
            QDir().mkpath(TolvicWidget::markConfigFolder());
            QSettings vision(TolvicWidget::visionSettingsPath(), QSettings::IniFormat);
            vision.setValue(QStringLiteral("VisionCorrection/Redcorrect_scale"), 0.42);
        }
        QCOMPARE(QFileInfo(TolvicWidget::visionSettingsPath()).fileName(), QStringLiteral("VisionSeting.ini"));
        QCOMPARE(TolvicWidget::redCorrectScale(), 0.42);
        // Millimetres are scaled by scale * 50 scene units; pixels stay.
        QCOMPARE(TolvicWidget::correctionOffset(1.5, -2.0, 0, 0.42), QPointF(31.5, -42.0));
        QCOMPARE(TolvicWidget::correctionOffset(1.5, -2.0, 1, 0.42), QPointF(1.5, -2.0));
    }
};

VELTRANE_TEST(TestMainWindowPatterns)
#include "tst_MainWindowPatterns.moc"
