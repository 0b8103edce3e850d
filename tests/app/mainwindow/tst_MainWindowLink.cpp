/*
 * Checks how a TolvicWidget drives its controller link, places its connection panel and chooses
 * its camera images. The link case runs against an in-process ControllerSimulator, whose ports
 * must reach the settings file before the window is built, and judges the window by the command
 * lines the simulator recorded. The image cases call static functions and need no window. Cases
 * share nothing but the settings folder, which is emptied after each one.
 */
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "PowerEventMonitor.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"
#include <QTimer>
#include <QToolBar>

#include "TestRegistry.h"

// The main window's use of the device link and its camera-image rules.
class TestMainWindowLink : public QObject
{
    Q_OBJECT
private slots:
    // Must run before a path is asked for: from here on QStandardPaths answers with test
    // locations, apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    void hiddenCameraWindowCentresTheGuideLight()
    {
        ControllerSimulator simulator;
        QVERIFY(simulator.start());
        {
            // The inner block matters: QSettings writes its values out when destroyed, so the file
            // is complete before the window reads it.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/TelnetPort", simulator.telnetPort());
            // Names that cannot exist keep the machine's serial ports closed.
            file.setValue("Link/CommandSerialPort", "/nonexistent/command");
            file.setValue("Link/DataSerialPort", "/nonexistent/data");
        }
        TolvicWidget window;
        ComNetwork *link = window.comNetwork();
        QCOMPARE(link->settings().telnetPort, simulator.telnetPort());

        // Without a command link nothing goes out.
        window.onCameraWindowHidden();

        // The spy has to exist before the connect call, or a quick channel opening could be
        // missed.
        QSignalSpy opened(&simulator, &ControllerSimulator::telnetChannelOpened);
        link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QVERIFY(opened.wait(5000));
        QTRY_VERIFY(link->isTelnetConnected());
        // The connection panel opens the exchange on the same link.
        QTRY_VERIFY(simulator.commandLines().contains("$AI"));
        // Seeing "$AI" first proves that lines do arrive, so a missing "$VO=0" means the earlier
        // call neither sent nor queued it.
        QVERIFY(!simulator.commandLines().contains("$VO=0"));
        window.onCameraWindowHidden();
        QTRY_COMPARE(simulator.commandLines().count("$VO=0"), 1);
        link->DestroyTelnet();
    }

    void connectionPanelSitsBesideThePropertyBars()
    {
        TolvicWidget window;
        ConnectDevicesWidget *panel = window.connectPanel();
        QVERIFY(panel);
        QVERIFY(window.centralWidget()->isAncestorOf(panel));
        auto *topBar = window.findChild<QToolBar *>(QStringLiteral("topToolBar_2"));
        // With a common parent both geometries use the same coordinates, which the left/right
        // comparison below relies on.
        QCOMPARE(panel->parentWidget(), topBar->parentWidget());
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(panel->isVisible());
        QVERIFY(panel->geometry().left() >= topBar->geometry().right());

        // A display that comes on has the panel check the link 5 s later.
        auto *wake = panel->findChild<QTimer *>(QStringLiteral("wakeTimer"));
        // The timer must be idle here, so that its running afterwards can only come from the
        // signal.
        QVERIFY(wake && !wake->isActive());
        emit PowerEventMonitor::instance()->displayTurnedOn();
        QVERIFY(wake->isActive());
        QCOMPARE(wake->interval(), 5000);
    }

    void resultImageBackground()
    {
        QImage camera(64, 48, QImage::Format_RGB32);
        camera.fill(Qt::darkGray);
        QCOMPARE(TolvicWidget::backgroundImageFor(camera, false), camera);
        // The small dark grey input differs from the expected result in size, format and colour,
        // so nothing of it can pass for the white 800 x 600 picture.
        const QImage closed = TolvicWidget::backgroundImageFor(camera, true);
        QCOMPARE(closed.size(), QSize(800, 600));
        QCOMPARE(closed.format(), QImage::Format_ARGB32);
        QCOMPARE(closed.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(closed.pixelColor(799, 599), QColor(Qt::white));
    }

    void correctionImageOnlyInPlanarMode_data()
    {
        QTest::addColumn<bool>("nullImage");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("planar") << false << QStringLiteral("平面标刻") << true;
        // Keeps the planar mode, so only the null image can cause the refusal.
        QTest::newRow("null image") << true << QStringLiteral("平面标刻") << false;
        QTest::newRow("rotary") << false << QStringLiteral("旋转标刻") << false;
        // The stored name is never translated, so a translated name is no
        // planar mode.
        QTest::newRow("translated name") << false << QStringLiteral("Planar marking") << false;
    }

    void correctionImageOnlyInPlanarMode()
    {
        QFETCH(bool, nullImage);
        QFETCH(QString, mode);
        QFETCH(bool, accepted);
        QImage image;
        // A default-constructed QImage is null, which is what the "null image" row passes on.
        if (!nullImage) {
            image = QImage(8, 8, QImage::Format_RGB32);
            image.fill(Qt::black);
        }
        QCOMPARE(TolvicWidget::acceptsCorrectionImage(image, mode), accepted);
    }
};

VELTRANE_TEST(TestMainWindowLink)
#include "tst_MainWindowLink.moc"
