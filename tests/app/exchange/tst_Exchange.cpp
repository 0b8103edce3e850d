/*
 * Runs a ControllerSession against a simulated controller and checks both ends: what the simulator
 * receives, and what the session stores, signals or tells the tip dialog. A test sets the global
 * state it needs, links the fixture over network or USB, then feeds replies through the simulator
 * or straight into handleReply, or hands over job data. The simulator, link, core library and
 * settings belong to one shared fixture, while each test builds its own session on the stack.
 * ConnectedDevice, MarkingFlags, SystemSwitches and the static pendingRequest outlive a session,
 * so init() resets the fixture before each row. In pendingRequest, 1 stands for a wanted preview,
 * 2 for a wanted mark and 0 for none.
 */
#include "ExchangeFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "Device/FileTransfer.h"
#include "MarkingFlags.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include "TestWait.h"
#include <QTimer>

#include <memory>

#include "TestRegistry.h"

namespace {
// Builds count blocks of eight equal bytes, the byte stepping through 40 values from base, so a
// lost, repeated or shifted block shows up when files are compared. The size in bytes is eight
// times count: words(1300, 'm') gives 10400 bytes.
QByteArray words(int count, char base)
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data.append(QByteArray(8, char(base + i % 40)));
    return data;
}

// The last texts a screen showing the session would have been told.
struct ScreenRecord {
    // The lambdas keep a pointer to this record, yet the connections have the session as their
    // context and end with it. A record must therefore stay at one address and be declared after
    // its session, and nothing may make the session emit once the record is gone.
    explicit ScreenRecord(ControllerSession &session)
    {
        QObject::connect(&session, &ControllerSession::controllerStateText, &session,
                         [this](const QString &text) { state = text; });
        QObject::connect(&session, &ControllerSession::statusMessage, &session,
                         [this](const QString &text) { message = text; });
        QObject::connect(&session, &ControllerSession::usbDeviceNamed, &session,
                         [this](const QString &text) { usbDevices.append(text); });
    }
    // Stays empty until the first state text arrives, which lets a test prove that a reply
    // produced none at all.
    QString state;
    QString message;
    QStringList usbDevices;
};
} // namespace

// Qt Test calls the private slots as tests, fills a test's rows from the slot of the same name
// ending in _data, and calls init() before each row. A failed check returns from the slot at once,
// so whatever must be undone in that case has to hang on a stack object.
class TestExchange : public QObject
{
    Q_OBJECT
private slots:
    // Global flags and the device maps would otherwise carry over from the row before. Several
    // tests lean on this, for example by expecting DeviceStatusMap or GlobaDevParam to be empty
    // without clearing them.
    void init()
    {
        fixture().reset();
    }

    void scriptedSession()
    {
        ConnectMode = 1;
        ControllerSession session;
        ScreenRecord screen(session);
        // The spies have to exist before the link opens, because the dump arrives during the
        // exchange and the counts of one below would miss an earlier signal.
        QSignalSpy dumps(&session, &ControllerSession::sendUpdateDrawToolBar);
        QSignalSpy steps(&session, &ControllerSession::updateStepDistance);
        QSignalSpy sources(&session, &ControllerSession::sendSource);
        // The whole exchange runs without any widget.
        QVERIFY(QApplication::allWidgets().isEmpty());
        QVERIFY(fixture().connectNetwork());

        // Every reply past the device information renews the login: the
        // dump, then the status line that answers "?".
        const QByteArray login = fixture().quarvel->grblLogin(QStringLiteral("SIMID0001")).trimmed();
        QCOMPARE(login.size(), 44);
        QVERIFY(login.startsWith("$LI="));
        const QList<QByteArray> expected{"$AI", "$$A", login, "?", "$$H", login};
        QTRY_COMPARE_WITH_TIMEOUT(fixture().simulator.commandLines(), expected, 5000);
        QTRY_COMPARE(screen.state, QStringLiteral("状态：空闲"));
        // The polling comparison above passes as soon as the list matches. This pause and the
        // second comparison catch a line sent too many, such as a repeated login.
        QTest::qWait(50);
        QCOMPARE(fixture().simulator.commandLines(), expected);

        QCOMPARE(ConnectedDevice.DevModel, QStringLiteral("VK-B"));
        QCOMPARE(ConnectedDevice.ID, QStringLiteral("SIMID0001"));
        QCOMPARE(ConnectedDevice.address, QHostAddress(QHostAddress::LocalHost));
        // Compares with the number of entries the simulator holds, so adding parameters there
        // needs no change here, while an entry lost or misread by the parser still fails the test.
        QCOMPARE(CommonApi::GlobaDevParam.size(), fixture().simulator.parameters().size());
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$FM11")).toString(), QStringLiteral("200"));
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toDouble(), 3.25);
        QCOMPARE(DeviceStatusMap.value(QStringLiteral("fm")).toInt(), 0);
        QCOMPARE(DeviceStatusMap.value(QStringLiteral("status")).toString(), QStringLiteral("Idle"));
        QCOMPARE(dumps.count(), 1);
        QCOMPARE(steps.count(), 1);
        QCOMPARE(steps.first().first().toDouble(), 0.5); // "$VC016" of the first lens
        // The dump is also written to the settings, which is what a later session starts from. The
        // lens size of 110 is kept beside it as SceneSize.
        QCOMPARE(fixture().settings->value(QStringLiteral("System"), QStringLiteral("GlobalParam")).toMap().size(),
                 CommonApi::GlobaDevParam.size());
        QCOMPARE(fixture().settings->value(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt(), 110);
        QCOMPARE(session.lensSize(), 110);
        // The core library took the dump: its work area follows "$130" and
        // the session announced its laser sources.
        QCOMPARE(fixture().quarvel->getSceneSize(), 110);
        QCOMPARE(sources.count(), 1);
        QCOMPARE(sources.first().first().value<QList<int>>(), fixture().quarvel->getLaserSources());
        QVERIFY(fixture().link->fileTransfer()->timeOutsEnabled());
        // Connected once the parameters were read, under the name the
        // controller's own information gives; the network link keeps its
        // own connected text, not the USB one.
        QCOMPARE(screen.message, QStringLiteral("设备已连接:VK-B100_123456"));
        QCOMPARE(fixture().link->linkState().phase(), LinkState::Phase::Ready);
        QVERIFY(screen.usbDevices.isEmpty());
    }

    // The parameters are read whole or the link does not count as
    // connected, and the line says why; nothing but the exchange went out.
    void parametersReadWholeOrTold_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("line"); // %1 the command port
        QTest::addColumn<QList<QByteArray>>("sent");
        const QByteArray login = fixture().quarvel->grblLogin(QStringLiteral("SIMID0001")).trimmed();
        QTest::newRow("dump in two reads")
            << "split"
            << "设备已连接:VK-B100_123456" << QList<QByteArray>{"$AI", "$$A", login, "?", "$$H", login};
        // The device information's "ok" read apart from it, before the
        // parameters, as a serial line may deliver it.
        QTest::newRow("device information and its ok in two reads")
            << "info-split"
            << "设备已连接:VK-B100_123456" << QList<QByteArray>{"$AI", "$$A", login, "?", "$$H", login};
        // An "ok" of an earlier reply still on the line when the link opens.
        QTest::newRow("an earlier ok before the device information")
            << "stale-ok"
            << "设备已连接:VK-B100_123456" << QList<QByteArray>{"$AI", "$$A", login, "?", "$$H", login};
        QTest::newRow("dump cut, channel closed")
            << "cut-close"
            << "控制器参数未读完整：指令端口（TCP %1）已断开（控制器关闭了连接），请重新连接"
            << QList<QByteArray>{"$AI", "$$A"};
        // The five items are the ones the simulator sends before it falls silent, and the seconds
        // come from the shortened wait set in the test body, 300 ms written as 0.3.
        QTest::newRow("dump cut, channel silent")
            << "cut-silent"
            << "控制器参数未读完整：%2秒内未收完（已收到5项），请重新连接" << QList<QByteArray>{"$AI", "$$A"};
        QTest::newRow("controller refuses the dump")
            << "error"
            << "控制器参数未读完整：控制器答复“error:9”，请重新连接" << QList<QByteArray>{"$AI", "$$A", login};
        // An "ok" alone does not make a dump complete: three parameters are too few to count as
        // the whole set, although the reply ends properly.
        QTest::newRow("a few codes, then ok")
            << "few"
            << "控制器参数未读完整：只收到3项参数，请重新连接" << QList<QByteArray>{"$AI", "$$A", login};
        QTest::newRow("device information never comes")
            << "no-info"
            << "控制器参数未读完整：控制器%2秒内未应答，请重新连接" << QList<QByteArray>{"$AI"};
    }
    void parametersReadWholeOrTold()
    {
        QFETCH(QString, fault);
        QFETCH(QString, line);
        QFETCH(QList<QByteArray>, sent);
        ControllerSimulator &sim = fixture().simulator;
        // Runs on every way out, including the early return of a failed comparison. The simulator
        // is shared, so a scripted "$$A" or "$AI" left behind would spoil the exchanges of later
        // rows.
        const auto restore = qScopeGuard([&sim] {
            sim.clearFaults();
            sim.clearReplyScripts();
            sim.removeReply("$$A");
            sim.removeReply("$AI");
        });
        // Rebuilds the dump in the simulator's line format, because replacing the reply to "$$A"
        // also replaces the text it would have produced itself. The closing "ok" is left off so
        // that each row can decide when it arrives.
        QByteArray dump;
        for (const auto &entry : sim.parameters())
            dump += entry.first.toUtf8() + '=' + entry.second.toUtf8() + "\r\n";
        // The "ok" follows the device information after 10 ms and the dump comes 30 ms after its
        // request. An "ok" taken for the end of the parameters would find none read yet and report
        // a failure.
        if (fault == QLatin1String("info-split")) {
            sim.setReply("$AI", QJsonDocument(sim.deviceInfo()).toJson(QJsonDocument::Compact) + "\r\n");
            sim.setReplyScript("$AI", {{10, "ok\r\n"}});
            sim.setReply("$$A", QByteArray());
            sim.setReplyScript("$$A", {{30, dump + "ok\r\n"}});
        } else if (fault == QLatin1String("stale-ok")) {
            // Two bare "ok" lines come before the device information. Neither may count as the
            // answer to "$AI" or as the end of a dump that has not been requested.
            sim.setReply("$AI", "ok\r\nok\r\n" + QJsonDocument(sim.deviceInfo()).toJson(QJsonDocument::Compact)
                                    + "\r\nok\r\n");
        } else if (fault == QLatin1String("split")) {
            // The cut falls at half the byte count, so it can land in the middle of a line. The
            // two halves are 40 ms apart and the session has to join them before it reads the
            // entries.
            sim.setReply("$$A", dump.left(dump.size() / 2));
            sim.setReplyScript("$$A", {{40, dump.mid(dump.size() / 2) + "ok\r\n"}});
        } else if (fault == QLatin1String("cut-close")) {
            // The second argument is the number of entries sent before the cut, the same five that
            // the silent row expects to see reported.
            sim.setDumpFault(ControllerSimulator::DumpFault::CutAndClose, 5);
        } else if (fault == QLatin1String("cut-silent")) {
            sim.setDumpFault(ControllerSimulator::DumpFault::CutAndSilent, 5);
        } else if (fault == QLatin1String("error")) {
            sim.setReply("$$A", "error:9\r\n");
        } else if (fault == QLatin1String("few")) {
            sim.setReply("$$A", "$130=110\r\n$FM01=110\r\n$HW05=0\r\nok\r\n");
        } else if (fault == QLatin1String("no-info")) {
            // A blank reply keeps the command answered but carries no device information, so the
            // exchange stops after "$AI" and the wait runs out.
            sim.setReply("$AI", " ");
        }
        ConnectMode = 1;
        ControllerSession session;
        ScreenRecord screen(session);
        // The link's own wait, shortened for the rows that wait it out (the
        // real one is ten seconds); a whole exchange keeps it, so that a
        // busy machine cannot run out of it.
        const bool whole = fault == QLatin1String("split") || fault == QLatin1String("info-split")
                           || fault == QLatin1String("stale-ok");
        // The timer is found by its object name, which makes that name part of what the tests rely
        // on. The interval has to be set before connecting, since the exchange starts with the
        // link.
        if (!whole)
            session.findChild<QTimer *>(QStringLiteral("exchangeTimer"))->setInterval(300);
        QVERIFY(fixture().connectNetwork());
        // Seconds as the program's language writes them.
        const QString expected = QString(line)
                                     .replace(QLatin1String("%1"), QString::number(sim.telnetPort()))
                                     .replace(QLatin1String("%2"), QLocale().toString(0.3, 'f', 1));
        QTRY_COMPARE_WITH_TIMEOUT(screen.message, expected, 5000);
        QCOMPARE(fixture().link->linkState().statusText(), expected);
        // Jobs are allowed only after a whole dump, so in the failed rows the link refuses them
        // even where the network connection itself is still open.
        QCOMPARE(fixture().link->linkState().jobsAllowed(), whole);
        // A whole exchange may still have its "$$H" and the second login on the way when the
        // connected text appears, so the list is polled. In the failed rows the message marks the
        // end of the exchange and the lines are compared at once.
        if (whole)
            QTRY_COMPARE(sim.commandLines(), sent);
        else
            QCOMPARE(fixture().sentLines(), sent);
        // A cut dump left the stored parameters as they were.
        QCOMPARE(CommonApi::GlobaDevParam.isEmpty(), !whole);
    }

    void usbSessionNamesTheDevice()
    {
        ControllerSession session;
        ScreenRecord screen(session);
        QVERIFY(fixture().useUsb());
        // The test sends the first request itself here, and the handshake that follows gives the
        // name. Unlike the network link, USB keeps a fixed connected text and passes the device
        // name through a signal of its own.
        fixture().link->sendTelnet("$AI\n");
        QVERIFY(fixture().waitForHandshake());
        QCOMPARE(screen.message, QStringLiteral("USB连接成功"));
        QCOMPARE(screen.usbDevices, QStringList{QStringLiteral("VK-B_123456")});
    }

    void staticBoardSwitchesTimeOutsOff()
    {
        QJsonObject info = fixture().simulator.deviceInfo();
        // Only the model changes; the rest of the simulated device information stays. The model
        // alone must decide that the file transfer runs without time-outs.
        info.insert(QStringLiteral("DevModel"), QStringLiteral("VK-A"));
        fixture().simulator.setDeviceInfo(info);
        ControllerSession session;
        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().waitForHandshake());
        QVERIFY(!fixture().link->fileTransfer()->timeOutsEnabled());
        // The simulator and the link are shared, so both are put back: the model to VK-B, which
        // the other tests expect to be reported, and the time-outs to on.
        info.insert(QStringLiteral("DevModel"), QStringLiteral("VK-B"));
        fixture().simulator.setDeviceInfo(info);
        fixture().link->useTimeOut(true);
    }

    void statusLineTexts_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ready") << QByteArray("<Ready|Er:0>") << QStringLiteral("状态：就绪");
        QTest::newRow("Idle") << QByteArray("<Idle|WPos:1.5,2,3.25>") << QStringLiteral("状态：空闲");
        QTest::newRow("Frame") << QByteArray("<Frame>") << QStringLiteral("状态：走边框");
        QTest::newRow("Run") << QByteArray("<Run|WPos:0,0,1>") << QStringLiteral("状态：加工中");
        QTest::newRow("Hold") << QByteArray("<Hold>") << QStringLiteral("状态：暂停");
        QTest::newRow("Alarm") << QByteArray("<Alarm|Er:12>") << QStringLiteral("状态：报警（E12）");
        QTest::newRow("Finish") << QByteArray("<Finish>") << QStringLiteral("状态：加工完成");
        // A status word without a text of its own leaves the shown line alone. The expected text
        // is therefore the one from the "<Ready>" sent just before, while the status map still
        // takes the new word.
        QTest::newRow("unknown keeps the line") << QByteArray("<Door>") << QStringLiteral("状态：就绪");
    }
    void statusLineTexts()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        ControllerSession session;
        ScreenRecord screen(session);
        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().waitForHandshake());
        // Waits for the idle text that ends the handshake. Without this, the handshake's own
        // status answer could arrive after the line under test and overwrite it.
        QTRY_COMPARE(screen.state, QStringLiteral("状态：空闲"));
        // Brings every row to the same known text first, which the unknown status needs to show
        // that nothing changed.
        fixture().simulator.sendTelnetText("<Ready>\r\n");
        QTRY_COMPARE(screen.state, QStringLiteral("状态：就绪"));
        fixture().simulator.sendTelnetText(line + "\r\n");
        // Cuts the status word out of the line. In "<Idle|WPos:1.5,2,3.25>" the bar is at index 5,
        // so four characters from index 1 give "Idle"; "<Frame>" has no bar, and its 7 characters
        // less the two brackets give "Frame". Waiting for the map proves that the line was handled
        // before the text is compared.
        QTRY_COMPARE(DeviceStatusMap.value(QStringLiteral("status")).toString(),
                     QString::fromUtf8(line.mid(1, line.indexOf('|') > 0 ? line.indexOf('|') - 1 : line.size() - 2)));
        QCOMPARE(screen.state, text);
    }

    void incrementalDumpMerges()
    {
        ControllerSession session;
        QSignalSpy ports(&session, &ControllerSession::updatePortParams);
        QSignalSpy full(&session, &ControllerSession::sendUpdateDrawToolBar);
        // A marker that no dump contains: it survives when a reply is merged into the map and
        // vanishes when the reply replaces the map.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$KEEP"), QStringLiteral("1"));
        QString text;
        for (int i = 0; i < 29; ++i)
            text += QStringLiteral("$P%1=%2\r\n").arg(i).arg(i);
        // 29 numbered entries and "$IPF" make 30. They are merged with "$KEEP" to 31 entries, and
        // the session signals changed port parameters rather than a full update.
        session.handleReply(text + QStringLiteral("$IPF=1\r\nok\r\n"));
        QCOMPARE(ports.count(), 1);
        QCOMPARE(full.count(), 0);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$KEEP")).toString(), QStringLiteral("1"));
        QCOMPARE(CommonApi::GlobaDevParam.size(), 31);

        // Again 30 entries, with "$XY" in place of "$IPF". That one key makes the difference: the
        // reply now counts as a full dump, replaces the map and leaves 30 entries without "$KEEP".
        session.handleReply(text + QStringLiteral("$XY=1\r\nok\r\n"));
        QCOMPARE(full.count(), 1);
        QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$KEEP")));
        QCOMPARE(CommonApi::GlobaDevParam.size(), 30);

        const QVariantMap before = CommonApi::GlobaDevParam;
        // Nine entries followed by "ok" are too few for either path, so the stored map stays
        // exactly as it was.
        session.handleReply(QStringLiteral("$A=1\r\n$B=2\r\n$C=3\r\n$D=4\r\n$E=5\r\n$F=6\r\n$G=7\r\n$H=8\r\n$I=9\r\nok\r\n"));
        QCOMPARE(CommonApi::GlobaDevParam, before);
    }

    void outOfRangeFieldSizeIsNotStored()
    {
        ControllerSession session;
        // Two field sizes that cannot be right, one negative and one far too large, sit beside a
        // valid "$FM11". The 70 filler entries make the reply long enough to be taken as a dump,
        // so the two keys are missing because of their values and not because the reply was
        // ignored.
        QString text = QStringLiteral("$130=-3\r\n$FM01=100000\r\n$FM11=200\r\n");
        for (int i = 0; i < 70; ++i)
            text += QStringLiteral("$P%1=%2\r\n").arg(i).arg(i);
        session.handleReply(text + QStringLiteral("ok\r\n"));
        QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$130")));
        QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$FM01")));
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$FM11")).toString(), QStringLiteral("200"));
        // No first-lens size: the lens size falls back to 150 mm.
        QCOMPARE(session.lensSize(), 150);
    }

    void finishAdvancesOnceAndClosesTip()
    {
        SystemSwitches::autoUpdate = true;
        ControllerSession session;
        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().waitForHandshake());
        // The session's timers are private and are reached by object name; findChild returns null
        // for a name that no longer exists, and the checks below would then crash.
        auto *markTimer = session.findChild<QTimer *>(QStringLiteral("markTimer"));
        auto *closeTimer = session.findChild<QTimer *>(QStringLiteral("tipCloseTimer"));
        session.onResetTimingTime();
        QVERIFY(markTimer->isActive());
        // The reply holds both the status line and the bare "Finish" line. Together they must
        // refresh the items, stop the clock and start the closing delay once.
        session.handleReply(QStringLiteral("<Finish>\r\nFinish\r\n"));
        QVERIFY(session.itemsRefreshed());
        QVERIFY(!markTimer->isActive());
        QVERIFY(closeTimer->isActive());
        QCOMPARE(closeTimer->interval(), 1000);
        // The tip dialog belongs to the fixture and its counter may already be above zero, so
        // closings are counted from here.
        const int closes = fixture().tip->closeCalls;
        QTRY_COMPARE_WITH_TIMEOUT(fixture().tip->closeCalls, closes + 1, 3000);

        // Framing with the link up keeps the dialog open.
        session.handleReply(QStringLiteral("<Frame>\r\nFinish\r\n"));
        // Waits longer than the closing delay of 1000 ms, so a closing started by the end of
        // framing would have shown up by now.
        QTest::qWait(1200);
        QCOMPARE(fixture().tip->closeCalls, closes + 1);
    }

    void batchMarkingKeepsTheClockRunning()
    {
        // In batch mode the end of one piece is not the end of the job, so the same "Finish" that
        // stops the clock elsewhere must leave it running and the dialog open.
        SystemSwitches::mode = SystemSwitches::BatchMarkingMode;
        ControllerSession session;
        auto *markTimer = session.findChild<QTimer *>(QStringLiteral("markTimer"));
        session.onResetTimingTime();
        session.handleReply(QStringLiteral("Finish\r\nok\r\n"));
        QVERIFY(markTimer->isActive());
        QVERIFY(!session.findChild<QTimer *>(QStringLiteral("tipCloseTimer"))->isActive());
    }

    void startKey_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("batchPreview");
        QTest::addColumn<bool>("served");
        // The start key is served only when the device is idle and no batch preview is shown.
        QTest::newRow("idle") << "Idle" << false << true;
        QTest::newRow("running") << "Run" << false << false;
        QTest::newRow("alarm") << "Alarm" << false << false;
        QTest::newRow("batch preview") << "Idle" << true << false;
    }
    void startKey()
    {
        QFETCH(QString, status);
        QFETCH(bool, batchPreview);
        QFETCH(bool, served);
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        MarkingFlags::batchPreviewActive = batchPreview;
        MarkingFlags::engraving3DActive = false;
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        QSignalSpy work(&session, &ControllerSession::sendMWorkInterrupt);
        // Gives the session the status that decides about the key. The records are cleared after
        // it, so that only what the key itself causes is counted.
        session.handleReply(QStringLiteral("<%1>\r\nok\r\n").arg(status));
        fixture().simulator.clearRecords();

        session.handleReply(QStringLiteral("<IRQ:2>\r\nok\r\n"));
        QCOMPARE(work.count(), served ? 1 : 0);
        // During a batch preview the press is not lost: it is kept as a request for the batch to
        // start, while the normal work signal stays silent.
        QCOMPARE(MarkingFlags::batchStartRequested, batchPreview);
        if (served) {
            QCOMPARE(ControllerSession::pendingRequest, 2);
            // A served key first sends the single byte 0x18 to the controller, and the pending
            // request changes to a mark.
            QTRY_COMPARE(fixture().simulator.commandLines(), QList<QByteArray>{"\x18"});
        } else {
            QTest::qWait(50);
            QVERIFY(fixture().simulator.commandLines().isEmpty());
        }
    }

    void frameKey_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("served");
        QTest::newRow("idle") << "Idle" << true;
        QTest::newRow("framing") << "Frame" << false;
        QTest::newRow("running") << "Run" << false;
    }
    void frameKey()
    {
        QFETCH(QString, status);
        QFETCH(bool, served);
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        QSignalSpy preview(&session, &ControllerSession::sendMPreviewInterrupt);
        // The status and the key arrive in one reply, and the outcome depends on that status, so
        // the lines have to be handled in the order they stand.
        session.handleReply(QStringLiteral("<%1>\r\n<IRQ:4>\r\nok\r\n").arg(status));
        QCOMPARE(preview.count(), served ? 1 : 0);
        // A served frame key asks for a preview and locks further key interrupts. A refused one
        // leaves both untouched.
        QCOMPARE(ControllerSession::pendingRequest, served ? 1 : 0);
        QCOMPARE(ControllerSession::interruptLocked, served);
    }

    void motorStopNeverClosesTheTip()
    {
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        ScreenRecord screen(session);
        // The state text still follows the idle line, but the motor stop in the same reply keeps
        // the dialog open. The plain idle reply below closes it, which shows that the stop made
        // the difference.
        session.handleReply(QStringLiteral("<Idle>\r\nIRQ:1\r\n"));
        QCOMPARE(screen.state, QStringLiteral("状态：空闲"));
        QCOMPARE(fixture().tip->closeDialogCalls, 0);
        session.handleReply(QStringLiteral("<Idle>\r\nok\r\n"));
        QCOMPARE(fixture().tip->closeDialogCalls, 1);
    }

    void repliesIgnoredWhile3DSends()
    {
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        ScreenRecord screen(session);
        MarkingFlags::relief3DActive = true;
        // An alarm would change both the map and the text at once, so their staying empty shows
        // that the whole reply was dropped and not just part of it.
        session.handleReply(QStringLiteral("<Alarm|Er:3>\r\nok\r\n"));
        QVERIFY(DeviceStatusMap.isEmpty());
        QVERIFY(screen.state.isEmpty());
    }

    void deliveryTypes_data()
    {
        QTest::addColumn<QString>("devModel");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<uint>("markType");
        QTest::addColumn<uint>("previewType");
        // The file type depends on the model and not on the link: VK-A takes 0 for a mark and 1
        // for a preview, VK-B takes 2 and 7, over network and USB alike.
        QTest::newRow("VK-A network") << "VK-A" << false << 0u << 1u;
        QTest::newRow("VK-B network") << "VK-B" << false << 2u << 7u;
        QTest::newRow("VK-A USB") << "VK-A" << true << 0u << 1u;
        QTest::newRow("VK-B USB") << "VK-B" << true << 2u << 7u;
    }
    void deliveryTypes()
    {
        QFETCH(QString, devModel);
        QFETCH(bool, usb);
        QFETCH(uint, markType);
        QFETCH(uint, previewType);
        ConnectedDevice.DevModel = devModel;
        QVERIFY(usb ? fixture().useUsb() : fixture().connectNetwork());
        ControllerSession session;
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        QSignalSpy progress(&session, &ControllerSession::sendProgressDialogSignal);

        // 64000 bytes, above the 61440 from which VK-A takes a preview as it is. A shorter one
        // would be lengthened and could not be compared with the data sent.
        const QByteArray preview = words(8000, 'p');
        ControllerSession::pendingRequest = 1;
        // The data come from the core library's finish signals.
        fixture().quarvel->setPreviewData(preview);
        emit fixture().quarvel->genPDataFinish();
        QVERIFY(files.wait(5000));
        QCOMPARE(files.last().at(0).toUInt(), previewType);
        QCOMPARE(files.last().at(1).toByteArray(), preview);
        // The marking time estimate goes to the tip dialog with the preview, exactly once and
        // before any mark data exist.
        QCOMPARE(fixture().tip->estimates, QList<double>{fixture().quarvel->getMarkEVTime()});

        const QByteArray mark = words(1300, 'm');
        ControllerSession::pendingRequest = 2;
        fixture().quarvel->setMarkData(mark);
        emit fixture().quarvel->genMDataFinish();
        QVERIFY(files.wait(5000));
        QCOMPARE(files.last().at(0).toUInt(), markType);
        QCOMPARE(files.last().at(1).toByteArray(), mark);
        // The spy has been listening since before the preview, so a count of one also shows that
        // sending a preview opens no progress dialog.
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().first().toString(), QStringLiteral("发送激光数据"));
        // VK-A uses up the request when its mark is sent, whereas VK-B leaves it standing.
        QCOMPARE(ControllerSession::pendingRequest, devModel == QLatin1String("VK-A") ? 0 : 2);
    }

    void repeatedJobOverUsb_data()
    {
        QTest::addColumn<int>("markCount");
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<int>("copies");
        QTest::newRow("markCount 3") << 3 << false << 3;
        // With a count of zero no copy of the body is left and the file is just the 8 closing
        // bytes.
        QTest::newRow("markCount 0") << 0 << false << 0;
        // Continuous marking overrides the count of 3 and repeats the body 999 times, which makes
        // a file of 999 * 10264 + 8 = 10253744 bytes.
        QTest::newRow("continuous") << 3 << true << 999;
    }
    void repeatedJobOverUsb()
    {
        QFETCH(int, markCount);
        QFETCH(bool, continuous);
        QFETCH(int, copies);
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        MarkingFlags::markCount = markCount;
        SystemSwitches::continuousMarking = continuous;
        QVERIFY(fixture().useUsb());
        ControllerSession session;
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        // 1283 blocks make a body of 10264 bytes. The last 8 bytes of the data, here the tail, are
        // not repeated: three copies give 3 * 10264 + 8 = 30800 bytes, with the tail once at the
        // end.
        const QByteArray body = words(1280 + 3, 'a');
        const QByteArray tail("TAILWORD");
        ControllerSession::pendingRequest = 2;
        session.onMarkDataReady(body + tail);
        QVERIFY(files.wait(20000));
        const QByteArray file = files.last().at(1).toByteArray();
        QCOMPARE(files.last().at(0).toUInt(), 0u);
        QCOMPARE(file.size(), body.size() * copies + 8);
        QVERIFY(file.endsWith(tail));
        QVERIFY(copies == 0 || file.left(body.size()) == body);
    }

    void shortPreviewIsLengthened_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("sent");
        // One byte under the limit. Less the 8 closing bytes the body is 61431 bytes, and 0xA00000
        // / 61431 is 170 in whole numbers, so 171 copies and the closing bytes make 10504709
        // bytes, just over 0xA00000. At 61440 bytes the data go out unchanged.
        QTest::newRow("61439 bytes") << 61439 << int((0xA00000 / 61431 + 1) * 61431 + 8);
        QTest::newRow("61440 bytes") << 61440 << 61440;
    }
    void shortPreviewIsLengthened()
    {
        QFETCH(int, size);
        QFETCH(int, sent);
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        ControllerSession::pendingRequest = 1;
        session.onPreviewDataReady(QByteArray(size, 'x'));
        QVERIFY(files.wait(20000));
        QCOMPARE(files.last().at(1).toByteArray().size(), sent);
    }

    void staleResults_data()
    {
        QTest::addColumn<QString>("devModel");
        QTest::addColumn<bool>("sent");
        QTest::newRow("VK-A drops a superseded mark") << "VK-A" << false;
        QTest::newRow("VK-B sends every result") << "VK-B" << true;
    }
    void staleResults()
    {
        QFETCH(QString, devModel);
        QFETCH(bool, sent);
        ConnectedDevice.DevModel = devModel;
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        ControllerSession::pendingRequest = 1; // F1 after the mark request
        session.onMarkDataReady(words(1300, 'm'));
        // The spy's wait returns false when the time runs out, so one line covers both outcomes.
        // The dropped case waits only 300 ms, as nothing is due to arrive.
        QCOMPARE(files.wait(sent ? 5000 : 300), sent);
        // The preview asked for later is still waiting for its own data, whether the late mark was
        // dropped or sent.
        QCOMPARE(ControllerSession::pendingRequest, 1);
    }

    void markDataStandAsideFor3D()
    {
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        MarkingFlags::engraving3DActive = true;
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        session.onMarkDataReady(words(1300, 'm'));
        // Mark data are held back while 3D engraving is active, but the preview that follows still
        // goes out. The type 7 shows that the file received is that preview and not the mark
        // arriving late.
        QVERIFY(!files.wait(300));
        session.onPreviewDataReady(words(100, 'p'));
        QVERIFY(files.wait(5000));
        QCOMPARE(files.last().at(0).toUInt(), 7u);
    }

    void unknownModelFailsTheSend()
    {
        ConnectedDevice.DevModel = QStringLiteral("XY-9");
        QVERIFY(fixture().connectNetwork());
        ConnectMode = 1;
        ControllerSession session;
        // A refused send names its cause, not a network that is up.
        QSignalSpy told(&session, &ControllerSession::statusMessage);
        QSignalSpy failed(&session, &ControllerSession::transferFailed);
        QSignalSpy progress(&session, &ControllerSession::sendProgressDialogSignal);
        // The data format depends on the model, so an unknown one has to stop the send before any
        // byte leaves. The user gets one message with the cause, one failure signal and a progress
        // text that says the same.
        session.onMarkDataReady(words(1300, 'm'));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toString(),
                 QStringLiteral("打标数据未发送：控制器型号“XY-9”未知，不知道该用哪种数据格式"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(progress.first().first().toString(), QStringLiteral("数据发送失败"));
        QVERIFY(fixture().simulator.receivedFiles().isEmpty());
    }

    // Every transfer that fails is told with what failed; the next file
    // goes whole, from its first frame.
    void failedTransfersAreTold_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("text");
        using F = ControllerSimulator::Fault;
        QTest::newRow("error reply") << int(F::ErrorText) << 1 << "控制器拒绝了数据（IndexError）";
        QTest::newRow("data channel closed") << int(F::CloseConnection) << 1 << "数据连接在发送中断开";
        QTest::newRow("no acknowledgement")
            << int(F::DropAck) << 4
            << QStringLiteral("控制器%1秒内未确认数据（已重发3次）").arg(QLocale().toString(0.2, 'f', 1));
    }
    void failedTransfersAreTold()
    {
        QFETCH(int, fault);
        QFETCH(int, times);
        QFETCH(QString, text);
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        ConnectMode = 1;
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        const int ackMs = fixture().link->settings().ackTimeoutMs;
        // Shortens the acknowledgement wait to 200 ms, the 0.2 seconds in the expected text. Four
        // tries then take under a second, well inside the 5 seconds the test waits for the
        // failure.
        fixture().link->fileTransfer()->setTimeoutIntervals(200, 5000);
        // The transfer object lives in the shared fixture, so its intervals are restored and
        // unused faults removed even when a check fails. The former wait is captured by value,
        // since it is read before the change.
        const auto restore = qScopeGuard([ackMs] {
            fixture().link->fileTransfer()->setTimeoutIntervals(ackMs, 60000);
            fixture().simulator.clearFaults();
        });
        QSignalSpy failed(&session, &ControllerSession::transferFailed);
        QSignalSpy told(&session, &ControllerSession::statusMessage);
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        // The text given with the fault appears only in the message for an error reply; the other
        // two faults are described in the link's own words.
        for (int i = 0; i < times; ++i)
            fixture().simulator.queueFault(ControllerSimulator::Fault(fault), "IndexError\n");
        ControllerSession::pendingRequest = 2;
        // Two frames: the fault at the first leaves the file unfinished.
        session.onMarkDataReady(words(9000, 'm'));
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.count(), 1);
        // The failure signal carries the long explanation for a dialog, while the status line gets
        // just its first sentence without the full stop.
        QCOMPARE(
            failed.first().first().toString(),
            QStringLiteral(
                "打标数据发送失败：%1。\n数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。")
                .arg(text));
        QCOMPARE(told.last().first().toString(), QStringLiteral("打标数据发送失败：%1").arg(text));
        QVERIFY(files.isEmpty());
        QVERIFY(!fixture().link->fileTransfer()->isSending());

        // The data channel closed is reopened by the next send.
        const QByteArray next = words(9000, 'n');
        // Needs no new request, because VK-B sends every result.
        session.onMarkDataReady(next);
        QVERIFY(files.wait(10000));
        QCOMPARE(files.first().at(1).toByteArray(), next);
        // The total in the last frame is 72000 bytes, the size of the new file, so nothing of the
        // broken transfer was carried into it.
        QCOMPARE(fixture().simulator.frames().last().total, uint32_t(next.size()));
        QCOMPARE(failed.count(), 1);
    }

    void failedRunSendsNothing_data()
    {
        QTest::addColumn<QString>("devModel");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<int>("pendingBefore");
        QTest::addColumn<int>("pendingAfter");
        // A failed run takes back its own request: a mark clears 2 and a preview clears 1, for
        // both models.
        QTest::newRow("VK-A mark") << "VK-A" << true << 2 << 0;
        QTest::newRow("VK-A preview") << "VK-A" << false << 1 << 0;
        QTest::newRow("VK-B mark") << "VK-B" << true << 2 << 0;
        QTest::newRow("VK-B preview") << "VK-B" << false << 1 << 0;
        // A run overtaken by a request of the other kind leaves that
        // request waiting for its own data.
        QTest::newRow("VK-A overtaken mark") << "VK-A" << true << 1 << 1;
        QTest::newRow("VK-A overtaken preview") << "VK-A" << false << 2 << 2;
    }
    void failedRunSendsNothing()
    {
        QFETCH(QString, devModel);
        QFETCH(bool, mark);
        QFETCH(int, pendingBefore);
        QFETCH(int, pendingAfter);
        ConnectedDevice.DevModel = devModel;
        QVERIFY(fixture().connectNetwork());
        ControllerSession session;
        ScreenRecord screen(session);
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        QSignalSpy progress(&session, &ControllerSession::sendProgressDialogSignal);
        ControllerSession::pendingRequest = pendingBefore;
        // The lock is set as a served frame key would leave it. A failed run has to release it, or
        // the keys on the machine would stay dead although nothing is being prepared.
        ControllerSession::interruptLocked = true;
        if (mark)
            session.onMarkDataFailed(QStringLiteral("已取消"));
        else
            session.onPreviewDataFailed(QStringLiteral("已取消"));
        QCOMPARE(ControllerSession::pendingRequest, pendingAfter);
        QVERIFY(!ControllerSession::interruptLocked);
        // Only the end is compared, so the cause must reach the user while the words before it may
        // differ between mark and preview.
        QVERIFY2(screen.message.endsWith(QStringLiteral("已取消")), qPrintable(screen.message));
        QCOMPARE(progress.count(), 0);

        // The next request of the same kind is served, and its file is the
        // first one the controller sees.
        const QByteArray next = words(8000, 'n');
        // The request is set anew because VK-A drops a result that nobody is waiting for.
        ControllerSession::pendingRequest = mark ? 2 : 1;
        if (mark)
            session.onMarkDataReady(next);
        else
            session.onPreviewDataReady(next);
        QVERIFY(files.wait(5000));
        QCOMPARE(files.count(), 1);
        QCOMPARE(files.first().at(1).toByteArray(), next);
    }

    void networkRetryAfterReconnect()
    {
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        QVERIFY(fixture().connectNetwork());
        ConnectMode = 1;
        ControllerSession session;
        ScreenRecord screen(session);
        // Drops a link that was up, so the session starts the send with a known device but without
        // a connection.
        fixture().link->DestroyConnection();
        QVERIFY(!fixture().link->isDeviceConnected());
        QSignalSpy files(&fixture().simulator, &ControllerSimulator::fileReceived);
        QSignalSpy progress(&session, &ControllerSession::sendProgressDialogSignal);
        const QByteArray mark = words(1300, 'm');
        session.onMarkDataReady(mark);
        // Compared without waiting, so the text has to be set before onMarkDataReady returns. The
        // file then follows without a second call, since the session keeps the data until the link
        // is back.
        QCOMPARE(screen.message, QStringLiteral("正在连接网络 请稍等..."));
        QVERIFY(files.wait(5000));
        QCOMPARE(files.last().at(1).toByteArray(), mark);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().first().toString(), QStringLiteral("发送激光数据"));
    }

    void statusPoll()
    {
        ControllerSession session;
        auto *poll = session.findChild<QTimer *>(QStringLiteral("statusTimer"));
        QVERIFY(poll->isActive());
        QCOMPARE(poll->interval(), 60000);

        // No link: nothing goes out.
        session.onStatusPoll();
        QVERIFY(fixture().link->getTelnetSocket()->state() != QAbstractSocket::ConnectedState);

        QVERIFY(fixture().connectNetwork());
        QVERIFY(fixture().waitForHandshake());
        // Lets the last lines of the handshake arrive before the records are cleared, so they are
        // not mistaken for lines sent by the poll.
        QTest::qWait(50);
        fixture().simulator.clearRecords();
        // The two 3D flags are set one after the other, never together, so each is shown to
        // silence the poll by itself.
        MarkingFlags::engraving3DActive = true;
        session.onStatusPoll();
        MarkingFlags::engraving3DActive = false;
        MarkingFlags::relief3DActive = true;
        session.onStatusPoll();
        QTest::qWait(100);
        QVERIFY(fixture().simulator.commandLines().isEmpty());

        MarkingFlags::relief3DActive = false;
        session.onStatusPoll();
        // The status line that answers renews the login.
        const QByteArray login = fixture().quarvel->grblLogin(QStringLiteral("SIMID0001")).trimmed();
        QTRY_COMPARE(fixture().simulator.commandLines(), (QList<QByteArray>{"?", login}));
    }

    void pauseAndResume()
    {
        // The clock reads this variable by reference through the lambda, so time moves only where
        // the test moves it. It is declared before the session and therefore outlives it.
        qint64 now = 1000;
        ControllerSession session;
        session.markClock().setTimeSource([&now] { return now; });
        auto *markTimer = session.findChild<QTimer *>(QStringLiteral("markTimer"));
        TipDialogProbe *tip = fixture().tip;

        session.onResetTimingTime();
        QCOMPARE(tip->times, QList<double>{0.0});
        QVERIFY(markTimer->isActive());
        now += 12300;
        emit tip->pauseTiming(true);
        QVERIFY(!markTimer->isActive());
        now += 40000; // paused time does not count
        emit tip->pauseTiming(false);
        QVERIFY(markTimer->isActive());
        now += 2000;
        session.onMarkTimerTick();
        QCOMPARE(tip->times.size(), 2);
        // 12.3 s before the pause and 2.0 s after it give 14.3 s; the 40 s between them are left
        // out. The tolerance allows for rounding in floating point. The size of two shows that
        // pausing and resuming report no time of their own.
        QVERIFY2(qAbs(tip->times.last() - 14.3) < 1e-9, qPrintable(QString::number(tip->times.last())));

        // A reset during a pause shows 0 at once and runs from zero.
        emit tip->pauseTiming(true);
        session.onResetTimingTime();
        QCOMPARE(tip->times.last(), 0.0);
        // No resume is emitted after the reset, so the 0.5 s shown next proves that the reset
        // itself ended the pause.
        now += 500;
        session.onMarkTimerTick();
        QCOMPARE(tip->times.last(), 0.5);

        // Stop halts the display only.
        emit tip->confirmBtnClicked();
        QVERIFY(!markTimer->isActive());
    }

    void settingsAtFirstAndNextStart()
    {
        {
            // The inner block ends the first session before the settings are changed, so the
            // second one really starts from stored values. A lens size of -1 means that none is
            // known yet.
            ControllerSession session;
            QCOMPARE(session.lensSize(), -1);
        }
        ConfigSettings *settings = fixture().settings;
        // The path is checked apart from the value, because a missing entry would also read as an
        // empty map. The first start has to write its defaults out.
        QVERIFY(settings->containsPath(QStringLiteral("System/GlobalParam")));
        QVERIFY(settings->value(QStringLiteral("System"), QStringLiteral("GlobalParam")).toMap().isEmpty());
        QCOMPARE(settings->value(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt(), -1);
        QCOMPARE(settings->value(QStringLiteral("System"), QStringLiteral("connectMode")).toInt(), 0);

        QVariantMap stored;
        // 120 entries, so that the count alone shows the map came back whole.
        for (int i = 0; i < 120; ++i)
            stored.insert(QStringLiteral("$P%1").arg(i), QString::number(i));
        settings->setValue(QStringLiteral("System"), QStringLiteral("GlobalParam"), stored);
        settings->setValue(QStringLiteral("System"), QStringLiteral("SceneSize"), 70);
        settings->setValue(QStringLiteral("System"), QStringLiteral("connectMode"), 1);
        ControllerSession session;
        QCOMPARE(session.globalParams().size(), 120);
        QCOMPARE(session.lensSize(), 70);
        QCOMPARE(ConnectMode, 1);
        // The stored map is the session's own; the device pages wait for a dump.
        QVERIFY(CommonApi::GlobaDevParam.isEmpty());
    }

private:
    // Static, so that the clean-up lambdas can call it without capturing this. It stands outside
    // the slots section, or Qt Test would try to run it as a test.
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file rather
// than in a header.
VELTRANE_TEST(TestExchange)
#include "tst_Exchange.moc"
