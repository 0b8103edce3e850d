/*
 * Checks the labels of the about window and the barcode popup for its serial number. Each test
 * that opens the window first builds its own facade and link, then fills the global
 * ConnectedDevice, and only then creates the HelpWidget, as some labels are read straight after
 * construction. Double clicks go to the serial number label, and the popup is asked for from the
 * window. The placement rule is also tested as plain arithmetic, with no window at all.
 */
#include "ZbarDecode.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/HelpWidget.h"
#include "facade/Quarvel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include "TestWait.h"

#include "TestRegistry.h"

// The about window over a facade and a link of its own.
class TestAboutWindow : public QObject
{
    Q_OBJECT
private:
    static QString labelText(QWidget *w, const char *name)
    {
        return w->findChild<QLabel *>(QLatin1String(name))->text();
    }

    // The registry keeps entries for the process; these live only as long as
    // each test, and lookups skip the ones that are gone.
    struct Services
    {
        Quarvel quarvel;
        ComNetwork link;
        Services()
        {
            ObjectRegistry::registerObject(&quarvel, QStringLiteral("Quarvel"));
            ObjectRegistry::registerObject(&link, QStringLiteral("ComNetwork"));
        }
        // ConnectedDevice is a global, so a serial number and model set here would otherwise still
        // be there in the next test. The destructor also runs when a failed check returns early.
        ~Services() { ConnectedDevice = dev_info(); }
    };

private slots:
    void aboutShowsOnlyTheVersionWithoutALink()
    {
        // Declared before the window so that it is destroyed after it; the facade and the link
        // outlive the HelpWidget.
        Services services;
        ConnectedDevice.SN = QStringLiteral("SN-0001");
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        HelpWidget about;
        QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
        QCOMPARE(labelText(&about, "SoftwareLabel"), QStringLiteral("1.1.0.202610131653"));
        // The device is filled in above, so empty labels come from the missing link and not from
        // missing data.
        for (const char *name : {"ModelNumLabel", "ID_label", "SNLabel", "IpLabel", "MacLabel", "hardwareLabel",
                                 "KernelLabel", "BoradCarSWLabel", "FirmwareLabel"})
            QVERIFY2(labelText(&about, name).isEmpty(), name);
    }

    void blankSerialNumberOpensNoBarcode_data()
    {
        QTest::addColumn<QString>("sn");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral("  \t ");
    }
    void blankSerialNumberOpensNoBarcode()
    {
        QFETCH(QString, sn);
        Services services;
        // Any link type but the two real ones counts as up.
        services.link.setConnectType(2);
        ConnectedDevice.SN = sn;
        HelpWidget about;
        about.show();
        auto *snLabel = about.findChild<QLabel *>(QStringLiteral("SNLabel"));
        QTest::mouseDClick(snLabel, Qt::LeftButton);
        QVERIFY(!about.barcodePopup());
    }

    void serialNumberBarcodeDecodes()
    {
        Services services;
        services.link.setConnectType(2);
        ConnectedDevice.SN = QStringLiteral("VK2026A0042");
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        ConnectedDevice.address = QHostAddress(QStringLiteral("192.168.1.20"));
        HelpWidget about;
        QCOMPARE(labelText(&about, "ModelNumLabel"), QStringLiteral("VK-B"));
        QCOMPARE(labelText(&about, "IpLabel"), QStringLiteral("192.168.1.20"));
        about.move(50, 50);
        about.show();
        auto *snLabel = about.findChild<QLabel *>(QStringLiteral("SNLabel"));
        QTest::mouseDClick(snLabel, Qt::LeftButton);
        QWidget *popup = about.barcodePopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        const QPixmap picture = popup->findChild<QLabel *>(QStringLiteral("barcodeImage"))->pixmap();
        QCOMPARE(picture.size(), QSize(320, 120));
        // The list must hold exactly one text, so a second symbol or a misread character fails
        // too.
        QCOMPARE(decodeWithZbar(picture.toImage(), zbar::ZBAR_CODE128), QStringList{QStringLiteral("VK2026A0042")});

        // The second double click closes it; closing the window closes it too.
        QTest::mouseDClick(snLabel, Qt::LeftButton);
        QTRY_VERIFY(!about.barcodePopup());
        QTest::mouseDClick(snLabel, Qt::LeftButton);
        QPointer<QWidget> again = about.barcodePopup();
        QVERIFY(again);
        about.close();
        // The guarded pointer turns null only when the popup is destroyed, not when it is hidden.
        // The about window itself is still in scope, so closing it is what removed the popup.
        QTRY_VERIFY(!again);
    }

    void barcodeWindowStaysOnTheScreen_data()
    {
        QTest::addColumn<QRect>("about");
        QTest::addColumn<QPoint>("expected");
        // A 344 x 170 barcode window, the serial number 160 pixels down.
        QTest::newRow("room on the right") << QRect(100, 100, 555, 600) << QPoint(665, 260);
        // On the right the popup would start at 1300 + 555 + 10 = 1865 and run past 1919, so it
        // goes to the left, at 946.
        QTest::newRow("right edge") << QRect(1300, 100, 555, 600) << QPoint(1300 - 344 - 10, 260);
        // 900 + 160 + 170 passes the bottom, so y becomes 899. The 1079 is the last pixel row,
        // since QRect::bottom() is top + height - 1.
        QTest::newRow("bottom edge") << QRect(100, 900, 555, 600) << QPoint(665, 1079 - 170 - 10);
    }
    void barcodeWindowStaysOnTheScreen()
    {
        QFETCH(QRect, about);
        QFETCH(QPoint, expected);
        QCOMPARE(HelpWidget::barcodePosition(about, 160, QSize(344, 170), QRect(0, 0, 1920, 1080)), expected);
    }

    void barcodeWindowNearTheRightEdgeStandsLeft()
    {
        Services services;
        services.link.setConnectType(2);
        ConnectedDevice.SN = QStringLiteral("SN42");
        HelpWidget about;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        about.show();
        // Leaves about 5 pixels to the right of the window, too few for the popup, whatever the
        // size of the screen.
        about.move(available.right() - about.width() - 5, available.top());
        QTest::mouseDClick(about.findChild<QLabel *>(QStringLiteral("SNLabel")), Qt::LeftButton);
        QWidget *popup = about.barcodePopup();
        QVERIFY(popup);
        QVERIFY(popup->geometry().right() < about.geometry().left());
    }
};

VELTRANE_TEST(TestAboutWindow)
#include "tst_AboutWindow.moc"
