#include "RoadFixture.h"

#include "AppTranslation.h"
#include "Device/ConfigSettings.h"
#include "GeneralWidget/Prompt.h"
#include "WindowManager.h"

#include <QComboBox>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSettings>
#include "TestWait.h"

#include "TestRegistry.h"

namespace LinkFaults {

// The link's own waits, shortened for the cases that wait them out; the
// real ones are 10 and 15 seconds. Long enough still for a whole parameter
// dump and an acknowledgement on two busy cores: shorter ones cut the
// exchange of a controller that answers, at random.
constexpr int ParameterWaitMs = 2500;
constexpr int AckWaitMs = 1500;

void setLinkWait(const char *key, int ms)
{
    QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
    file.setValue(QLatin1String(key), ms);
}

QLabel *connectionLine(RoadWindow &w)
{
    return w.window.connectPanel()->findChild<QLabel *>(QStringLiteral("label"));
}

QLabel *controllerStateLine(RoadWindow &w)
{
    return w.window.connectPanel()->findChild<QLabel *>(QStringLiteral("StatusLabel"));
}

// Seconds as the program's language writes them.
QString seconds(int ms)
{
    return QLocale().toString(ms / 1000.0, 'f', 1);
}

// Chooses the network with the keyboard, waits for the simulator in the
// device list and clicks Connect, as the operator connects.
bool connectByPanel(RoadWindow &w)
{
    if (!w.shown())
        return false;
    ConnectDevicesWidget *panel = w.window.connectPanel();
    auto *method = panel->findChild<QComboBox *>(QStringLiteral("ConnectionMethodCB"));
    auto *devices = panel->findChild<QComboBox *>(QStringLiteral("DevicesComboBox"));
    method->setFocus();
    while (method->currentIndex() < 1)
        QTest::keyClick(method, Qt::Key_Down);
    if (!TestWait::until([devices] { return devices->count() > 0; }, 5000))
        return false;
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("ConnectBtn")), Qt::LeftButton);
    return true;
}

// The command lines the controller received, logins left out; read
// directly when the command channel is down and no marker can follow them.
QList<QByteArray> received(RoadWindow &w)
{
    if (w.link()->isTelnetConnected())
        return w.sentLines();
    QTest::qWait(50);
    QList<QByteArray> lines = simulator().commandLines();
    lines.removeIf([](const QByteArray &line) { return line.startsWith("$LI="); });
    return lines;
}

// The texts of the boxes F1, then F2 opened, as the operator reads them.
QStringList refusalsOfF1AndF2(RoadWindow &w)
{
    QStringList texts;
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2}) {
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        if (!w.press(key))
            return {QStringLiteral("no key")};
        for (const Prompt::Request &request : answers.requests())
            texts << request.text;
    }
    return texts;
}

// The program in the language of that code of its Language menu
// (0 Chinese, 2 Portuguese, 6 German), its catalogues loaded.
void chooseLanguage(int code)
{
    ConfigSettings settings(TolvicWidget::systemSettingsPath());
    settings.setValue(QStringLiteral("System"), QStringLiteral("currentLanguage"), code);
    settings.sync();
    applyTranslation(qApp);
}

// Why the line cannot be read whole where it stands on the window; empty
// when it can: inside the window, tall enough for its wrapped text, and
// covering none of the panel's other widgets.
QString unreadable(QLabel *line, QWidget *window)
{
    if (!line->isVisible())
        return QStringLiteral("hidden");
    const QRect inWindow(line->mapTo(window, QPoint(0, 0)), line->size());
    if (!window->rect().contains(inWindow))
        return QStringLiteral("reaches past the window: %1,%2 %3x%4 in %5x%6")
            .arg(inWindow.x())
            .arg(inWindow.y())
            .arg(inWindow.width())
            .arg(inWindow.height())
            .arg(window->width())
            .arg(window->height());
    const int needed = line->wordWrap() ? line->heightForWidth(line->width()) : line->sizeHint().height();
    if (needed > line->height())
        return QStringLiteral("needs %1 px of height at %2 px wide, has %3").arg(needed).arg(line->width()).arg(line->height());
    if (!line->wordWrap() && line->fontMetrics().horizontalAdvance(line->text()) > line->contentsRect().width())
        return QStringLiteral("cut at %1 px").arg(line->contentsRect().width());
    QWidget *panel = line->window() == window ? line->parentWidget() : nullptr;
    for (QWidget *other : panel ? panel->findChildren<QWidget *>() : QList<QWidget *>()) {
        if (other == line || !other->isVisible() || other->isAncestorOf(line) || line->isAncestorOf(other))
            continue;
        const QRect otherRect(other->mapTo(panel, QPoint(0, 0)), other->size());
        const QRect lineRect(line->mapTo(panel, QPoint(0, 0)), line->size());
        if (otherRect.intersects(lineRect))
            return QStringLiteral("covers %1").arg(other->objectName());
    }
    return QString();
}

// Why the box's current text cannot be read whole in the room its style
// gives it; empty when it can.
QString cutInBox(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int text = box->fontMetrics().horizontalAdvance(box->currentText());
    return text + 2 > field.width()
        ? QStringLiteral("\"%1\" needs %2 px, has %3").arg(box->currentText()).arg(text + 2).arg(field.width())
        : QString();
}

} // namespace LinkFaults

// The screen tells the truth about the link: connected only once the
// controller's parameters are read, every failure named with what to do,
// every failed transfer told and the next start sending the whole job, and
// a job lost with the controller reported at once. Through the real main
// window, its keys and panel, against the simulated controller's faults.
class TestLinkFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        resetRoadState();
        QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
        file.setValue("Link/DiscoveryPort", simulator().discoveryPort());
        file.setValue("Link/DiscoveryAddress", QStringLiteral("127.0.0.1"));
        // No stop byte, pause or command may be written to a closed channel.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("write.*device not open")));
    }
    void cleanup() { resetRoadState(); }

    void connecting_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("line");           // %1 command port, %2 data port, %3 seconds waited
        QTest::addColumn<QList<QByteArray>>("sent"); // what the controller heard first
        const QList<QByteArray> exchange{"$AI", "$$A", "?", "$$H"};
        QTest::newRow("controller answers") << ""
                                            << "设备已连接:VK-B100_123456" << exchange;
        QTest::newRow("command port refused")
            << "refuse-command"
            << "指令端口（TCP %1）连接失败：连接被拒绝，请检查后重新连接" << QList<QByteArray>();
        // The refusal may come before or after the dump's end: the status
        // and "$$H" that follow a whole dump are not waited for.
        QTest::newRow("data port refused") << "refuse-data"
                                           << "数据端口（TCP %2）连接失败：连接被拒绝，请检查后重新连接"
                                           << QList<QByteArray>{"$AI", "$$A"};
        QTest::newRow("parameters cut, channel closed")
            << "dump-cut"
            << "控制器参数未读完整：指令端口（TCP %1）已断开（控制器关闭了连接），请重新连接"
            << QList<QByteArray>{"$AI", "$$A"};
        QTest::newRow("parameters cut, channel silent")
            << "dump-silent"
            << "控制器参数未读完整：%3秒内未收完（已收到5项），请重新连接" << QList<QByteArray>{"$AI", "$$A"};
    }
    void connecting()
    {
        QFETCH(QString, fault);
        QFETCH(QString, line);
        QFETCH(QList<QByteArray>, sent);
        ControllerSimulator &sim = simulator();
        // A controller set up for jobs: its dump lists the galvo scales.
        const auto parameters = sim.parameters();
        sim.setParameters(parameters + jobParameters());
        const auto restore = qScopeGuard([&sim, parameters] { sim.setParameters(parameters); });
        sim.setTelnetRefused(fault == QLatin1String("refuse-command"));
        sim.setDataRefused(fault == QLatin1String("refuse-data"));
        if (fault == QLatin1String("dump-cut"))
            sim.setDumpFault(ControllerSimulator::DumpFault::CutAndClose, 5);
        if (fault == QLatin1String("dump-silent"))
            sim.setDumpFault(ControllerSimulator::DumpFault::CutAndSilent, 5);
        LinkFaults::setLinkWait("Link/ParameterTimeoutMs", LinkFaults::ParameterWaitMs);
        // Everything the line was told, in turn; it outlives the window,
        // which tells the line once more as it closes its link.
        QStringList told;
        RoadWindow w;
        w.addRect(QRectF(-500, -500, 1000, 1000));
        connect(w.window.connectPanel()->session(), &ControllerSession::statusMessage, this,
                [&told](const QString &text) { told << text; });
        QVERIFY(LinkFaults::connectByPanel(w));
        const QString expected = QString(line)
                                     .replace(QLatin1String("%1"), QString::number(sim.telnetPort()))
                                     .replace(QLatin1String("%2"), QString::number(sim.dataPort()))
                                     .replace(QLatin1String("%3"), LinkFaults::seconds(LinkFaults::ParameterWaitMs));
        QLabel *shown = LinkFaults::connectionLine(w);
        // A fresh install has no login key: connected, the line says that
        // next.
        const QString last =
            fault.isEmpty() ? QStringLiteral("已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录") : expected;
        QTRY_COMPARE_WITH_TIMEOUT(shown->text(), last, LinkFaults::ParameterWaitMs + 5000);
        // It stays: no late notice of the parameter wait turns a failure
        // into "connected".
        auto *exchange = w.window.connectPanel()->session()->findChild<QTimer *>(QStringLiteral("exchangeTimer"));
        QVERIFY(exchange);
        QTRY_VERIFY_WITH_TIMEOUT(!exchange->isActive(), LinkFaults::ParameterWaitMs + 5000);
        QCoreApplication::processEvents();
        QCOMPARE(shown->text(), last);
        QVERIFY2(told.contains(expected), qPrintable(told.join(QLatin1Char('|'))));
        for (const QString &text : std::as_const(told)) {
            const bool connectedText =
                text.startsWith(QStringLiteral("设备已连接")) || text.startsWith(QStringLiteral("已连接"));
            QVERIFY2(fault.isEmpty() || !connectedText, qPrintable(text));
        }
        grab(w.window.connectPanel(), QStringLiteral("link-") + QString::fromLatin1(QTest::currentDataTag()));
        // Read whole where it stands, beside the controller's whole name.
        // The window lays out a changed line at its next turn.
        QTRY_VERIFY2(LinkFaults::unreadable(shown, &w.window).isEmpty(),
                     qPrintable(LinkFaults::unreadable(shown, &w.window)));
        auto *devices = w.window.connectPanel()->findChild<QComboBox *>(QStringLiteral("DevicesComboBox"));
        QVERIFY2(LinkFaults::cutInBox(devices).isEmpty(), qPrintable(LinkFaults::cutInBox(devices)));

        if (fault.isEmpty()) {
            Prompt::Answers answers({});
            QVERIFY(w.press(Qt::Key_F1));
            QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t>{7}, 10000);
            QTRY_VERIFY(simulator().commandLines().contains("$SF"));
            QVERIFY(answers.requests().isEmpty());
            const QList<QByteArray> lines = LinkFaults::received(w);
            QCOMPARE(lines.mid(0, sent.size()), sent);
            QCOMPARE(lines.count("$SF"), 1);
            return;
        }
        // F1 and F2 say what the line says, and what to do.
        const QStringList refusals = LinkFaults::refusalsOfF1AndF2(w);
        QCOMPARE(refusals.size(), 2);
        for (const QString &refusal : refusals) {
            QVERIFY2(refusal.startsWith(expected + QLatin1Char('\n')), qPrintable(refusal));
            QVERIFY2(refusal.contains(QStringLiteral("点击“连接”")), qPrintable(refusal));
        }
        // Nothing of a job reached the controller.
        const QList<QByteArray> lines = LinkFaults::received(w);
        QCOMPARE(lines.mid(0, sent.size()), sent);
        if (sent.isEmpty())
            QVERIFY(lines.isEmpty());
        QVERIFY(!lines.contains("$SF") && !lines.contains("$SM"));
        QVERIFY(sim.receivedFiles().isEmpty());
    }

    // Each failure of the link, in languages of short and of long words,
    // on the maximised window: the line names it whole, wrapping rather
    // than being cut or covering its neighbours, and the controller's name
    // beside it whole. A window per row: run for the pictures only, with
    // VELTRANE_GRAB_DIR set (scripts/grab-connection-line.sh, under a window
    // manager at two screen sizes); a test run checks the same in Chinese
    // in `connecting`.
    void failureLineReadsWhole_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("language");
        if (qEnvironmentVariableIsEmpty("VELTRANE_GRAB_DIR")) {
            QTest::newRow("pictures") << QString() << 0;
            return;
        }
        const QList<QPair<const char *, int>> languages{{"Chinese", 0}, {"Portuguese", 2}, {"German", 6}};
        for (const char *fault : {"refuse-command", "refuse-data", "dump-cut"}) {
            for (const auto &language : languages)
                QTest::addRow("%s, %s", fault, language.first) << QString::fromLatin1(fault) << language.second;
        }
    }
    void failureLineReadsWhole()
    {
        QFETCH(QString, fault);
        QFETCH(int, language);
        if (fault.isEmpty())
            QSKIP("pictures only: set VELTRANE_GRAB_DIR (scripts/grab-connection-line.sh)");
        LinkFaults::chooseLanguage(language);
        const auto chinese = qScopeGuard([] { LinkFaults::chooseLanguage(0); });
        ControllerSimulator &sim = simulator();
        sim.setTelnetRefused(fault == QLatin1String("refuse-command"));
        sim.setDataRefused(fault == QLatin1String("refuse-data"));
        if (fault == QLatin1String("dump-cut"))
            sim.setDumpFault(ControllerSimulator::DumpFault::CutAndClose, 5);
        // On an X server the window is placed and maximised by a window
        // manager, as the operator sees it.
        WindowManager manager;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QString why = manager.start();
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        QStringList told;
        RoadWindow w;
        w.window.showMaximized();
        connect(w.window.connectPanel()->session(), &ControllerSession::statusMessage, this,
                [&told](const QString &text) { told << text; });
        QVERIFY(LinkFaults::connectByPanel(w));
        const QString port = QString::number(fault == QLatin1String("refuse-data") ? sim.dataPort() : sim.telnetPort());
        QLabel *line = LinkFaults::connectionLine(w);
        // The failure is the last thing the line is told.
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty() && told.last().contains(port) && line->text() == told.last(), 5000);
        if (language != 0)
            QVERIFY2(!line->text().contains(QStringLiteral("端口")), qPrintable(line->text()));
        const QString name = QStringLiteral("%1x%2-%3")
                                 .arg(w.window.width())
                                 .arg(w.window.height())
                                 .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "),
                                                                                          QStringLiteral("-")));
        QTRY_VERIFY2(LinkFaults::unreadable(line, &w.window).isEmpty(),
                     qPrintable(line->text() + QStringLiteral(": ") + LinkFaults::unreadable(line, &w.window)));
        // The pictures show what stays on screen, once the strip has grown
        // to the wrapped line, not the moment the text changed.
        grab(&w.window, QStringLiteral("line-") + name);
        grab(w.window.connectPanel(), QStringLiteral("panel-") + name);
        // The controller the operator picked stays named whole beside it.
        auto *devices = w.window.connectPanel()->findChild<QComboBox *>(QStringLiteral("DevicesComboBox"));
        QVERIFY2(LinkFaults::cutInBox(devices).isEmpty(), qPrintable(LinkFaults::cutInBox(devices)));
    }

    void failedTransfer_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("failure"); // empty: the transfer recovers
        QTest::addColumn<bool>("controllerHasIt");
        using F = ControllerSimulator::Fault;
        QTest::newRow("error reply") << int(F::ErrorText) << 1 << "控制器拒绝了数据（IndexError）" << false;
        QTest::newRow("data channel closed") << int(F::CloseConnection) << 1 << "数据连接在发送中断开" << false;
        // The controller took the one frame; its acknowledgements never came.
        QTest::newRow("no acknowledgement")
            << int(F::DropAck) << 4
            << QStringLiteral("控制器%1秒内未确认数据（已重发3次）").arg(LinkFaults::seconds(LinkFaults::AckWaitMs))
            << true;
        QTest::newRow("one acknowledgement lost") << int(F::DropAck) << 1 << "" << true;
    }
    void failedTransfer()
    {
        QFETCH(int, fault);
        QFETCH(int, times);
        QFETCH(QString, failure);
        QFETCH(bool, controllerHasIt);
        // Only a withheld acknowledgement is waited out.
        if (ControllerSimulator::Fault(fault) == ControllerSimulator::Fault::DropAck)
            LinkFaults::setLinkWait("Link/AckTimeoutMs", LinkFaults::AckWaitMs);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        QProgressBar *bar = w.panel()->form().progressBar;
        QLabel *barLabel = w.panel()->form().ProgressLabel;
        QSignalSpy frames(&simulator(), &ControllerSimulator::frameReceived);
        for (int i = 0; i < times; ++i)
            simulator().queueFault(ControllerSimulator::Fault(fault), "IndexError\n");
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key_F1));
            QVERIFY(frames.wait(10000));
            // Sent is not taken: the bar waits for the controller's "Ok".
            QCOMPARE(bar->value(), 0);
            if (failure.isEmpty()) {
                QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SF"), 5000);
                QCOMPARE(bar->value(), 100);
                QVERIFY(answers.requests().isEmpty());
                QVERIFY(!lastFileOf(7).isEmpty());
                return;
            }
            QTRY_COMPARE_WITH_TIMEOUT(answers.requests().size(), 1, 4 * LinkFaults::AckWaitMs + 10000);
            QCOMPARE(answers.requests().first().title, QStringLiteral("数据发送失败"));
            QCOMPARE(answers.requests().first().text,
                     QStringLiteral("预览数据发送失败：%"
                                    "1。\n数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。")
                         .arg(failure));
            QCOMPARE(LinkFaults::connectionLine(w)->text(), QStringLiteral("预览数据发送失败：%1").arg(failure));
            QCOMPARE(bar->value(), 0);
            QCOMPARE(barLabel->text(), QStringLiteral("当前进度"));
        }
        QVERIFY(!LinkFaults::received(w).contains("$SF"));
        QCOMPARE(!w.fileTypes().isEmpty(), controllerHasIt);

        // The next F1 sends the whole job again, from its first frame.
        simulator().clearFaults();
        simulator().clearRecords();
        Prompt::Answers answers({});
        QVERIFY(w.press(Qt::Key_F1));
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t>{7}, 10000);
        QTRY_VERIFY(simulator().commandLines().contains("$SF"));
        QCOMPARE(simulator().frames().first().index, 0u);
        QCOMPARE(simulator().frames().first().total, uint32_t(lastFileOf(7).size()));
        QCOMPARE(bar->value(), 100);
        QVERIFY(answers.requests().isEmpty());
    }

    void jobLostWithTheLink_data()
    {
        QTest::addColumn<bool>("midTransfer"); // else unplugged after "$SM"
        QTest::newRow("unplugged after $SM") << false;
        QTest::newRow("unplugged during the mark pass's transfer") << true;
    }
    void jobLostWithTheLink()
    {
        QFETCH(bool, midTransfer);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        // The last job's state, still on the line when this one starts.
        QVERIFY(w.reply("<Finish|WPos:0.000,0.000,3.250|FM:0|Er:0>\r\n"));
        QTRY_COMPARE(LinkFaults::controllerStateLine(w)->text(), QStringLiteral("状态：加工完成"));
        QMetaObject::Connection pull;
        if (midTransfer) {
            pull = connect(&simulator(), &ControllerSimulator::fileReceived, this, [](uint32_t type) {
                if (type == 7)
                    simulator().queueFault(ControllerSimulator::Fault::DropLink);
            });
        } else {
            // A controller that reports its run as it takes the start.
            simulator().setReply("$SM", statusLine("Run") + "ok\r\n");
            simulator().dropLinkAfter("$SM");
        }
        const auto restore = qScopeGuard([] { simulator().removeReply("$SM"); });
        auto *markTimer = w.window.connectPanel()->findChild<QTimer *>(QStringLiteral("markTimer"));
        const QString told = realBoxText(QStringLiteral("link-lost"), [&w] {
            Prompt::Answers none({});
            QVERIFY(w.press(Qt::Key_F2));
        });
        disconnect(pull);
        const QString line = QStringLiteral("指令端口（TCP %1）已断开：控制器关闭了连接，请检查后重新连接")
                                 .arg(simulator().telnetPort());
        QCOMPARE(told,
                 QStringLiteral("设备连接已断开，如需停止加工请按急停键\n当前任务可能未完成，请检查工件。\n") + line);
        QCOMPARE(LinkFaults::connectionLine(w)->text(), line);
        QCOMPARE(LinkFaults::controllerStateLine(w)->text(), QStringLiteral("状态：未知（未连接）"));
        // The dialog no longer counts a job nobody can follow.
        QVERIFY(!w.tip()->isVisible());
        QVERIFY(!markTimer->isActive());
        QCOMPARE(w.panel()->form().progressBar->value(), midTransfer ? 0 : 100);
        QCOMPARE(w.fileTypes(), midTransfer ? QList<uint32_t>{7} : (QList<uint32_t>{7, 2}));
        QCOMPARE(simulator().commandLines().contains("$SM"), !midTransfer);

        // Stop without the link says so and writes nothing.
        const qsizetype linesBefore = simulator().commandLines().size();
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key_Escape));
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, LinkState::stopNotSentText());
        }
        QTest::qWait(50);
        QCOMPARE(simulator().commandLines().size(), linesBefore);
        // And the next start is refused in the line's words.
        const QStringList refusals = LinkFaults::refusalsOfF1AndF2(w);
        QCOMPARE(refusals.size(), 2);
        QVERIFY2(refusals.first().startsWith(line + QLatin1Char('\n')), qPrintable(refusals.first()));
    }

    // The operator connects again on the panel while a job runs. The link
    // is made anew and the controller's state read on it decides: a job
    // it no longer runs ends, one it still runs is followed on, and when
    // the command channel does not come back (no answer within the connect
    // wait) the job is told as lost with the link: its clock stops, its
    // dialog goes, and a box says so. After the job's end the same click
    // tells nothing.
    void connectAgainDuringJob_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("controller"); // what the controller does next
        QTest::newRow("network, controller idle") << false << "idle";
        QTest::newRow("USB, controller idle") << true << "idle";
        QTest::newRow("network, controller still running") << false << "running";
        QTest::newRow("network, command port unanswered") << false << "unanswered";
        QTest::newRow("network, job finished before") << false << "finished";
    }
    void connectAgainDuringJob()
    {
        QFETCH(bool, usb);
        QFETCH(QString, controller);
        constexpr int ConnectWaitMs = 1500;
        LinkFaults::setLinkWait("Link/ConnectTimeoutMs", ConnectWaitMs);
        RoadWindow w;
        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-B")) : w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        // A controller that reports its run as it takes the start.
        simulator().setReply("$SM", statusLine("Run") + "ok\r\n");
        const auto restore = qScopeGuard([] {
            simulator().removeReply("$SM");
            simulator().clearFaults();
            simulator().setStatus(QStringLiteral("Idle"), 0, 0, 3.25, 0, QStringLiteral("0"));
        });
        auto *markTimer = w.window.connectPanel()->findChild<QTimer *>(QStringLiteral("markTimer"));
        auto *clock = w.tip()->findChild<QLabel *>(QStringLiteral("label_Timing_Time"));
        QVERIFY(markTimer && clock);
        {
            Prompt::Answers none({});
            QVERIFY(w.press(Qt::Key_F2));
            QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 10000);
            QVERIFY(none.requests().isEmpty());
        }
        QTRY_VERIFY(markTimer->isActive());
        QVERIFY(w.tip()->isVisible());
        if (controller == QLatin1String("finished")) {
            QVERIFY(w.reply("<Finish|WPos:0.000,0.000,0.000|FM:0|Er:0>\r\n"));
            QTRY_VERIFY(!markTimer->isActive());
            QTRY_VERIFY_WITH_TIMEOUT(!w.tip()->isVisible(), 5000);
        }
        if (controller == QLatin1String("running"))
            simulator().setStatus(QStringLiteral("Run"), 0, 0, 3.25, 0, QStringLiteral("0"));
        if (controller == QLatin1String("unanswered"))
            simulator().setTelnetUnanswered(true);

        ConnectDevicesWidget *panel = w.window.connectPanel();
        auto *method = panel->findChild<QComboBox *>(QStringLiteral("ConnectionMethodCB"));
        auto *devices = panel->findChild<QComboBox *>(QStringLiteral("DevicesComboBox"));
        method->setFocus();
        while (method->currentIndex() != (usb ? 0 : 1))
            QTest::keyClick(method, usb ? Qt::Key_Up : Qt::Key_Down);
        if (!usb)
            QTRY_VERIFY_WITH_TIMEOUT(devices->count() > 0, 5000);
        auto *connectButton = panel->findChild<QPushButton *>(QStringLiteral("ConnectBtn"));
        if (controller == QLatin1String("unanswered")) {
            const QString told = realBoxText(QStringLiteral("connect-again-unanswered"), [connectButton] {
                QTest::mouseClick(connectButton, Qt::LeftButton);
            });
            const QString line = QStringLiteral("指令端口（TCP %1）连接失败：连接超时，请检查后重新连接")
                                     .arg(simulator().telnetPort());
            QCOMPARE(LinkFaults::connectionLine(w)->text(), line);
            QVERIFY(!markTimer->isActive());
            QVERIFY(!w.tip()->isVisible());
            QCOMPARE(told, QStringLiteral("设备连接已断开，如需停止加工请按急停键\n当前任务可能未完成，请检查工件。\n")
                               + line);
            QCOMPARE(LinkFaults::controllerStateLine(w)->text(), QStringLiteral("状态：未知（未连接）"));
        } else {
            Prompt::Answers none({});
            QTest::mouseClick(connectButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(w.link()->linkState().phase() == LinkState::Phase::Ready, 10000);
            // The controller's state, read on the new link, has come in.
            QTRY_VERIFY(simulator().commandLines().count("?") > 0);
            if (controller == QLatin1String("running")) {
                QTRY_COMPARE(LinkFaults::controllerStateLine(w)->text(), QStringLiteral("状态：加工中"));
                QVERIFY(markTimer->isActive());
                QVERIFY(w.tip()->isVisible());
                // Its end, told on the new link, ends the clock.
                QVERIFY(w.reply("<Finish|WPos:0.000,0.000,3.250|FM:0|Er:0>\r\n"));
            }
            QTRY_VERIFY(!markTimer->isActive());
            QTRY_VERIFY_WITH_TIMEOUT(!w.tip()->isVisible(), 5000);
            QVERIFY(none.requests().isEmpty());
        }
        QVERIFY(!markTimer->isActive());
        QVERIFY(!w.tip()->isVisible());
        // The clock shows what it showed when the run ended.
        const QString stopped = clock->text();
        QSignalSpy ticks(markTimer, &QTimer::timeout);
        QVERIFY(!ticks.wait(500));
        QCOMPARE(clock->text(), stopped);
    }
};

VELTRANE_TEST(TestLinkFaults)
#include "tst_LinkFaults.moc"
