/*
 * Drives the WiFi dialog through its widgets and compares the lines the simulated controller
 * receives. The device's mode and the link are set before the dialog is built, because its opening
 * state depends on them. Switching the hotspot box sends a mode command followed by a query, and
 * Connect sends the network name and password in one line. When something stands in the way,
 * nothing is sent and a message box gives the reasons.
 */
#include "ExchangeFixture.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/WifiConfig.h"
#include "GeneralWidget/Prompt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include "TestWait.h"

#include "TestRegistry.h"

#include <algorithm>

class TestWifiConfig : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The tests for a dead link rely on this leaving no connection open.
        fixture().reset();
    }

    void openingFollowsTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("hotspot");
        // The only row that opens as a hotspot: it takes both the mode "AP" and a live link, as
        // the last row shows with the link down.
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
        // Joining a network makes no sense while the controller is its own hotspot, so Connect and
        // the name field are off in that mode.
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->isEnabled(), !hotspot);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiSSID"))->isEnabled(), !hotspot);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"))->echoMode(),
                 QLineEdit::Password);
        // Nothing can be waited for when nothing is expected, so a stray line gets 50 ms to
        // arrive.
        QTest::qWait(50);
        QVERIFY(fixture().simulator.commandLines().isEmpty());
    }

    void switchSendsModeAndAsksAgain()
    {
        // Starts as a hotspot, so that clearing the box below is a real change and sends
        // something.
        ConnectedDevice.WiFiMode = QStringLiteral("AP");
        QVERIFY(fixture().connectNetwork());
        WifiConfig dialog;
        auto *hotspot = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_HotspotMode"));
        hotspot->setChecked(false);
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->isEnabled());
        hotspot->setChecked(true);
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->isEnabled());
        // Clearing the box gives "$WC" and ticking it gives "$WA", each followed by "$AI". The
        // button checks above do not wait for the controller, so the dialog changes over at once.
        QTRY_COMPARE(fixture().simulator.commandLines(), (QList<QByteArray>{"$WC", "$AI", "$WA", "$AI"}));
    }

    // With no controller the switch stays where it was and says why.
    void switchOnADeadLinkSendsNothing()
    {
        WifiConfig dialog;
        auto *hotspot = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_HotspotMode"));
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            // Clicks near the left edge, where the box is drawn; the middle of a wide check box
            // may lie outside its clickable part.
            QTest::mouseClick(hotspot, Qt::LeftButton, {}, QPoint(10, hotspot->height() / 2));
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, QStringLiteral("未连接控制器，请先连接设备\nWiFi配置未发送"));
        }
        QVERIFY(!hotspot->isChecked());
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"))->isEnabled());
        // Connected only now, so that a line held back for a later link would show up as well.
        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().sentLines().isEmpty());
    }

    // Connect, typed and clicked as the operator does: the line the
    // controller gets, or the box that says every reason it got none. The
    // password is never in the box.
    void connectCommand_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("refusal"); // empty: sent
        // Each reason ends with a line feed and the closing sentence comes last. Without a link
        // and without a name the box reads noController, emptyName, notSent, in that order.
        const QString noController = QStringLiteral("未连接控制器，请先连接设备\n");
        const QString emptyName = QStringLiteral("SSID不能为空\n");
        const QString colon = QStringLiteral("SSID和密码不能包含“:”或控制字符\n");
        const QString notSent = QStringLiteral("WiFi配置未发送");
        QTest::newRow("plain") << true << "ssid"
                               << "pwd" << QByteArray("$WC=ssid:pwd") << "";
        // The colon is sent even when no password follows it.
        QTest::newRow("open network, no password") << true << "ssid"
                                                   << "" << QByteArray("$WC=ssid:") << "";
        QTest::newRow("non-ASCII name") << true << QStringLiteral("办公室") << "p w"
                                        << QStringLiteral("$WC=办公室:p w").toUtf8() << "";
        // An empty password is no reason for refusal, so only the name is complained about.
        QTest::newRow("empty fields") << true << ""
                                      << "" << QByteArray() << emptyName + notSent;
        QTest::newRow("empty name, password given") << true << ""
                                                    << "secret" << QByteArray() << emptyName + notSent;
        QTest::newRow("no controller") << false << "ssid"
                                       << "secret" << QByteArray() << noController + notSent;
        QTest::newRow("no controller, empty name") << false << ""
                                                   << "secret" << QByteArray() << noController + emptyName + notSent;
        // The colon separates name from password in the command, so one inside either part would
        // shift the boundary.
        QTest::newRow("colon in name refused") << true << "a:b"
                                               << "pwd" << QByteArray() << colon + notSent;
        QTest::newRow("colon in password refused") << true << "ssid"
                                                   << "p:w" << QByteArray() << colon + notSent;
        // Sent as it stands, the line feed would end the command and "$WA" would arrive as a
        // second one.
        QTest::newRow("line feed refused") << true << "ssid"
                                           << "pw\n$WA" << QByteArray() << colon + notSent;
        QTest::newRow("control character refused")
            << true << QStringLiteral("a\x01") << "pwd" << QByteArray() << colon + notSent;
    }
    void connectCommand()
    {
        QFETCH(bool, linked);
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QByteArray, line);
        QFETCH(QString, refusal);
        if (linked)
            QVERIFY(fixture().connectNetwork());
        WifiConfig dialog;
        dialog.show();
        // Mouse and key events need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiSSID"));
        auto *secret = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"));
        // Typed where a key can type it; Chinese arrives through an input
        // method, a line feed or a control character by paste.
        const auto type = [](QLineEdit *edit, const QString &text) {
            QTest::mouseClick(edit, Qt::LeftButton);
            // An empty text also takes this branch and types nothing.
            if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80 && c.isPrint(); }))
                QTest::keyClicks(edit, text);
            else
                edit->insert(text);
            // The field may not keep a line feed as given, so for such a text the comparison is
            // skipped.
            return edit->text() == text || text.contains(QLatin1Char('\n'));
        };
        QVERIFY(type(name, ssid));
        QVERIFY(type(secret, password));
        // Set up for accepted rows too, so that an unexpected box is recorded and can be reported.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        auto *connect = dialog.findChild<QPushButton *>(QStringLiteral("connetBtn"));
        QTest::mouseClick(connect, Qt::LeftButton);
        if (refusal.isEmpty()) {
            // value(0) yields an empty entry when there was no box, where first() would need one
            // to exist.
            QVERIFY2(answers.requests().isEmpty(), qPrintable(answers.requests().value(0).text));
            QTRY_COMPARE(fixture().simulator.commandLines(), QList<QByteArray>{line});
            return;
        }
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, refusal);
        // Every string contains the empty string, so the check has meaning only for a password
        // that was given.
        if (!password.isEmpty())
            QVERIFY(!answers.requests().first().text.contains(password));
        // A late connection, as in switchOnADeadLinkSendsNothing(), shows that the refused command
        // was not kept for later.
        if (!linked)
            QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().sentLines().isEmpty());
    }

private:
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }
};

VELTRANE_TEST(TestWifiConfig)
#include "tst_WifiConfig.moc"
