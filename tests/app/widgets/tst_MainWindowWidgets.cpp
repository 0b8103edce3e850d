/*
 * Builds the whole main window for each test and checks the pieces it owns: the title bar, the
 * floating zoom widget, the system settings panel, the about windows and the spinner. State
 * travels through the globals ConnectedDevice and SystemSwitches, the settings file and the object
 * registry, so the order in which a test sets these and builds the window matters. One test lets a
 * simulated controller send its data over Telnet to see its model reach the panel. After each test
 * cleanup() removes the config folder and resets the device, so that neither carries over.
 */
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/GeneralTitleWidget.h"
#include "GeneralWidget/VxProcessBar.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/HelpWidget.h"
#include "TopCommonWindows/SystemSettingWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGraphicsView>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

// The small windows and floating widgets as the main window wires them.
class TestMainWindowWidgets : public QObject
{
    Q_OBJECT
private:
    static QAction *action(TolvicWidget &window, const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }
    static QPushButton *button(QWidget *w, const char *name)
    {
        return w->findChild<QPushButton *>(QLatin1String(name));
    }
    static QCheckBox *box(QWidget *w, const char *name) { return w->findChild<QCheckBox *>(QLatin1String(name)); }

    // Saves a picture for a person to look at when VELTRANE_GRAB_DIR names
    // a folder; the tests never compare pictures.
    static void keepPicture(QWidget *w, const QString &name)
    {
        const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!folder.isEmpty())
            w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

private slots:
    // Runs once before the tests. From here on QStandardPaths hands out test folders instead of
    // the user's own, so this must come before a window asks for a path.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup()
    {
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        ConnectedDevice = dev_info();
    }

    void titleBarSitsAboveTheMenusAndCloses()
    {
        TolvicWidget window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GeneralTitleWidget *bar = window.titleBar();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        // Both edges are mapped to window coordinates to make them comparable. The point at
        // height() is the first row below the bar, so an equal y further down means the two touch
        // without overlapping.
        const QPoint barBottom = bar->mapTo(&window, QPoint(0, bar->height()));
        // The camera window, a window of its own among the children, has a
        // menu bar of the same name.
        QWidget *menus = nullptr;
        // Inside the loop bar is a menu bar and hides the title bar of the same name; after the
        // loop it is the title bar again.
        for (QMenuBar *bar : window.findChildren<QMenuBar *>(QStringLiteral("menubar"))) {
            if (bar->window() == &window)
                menus = bar;
        }
        QVERIFY(menus && menus->isVisible());
        const QPoint menuTop = menus->mapTo(&window, QPoint(0, 0));
        QVERIFY(barBottom.y() <= menuTop.y());
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        for (const char *name : {"MiniBtn", "MaxiBtn", "CloseBtn"})
            QVERIFY2(button(bar, name)->isVisible(), name);
        keepPicture(&window, QStringLiteral("main-window"));
        button(bar, "CloseBtn")->click();
        QVERIFY(!window.isVisible());
    }

    void zoomWidgetFollowsTheWindow()
    {
        TolvicWidget window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZoomInAndOutWidget *zoom = window.zoomWidget();
        QVERIFY(zoom);
        QVERIFY(zoom->isVisible());
        QVERIFY(zoom->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(zoom->parentWidget(), &window);
        // Lower left, over the canvas.
        QTRY_COMPARE(zoom->pos(), QPoint(130, window.height() - zoom->height() - 80));
        const QRect onView(window.canvasView()->mapTo(&window, QPoint(0, 0)), window.canvasView()->size());
        QVERIFY(onView.contains(zoom->geometry()));
        keepPicture(&window, QStringLiteral("main-window-zoom"));

        window.resize(1000, 640);
        QTRY_COMPARE(zoom->pos(), QPoint(130, 640 - zoom->height() - 80));
        button(zoom, "ZoomOutBtn")->click();
        QCOMPARE(zoom->percentText(), QStringLiteral("120%"));
    }

    void settingsActionFollowsTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("rowsShown");
        QTest::newRow("VK-A") << QStringLiteral("VK-A") << false;
        QTest::newRow("VK-B") << QStringLiteral("VK-B") << true;
    }
    void settingsActionFollowsTheModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, rowsShown);
        TolvicWidget window;
        SystemSettingWidget *settings = window.systemSettings();
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("SystemSettingWidget")), settings);
        // The model is set after the window is built, so the rows have to be decided when the
        // panel is opened and not in a constructor.
        ConnectedDevice.DevModel = model;
        action(window, "actionSystemSettings")->trigger();
        // The panel has to be visible first: a child of a hidden window reports isVisible() as
        // false, and the VK-A row would then pass without proving anything.
        QVERIFY(settings->isVisible());
        QCOMPARE(box(settings, "autoSendCB")->isVisible(), rowsShown);
        QCOMPARE(box(settings, "Not_AutoMarkCB")->isVisible(), rowsShown);
        keepPicture(settings, QStringLiteral("system-settings-") + model);
        settings->close();
    }

    void uncheckingAutoSendShowsTheGenerateButtons()
    {
        TolvicWidget window;
        window.show();
        QVERIFY(SystemSwitches::autoSend);
        QVERIFY(!button(&window, "PreviewBtn")->isVisible());
        QVERIFY(!button(&window, "StartWorkBtn")->isVisible());
        box(window.systemSettings(), "autoSendCB")->setChecked(false);
        QVERIFY(button(&window, "PreviewBtn")->isVisible());
        QVERIFY(button(&window, "StartWorkBtn")->isVisible());
        // A new QSettings reads the value back, so the choice is known to be stored and not only
        // held in the switch.
        QCOMPARE(QSettings(TolvicWidget::systemSettingsPath(), QSettings::IniFormat).value("System/autoSend").toBool(),
                 false);

        // The grid box reaches the status bar through the window.
        box(window.systemSettings(), "gridCheckBox")->setChecked(true);
        QVERIFY(window.gridShown());
    }

    void dumpFromAVkAControllerForcesAutoSend()
    {
        ControllerSimulator simulator;
        QJsonObject info = simulator.deviceInfo();
        info.insert(QStringLiteral("DevModel"), QStringLiteral("VK-A"));
        simulator.setDeviceInfo(info);
        QVERIFY(simulator.start());
        {
            // The block ends this QSettings before the window is built. Its destructor writes
            // pending changes to the file, and the window has to find them while it is
            // constructed.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/TelnetPort", simulator.telnetPort());
            // Device paths that do not exist keep the serial ports of the machine out of the test.
            file.setValue("Link/CommandSerialPort", "/nonexistent/command");
            file.setValue("Link/DataSerialPort", "/nonexistent/data");
            file.setValue("System/redOutline", false);
            file.setValue("System/autoSend", false);
        }
        TolvicWidget window;
        QVERIFY(!SystemSwitches::autoSend);
        QCheckBox *autoSend = box(window.systemSettings(), "autoSendCB");
        QVERIFY(!autoSend->isChecked());
        window.systemSettings()->show();
        // The box must start out visible, or the wait below would succeed at once and prove
        // nothing about the dump.
        QVERIFY(autoSend->isVisible());

        ComNetwork *link = window.comNetwork();
        link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        // After the parameter dump the panel hides the rows of a VK-A.
        QTRY_VERIFY_WITH_TIMEOUT(!autoSend->isVisible(), 10000);
        // The forced value must reach all three places: the switch, the box and the file.
        QVERIFY(SystemSwitches::autoSend);
        QVERIFY(autoSend->isChecked());
        QCOMPARE(QSettings(TolvicWidget::systemSettingsPath(), QSettings::IniFormat).value("System/autoSend").toBool(),
                 true);
        // The link is closed while the simulator still runs; the window, declared later, is also
        // destroyed before it.
        link->DestroyTelnet();
    }

    void aboutAndSpinnerWindows()
    {
        TolvicWidget window;
        window.show();
        // Two triggers give two windows; one that is already open is not reused.
        action(window, "actionabout")->trigger();
        action(window, "actionabout")->trigger();
        const QList<HelpWidget *> abouts = window.findChildren<HelpWidget *>();
        QCOMPARE(abouts.size(), 2);
        QVERIFY(abouts.at(0)->isVisible());
        keepPicture(abouts.at(0), QStringLiteral("about"));
        QPointer<HelpWidget> first = abouts.at(0);
        first->close();
        // Closing also deletes the window, but possibly not before the event loop runs, so the
        // guarded pointer is polled until it is null.
        QTRY_VERIFY(!first);

        window.onShowVxProcess();
        QPointer<VxProcessBar> spinner = window.findChild<VxProcessBar *>();
        QVERIFY(spinner);
        QVERIFY(spinner->isVisible());
        spinner->close();
        QTRY_VERIFY(!spinner);
    }
};

VELTRANE_TEST(TestMainWindowWidgets)
#include "tst_MainWindowWidgets.moc"
