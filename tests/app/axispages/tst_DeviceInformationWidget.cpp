/*
 * Drives the device information window and the pages its buttons open, then checks the lines sent
 * to the device, the shared parameter map and the signals passed on. A test fills
 * CommonApi::GlobaDevParam first, because the window sets its boxes and buttons from that map
 * while it is built, and calls pages().connect() where lines have to go out. Clicks on the real
 * child widgets then run the path from box to sent line to map to marking panel. The last test
 * reaches the same window through the main window's menu, with the main window's own connections
 * in place.
 */
#include "AxisPagesFixture.h"

#include "Device/DeviceState.h"
#include "Device/WifiConfig.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/VisionConfig.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// The order fixes the meaning of the four-entry lists below: lift, roller, gripper, extended
// range. Replacing btn with cb in a name gives the check box of the same axis, so btnGrabSettings
// pairs with cbGrabSettings.
const char *const axisButtons[] = {"btnZAxisSettings", "btnRollerSettings", "btnGrabSettings", "btnAmplifySettings"};

QList<bool> axisButtonStates(const QWidget &window)
{
    QList<bool> states;
    for (const char *name : axisButtons)
        states << window.findChild<QPushButton *>(name)->isEnabled();
    return states;
}

// Opens the page of a button and returns it once it shows.
template <typename Page>
Page *open(DeviceInformationWidget &window, const char *button)
{
    // Counted before the click, so a page of the same type may already be open: with one
    // RollerAxis there, before is 1 and 2 are expected.
    const int before = window.findChildren<Page *>().size();
    window.findChild<QPushButton *>(button)->click();
    const QList<Page *> opened = window.findChildren<Page *>();
    // Anything but exactly one new page gives null, for example when the button is disabled and
    // the click does nothing. Callers check the pointer before they use it.
    if (opened.size() != before + 1)
        return nullptr;
    // A newly added child stands last among the window's children, so this is the page the click
    // made.
    return opened.last();
}

} // namespace

class TestDeviceInformationWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. The link-down test counts on
    // it, since other tests connect the link.
    void init() { pages().reset(); }

    void boxesFromTheMap_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<bool>>("enabled");
        // $FUN2 is a bit word: 2 for the roller, 4 for the gripper, 8 for the extended range. 10
        // is 8 + 2, so the second and fourth entries are true.
        QTest::newRow("roller and extended range") << QVariantMap{{"$FUN2", "10"}}
                                                   << QList<bool>{false, true, false, true};
        // The lift has bit 1 of $FUN1. The 3 also holds bit 2, which enables none of these
        // buttons.
        QTest::newRow("lift too") << QVariantMap{{"$FUN1", "3"}, {"$FUN2", "4"}} << QList<bool>{true, false, true, false};
        QTest::newRow("missing") << QVariantMap{} << QList<bool>{false, false, false, false};
    }
    void boxesFromTheMap()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QList<bool>, enabled);
        CommonApi::GlobaDevParam = params;
        DeviceInformationWidget window;
        QCOMPARE(axisButtonStates(window), enabled);
        for (int i = 0; i < 4; ++i) {
            const QString box = QString::fromLatin1(axisButtons[i]).replace("btn", "cb");
            QCOMPARE(window.findChild<QCheckBox *>(box)->isChecked(), enabled.at(i));
        }
        // These three buttons depend on no axis bit, so they are enabled even with an empty map.
        for (const char *name : {"btnVisionSettings", "btnWIFISettings", "btnDevOtherSettings"})
            QVERIFY(window.findChild<QPushButton *>(name)->isEnabled());
    }

    void axisBoxes_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("modes");
        // Bit 4 joins 10 and gives 14. The mode list follows the new word: flat marking first,
        // then a mode for each set bit of $FUN2.
        QTest::newRow("gripper added") << QVariantMap{{"$FUN2", "10"}} << "cbGrabSettings" << QByteArray("$FUN2=14")
                                       << QStringList{"平面标刻", "滚轴标刻", "夹爪标刻", "扩幅标刻"};
        // 7 without bit 1 is 6, so bits 2 and 4 survive. The lift adds no marking mode, and
        // without $FUN2 flat marking alone is left.
        QTest::newRow("lift removed, other bits kept") << QVariantMap{{"$FUN1", "7"}} << "cbZAxisSettings"
                                                       << QByteArray("$FUN1=6") << QStringList{"平面标刻"};
        QTest::newRow("extended range from nothing") << QVariantMap{} << "cbAmplifySettings" << QByteArray("$FUN2=8")
                                                     << QStringList{"平面标刻", "扩幅标刻"};
    }
    void axisBoxes()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, box);
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, modes);
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = params;
        DeviceInformationWidget window;
        connect(&window, &DeviceInformationWidget::sendupdateMarkModeSignal, &pages().panel,
                &MarkingPanelProbe::updateMarkMode);
        auto *check = window.findChild<QCheckBox *>(box);
        // Read before the click, so one expectation serves both the rows that add an axis and the
        // one that removes it.
        const bool before = check->isChecked();
        check->click();
        QCOMPARE(pages().sentLines(), QList<QByteArray>{sent});
        QCOMPARE(pages().panel.modes, modes);
        // replace() changes box itself, so the lookup by the cb name has to come before this line.
        QCOMPARE(window.findChild<QPushButton *>(box.replace("cb", "btn"))->isEnabled(), !before);
    }

    // Without a link the click is undone: the box goes back, the button stays disabled, the map
    // keeps 10 instead of 14, and no new mode list is announced.
    void axisBoxWithLinkDown()
    {
        CommonApi::GlobaDevParam = {{"$FUN2", "10"}};
        DeviceInformationWidget window;
        QSignalSpy modes(&window, &DeviceInformationWidget::sendupdateMarkModeSignal);
        window.findChild<QCheckBox *>("cbGrabSettings")->click();
        QVERIFY(!window.findChild<QCheckBox *>("cbGrabSettings")->isChecked());
        QVERIFY(!window.findChild<QPushButton *>("btnGrabSettings")->isEnabled());
        QCOMPARE(CommonApi::GlobaDevParam.value("$FUN2"), QVariant("10"));
        QCOMPARE(modes.count(), 0);
    }

    void pagesOpenOnePerClickAndGoWhenClosed()
    {
        // 1 is the lift bit and 14 is 2 + 4 + 8, so the four axis buttons are enabled and their
        // clicks take effect.
        CommonApi::GlobaDevParam = {{"$FUN1", "1"}, {"$FUN2", "14"}};
        DeviceInformationWidget window;
        // The initialisers run left to right, so the five pages are open together before the first
        // is closed. click() still reaches the window's buttons while an application modal page is
        // up.
        QWidget *opened[] = {
            open<ZAxisWidget>(window, "btnZAxisSettings"),     open<RollerAxis>(window, "btnRollerSettings"),
            open<GrabPlateWidget>(window, "btnGrabSettings"),  open<OtherDevInfomation>(window, "btnDevOtherSettings"),
            open<WifiConfig>(window, "btnWIFISettings"),
        };
        for (QWidget *page : opened) {
            QVERIFY(page);
            QVERIFY(page->isVisible());
            QVERIFY(page->isWindow());
            QCOMPARE(page->windowModality(), Qt::ApplicationModal);
            QSignalSpy gone(page, &QObject::destroyed);
            page->close();
            // The deletion may wait for the event loop, so the count is polled instead of read
            // once. The page pointer must not be used after this.
            QTRY_COMPARE(gone.count(), 1);
        }
        // The roller page from the loop above is already destroyed, so two more clicks leave
        // exactly two.
        QVERIFY(open<RollerAxis>(window, "btnRollerSettings"));
        QVERIFY(open<RollerAxis>(window, "btnRollerSettings"));
        QCOMPARE(window.findChildren<RollerAxis *>().size(), 2);
    }

    void extendedRangePageIsRelayed()
    {
        QVERIFY(pages().connect());
        SystemSwitches::mode = QStringLiteral("扩幅标刻");
        CommonApi::GlobaDevParam = {{"$FUN2", "8"}};
        DeviceInformationWidget window;
        QSignalSpy steps(&window, &DeviceInformationWidget::sendStepDistance);
        QSignalSpy directions(&window, &DeviceInformationWidget::sendDirection);
        AmplifyWidget *page = open<AmplifyWidget>(window, "btnAmplifySettings");
        QVERIFY(page);
        page->stepField()->setText(QStringLiteral("20"));
        // setText() does not emit editingFinished, so the signal is emitted by hand to act as the
        // operator leaving the field.
        emit page->stepField()->editingFinished();
        QCOMPARE(steps.count(), 1);
        QCOMPARE(steps.first().first().toDouble(), 20.0);
        auto *belt = page->findChild<QComboBox *>("cboxTowards_2");
        belt->setCurrentIndex(1);
        QCOMPARE(directions.count(), 1);
        QCOMPARE(directions.first().first().toBool(), true);

        // The registered marking panel re-ranges on the new maximum.
        page->field("M509")->setText(QStringLiteral("30"));
        emit page->field("M509")->editingFinished();
        // The panel's maximum is a hundred times the field: 30 gives 3000.
        QCOMPARE(pages().panel.speedMaximum, 3000);
        page->close();
    }

    void liftAndVisionPagesAreRelayed()
    {
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$FUN1", "1"}, {"$M220", "0"}};
        DeviceInformationWidget window;
        // The test makes this connection itself; in the menu test below the main window provides
        // it.
        connect(&window, &DeviceInformationWidget::sendAutoFocus, &pages().panel, &MarkingPanelProbe::updateAutoFocus);
        ZAxisWidget *lift = open<ZAxisWidget>(window, "btnZAxisSettings");
        QVERIFY(lift);
        lift->findChild<QCheckBox *>("return0_M220")->click();
        QCOMPARE(pages().panel.focusUpdates, 1);
        lift->close();

        QSignalSpy exposures(&window, &DeviceInformationWidget::sendExposureSignal);
        VisionConfig *vision = open<VisionConfig>(window, "btnVisionSettings");
        QVERIFY(vision);
        // Qt signals are public, so the page's signal can be emitted from here and the relay
        // checked without touching a camera.
        emit vision->sendCameraExposureValue(-6);
        QCOMPARE(exposures.count(), 1);
        QCOMPARE(exposures.first().first().toInt(), -6);
        vision->close();
    }

    void mainWindowMenuOpensTheWindow()
    {
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$FUN1", "1"}, {"$FUN2", "2"}};
        TolvicWidget main;
        QAction *action = main.findChild<QAction *>("actionDeviceInformation");
        QVERIFY(action->isEnabled());
        QCOMPARE(action->text(), QStringLiteral("设备配置"));
        action->trigger();
        const QList<DeviceInformationWidget *> windows = main.findChildren<DeviceInformationWidget *>();
        QCOMPARE(windows.size(), 1);
        DeviceInformationWidget *window = windows.first();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->windowTitle(), QStringLiteral("设备配置"));
        QCOMPARE(axisButtonStates(*window), (QList<bool>{true, true, false, false}));

        // The marking panel hears of axis changes and focus requests.
        window->findChild<QCheckBox *>("cbGrabSettings")->click();
        // $FUN2 goes from 2 to 6, which puts the gripper mode after the roller mode. Nothing is
        // connected in this test, so the list arrives through the main window's wiring.
        QCOMPARE(pages().panel.modes, (QStringList{"平面标刻", "滚轴标刻", "夹爪标刻"}));
        ZAxisWidget *lift = open<ZAxisWidget>(*window, "btnZAxisSettings");
        QVERIFY(lift);
        lift->findChild<QCheckBox *>("returnZMeasure")->click();
        QCOMPARE(pages().panel.focusUpdates, 1);
        lift->close();
        // The exposure reaches the camera window.
        emit window->sendExposureSignal(-5);
        QCOMPARE(pages().camera.exposures, QList<int>{-5});

        // Closed, it stays; the next trigger makes a new one.
        window->close();
        action->trigger();
        QCOMPARE(main.findChildren<DeviceInformationWidget *>().size(), 2);
    }
};

VELTRANE_TEST(TestDeviceInformationWidget)
#include "tst_DeviceInformationWidget.moc"
