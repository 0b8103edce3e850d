#include "ExchangeFixture.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/WifiConfig.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "TestRegistry.h"

class TestWifiConfig : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        fixture().reset();
    }

    void openingFollowsTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("hotspot");
        QTest::newRow("AP") << "AP" << true << true;
        QTest::newRow("STA") << "STA" << true << false;
        QTest::newRow("unknown mode") << "X" << true << false;
        QTest::newRow("AP, link down") << "AP" << false << false;
    }
    void openingFollowsTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(bool, linkUp);
        QFETCH(bool, hotspot);
        ConnectedDevice.WiFiMode = mode;
        if (linkUp)
            QVERIFY(fixture().connectNetwork());
        WifiConfig dialog;
        QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_HotspotMode"))->isChecked(), hotspot);
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->isEnabled(), !hotspot);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiSSID"))->isEnabled(), !hotspot);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"))->echoMode(),
                 QLineEdit::Password);
        QTest::qWait(50);
        QVERIFY(fixture().simulator.commandLines().isEmpty());
    }

    void switchSendsModeAndAsksAgain()
    {
        ConnectedDevice.WiFiMode = QStringLiteral("AP");
        QVERIFY(fixture().connectNetwork());
        WifiConfig dialog;
        auto *hotspot = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_HotspotMode"));
        hotspot->setChecked(false);
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->isEnabled());
        hotspot->setChecked(true);
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->isEnabled());
        QTRY_COMPARE(fixture().simulator.commandLines(), (QList<QByteArray>{"$WC", "$AI", "$WA", "$AI"}));
    }

    void switchOnADeadLinkSendsNothing()
    {
        WifiConfig dialog;
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_HotspotMode"))->setChecked(true);
        QVERIFY(fixture().connectNetwork());
        QTest::qWait(50);
        QVERIFY(fixture().simulator.commandLines().isEmpty());
    }

    void connectCommand_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "ssid" << "pwd" << QByteArray("$WC=ssid:pwd");
        QTest::newRow("empty fields") << "" << "" << QByteArray("$WC=:");
        QTest::newRow("non-ASCII name") << QStringLiteral("办公室") << "p w" << QStringLiteral("$WC=办公室:p w").toUtf8();
        QTest::newRow("colon in name refused") << "a:b" << "pwd" << QByteArray();
        QTest::newRow("colon in password refused") << "ssid" << "p:w" << QByteArray();
        QTest::newRow("line feed refused") << "ssid" << "pw\n$WA" << QByteArray();
        QTest::newRow("control character refused") << QStringLiteral("a\x01") << "pwd" << QByteArray();
    }
    void connectCommand()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QByteArray, line);
        QVERIFY(fixture().connectNetwork());
        WifiConfig dialog;
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiSSID"))->setText(ssid);
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"))->setText(password);
        bool refused = false;
        if (line.isNull()) {
            answerNextModal("QMessageBox", [&](QWidget *box) {
                refused = true;
                qobject_cast<QMessageBox *>(box)->buttons().first()->click();
            });
        }
        dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->click();
        if (line.isNull()) {
            QVERIFY(refused);
            QTest::qWait(50);
            QVERIFY(fixture().simulator.commandLines().isEmpty());
        } else {
            QTRY_COMPARE(fixture().simulator.commandLines(), QList<QByteArray>{line});
        }
    }

private:
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }
};

VELTRANE_TEST(TestWifiConfig)
#include "tst_WifiConfig.moc"
