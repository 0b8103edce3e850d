/*
 * Plays short scripts of channel events into LinkState and checks the phase, the status line and
 * the answer to whether a job may go. play() turns each word of a script into one call on the
 * state object, and phases() compares the outcome with the row's expectation. The order of events
 * matters: the same data channel failure means a failed connection before the link was ready, but
 * only a dropped channel afterwards. Two further tests cover how often `changed` is emitted and
 * how socket errors are worded. No socket or serial port is opened.
 */
#include "Device/LinkState.h"

#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Plays a script of link events: "exchange" (a session reads the
// parameters), "begin", "begin-usb", "cmd-opening", "cmd-up", "cmd-fail",
// "cmd-closed", the same for "data-", "read", "read-fail", "disc-fail".
// Failures give the reason after a colon ("cmd-fail:连接被拒绝").
void play(LinkState &state, const QStringList &events)
{
    using Link = LinkState::Link;
    // An event splits at its first ASCII colon; later ones stay in the reason. The full-width
    // colon in the expected lines is a different character and does not split.
    for (const QString &event : events) {
        const QString name = event.section(QLatin1Char(':'), 0, 0);
        const QString reason = event.section(QLatin1Char(':'), 1);
        // Events that concern no channel, such as "begin" or "read", also end up as Data here, but
        // their branches do not use the value.
        const Link link = name.startsWith(QLatin1String("cmd")) ? Link::Command : Link::Data;
        if (name == QLatin1String("exchange"))
            state.setExchangeRequired(true);
        else if (name == QLatin1String("begin"))
            state.beginConnect(false);
        else if (name == QLatin1String("begin-usb"))
            state.beginConnect(true);
        else if (name.endsWith(QLatin1String("-opening")))
            state.linkOpening(link);
        else if (name.endsWith(QLatin1String("-up")))
            state.linkOpened(link);
        else if (name.endsWith(QLatin1String("-fail")) && name != QLatin1String("read-fail")
                 && name != QLatin1String("disc-fail"))
            state.linkFailed(link, reason);
        else if (name.endsWith(QLatin1String("-closed")))
            state.linkClosed(link);
        else if (name == QLatin1String("read"))
            state.parametersRead();
        else if (name == QLatin1String("read-fail"))
            state.parametersFailed(reason);
        else if (name == QLatin1String("disc-fail"))
            state.discoveryFailed(reason);
        else
            QFAIL(qPrintable(QStringLiteral("unknown event ") + event));
    }
}

// The full way to Ready. Rows that test what happens to a working link append their events to this
// list.
const QStringList connected{"exchange", "begin", "cmd-opening", "data-opening", "cmd-up", "data-up", "read"};
} // namespace

// Lets QtTest store a Phase in a data column. It stands at global scope, outside the unnamed
// namespace, and before the first use of the type as a column.
Q_DECLARE_METATYPE(LinkState::Phase)

// The link's one account of itself: what each sequence of channel events
// leaves, what the connection line says and whether a job may go.
class TestLinkState : public QObject
{
    Q_OBJECT
private slots:
    void phases_data()
    {
        using P = LinkState::Phase;
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<P>("phase");
        QTest::addColumn<QString>("line");

        QTest::newRow("never connected") << QStringList() << P::Idle << "未连接设备";
        QTest::newRow("both channels up, parameters read") << connected << P::Ready << "设备已连接:VK-B_DDEEFF";
        // An open command channel with parameters outstanding counts as Reading, even when the
        // data channel is already up.
        QTest::newRow("command up, parameters not yet read")
            << QStringList{"exchange", "begin", "cmd-opening", "data-opening", "data-up", "cmd-up"} << P::Reading
            << "正在读取控制器参数，请稍等...";
        // The reverse case: the parameters are there, but Ready also waits for a data channel that
        // has begun to open.
        QTest::newRow("parameters read, data channel still opening")
            << QStringList{"exchange", "begin", "cmd-opening", "data-opening", "cmd-up", "read"} << P::Connecting
            << "正在连接网络，请稍等...";
        QTest::newRow("command port refused")
            << QStringList{"exchange", "begin", "cmd-opening", "data-opening", "data-up", "cmd-fail:连接被拒绝"}
            << P::Failed << "指令端口（TCP 23）连接失败：连接被拒绝，请检查后重新连接";
        // The link had not been Ready yet, so a refused data port fails the whole attempt. After
        // Ready the same event gives DataDown, as the dropped channel rows show.
        QTest::newRow("data port refused after the parameters")
            << QStringList{"exchange", "begin", "cmd-opening", "data-opening", "cmd-up", "read", "data-fail:连接被拒绝"}
            << P::Failed << "数据端口（TCP 8989）连接失败：连接被拒绝，请检查后重新连接";
        // The second failure must not replace the first: the line names the command port and its
        // time-out, not the refused data port.
        QTest::newRow("first failure is the cause")
            << QStringList{"exchange",          "begin",
                           "cmd-opening",       "data-opening",
                           "cmd-fail:连接超时", "data-fail:连接被拒绝"}
            << P::Failed << "指令端口（TCP 23）连接失败：连接超时，请检查后重新连接";
        // Losing the command channel during Reading is told as incomplete parameters, with the
        // channel and its reason in brackets. A port that never opened gets the plain connection
        // failure line instead.
        QTest::newRow("command closed while the parameters came")
            << QStringList{"exchange",
                           "begin",
                           "cmd-opening",
                           "data-opening",
                           "data-up",
                           "cmd-up",
                           "cmd-fail:控制器关闭了连接"}
            << P::Failed << "控制器参数未读完整：指令端口（TCP 23）已断开（控制器关闭了连接），请重新连接";
        QTest::newRow("parameters never ended")
            << QStringList{"exchange",
                           "begin",
                           "cmd-opening",
                           "data-opening",
                           "data-up",
                           "cmd-up",
                           "read-fail:10秒内未收完（已收到5项）"}
            << P::Failed << "控制器参数未读完整：10秒内未收完（已收到5项），请重新连接";
        // Jobs stay allowed in this phase, because the data channel is reconnected with the next
        // send.
        QTest::newRow("data channel dropped after connecting")
            << connected + QStringList{"data-fail:控制器关闭了连接"} << P::DataDown
            << "数据端口（TCP 8989）已断开（控制器关闭了连接），下次发送时自动重连";
        QTest::newRow("data channel reopened")
            << connected + QStringList{"data-fail:控制器关闭了连接", "data-opening", "data-up"} << P::Ready
            << "设备已连接:VK-B_DDEEFF";
        // A failed reopening stays DataDown and does not become Failed, but the reason in the line
        // is now the latest one.
        QTest::newRow("data channel reopened and refused")
            << connected + QStringList{"data-fail:控制器关闭了连接", "data-opening", "data-fail:连接被拒绝"}
            << P::DataDown << "数据端口（TCP 8989）已断开（连接被拒绝），下次发送时自动重连";
        // The command channel outweighs the data channel: the link is Lost, and the data failure
        // after it changes neither phase nor line.
        QTest::newRow("command channel lost after connecting")
            << connected + QStringList{"cmd-fail:控制器关闭了连接", "data-fail:控制器关闭了连接"} << P::Lost
            << "指令端口（TCP 23）已断开：控制器关闭了连接，请检查后重新连接";
        QTest::newRow("closed by the program")
            << connected + QStringList{"data-closed", "cmd-closed"} << P::Idle << "未连接设备";
        // The second "begin" clears the failure, so the line shows the running attempt again.
        QTest::newRow("a new attempt forgets the failure")
            << QStringList{"begin", "cmd-opening", "cmd-fail:连接被拒绝", "begin", "cmd-opening"} << P::Connecting
            << "正在连接网络，请稍等...";
        // Without "exchange" no parameters are awaited, and a data channel that was never opened
        // is not waited for: the open command channel alone makes the link Ready.
        QTest::newRow("command link alone, no session reading")
            << QStringList{"begin", "cmd-opening", "cmd-up"} << P::Ready << "设备已连接:VK-B_DDEEFF";
        QTest::newRow("USB ports open, parameters read")
            << QStringList{"exchange", "begin-usb", "cmd-up", "data-up", "read"} << P::Ready << "USB连接成功";
        // The test gives the state no serial port names, so the brackets say 未找到. The same holds
        // below for the command port, although that one had been up.
        QTest::newRow("USB data port missing")
            << QStringList{"exchange", "begin-usb", "cmd-up", "data-opening", "data-fail:未找到控制器的USB串口"}
            << P::Failed << "USB数据串口（未找到）连接失败：未找到控制器的USB串口，请检查后重新连接";
        QTest::newRow("USB cable pulled while connected")
            << QStringList{"exchange", "begin-usb", "cmd-up", "data-up", "read", "cmd-fail:USB线已拔出或控制器已断电"}
            << P::Lost << "USB指令串口（未找到）已断开：USB线已拔出或控制器已断电，请检查后重新连接";
        // A silent discovery is a failure only while there is no link. In the next row the link is
        // Ready and the same event leaves phase and line alone.
        QTest::newRow("discovery silent, nothing connected")
            << QStringList{"disc-fail:没有控制器应答"} << P::Failed
            << "局域网查找（UDP 8952）：没有控制器应答，请检查网络后点击“查找”";
        QTest::newRow("discovery silent while connected")
            << connected + QStringList{"disc-fail:没有控制器应答"} << P::Ready << "设备已连接:VK-B_DDEEFF";
        // No attempt has begun, so the failure is ignored and the state stays Idle.
        QTest::newRow("errors of a channel not in use")
            << QStringList{"data-fail:连接被拒绝"} << P::Idle << "未连接设备";
    }
    void phases()
    {
        QFETCH(QStringList, events);
        QFETCH(LinkState::Phase, phase);
        QFETCH(QString, line);
        LinkState state;
        // Set before the spy exists, so a signal caused by the name cannot pass for one caused by
        // the events.
        state.setDeviceName(QStringLiteral("VK-B_DDEEFF"));
        QSignalSpy changed(&state, &LinkState::changed);
        play(state, events);
        QCOMPARE(state.phase(), phase);
        QCOMPARE(state.statusText(), line);
        // DataDown counts as allowed next to Ready; in all other phases a job is refused.
        const bool allowed = phase == LinkState::Phase::Ready || phase == LinkState::Phase::DataDown;
        QCOMPARE(state.jobsAllowed(), allowed);
        // A refused job says what the line says and what to do; an allowed
        // one has nothing to say.
        const QString refusal = state.refusalText();
        if (allowed)
            QVERIFY(refusal.isEmpty());
        else if (phase == LinkState::Phase::Idle)
            QCOMPARE(refusal, QStringLiteral("请先连接设备"));
        else
            QVERIFY2(refusal.startsWith(line + QLatin1Char('\n')) && refusal.size() > line.size() + 4,
                     qPrintable(refusal));
        // Whoever shows the line heard of every change that ended here.
        if (state.statusText() != QStringLiteral("未连接设备"))
            QVERIFY(!changed.isEmpty());
    }

    void toldOnlyWhenItChanges()
    {
        LinkState state;
        QSignalSpy changed(&state, &LinkState::changed);
        // Neither channel is in use yet, so a failure and a close are both ignored and no signal
        // goes out.
        state.linkFailed(LinkState::Link::Data, QStringLiteral("连接被拒绝"));
        state.linkClosed(LinkState::Link::Command);
        QCOMPARE(changed.count(), 0);
        state.beginConnect(false);
        state.linkOpening(LinkState::Link::Command);
        // Two calls, one signal: beginning and opening together lead to a single change, from idle
        // to connecting.
        QCOMPARE(changed.count(), 1);
        // A second attempt at the same point says nothing new.
        state.beginConnect(false);
        state.linkOpening(LinkState::Link::Command);
        QCOMPARE(changed.count(), 1);
        state.linkOpened(LinkState::Link::Command);
        // With no parameters to read, the opened command channel takes the state from Connecting
        // straight to Ready, which is the second change.
        QCOMPARE(changed.count(), 2);
    }

    void socketErrorsReadAsTheOperatorKnowsThem_data()
    {
        // The column holds the error as int, so the enum needs no metatype of its own; the test
        // casts it back.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused") << int(QAbstractSocket::ConnectionRefusedError) << "连接被拒绝";
        QTest::newRow("closed") << int(QAbstractSocket::RemoteHostClosedError) << "控制器关闭了连接";
        QTest::newRow("timeout") << int(QAbstractSocket::SocketTimeoutError) << "连接超时";
        // An error without a wording of its own returns the text passed in, here "fallback".
        QTest::newRow("other: the system's words")
            << int(QAbstractSocket::ProxyAuthenticationRequiredError) << "fallback";
    }
    void socketErrorsReadAsTheOperatorKnowsThem()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(LinkState::socketErrorText(QAbstractSocket::SocketError(error), QStringLiteral("fallback")), text);
    }
};

VELTRANE_TEST(TestLinkState)
#include "tst_LinkState.moc"
