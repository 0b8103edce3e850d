#include "DevicePagesFixture.h"

#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/PortWidget.h"
#include "TolvicWidget.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QScreen>
#include "TestWait.h"

#include "TestRegistry.h"

// The main window's menu entries that open the device pages.
class TestDeviceMenus : public QObject
{
    Q_OBJECT
private slots:
    void init() { DevicePages::instance().reset(); }

    void laserActionOpensANewPageEachTime()
    {
        TolvicWidget window;
        // On the screen as a whole: a page is kept on the screen, so a window
        // larger than it would push the page off its centre.
        window.setGeometry(window.screen()->availableGeometry());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *action = window.findChild<QAction *>("actionLaser");
        action->trigger();
        QList<LaserSources *> opened = window.findChildren<LaserSources *>();
        QCOMPARE(opened.size(), 1);
        LaserSources *page = opened.first();
        QVERIFY(page->isVisible());
        QVERIFY(page->isWindow());
        QCOMPARE(page->tabWidget()->currentIndex(), 0);
        const QPoint offset = page->frameGeometry().center() - window.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));

        action->trigger();
        QCOMPARE(window.findChildren<LaserSources *>().size(), 2);

        // A type click reaches the marking panel once per click.
        page->findChild<QRadioButton *>("source0Fiber")->click();
        QCOMPARE(DevicePages::instance().markingPanel.updates, 1);

        QSignalSpy destroyed(page, &QObject::destroyed);
        page->close();
        QTRY_COMPARE(destroyed.count(), 1);
        QCOMPARE(window.findChildren<LaserSources *>().size(), 1);
    }

    void portActionOpensThePortPage()
    {
        TolvicWidget window;
        window.findChild<QAction *>("actionport")->trigger();
        const QList<PortWidget *> opened = window.findChildren<PortWidget *>();
        QCOMPARE(opened.size(), 1);
        PortWidget *page = opened.first();
        QVERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("端口"));

        // The connection panel's report refills the page (here from its
        // file, no data link being up).
        {
            QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
            file.setValue("Input/Enum0", 2);
        }
        emit window.connectPanel()->updatePortParams();
        QCOMPARE(page->findChild<QComboBox *>("comboBox_IN0")->currentData().toInt(), 2);

        // Closed, it stays for the window's lifetime.
        page->close();
        QCOMPARE(window.findChildren<PortWidget *>().size(), 1);
        page->close();
    }
};

VELTRANE_TEST(TestDeviceMenus)
#include "tst_DeviceMenus.moc"
