/*
 * Drives the connection panel against a simulated controller and checks its state line, its device
 * list, the commands that reach the controller and the firmware transfers. Simulator, link,
 * settings and tip belong to one shared fixture that is reset before every case, while each case
 * builds its own panel. Requests go from the panel or the link to the simulator and the answers
 * come back through the event loop, so checks on them wait with QTRY_ macros or a spy. Some cases
 * also set or read globals such as ConnectedDevice, DeviceStatusMap and pendingRequest. Modal
 * boxes are answered by handlers installed before the box can open, because an open box would hold
 * up the test.
 */
#include "ExchangeFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "Device/FirmwareFiles.h"
#include "GeneralWidget/Prompt.h"
#include "PowerEventMonitor.h"
#include "facade/Quarvel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include "TestWait.h"
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QScopeGuard>

#include "TestRegistry.h"

namespace {
// The state line's object name is plainly "label". The pointer stays owned by the panel and is
// valid as long as the panel is.
QLabel *stateLine(ConnectDevicesWidget &panel)
{
    return panel.findChild<QLabel *>(QStringLiteral("label"));
}

QComboBox *combo(ConnectDevicesWidget &panel, const char *name)
{
    return panel.findChild<QComboBox *>(QString::fromLatin1(name));
}

// Counts whole lines that are equal, so a longer command that merely begins with the given text is
// not counted.
int countLines(const QList<QByteArray> &lines, const QByteArray &line)
{
    return int(std::count(lines.cbegin(), lines.cend(), line));
}

// Closes a message box from inside an answerNextModal handler. If the box lacks the wanted button,
// its first one is clicked, so that the box closes and the test can go on to fail with a message
// instead of hanging. The QVERIFY leaves this function alone, not the test that installed the
// handler.
void pressButton(QWidget *box, QMessageBox::StandardButton which)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    QVERIFY(message);
    if (QAbstractButton *button = message->button(which))
        button->click();
    else
        message->buttons().first()->click();
}
} // namespace

class TestConnectionPanel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and before every row of a table, so rows start from the
    // same state too.
    void init()
    {
        ExchangeFixture::instance().reset();
        // The panel remembers the last controller in this file; without the removal one case's
        // controller would be there for the next.
        QFile::remove(ConnectDevicesWidget::deviceConnectFilePath());
        // The listed name joins the model and the last three bytes of the MAC, so this answer
        // shows up as Model_DDEEFF.
        fixture().simulator.setDiscoveryAnswer(
            R"({"Model":"Model","MAC":"AA:BB:CC:DD:EE:FF","SN":"S1"})");
    }

    void discoverSelectConnect()
    {
        ConnectDevicesWidget panel;
        QCOMPARE(stateLine(panel)->text(), QStringLiteral("未连接设备"));
        auto *pushButton = panel.findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(pushButton->isHidden());
        // Choosing entry 1 shows the search button, stores the mode and starts a search as well:
        // the list below fills without a click on the button.
        combo(panel, "ConnectionMethodCB")->setCurrentIndex(1);
        QVERIFY(!pushButton->isHidden());
        QCOMPARE(ConnectMode, 1);
        QCOMPARE(fixture().settings->value(QStringLiteral("System"), QStringLiteral("connectMode")).toInt(), 1);

        QComboBox *devices = combo(panel, "DevicesComboBox");
        QTRY_COMPARE(devices->count(), 1);
        QCOMPARE(devices->itemText(0), QStringLiteral("Model_DDEEFF"));
        QCOMPARE(panel.deviceList().first().address, QHostAddress(QHostAddress::LocalHost));

        // Find again: a second answer of the same controller is listed again.
        panel.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QTRY_COMPARE(devices->count(), 1);
        // Asked of the link itself and not through the button: the answer goes in beside the entry
        // already listed, so 1 becomes 2, with no merging of equal controllers.
        fixture().link->findDevice();
        QTRY_COMPARE(devices->count(), 2);
        QCOMPARE(devices->itemText(1), devices->itemText(0));

        devices->setCurrentIndex(1);
        panel.findChild<QPushButton *>(QStringLiteral("ConnectBtn"))->click();
        // Compared without waiting, as the click sets this text before it returns. The connected
        // text needs an answer from the simulator and is waited for.
        QCOMPARE(stateLine(panel)->text(), QStringLiteral("正在连接网络，请稍等..."));
        QTRY_COMPARE(stateLine(panel)->text(), QStringLiteral("设备已连接:Model_DDEEFF"));
        QTRY_VERIFY(!fixture().simulator.commandLines().isEmpty());
        QCOMPARE(fixture().simulator.commandLines().first(), QByteArray("$AI"));

        // Opened after the connection stands, to read what the panel has written. The name is
        // stored as Model, without the MAC suffix that the list shows.
        const QSettings remembered(ConnectDevicesWidget::deviceConnectFilePath(), QSettings::IniFormat);
        QCOMPARE(remembered.value(QStringLiteral("NetWork/Ip")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(remembered.value(QStringLiteral("NetWork/Name")).toString(), QStringLiteral("Model"));
        QCOMPARE(remembered.value(QStringLiteral("NetWork/mac")).toString(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
    }

    // The panel shows what its session reports: the controller-state line,
    // the connection line and the controller named over USB.
    void panelShowsTheSession()
    {
        ConnectDevicesWidget panel;
        {
            // With its signals blocked the combo box changes its entry without starting a search,
            // so the panel is in network mode with an empty list.
            const QSignalBlocker blocker(combo(panel, "ConnectionMethodCB"));
            combo(panel, "ConnectionMethodCB")->setCurrentIndex(1);
        }
        QVERIFY(fixture().connectNetwork());
        // Trimmed because the simulator reports its lines without the line end that the login
        // carries.
        const QByteArray login = fixture().quarvel->grblLogin(QStringLiteral("SIMID0001")).trimmed();
        // The exact order of the exchange; the login line comes twice, after "$$A" and again after
        // "$$H". Comparing the whole list also catches a command missing or out of place, which a
        // search for single lines would let through.
        const QList<QByteArray> expected{"$AI", "$$A", login, "?", "$$H", login};
        QTRY_COMPARE_WITH_TIMEOUT(fixture().simulator.commandLines(), expected, 5000);
        QTRY_COMPARE(panel.findChild<QLabel *>(QStringLiteral("StatusLabel"))->text(), QStringLiteral("状态：空闲"));
        QCOMPARE(panel.getSceneSize(), 110);
        // Connected once the parameters are read; with no entry chosen the
        // controller is named by its own information. The network link
        // keeps its own connected text, not the USB one.
        QCOMPARE(stateLine(panel)->text(), QStringLiteral("设备已连接:VK-B100_123456"));
    }

    // The controller answers "$$A" as it stood when asked: settings the
    // operator sent right after it (a power-map point, the lift's height)
    // reach it later and hold. The parameters the program takes from the
    // dump keep them, as the controller does.
    void settingsSentWhileTheDumpIsOnItsWay()
    {
        ConnectDevicesWidget panel;
        {
            const QSignalBlocker blocker(combo(panel, "ConnectionMethodCB"));
            combo(panel, "ConnectionMethodCB")->setCurrentIndex(1);
        }
        // Written before the simulator answers the request, as an operator's
        // field can be finished in the moment the link asks.
        QList<QByteArray> received;
        // The handler runs when the simulator reports a line, so the three settings leave the link
        // right after it has asked for the dump.
        const QMetaObject::Connection sent = connect(&fixture().simulator, &ControllerSimulator::commandReceived, this,
                                                     [&received](const QByteArray &line) {
                received << line;
                // Other commands are just recorded; sending on every line would repeat the
                // settings.
                if (line != "$$A")
                    return;
                // Two settings with valid values, and one whose value is no number, which the link
                // has to refuse.
                for (const QByteArray &setting : {"$PM05=40\n", "$FS=1.5\n", "$130=abc\n"})
                    fixture().link->sendTelnet(setting);
            });
        // The handler writes to a local list while the simulator lives on after this case. The
        // guard is declared after the list and so runs before the list is destroyed, also when a
        // failed check returns early.
        const auto disconnectAfter = qScopeGuard([sent] { disconnect(sent); });
        QSignalSpy refused(fixture().link, &ComNetwork::commandRefused);
        QVariantMap taken;
        // Copies the parameters at the moment the panel announces them; a later change to the
        // global map would not show in the copy.
        connect(&panel, &ConnectDevicesWidget::sendUpdateMarkSettingWidget, this,
                [&taken] { taken = CommonApi::GlobaDevParam; });
        QVERIFY(fixture().connectNetwork());
        QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty(), 5000);
        // The dump held 15 and 3.25; a refused line went nowhere and changes
        // nothing.
        QCOMPARE(taken.value(QStringLiteral("$PM05")).toString(), QStringLiteral("40"));
        // What is sent as $FS is kept under $M206, the name the dump uses: 3.25 becomes 1.5, and
        // no entry called $FS may appear.
        QCOMPARE(taken.value(QStringLiteral("$M206")).toString(), QStringLiteral("1.5"));
        QCOMPARE(taken.value(QStringLiteral("$130")).toString(), QStringLiteral("110"));
        QVERIFY(!taken.contains(QStringLiteral("$FS")));
        // The lines travel over a socket, so their arrival is waited for. After that, the refused
        // line can be checked as absent.
        QTRY_VERIFY(received.contains("$PM05=40") && received.contains("$FS=1.5"));
        QVERIFY(!received.contains("$130=abc"));
        // One refusal for three settings: the two valid ones were not reported as refused.
        QCOMPARE(refused.size(), 1);
    }

    void usbSessionNamesTheDevice()
    {
        ConnectDevicesWidget panel;
        QVERIFY(fixture().useUsb());
        // No Connect click happens here, so the test sends the first command itself to start the
        // exchange. The same send call serves the USB link.
        fixture().link->sendTelnet("$AI\n");
        QVERIFY(fixture().waitForHandshake());
        QComboBox *devices = combo(panel, "DevicesComboBox");
        QTRY_COMPARE(stateLine(panel)->text(), QStringLiteral("USB连接成功"));
        // USB has no search that could fill the list, so its one entry is named by what the
        // controller tells about itself.
        QCOMPARE(devices->count(), 1);
        QCOMPARE(devices->itemText(0), QStringLiteral("VK-B_123456"));
    }

    void storedModeSelectsTheMethod()
    {
        fixture().settings->setValue(QStringLiteral("System"), QStringLiteral("GlobalParam"), QVariantMap());
        // Has to be stored before the panel is built, as the checks follow straight after its
        // construction.
        fixture().settings->setValue(QStringLiteral("System"), QStringLiteral("connectMode"), 1);
        ConnectDevicesWidget panel;
        QCOMPARE(combo(panel, "ConnectionMethodCB")->currentIndex(), 1);
        QVERIFY(!panel.findChild<QPushButton *>(QStringLiteral("pushButton"))->isHidden());
    }

    // A failed run names its reason; a cancelled one says it was cancelled,
    // not that it failed.
    void failedRunReachesThePanel_data()
    {
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("text");
        // The reason given reads as cancelled in all four rows, yet the flag alone decides:
        // without it the text is quoted as the reason of a failure, with it the line says just
        // that the run was cancelled.
        QTest::newRow("mark") << true << false << QStringLiteral("打标数据生成失败：已取消");
        QTest::newRow("preview") << false << false << QStringLiteral("预览数据生成失败：已取消");
        QTest::newRow("mark cancelled") << true << true << QStringLiteral("打标数据生成已取消");
        QTest::newRow("preview cancelled") << false << true << QStringLiteral("预览数据生成已取消");
    }
    void failedRunReachesThePanel()
    {
        QFETCH(bool, mark);
        QFETCH(bool, cancelled);
        QFETCH(QString, text);
        ConnectDevicesWidget panel;
        // 2 stands for a pending mark run and 1 for a preview. The value is static and outlives
        // the panel, so the failure must bring it back to 0, or a later case would start with a
        // request still pending.
        ConnectDevicesWidget::pendingRequest = mark ? 2 : 1;
        if (mark)
            panel.session()->onMarkDataFailed(QStringLiteral("已取消"), cancelled);
        else
            panel.session()->onPreviewDataFailed(QStringLiteral("已取消"), cancelled);
        QCOMPARE(stateLine(panel)->text(), text);
        QCOMPARE(ConnectDevicesWidget::pendingRequest, 0);
    }

    void connectWithoutEntryDoesNothing()
    {
        ConnectDevicesWidget panel;
        {
            const QSignalBlocker blocker(combo(panel, "ConnectionMethodCB"));
            combo(panel, "ConnectionMethodCB")->setCurrentIndex(1);
        }
        // No search was started, so the list is empty and there is no entry to connect to. The
        // line must keep its first text and not say that it is connecting.
        panel.on_ConnectBtn_clicked();
        QCOMPARE(stateLine(panel)->text(), QStringLiteral("未连接设备"));
        QVERIFY(!fixture().link->isTelnetConnected());
    }

    // An open data socket alone is no controller: with the command port
    // refused the line names it and never says connected.
    void refusedCommandPortIsNamed()
    {
        fixture().simulator.setTelnetRefused(true);
        // The simulator is shared, so the refusal has to be lifted even if a check below returns
        // early; otherwise the following cases could not connect.
        const auto restore = qScopeGuard([] { fixture().simulator.setTelnetRefused(false); });
        ConnectDevicesWidget panel;
        combo(panel, "ConnectionMethodCB")->setCurrentIndex(1);
        // The shared link may still bring an answer to an earlier case's
        // search: every entry is the same simulated controller.
        QTRY_VERIFY(combo(panel, "DevicesComboBox")->count() >= 1);
        // Records every message from the session, so a connected text that was shown briefly and
        // then overwritten is found as well.
        QSignalSpy told(panel.session(), &ControllerSession::statusMessage);
        panel.findChild<QPushButton *>(QStringLiteral("ConnectBtn"))->click();
        const QString line = QStringLiteral("指令端口（TCP %1）连接失败：连接被拒绝，请检查后重新连接")
                                 .arg(fixture().simulator.telnetPort());
        QTRY_COMPARE(stateLine(panel)->text(), line);
        // Makes sure the data socket really is open, since the case is about exactly that state.
        QTRY_VERIFY(fixture().link->isDeviceConnected());
        // Gives a late message time to overwrite the line before it is compared again.
        QTest::qWait(100);
        QCOMPARE(stateLine(panel)->text(), line);
        // as_const keeps the loop from detaching the spy's list, which would copy it.
        for (const QList<QVariant> &message : std::as_const(told))
            QVERIFY2(!message.first().toString().startsWith(QStringLiteral("设备已连接")),
                     qPrintable(message.first().toString()));
        QVERIFY(fixture().simulator.commandLines().isEmpty());
    }

    void choosingUsbEmptiesTheList()
    {
        ConnectDevicesWidget panel;
        combo(panel, "ConnectionMethodCB")->setCurrentIndex(1);
        QTRY_COMPARE(combo(panel, "DevicesComboBox")->count(), 1);
        combo(panel, "ConnectionMethodCB")->setCurrentIndex(0);
        // Checked without waiting: the list is emptied while the index changes.
        QCOMPARE(combo(panel, "DevicesComboBox")->count(), 0);
        QCOMPARE(fixture().link->getConnectType(), 0); // changes at the next Connect
        QVERIFY(panel.findChild<QPushButton *>(QStringLiteral("pushButton"))->isHidden());
    }

    // The line names the channel that went, from what the sockets report;
    // a notice no channel's state backs changes nothing.
    void linkLossTexts_data()
    {
        // The method is the index set in the combo box, 1 for the network and 0 for USB.
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("text"); // %1 the command port, %2 the data port
        QTest::newRow("command channel closed")
            << 1 << "close-command" << QStringLiteral("指令端口（TCP %1）已断开：控制器关闭了连接，请检查后重新连接");
        // Losing the data channel asks nothing of the operator, as the next transfer reconnects
        // it; losing the command channel does.
        QTest::newRow("data channel closed")
            << 1 << "close-data" << QStringLiteral("数据端口（TCP %2）已断开（控制器关闭了连接），下次发送时自动重连");
        QTest::newRow("error notice with nothing connected") << 0 << "tcpError" << QStringLiteral("未连接设备");
        QTest::newRow("USB notice with nothing connected") << 0 << "SPortError" << QStringLiteral("未连接设备");
        // Unlike the two notices above, a failed opening changes the line although nothing was
        // connected.
        QTest::newRow("USB ports failed") << 0 << "sendOpenFail" << QStringLiteral("USB连接失败");
    }
    void linkLossTexts()
    {
        QFETCH(int, method);
        QFETCH(QString, event);
        QFETCH(QString, text);
        ConnectDevicesWidget panel;
        {
            const QSignalBlocker blocker(combo(panel, "ConnectionMethodCB"));
            combo(panel, "ConnectionMethodCB")->setCurrentIndex(method);
        }
        // The two close events need a real connection first. The line must already say connected,
        // or that message could arrive after the loss and overwrite the text under test.
        if (event.startsWith(QLatin1String("close"))) {
            QVERIFY(fixture().connectNetwork());
            QVERIFY(fixture().waitForHandshake());
            QTRY_VERIFY(stateLine(panel)->text().startsWith(QStringLiteral("设备已连接")));
        }
        if (event == QLatin1String("close-command"))
            fixture().simulator.closeTelnetConnection();
        else if (event == QLatin1String("close-data"))
            fixture().simulator.closeDataConnection();
        else if (event == QLatin1String("tcpError"))
            emit fixture().link->tcpError();
        else if (event == QLatin1String("SPortError"))
            emit fixture().link->SPortError();
        else
            emit fixture().link->sendOpenFail();
        // Replaced by marker and not with arg(), which fills the lowest number present: a text
        // holding just %2 would get the command port.
        const QString expected = QString(text)
                                     .replace(QLatin1String("%1"), QString::number(fixture().simulator.telnetPort()))
                                     .replace(QLatin1String("%2"), QString::number(fixture().simulator.dataPort()));
        QTRY_COMPARE(stateLine(panel)->text(), expected);
        // No job ran: nothing to close, nothing to tell in a box.
        QCOMPARE(fixture().tip->closeCalls, 0);
    }

    void linkLossDuringAJob()
    {
        ConnectDevicesWidget panel;
        // This status makes the panel treat a job as running; with the same notice and no job, the
        // table above expects no box.
        DeviceStatusMap.insert(QStringLiteral("status"), QStringLiteral("Run"));
        int boxes = 0;
        QString shown;
        // Installed before the signal is sent, so the box is answered whether it opens during the
        // emit or later.
        answerNextModal("QMessageBox", [&](QWidget *box) {
            ++boxes;
            shown = qobject_cast<QMessageBox *>(box)->text();
            // A second notice while the box is open opens no second box.
            emit fixture().link->SPortError();
            pressButton(box, QMessageBox::Ok);
        });
        emit fixture().link->tcpError();
        QTRY_COMPARE(boxes, 1);
        // The last line of the box is the text the state line has with nothing connected.
        QCOMPARE(
            shown,
            QStringLiteral("设备连接已断开，如需停止加工请按急停键\n当前任务可能未完成，请检查工件。\n未连接设备"));
        // Told and closed once, however many notices follow.
        QCOMPARE(fixture().tip->closeCalls, 1);
    }

    void wakeReconnectsOnce()
    {
        ConnectDevicesWidget panel;
        QVERIFY(fixture().useUsb());
        auto *wake = panel.findChild<QTimer *>(QStringLiteral("wakeTimer"));
        // The delay that the times below are measured against.
        QCOMPARE(wake->interval(), 5000);
        QVERIFY(wake->isSingleShot());

        QElapsedTimer clock;
        clock.start();
        emit PowerEventMonitor::instance()->displayTurnedOn();
        // The second event falls at 2.5 s, halfway through the delay. If it restarted the timer,
        // the command would come at 7.5 s, after the wait below has ended at about 6.5 s.
        QTest::qWait(2500);
        emit PowerEventMonitor::instance()->displayTurnedOn(); // within 5 s: ignored
        QVERIFY(countLines(fixture().simulator.commandLines(), "$AI") == 0);
        QTRY_COMPARE_WITH_TIMEOUT(countLines(fixture().simulator.commandLines(), "$AI"), 1, 4000);
        // Allows 10 ms below the 5000 ms interval for rounding between the timer and this clock.
        QVERIFY2(clock.elapsed() >= 4990, qPrintable(QString::number(clock.elapsed())));
        // Leaves time for a second reconnect to show up, which the count after it would catch.
        QTest::qWait(300);
        QCOMPARE(countLines(fixture().simulator.commandLines(), "$AI"), 1);
    }

    void wakeLeavesALiveNetworkLink()
    {
        ConnectDevicesWidget panel;
        combo(panel, "ConnectionMethodCB")->setCurrentIndex(1);
        QTRY_COMPARE(combo(panel, "DevicesComboBox")->count(), 1);
        panel.on_ConnectBtn_clicked();
        QVERIFY(fixture().waitForHandshake());
        // Lets the last commands of the connection arrive, so that the count taken next is
        // complete.
        QTest::qWait(50);
        const qsizetype before = fixture().simulator.commandLines().size();
        // Called directly, which saves the 5 s of the wake timer. An unchanged number of commands
        // shows that a live link is not greeted again.
        panel.checkAndReconnect();
        QTest::qWait(100);
        QCOMPARE(fixture().simulator.commandLines().size(), before);
        QVERIFY(fixture().link->isDeviceConnected());
    }

    void scaling_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("comboWidth");
        QTest::addColumn<int>("comboHeight");
        QTest::addColumn<int>("labelWidth");
        // Sizes are cut to whole pixels: 28 * 0.8 = 22.4 gives 22 and 341 * 0.8 = 272.8 gives 272.
        // The combo box does not get narrower than 121, although 121 * 0.8 would be 96.
        QTest::newRow("0.8") << 0.8 << 121 << 22 << 272;
        // Upwards the width does follow the factor: 121 * 1.25 = 151.25 gives 151, and 341 * 1.25
        // = 426.25 gives 426.
        QTest::newRow("1.25") << 1.25 << 151 << 35 << 426;
        QTest::newRow("1.0") << 1.0 << 121 << 28 << 341;
    }
    void scaling()
    {
        QFETCH(double, factor);
        QFETCH(int, comboWidth);
        QFETCH(int, comboHeight);
        QFETCH(int, labelWidth);
        ConnectDevicesWidget panel;
        panel.applyScale(factor);
        QComboBox *devices = combo(panel, "DevicesComboBox");
        QCOMPARE(devices->minimumWidth(), comboWidth);
        // Equal minimum and maximum fix the width, so a layout cannot stretch the combo box.
        QCOMPARE(devices->maximumWidth(), comboWidth);
        QCOMPARE(devices->minimumHeight(), comboHeight);
        QCOMPARE(stateLine(panel)->minimumWidth(), labelWidth);
        // Unbounded maxima stay unbounded.
        QCOMPARE(stateLine(panel)->maximumWidth(), QWIDGETSIZE_MAX);
        // Scaling must leave the panel with a style sheet that still has the rule for this button.
        QVERIFY(panel.styleSheet().contains(QLatin1String("QPushButton#ConnectBtn")));
    }

    void firmwarePreselectionAndSend()
    {
        const QString dir = FirmwareFiles::folder();
        QVERIFY(!dir.isEmpty());
        // Each name has ten characters, so 5000 repeats make 50000 bytes, the size looked for in
        // the question below. Turning the underscores into zero bytes is what makes the content
        // binary.
        const QStringList names{QStringLiteral("VK-AN_2.zz"), QStringLiteral("VK-AN_1.zz"), QStringLiteral("VK-Bq_1.zz")};
        // Images as a controller takes them: machine code, not text.
        const auto image = [](const QString &name) { return name.toUtf8().repeated(5000).replace('_', '\0'); };
        // The file object ends with each turn of the loop, which closes the file and puts its
        // bytes on disk before the folder is read.
        for (const QString &name : names) {
            QFile file(dir + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(image(name));
        }
        // The files go into the folder the program itself uses, so they are removed on every way
        // out of this test.
        auto cleanup = qScopeGuard([&] {
            for (const QString &name : names)
                QFile::remove(dir + QLatin1Char('/') + name);
        });
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        // Two files match VK-AN; number 1 is expected although number 2 was written first, and the
        // VK-Bq file does not count.
        QCOMPARE(QFileInfo(FirmwareFiles::preselect(dir, QStringLiteral("VK-AN"))).fileName(), QStringLiteral("VK-AN_1.zz"));

        QVERIFY(fixture().connectNetwork());
        ConnectDevicesWidget panel;
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        QString preselected;
        QString question;
        // The file dialog comes first and the question after it. The handler for the question is
        // therefore installed from inside this one, where the next modal can no longer be the
        // dialog.
        answerNextModal("QFileDialog", [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            preselected = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            answerNextModal("QMessageBox", [&](QWidget *box) {
                question = qobject_cast<QMessageBox *>(box)->text();
                pressButton(box, QMessageBox::Yes);
            });
            // Queued, so that this handler returns before the dialog closes, and the dialog
            // accepts from its own event loop.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        // Returns after both modals have been answered, which is why their texts can be compared
        // straight away.
        panel.onUpdateFirmWare();
        QCOMPARE(preselected, QStringLiteral("VK-AN_1.zz"));
        QVERIFY2(question.contains(QLatin1String("VK-AN_1.zz")) && question.contains(QLatin1String("50000"))
                     && question.contains(QLatin1String("VK-AN")),
                 qPrintable(question));
        // The end of the transfer is told on screen.
        QString outcome;
        // Needed before the wait below, since that wait runs the event loop in which this box may
        // open.
        answerNextModal("QMessageBox", [&](QWidget *box) {
            outcome = qobject_cast<QMessageBox *>(box)->text();
            pressButton(box, QMessageBox::Ok);
        });
        QVERIFY(files.wait(5000));
        QCOMPARE(files.last().at(0).toUInt(), 5u);
        // The image must arrive byte for byte, zero bytes included.
        QCOMPARE(files.last().at(1).toByteArray(), image(QStringLiteral("VK-AN_1.zz")));
        QTRY_COMPARE_WITH_TIMEOUT(outcome, QStringLiteral("固件已发送，设备正在升级，请勿断电"), 5000);
    }

    void firmwareRefusals_data()
    {
        QTest::addColumn<QString>("devModel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        // For VK-A the accepted files begin with VK-AN, as the preselection above shows, so a
        // VK-Bq image belongs to another model.
        QTest::newRow("other family") << "VK-A" << "VK-Bq_1.zz" << 100;
        QTest::newRow("empty file") << "VK-A" << "VK-AN_9.zz" << 0;
        // With a model that is not known, even a name that is right for VK-A has to be refused.
        QTest::newRow("unknown model") << "XY" << "VK-AN_9.zz" << 100;
        // The right name on a text file: a note or listing saved as ".zz".
        QTest::newRow("text file") << "VK-A" << "VK-AN_9.zz" << -100;
    }
    void firmwareRefusals()
    {
        QFETCH(QString, devModel);
        QFETCH(QString, name);
        // The sign picks the content: -100 writes 20 characters of text filled up with x to 100
        // bytes, while 100 writes bytes above the ASCII range. Those do not look like text, so the
        // first and third rows are refused for their own reason.
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A negative size stands for that many bytes of text.
        file.write(size < 0 ? QByteArray("version 2.1\r\nnotes: ").leftJustified(-size, 'x')
                            : QByteArray(size, '\xf3'));
        // Closed before sending, so that the panel finds the bytes on disk and not in this
        // object's buffer.
        file.close();
        ConnectedDevice.DevModel = devModel;
        QVERIFY(fixture().connectNetwork());
        ConnectDevicesWidget panel;
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        QString shown;
        answerNextModal("QMessageBox", [&](QWidget *box) {
            shown = qobject_cast<QMessageBox *>(box)->text();
            pressButton(box, QMessageBox::Ok);
        });
        panel.sendFirmwareFile(path);
        // Each refusal has to be told to the operator; the exact wording is checked for the text
        // file alone.
        QVERIFY(!shown.isEmpty());
        if (size < 0)
            QCOMPARE(shown, QStringLiteral("所选文件是文本文件，不是固件映像"));
        // wait() gives false when the time runs out, so this passes if no file reaches the
        // simulator within 200 ms.
        QVERIFY(!files.wait(200));
    }

    void firmwareOnADeadLinkIsNotSent()
    {
        // Connected, with a data address for the reconnect; then the data
        // channel goes down.
        ConnectDevicesWidget panel;
        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().waitForHandshake());
        // Drops the connection while the program still knows the controller's address, which
        // leaves the panel something to reconnect to.
        fixture().link->DestroyConnection();
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("VK-AN_1.zz")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("firmware");
        file.close();
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        // Holds the reply ready for the message to come and keeps the request, so its text can be
        // read afterwards.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        panel.sendFirmwareFile(file.fileName());
        // This text has a space where the one shown by the Connect button has a comma, so the two
        // cannot share one constant here.
        QCOMPARE(stateLine(panel)->text(), QStringLiteral("正在连接网络 请稍等..."));
        QTRY_VERIFY(fixture().link->isDeviceConnected());
        // Back on the link, the line says so and the operator is told the
        // image did not go.
        QTRY_COMPARE_WITH_TIMEOUT(answers.requests().size(), 1, 3000);
        QCOMPARE(answers.requests().first().text, QStringLiteral("设备已重新连接，固件未发送，请重新升级固件"));
        QVERIFY(stateLine(panel)->text().startsWith(QStringLiteral("设备已连接")));
        // The wait starts after the reconnect, to catch an image that was held back and sent once
        // the link returned.
        QVERIFY(!files.wait(1500));
    }

private:
    // Gives the one instance shared by all cases, so a change made through it lasts until init()
    // resets it.
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }
};

VELTRANE_TEST(TestConnectionPanel)
#include "tst_ConnectionPanel.moc"
