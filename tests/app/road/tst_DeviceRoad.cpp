#include "RoadFixture.h"

#include "Device/WifiConfig.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "GeneralWidget/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include "TestWait.h"

#include "TestRegistry.h"

namespace DeviceRoad {

QMenuBar *menuBarOf(QMainWindow &window)
{
    for (QMenuBar *bar : window.findChildren<QMenuBar *>(QStringLiteral("menubar"))) {
        if (bar->window() == &window)
            return bar;
    }
    return nullptr;
}

// The entry of the settings menu, clicked with the mouse as the operator
// picks it; false when the menu or the entry did not show.
bool clickSettingsEntry(RoadWindow &w, const char *actionName)
{
    QMenuBar *bar = menuBarOf(w.window);
    auto *menu = bar ? bar->findChild<QMenu *>(QStringLiteral("menuSettings")) : nullptr;
    auto *action = w.window.findChild<QAction *>(QLatin1String(actionName));
    if (!menu || !action || !w.shown())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!TestWait::until([menu] { return menu->isVisible(); }))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

QLabel *stateLine(RoadWindow &w)
{
    return w.window.connectPanel()->findChild<QLabel *>(QStringLiteral("label"));
}

} // namespace DeviceRoad

// Device work started from the real main window with no controller to take
// it: each road says so on screen, sends nothing and leaves the status line
// as it was.
class TestDeviceRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { resetRoadState(); }
    void cleanup() { resetRoadState(); }

    void noController_data()
    {
        QTest::addColumn<bool>("usb");     // USB chosen and Connect clicked, nothing plugged in
        QTest::addColumn<QString>("line"); // how the status line begins, before and after
        // The port that failed is named; the system says why.
        QTest::newRow("USB chosen, nothing plugged in")
            << true << "USB指令串口（/nonexistent/veltrane-command）连接失败：无法打开（";
        QTest::newRow("network, never connected") << false << "未连接设备";
    }
    void noController()
    {
        QFETCH(bool, usb);
        QFETCH(QString, line);
        if (usb) {
            // The window's link looks for the controller's serial ports
            // where none are.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/CommandSerialPort", QStringLiteral("/nonexistent/veltrane-command"));
            file.setValue("Link/DataSerialPort", QStringLiteral("/nonexistent/veltrane-data"));
        }
        RoadWindow w;
        QVERIFY(w.shown());
        if (usb) {
            auto *method = w.window.connectPanel()->findChild<QComboBox *>(QStringLiteral("ConnectionMethodCB"));
            method->setFocus();
            while (method->currentIndex() > 0)
                QTest::keyClick(method, Qt::Key_Up);
            QCOMPARE(method->currentText(), QStringLiteral("USB"));
            QTest::mouseClick(w.window.connectPanel()->findChild<QPushButton *>(QStringLiteral("ConnectBtn")),
                              Qt::LeftButton);
        }
        QTRY_VERIFY2(DeviceRoad::stateLine(w)->text().startsWith(line), qPrintable(DeviceRoad::stateLine(w)->text()));
        const QString shownLine = DeviceRoad::stateLine(w)->text();

        // The firmware update: told before a file is picked.
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(DeviceRoad::clickSettingsEntry(w, "updateFirmware"));
            QTRY_COMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("升级固件"));
            QCOMPARE(answers.requests().first().text, QStringLiteral("未连接控制器，固件未发送，请先连接设备"));
            QVERIFY(!QApplication::activeModalWidget());
        }
        QCOMPARE(DeviceRoad::stateLine(w)->text(), shownLine);

        // The Wi-Fi dialog, from the device configuration window: Connect
        // with the name left empty.
        QVERIFY(DeviceRoad::clickSettingsEntry(w, "actionDeviceInformation"));
        DeviceInformationWidget *device = nullptr;
        QTRY_VERIFY((device = w.window.findChild<DeviceInformationWidget *>()) && device->isVisible());
        QTest::mouseClick(device->findChild<QPushButton *>(QStringLiteral("btnWIFISettings")), Qt::LeftButton);
        WifiConfig *wifi = nullptr;
        QTRY_VERIFY((wifi = device->findChild<WifiConfig *>()) && wifi->isVisible());
        auto *secret = wifi->findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"));
        QTest::mouseClick(secret, Qt::LeftButton);
        QTest::keyClicks(secret, QStringLiteral("secret"));
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(wifi->findChild<QPushButton *>(QStringLiteral("connetBtn")), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text,
                     QStringLiteral("未连接控制器，请先连接设备\nSSID不能为空\nWiFi配置未发送"));
        }
        QCOMPARE(DeviceRoad::stateLine(w)->text(), shownLine);
        wifi->close();
        device->close();

        // Nothing reached the controller, nor waits to go out once a link
        // is there.
        QVERIFY(simulator().commandLines().isEmpty());
        w.link()->setConnectType(0);
        w.link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY(w.link()->isTelnetConnected() && simulator().telnetConnected());
        for (const QByteArray &sent : w.sentLines())
            QVERIFY2(!sent.startsWith("$WC"), sent.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
    }
};

VELTRANE_TEST(TestDeviceRoad)
#include "tst_DeviceRoad.moc"
