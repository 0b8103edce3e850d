/*
 * Tests ComNetwork against a ControllerSimulator over real local sockets, and over
 * pseudo-terminals for the USB link. Most tests build a link from settingsFor, attach signal
 * spies, start an exchange and then compare what the link reports with what the simulator
 * recorded. The spies have to be in place before the action, or an early signal is missed. The
 * simulator is shared by the class, so init clears its records and tests that change its behaviour
 * restore it through scope guards.
 */
#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/FileTransfer.h"

#include "ControllerSimulator.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// A repeatable byte sequence: the same size and seed give the same bytes, so a received file can
// be compared with the one sent. The arithmetic wraps at 32 bits.
QByteArray pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (qsizetype i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes the top byte because the low bits of such a generator repeat after a short period.
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

// Uses the ports the simulator reports and sends discovery to the local host instead of
// broadcasting it, so a test neither reaches nor depends on a real controller in the network.
LinkSettings settingsFor(const ControllerSimulator &simulator)
{
    LinkSettings settings;
    settings.telnetPort = simulator.telnetPort();
    settings.dataPort = simulator.dataPort();
    settings.discoveryPort = simulator.discoveryPort();
    settings.discoveryAddress = QHostAddress(QHostAddress::LocalHost);
    // A name that cannot exist keeps the machine's own serial ports closed.
    settings.commandPortName = QStringLiteral("/nonexistent/command");
    settings.dataPortName = QStringLiteral("/nonexistent/data");
    return settings;
}
} // namespace

class TestComNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // One simulator is started for the whole class, and its ports are read again by
        // settingsFor for each link.
        QVERIFY(m_simulator.start());
    }

    void init()
    {
        // Runs before each data row as well, so counts of frames, files and requests start from
        // zero.
        m_simulator.clearRecords();
    }

    void discoveryListsTheSimulator()
    {
        ComNetwork link(settingsFor(m_simulator));
        QSignalSpy found(&link, &ComNetwork::foundDevices);
        link.findDevice();
        // wait runs the event loop until the signal comes or five seconds pass, so a missing
        // answer fails here rather than at the first() below.
        QVERIFY(found.wait(5000));
        const dev_info device = found.first().first().value<dev_info>();
        QCOMPARE(device.Model, QStringLiteral("VK-B100"));
        QCOMPARE(device.SN, QStringLiteral("SIM0000001"));
        QCOMPARE(device.MAC, QStringLiteral("02:00:00:12:34:56"));
        QCOMPARE(device.SWVer, QStringLiteral("2.3.4"));
        QCOMPARE(device.address, QHostAddress(QHostAddress::LocalHost));
        QVERIFY(device.DevModel.isEmpty()); // discovery does not carry it
        QCOMPARE(m_simulator.discoveryRequests(), 1);
    }

    void discoveryAnswer_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("model");
        QTest::newRow("only Model") << QByteArray(R"({"Model":"M1"})") << true << "M1";
        // Together with the next row this shows the one demand on an answer: Model must be a
        // string that is not empty. The first row lacks all other fields and is still accepted.
        QTest::newRow("empty Model") << QByteArray(R"({"Model":"","SN":"1"})") << false << "";
        QTest::newRow("Model not a string") << QByteArray(R"({"Model":5})") << false << "";
        QTest::newRow("array") << QByteArray(R"(["Model"])") << false << "";
        QTest::newRow("not JSON") << QByteArray("hello world") << false << "";
        // The size is given because the literal holds a zero byte, at which the plain constructor
        // would stop. The text before the zero is just {}, so the Model after it must not be
        // found.
        QTest::newRow("too short before zero") << QByteArray("{}\0{\"Model\":\"M\"}", 16) << false << "";
        // 14 bytes of JSON, the zero and 4 bytes of junk make 19. The JSON parses because the
        // reading stops at the zero.
        QTest::newRow("zero ends the text") << QByteArray("{\"Model\":\"M2\"}\0junk", 19) << true << "M2";
    }
    void discoveryAnswer()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, found);
        QFETCH(QString, model);
        dev_info device;
        const QHostAddress sender(QStringLiteral("192.168.1.20"));
        QCOMPARE(ComNetwork::PackageParse(datagram, sender, device), found);
        if (found) {
            QCOMPARE(device.Model, model);
            // The address comes from the sender of the datagram, not from its text.
            QCOMPARE(device.address, sender);
            QVERIFY(device.SN.isEmpty() && device.HWVer.isEmpty());
        }
    }

    // The link's own account of its sockets, with no session reading the
    // parameters: what each channel event leaves and what the line says.
    void stateFollowsTheSockets_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("line"); // %1 the command port, %2 the data port
        using P = LinkState::Phase;
        QTest::newRow("both channels open") << "" << int(P::Ready) << "设备已连接:";
        QTest::newRow("command port refused")
            << "refuse-command" << int(P::Failed) << "指令端口（TCP %1）连接失败：连接被拒绝，请检查后重新连接";
        QTest::newRow("data port refused")
            << "refuse-data" << int(P::Failed) << "数据端口（TCP %2）连接失败：连接被拒绝，请检查后重新连接";
        QTest::newRow("controller closes the command channel")
            << "close-command" << int(P::Lost) << "指令端口（TCP %1）已断开：控制器关闭了连接，请检查后重新连接";
        // Losing the data channel is a milder phase than losing the command channel: the link says
        // it will reconnect at the next sending.
        QTest::newRow("controller closes the data channel")
            << "close-data" << int(P::DataDown) << "数据端口（TCP %2）已断开（控制器关闭了连接），下次发送时自动重连";
        QTest::newRow("the program closes both") << "program-close" << int(P::Idle) << "未连接设备";
    }
    void stateFollowsTheSockets()
    {
        QFETCH(QString, fault);
        QFETCH(int, phase);
        QFETCH(QString, line);
        ComNetwork link(settingsFor(m_simulator));
        // Refusals must be in place before the connection is tried. Comparing with the row's fault
        // sets or clears both, so each row begins from a known state.
        m_simulator.setTelnetRefused(fault == QLatin1String("refuse-command"));
        m_simulator.setDataRefused(fault == QLatin1String("refuse-data"));
        // Runs on each way out, including the early return of a failed check, so a refusal does
        // not spill into the next row.
        const auto restore = qScopeGuard([this] { m_simulator.clearFaults(); });
        link.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        link.connectDevice(QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY(link.linkState().phase() != LinkState::Phase::Connecting);
        if (fault == QLatin1String("close-command")) {
            // The link may count as connected before the simulator has accepted both sockets.
            // Closing earlier could find no connection to close.
            QTRY_VERIFY(m_simulator.telnetConnected() && m_simulator.dataConnected());
            m_simulator.closeTelnetConnection();
        } else if (fault == QLatin1String("close-data")) {
            QTRY_VERIFY(m_simulator.telnetConnected() && m_simulator.dataConnected());
            m_simulator.closeDataConnection();
        } else if (fault == QLatin1String("program-close")) {
            link.DestroyConnection();
            link.DestroyTelnet();
        }
        // Uses replace and not arg, because arg fills the lowest marker present. In a line that
        // holds %2 alone, it would put the command port where the data port belongs.
        const QString expected = QString(line)
                                     .replace(QLatin1String("%1"), QString::number(m_simulator.telnetPort()))
                                     .replace(QLatin1String("%2"), QString::number(m_simulator.dataPort()));
        // The text is polled, as the close reaches the link through the event loop. Once it
        // matches, the phase is compared directly.
        QTRY_COMPARE(link.linkState().statusText(), expected);
        QCOMPARE(int(link.linkState().phase()), phase);
    }

    void silentDiscoveryIsTold()
    {
        LinkSettings settings = settingsFor(m_simulator);
        // Shortens the wait for answers from its default of 3000 ms, so the failure comes quickly.
        settings.discoveryWaitMs = 200;
        ComNetwork link(settings);
        // The simulator does reply, but with text that is no device answer. The link must treat
        // that like silence and report that no controller answered.
        m_simulator.setDiscoveryAnswer("not a controller");
        const auto restore = qScopeGuard([this] { m_simulator.setDiscoveryAnswer(QByteArray()); });
        link.findDevice();
        QTRY_COMPARE(link.linkState().phase(), LinkState::Phase::Failed);
        QCOMPARE(link.linkState().failedLink(), LinkState::Link::Discovery);
        QCOMPARE(link.linkState().statusText(),
                 QStringLiteral("局域网查找（UDP %1）：没有控制器应答，请检查网络后点击“查找”")
                     .arg(m_simulator.discoveryPort()));
        QCOMPARE(m_simulator.discoveryRequests(), 1);
    }

    void commandChannelLines()
    {
        ComNetwork link(settingsFor(m_simulator));
        QSignalSpy opened(&m_simulator, &ControllerSimulator::telnetChannelOpened);
        link.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QVERIFY(opened.wait(5000));
        QTRY_VERIFY(link.isTelnetConnected());
        // The two spies separate arrival from delivery: arrived fires when bytes reach the socket,
        // text when the link passes a string on.
        QSignalSpy text(&link, &ComNetwork::readTelnet);
        QSignalSpy arrived(link.getTelnetSocket(), &QTcpSocket::readyRead);

        link.sendTelnet("$AI\n");
        QVERIFY(text.wait(5000));
        const QString reply = text.takeFirst().first().toString();
        QVERIFY2(reply.endsWith(QLatin1String("\r\nok\r\n")), qPrintable(reply));
        // The ending checked above, a line break, ok and another line break, is 6 characters long.
        // Cutting it off leaves the JSON.
        QCOMPARE(QJsonDocument::fromJson(reply.chopped(6).toUtf8()).object().value(QLatin1String("DevModel")).toString(),
                 QStringLiteral("VK-B"));
        QCOMPARE(m_simulator.commandLines(), QList<QByteArray>{"$AI"});

        // A status line cut by the read is delivered once, whole.
        arrived.clear();
        m_simulator.sendTelnetText("<Idle|WPos:1.5,2");
        // Waits for the socket and not for readTelnet, so the size check below proves that the
        // half line was held back rather than not yet received.
        QVERIFY(arrived.wait(5000));
        QCOMPARE(text.size(), 0);
        m_simulator.sendTelnetText(",3.25|FM:0|Er:0>\r\n");
        QVERIFY(text.wait(5000));
        QCOMPARE(text.takeFirst().first().toString(), QStringLiteral("<Idle|WPos:1.5,2,3.25|FM:0|Er:0>\r\n"));

        // Two lines in one read come as one string.
        m_simulator.sendTelnetText("ok\r\n<Run|WPos:0,0,0|FM:1|Er:0>\r\n");
        QVERIFY(text.wait(5000));
        QCOMPARE(text.takeFirst().first().toString(), QStringLiteral("ok\r\n<Run|WPos:0,0,0|FM:1|Er:0>\r\n"));

        // Text after the last line end travels with it; its rest starts the next string.
        m_simulator.sendTelnetText("ok\r\n<Idle|WP");
        QVERIFY(text.wait(5000));
        QCOMPARE(text.takeFirst().first().toString(), QStringLiteral("ok\r\n<Idle|WP"));
        m_simulator.sendTelnetText("os:0,0,0>\r\n");
        QVERIFY(text.wait(5000));
        QCOMPARE(text.takeFirst().first().toString(), QStringLiteral("os:0,0,0>\r\n"));

        // The exchange after a connection, as the simulator answers it.
        link.sendTelnet("$$A\n");
        QVERIFY(text.wait(5000));
        QString dump = text.takeFirst().first().toString();
        // The dump may arrive in several reads, each with its own signal, so the parts are joined
        // until the closing ok is there.
        while (!dump.endsWith(QLatin1String("ok\r\n")) && text.wait(5000))
            dump += text.takeFirst().first().toString();
        QVERIFY(dump.contains(QLatin1String("$FM11=200\r\n")));
        link.sendTelnet("?\n");
        QVERIFY(text.wait(5000));
        QCOMPARE(text.takeFirst().first().toString(), QString::fromLatin1(ControllerSimulator::defaultStatusLine() + "\r\n"));
        // A single control byte with no line end. It brings no text to wait for here, so the
        // simulator's record is polled instead.
        link.sendTelnet(QByteArray("\x18", 1));
        QTRY_COMPARE(m_simulator.commandLines().last(), QByteArray("\x18"));
    }

    void fileArrivesByteIdentical()
    {
        ComNetwork link(settingsFor(m_simulator));
        connectData(link);
        // 5 MiB is exactly 80 times 65536 bytes, which gives the 80 frames expected below with no
        // short one at the end.
        const QByteArray data = pattern(5 * 1024 * 1024, 1);
        QSignalSpy finished(&link, &ComNetwork::sendFinish);
        // Attached before sendFile, so the step for 0 percent is caught too.
        QSignalSpy progress(&link, &ComNetwork::updateProgress);
        QVERIFY(link.sendFile(MarkDataB, data));
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toInt(), int(MarkDataB));
        QCOMPARE(m_simulator.receivedFiles().size(), 1);
        QCOMPARE(m_simulator.receivedFiles().first().type, uint32_t(MarkDataB));
        QVERIFY(m_simulator.receivedFiles().first().data == data);
        QCOMPARE(m_simulator.frames().size(), 80);
        QCOMPARE(m_simulator.noiseBytes(), 0);
        // 0 at the start, then one step per acknowledged frame.
        QCOMPARE(progress.size(), 81);
        QCOMPARE(progress.first().first().toInt(), 0);
        QCOMPARE(progress.last().first().toInt(), 100);
    }

    void droppedConnectionResetsTransfer()
    {
        ComNetwork link(settingsFor(m_simulator));
        connectData(link);
        QSignalSpy finished(&link, &ComNetwork::sendFinish);
        QSignalSpy aborted(&link, &ComNetwork::transferAborted);
        // The connection is kept so it can be removed after the cut. The second file has 300000
        // bytes, five frames with indexes 0 to 4, and would otherwise be cut at index 3 as well.
        const QMetaObject::Connection cut =
            connect(&m_simulator, &ControllerSimulator::frameReceived, this, [this](uint32_t index) {
                // 1 MiB makes 16 frames, so the cut falls in the middle of the transfer.
                if (index == 3)
                    m_simulator.closeDataConnection();
            });
        QVERIFY(link.sendFile(MarkDataB, pattern(1024 * 1024, 2)));
        QTRY_VERIFY(!link.isDeviceConnected());
        disconnect(cut);
        QVERIFY(!link.sendFile(MarkDataB, pattern(10, 3))); // channel closed
        QCOMPARE(finished.size(), 0);
        // The file cut off is told as failed, once.
        QCOMPARE(aborted.size(), 1);
        QCOMPARE(aborted.first().first().toString(), TransferAbort::ConnectionClosed);

        // Takes no address: the link uses the one it remembers from connectDevice.
        link.reconnectDevice();
        QTRY_VERIFY(link.isDeviceConnected());
        const QByteArray data = pattern(300000, 4);
        // The simulator still holds the frames of the broken transfer, so the first new frame is
        // found by its position. Its index of 0 shows that the file starts over and does not
        // resume.
        const int framesBefore = m_simulator.frames().size();
        QVERIFY(link.sendFile(PreviewDataB, data));
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_simulator.frames().at(framesBefore).index, 0u);
        QCOMPARE(m_simulator.receivedFiles().size(), 1);
        QVERIFY(m_simulator.receivedFiles().first().data == data);
    }

    void controllerFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<QString>("abortReason");
        QTest::newRow("dropped ack") << int(ControllerSimulator::Fault::DropAck) << QByteArray() << true << QString();
        QTest::newRow("corrupt ack") << int(ControllerSimulator::Fault::CorruptAck) << QByteArray() << true << QString();
        QTest::newRow("ChecksumError") << int(ControllerSimulator::Fault::ChecksumErrorAck) << QByteArray() << true
                                       << QString();
        // Completes as well, because the test calls resume after the stall.
        QTest::newRow("stall") << int(ControllerSimulator::Fault::Stall) << QByteArray() << true << QString();
        // The one fault that ends the transfer. The reason handed on is the controller's text
        // without its line end.
        QTest::newRow("error text") << int(ControllerSimulator::Fault::ErrorText) << QByteArray("Busy\n") << false
                                    << QStringLiteral("Busy");
    }
    void controllerFaults()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, text);
        QFETCH(bool, completes);
        QFETCH(QString, abortReason);
        ComNetwork link(settingsFor(m_simulator));
        link.fileTransfer()->setTimeoutIntervals(100, 5000);
        connectData(link);
        QSignalSpy finished(&link, &ComNetwork::sendFinish);
        QSignalSpy aborted(&link, &ComNetwork::transferAborted);
        const auto kind = ControllerSimulator::Fault(fault);
        // A stalled controller is waited for, not resent to.
        link.useTimeOut(kind != ControllerSimulator::Fault::Stall);
        // The fault hits the first sending of frame 1 of 3.
        bool armed = false;
        const QMetaObject::Connection arm =
            connect(&m_simulator, &ControllerSimulator::frameReceived, this, [&](uint32_t index) {
                // The flag lets the fault strike once. A repeated frame 1 has the same index and
                // would otherwise queue the fault again, so the transfer could never recover.
                if (index == 1 && !armed) {
                    armed = true;
                    m_simulator.queueFault(kind, text);
                }
            });
        // 196603 bytes: two full frames of 65536 and a last one of 65531, so the fault on index 1
        // has a frame before it and one after.
        const QByteArray data = pattern(3 * 65536 - 5, 5);
        QVERIFY(link.sendFile(MarkDataB, data));
        if (kind == ControllerSimulator::Fault::Stall) {
            // Waits until frame 1 has been seen, so that resume is called on a simulator already
            // told to stall.
            QTRY_VERIFY(armed);
            QTest::qWait(30);
            m_simulator.resume();
        }
        if (completes) {
            QVERIFY(finished.wait(5000));
            QCOMPARE(m_simulator.receivedFiles().size(), 1);
            QVERIFY(m_simulator.receivedFiles().first().data == data);
            QCOMPARE(aborted.size(), 0);
        } else {
            QVERIFY(aborted.wait(5000));
            QCOMPARE(aborted.first().first().toString(), abortReason);
            QCOMPARE(finished.size(), 0);
        }
        disconnect(arm);
    }

    void programRefusesControllerFile()
    {
        ComNetwork link(settingsFor(m_simulator));
        connectData(link);
        QSignalSpy aborted(&link, &ComNetwork::transferAborted);
        QSignalSpy answered(&m_simulator, &ControllerSimulator::ackReceived);
        // The simulator sends a frame nobody asked for. The link must answer with a type error and
        // report an abort, although it is sending no file itself.
        m_simulator.sendRawData(ControllerSimulator::frame(4, 3, 0, "data"));
        QVERIFY(answered.wait(5000));
        QCOMPARE(answered.first().first().toByteArray(), QByteArray("TypeError\n"));
        QCOMPARE(aborted.size(), 1);
    }

    void linkTypeSelectsChannels()
    {
        ComNetwork link(settingsFor(m_simulator));
        QSignalSpy openFail(&link, &ComNetwork::sendOpenFail);
        link.reconnectDevice(); // nothing remembered: no attempt
        QCOMPARE(link.getDeviceSocket()->state(), QAbstractSocket::UnconnectedState);
        connectData(link);
        // Type 1 selects the USB link. No serial port is open here, so the device counts as not
        // connected although the network data socket still is.
        link.setConnectType(1);
        QVERIFY(!link.isDeviceConnected());
        QVERIFY(!link.sendFile(MarkDataB, pattern(10, 6))); // the network socket does not count
        // Type 2 reports both channels as connected with no serial port open, as the next check
        // shows, so a true result is no proof of an open port.
        link.setConnectType(2);
        QVERIFY(link.isDeviceConnected());
        QVERIFY(link.isTelnetConnected());
        QCOMPARE(link.isDataPortOpen(), 0);
        link.setConnectType(0);
        link.updateSerialPorts();
        // The port names from settingsFor do not exist, so opening them fails. One call gives one
        // signal, not one for each port.
        QCOMPARE(openFail.size(), 1);
    }

    void serialLinkOverPseudoTerminals()
    {
        // A simulator of its own, as this test closes it half-way and must not disturb the shared
        // one.
        ControllerSimulator usb;
        QVERIFY(usb.startSerial());
        LinkSettings settings;
        settings.commandPortName = usb.commandPtyPath();
        settings.dataPortName = usb.dataPtyPath();
        ComNetwork link(settings);
        // The ports are opened by the constructor, before a link type is chosen.
        QCOMPARE(link.isDataPortOpen(), 1);
        // The ports opened at start are no attempt to tell; Connect is.
        QCOMPARE(link.linkState().phase(), LinkState::Phase::Idle);
        link.setConnectType(1);
        link.updateSerialPorts();
        QVERIFY(link.isTelnetConnected());
        QVERIFY(link.isDeviceConnected());
        QCOMPARE(link.linkState().statusText(), QStringLiteral("USB连接成功"));

        QSignalSpy text(&link, &ComNetwork::readTelnet);
        link.sendTelnet("$AI\n");
        QVERIFY(text.wait(5000));
        QString reply = text.takeFirst().first().toString();
        // A serial read can end anywhere, so the reply is collected until its closing ok.
        while (!reply.endsWith(QLatin1String("ok\r\n")) && text.wait(5000))
            reply += text.takeFirst().first().toString();
        QVERIFY2(reply.startsWith(QLatin1String("{")), qPrintable(reply));
        QCOMPARE(usb.commandLines(), QList<QByteArray>{"$AI"});

        // Bytes on the telnet socket are not read while the USB link is chosen.
        QSignalSpy finished(&link, &ComNetwork::sendFinish);
        // 200000 bytes are three full frames of 65536 and a rest of 3392, hence the four frames
        // counted below.
        const QByteArray data = pattern(200000, 7);
        QVERIFY(link.sendFile(MarkDataB, data));
        QVERIFY(finished.wait(10000));
        QCOMPARE(usb.receivedFiles().size(), 1);
        QVERIFY(usb.receivedFiles().first().data == data);
        QCOMPARE(usb.frames().size(), 4);

        // Pulling the cable: the command port fails, both ports close, and a
        // transfer over USB is not reset by it.
        link.useTimeOut(false);
        QVERIFY(link.sendFile(MarkDataB, pattern(100000, 8)));
        QSignalSpy lost(&link, &ComNetwork::SPortError);
        usb.closeSerial();
        QVERIFY(lost.wait(5000));
        QVERIFY(!link.isDeviceConnected());
        QVERIFY(!link.isTelnetConnected());
        QCOMPARE(link.isDataPortOpen(), 0);
        QCOMPARE(link.linkState().phase(), LinkState::Phase::Lost);
        QCOMPARE(link.linkState().statusText(),
                 QStringLiteral("USB指令串口（%1）已断开：USB线已拔出或控制器已断电，请检查后重新连接")
                     .arg(settings.commandPortName));
        QVERIFY(link.fileTransfer()->isSending());
        // Since the loss does not end the transfer, it takes this call to make the link ready for
        // another file.
        link.cancelTransfer();
        QVERIFY(!link.fileTransfer()->isSending());
    }

    void settingsOverridePorts()
    {
        QTemporaryDir dir;
        ConfigSettings file(dir.filePath(QStringLiteral("SystemSeting.ini")));
        // Read while the file has no Link entries, so these are the built-in defaults.
        LinkSettings defaults = LinkSettings::fromSettings(file);
        QCOMPARE(defaults.telnetPort, quint16(23));
        QCOMPARE(defaults.dataPort, quint16(8989));
        QCOMPARE(defaults.discoveryPort, quint16(8952));
        QCOMPARE(defaults.discoveryAddress, QHostAddress(QHostAddress::Broadcast));
        file.setValue(QStringLiteral("Link"), QStringLiteral("TelnetPort"), 2323);
        // Above 65535. Forced into 16 bits it would become 4464, a valid but wrong port; the
        // default 8989 must be used instead.
        file.setValue(QStringLiteral("Link"), QStringLiteral("DataPort"), 70000); // out of range
        file.setValue(QStringLiteral("Link"), QStringLiteral("DiscoveryAddress"), QStringLiteral("127.0.0.1"));
        file.setValue(QStringLiteral("Link"), QStringLiteral("DataSerialPort"), QStringLiteral("/dev/pts/9"));
        file.setValue(QStringLiteral("Link"), QStringLiteral("ParameterTimeoutMs"), 400);
        file.setValue(QStringLiteral("Link"), QStringLiteral("AckTimeoutMs"), 10); // shorter than a round trip
        file.setValue(QStringLiteral("Link"), QStringLiteral("ConnectTimeoutMs"), QStringLiteral("soon"));
        const LinkSettings read = LinkSettings::fromSettings(file);
        // An allowed number is taken as written. The two after it fall back to their defaults, one
        // for being too small and one for not being a number, and the last was never set.
        QCOMPARE(read.parameterTimeoutMs, 400);
        QCOMPARE(read.ackTimeoutMs, 15000);
        QCOMPARE(read.connectTimeoutMs, 5000);
        QCOMPARE(read.discoveryWaitMs, 3000);
        QCOMPARE(read.telnetPort, quint16(2323));
        QCOMPARE(read.dataPort, quint16(8989));
        QCOMPARE(read.discoveryAddress, QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(read.dataPortName, QStringLiteral("/dev/pts/9"));
    }

private:
    // Opens the data channel and returns when both ends agree: first the simulator has accepted,
    // then the link sees its own socket as connected. A failed check returns from this helper
    // only, and the calling test runs on.
    void connectData(ComNetwork &link)
    {
        QSignalSpy opened(&m_simulator, &ControllerSimulator::dataChannelOpened);
        link.connectDevice(QHostAddress(QHostAddress::LocalHost));
        QVERIFY(opened.wait(5000));
        QTRY_VERIFY(link.isDeviceConnected());
    }

    ControllerSimulator m_simulator;
};

VELTRANE_TEST(TestComNetwork)
#include "tst_ComNetwork.moc"
