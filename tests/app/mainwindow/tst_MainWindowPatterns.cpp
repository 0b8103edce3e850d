#include "AppTranslation.h"
#include "BoxAnswerer.h"
#include "CorrectionCoefficients.h"
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "Device/RegisteredComponents.h"
#include "GeneralWidget/Prompt.h"
#include "StyleSheets.h"
#include "SystemSwitches.h"
#include "TestPatterns.h"
#include "AppTranslation.h"
#include "TolvicWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "facade/Quarvel.h"
#include "widgets/VisionPrompt.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QGraphicsScene>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"
#include <QTimer>

#include <functional>
#include <memory>

#include "OperatorKeys.h"
#include "TestRegistry.h"

namespace {
// A G-code program as the controller receives it: one command per line.
QList<QByteArray> programLines(const QByteArray &gcode)
{
    QList<QByteArray> lines;
    for (QByteArray line : gcode.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// Prints the first differing line, so a failing program names its place.
QByteArray firstDifference(const QList<QByteArray> &actual, const QList<QByteArray> &expected)
{
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        if (actual.value(i) != expected.value(i))
            return "line " + QByteArray::number(i) + ": got \"" + actual.value(i) + "\", expected \""
                + expected.value(i) + "\"";
    }
    return {};
}
} // namespace

// The main window's test-pattern commands and correction coefficients
// against the controller simulator.
class TestMainWindowPatterns : public QObject
{
    Q_OBJECT
private:
    ControllerSimulator m_simulator;
    std::unique_ptr<TolvicWidget> m_window;
    // The case the window was built for alone, if it was.
    QByteArray m_ownWindowFor;

    ComNetwork *link() const { return m_window->comNetwork(); }

    // Opens both channels and lets the connection panel's opening exchange
    // end before the records are cleared.
    void connectLink()
    {
        link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        link()->connectDevice(QHostAddress(QHostAddress::LocalHost));
        QVERIFY(TestWait::until([this] { return m_simulator.commandLines().contains("$$H"); }, 5000));
        QTest::qWait(100);
        m_simulator.clearRecords();
    }

    QList<QByteArray> linesAfter(int quietMs = 100)
    {
        QTest::qWait(quietMs);
        QList<QByteArray> lines;
        for (const QByteArray &line : m_simulator.commandLines()) {
            // Status polls of the panel and the object list's screen-light
            // command, sent on every selection, are not part of a program.
            if (line != "?" && !line.startsWith("$DL="))
                lines << line;
        }
        return lines;
    }

    // The items a canvas pattern put on the canvas, in the order the facade
    // announced them.
    // The camera window's inner windows are the library's own classes; they
    // are found by class name and reached through their meta-objects.
    QObject *cameraChild(const char *className) const
    {
        for (QObject *child : m_window->cameraWindow()->findChildren<QObject *>()) {
            if (qstrcmp(child->metaObject()->className(), className) == 0)
                return child;
        }
        return nullptr;
    }

    QList<QGraphicsItem *> runCanvasPattern(const std::function<void()> &request)
    {
        QList<QGraphicsItem *> added;
        QObject guard;
        connect(m_window->quarvel(), &Quarvel::itemAdded, &guard, [&added](QGraphicsItem *item) { added << item; });
        request();
        return added;
    }

    // Cases about a window that never had a controller or a data link, or
    // about the panel as it first shows, start on a window of their own.
    static bool needsItsOwnWindow()
    {
        static const QByteArrayList own{"linkWaitGivesUpAfterFourTicks", "comboPopupsShowTheirCurrentEntry"};
        const QByteArray function(QTest::currentTestFunction());
        return own.contains(function)
            || (function == "cameraMarksAreCheckedLikeStart"
                && QByteArray(QTest::currentDataTag()).contains("without a controller"));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // As the program starts: before any window exists.
        StyleSheets::applyProgramWide();
        QVERIFY(m_simulator.start());
        // A controller set up on site: its lens scales are reported.
        m_simulator.setReportsCalibration(true);
    }


    void init()
    {
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        {
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/TelnetPort", m_simulator.telnetPort());
            file.setValue("Link/DataPort", m_simulator.dataPort());
            file.setValue("Link/CommandSerialPort", "/nonexistent/command");
            file.setValue("Link/DataSerialPort", "/nonexistent/data");
        }
        CommonApi::GlobaDevParam.clear();
        DeviceStatusMap.clear();
        ConnectedDevice = dev_info();
        // One window serves the cases in turn, as building one took most of
        // each case's time; every case starts on a new, empty project. The
        // rows of the four-tick wait share their own window: none of them
        // ever gives it a data address.
        const QByteArray function(QTest::currentTestFunction());
        const bool own = needsItsOwnWindow();
        const bool rowsShareTheirOwn = function == "linkWaitGivesUpAfterFourTicks" && m_ownWindowFor == function;
        if (!m_window || (own && !rowsShareTheirOwn)) {
            // The old window goes first: the pages find each other by their
            // registered names, which two windows would share.
            m_window.reset();
            m_window = std::make_unique<TolvicWidget>();
            m_ownWindowFor = own ? function : QByteArray();
        } else {
            m_window->quarvel()->newProject();
            if (!own)
                m_ownWindowFor.clear();
        }
        m_simulator.clearRecords();
    }

    void cleanup()
    {
        link()->DestroyTelnet();
        link()->DestroyConnection();
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        // Whatever a case left going (a link wait, a link) must end with it,
        // or it reaches the next case; a failed case may leave the window in
        // any state. Either way the next case gets a new window.
        const bool settled = QTest::currentTestFailed()
            || TestWait::until([this] {
                   return !m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait"))
                       && !link()->isTelnetConnected() && !link()->isDeviceConnected();
               });
        if (QTest::currentTestFailed() || !settled) {
            m_window.reset();
            QVERIFY2(settled, "the case left a link wait, a link or a request behind");
            return;
        }
        m_window->markTipDialog()->hide();
    }

    // The other test classes of this program run without the sheet.
    void cleanupTestCase()
    {
        m_window.reset();
        qApp->setStyleSheet(QString());
    }

    void eightyOneCirclesAreSentAndKept()
    {
        connectLink();
        const int lens = m_window->connectPanel()->getSceneSize();
        QCOMPARE(lens, 110); // "$FM01" of the simulator's dump
        QFile::remove(TolvicWidget::gcodeOutputPath());
        m_window->onDrawEightyOneCircles();
        // Radius ceil(110 / 30) = 4.
        const QByteArray gcode = m_window->quarvel()->genGRBLCircle81(0, 4, 50, 1000, 40, 200);
        const QList<QByteArray> expected = programLines(gcode);
        QVERIFY(expected.size() > 81);
        QTRY_COMPARE(linesAfter(0).size(), expected.size());
        const QList<QByteArray> actual = linesAfter();
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());

        QFile copy(TolvicWidget::gcodeOutputPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), gcode);
        QVERIFY(TolvicWidget::gcodeOutputPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    }

    void programsOfThePatterns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("nine circles, source 0") << 0;
        QTest::newRow("rectangle, 33 % of the 110 mm lens") << 1;
        QTest::newRow("text") << 2;
    }
    void programsOfThePatterns()
    {
        QFETCH(int, kind);
        connectLink();
        QByteArray gcode;
        Quarvel *facade = m_window->quarvel();
        switch (kind) {
        case 0:
            m_window->onDrawNineCircles(0, 80, 1500);
            gcode = facade->genGRBLCircle9(1, 10, 80, 1500, 40, 200);
            break;
        case 1:
            m_window->onDrawRectangle(0, 33);
            gcode = facade->genGRBLRect(1, 36, 50, 1000, 40, 200);
            break;
        default:
            m_window->onDrawText();
            gcode = facade->genGRBLText(0, 100, 50, 1000, 40, 200);
        }
        const QList<QByteArray> expected = programLines(gcode);
        QVERIFY(!expected.isEmpty());
        QTRY_COMPARE(linesAfter(0).size(), expected.size());
        const QList<QByteArray> actual = linesAfter();
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());
    }

    // The G-code patterns pass the job checks a test mark passes: with a
    // controller that reports no laser type, or no scales for the light a
    // pattern marks with, the operator reads why and nothing is sent.
    void patternsNeedTheLaserTypeAndScales_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("laserType");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("81 circles, no laser type") << 0 << false << "$LATY";
        QTest::newRow("nine circles, no laser type") << 1 << false << "$LATY";
        QTest::newRow("81 circles, no scales") << 0 << true << "$CF07/$CF08";
        QTest::newRow("nine circles of source 0, no scales") << 1 << true << "$CF09/$CF10";
        QTest::newRow("rectangle of source 0, no scales") << 2 << true << "$CF09/$CF10";
        QTest::newRow("text, no scales") << 3 << true << "$CF07/$CF08";
    }
    void patternsNeedTheLaserTypeAndScales()
    {
        QFETCH(int, kind);
        QFETCH(bool, laserType);
        QFETCH(QString, refusal);
        const auto saved = m_simulator.parameters();
        m_simulator.setReportsCalibration(false);
        if (laserType)
            m_simulator.setParameters(saved + QList<QPair<QString, QString>>{{"$LATY", "257"}});
        const auto restore = qScopeGuard([this, saved] {
            m_simulator.setParameters(saved);
            m_simulator.setReportsCalibration(true);
        });
        connectLink();
        QTRY_VERIFY(CommonApi::GlobaDevParam.contains("$FM01"));
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        const std::function<void()> requests[] = {
            [this] { m_window->onDrawEightyOneCircles(); }, [this] { m_window->onDrawNineCircles(0, 80, 1500); },
            [this] { m_window->onDrawRectangle(0, 33); }, [this] { m_window->onDrawText(); }};
        requests[kind]();
        QCOMPARE(answers.requests().size(), 1);
        const QString text = answers.requests().first().text;
        QVERIFY2(text.contains(refusal), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("未发送任何数据")), qPrintable(text));
        QCOMPARE(linesAfter(), QList<QByteArray>());
    }

    void linkWaitReconnectsThenDraws()
    {
        connectLink();
        m_simulator.closeDataConnection();
        QTRY_VERIFY(!link()->isDeviceConnected());
        m_simulator.clearRecords();
        m_window->onDrawText();
        // Not sent at once: the data link is down, a reconnect is under way.
        QVERIFY(m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait")));
        QCOMPARE(linesAfter(0).size(), 0);
        const int expected = int(programLines(m_window->quarvel()->genGRBLText(0, 100, 50, 1000, 40, 200)).size());
        QTRY_COMPARE_WITH_TIMEOUT(linesAfter(0).size(), expected, 3000);
        QTRY_VERIFY(!m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait")));
    }

    // A G-code pattern still without a data link after four ticks is not
    // sent, and the operator is told which one and why.
    void linkWaitGivesUpAfterFourTicks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("81 circles") << 0 << QStringLiteral("81个圆");
        QTest::newRow("nine circles") << 1 << QStringLiteral("9个圆");
        QTest::newRow("rectangle") << 2 << QStringLiteral("矩形");
        QTest::newRow("text") << 3 << QStringLiteral("文字");
    }
    void linkWaitGivesUpAfterFourTicks()
    {
        QFETCH(int, kind);
        QFETCH(QString, pattern);
        // No data address was ever known: the reconnect cannot succeed.
        link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY(link()->isTelnetConnected());
        QVERIFY(TestWait::until([this] { return m_simulator.commandLines().contains("$$H"); }, 5000));
        QTest::qWait(100);
        m_simulator.clearRecords();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        const std::function<void()> requests[] = {
            [this] { m_window->onDrawEightyOneCircles(); }, [this] { m_window->onDrawNineCircles(0, 80, 1500); },
            [this] { m_window->onDrawRectangle(0, 33); }, [this] { m_window->onDrawText(); }};
        requests[kind]();
        auto *wait = m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait"));
        QVERIFY(wait);
        QVERIFY(answers.requests().isEmpty());
        // Four ticks of a 1000 ms timer: its interval is checked and its
        // ticks counted up to the message, then hurried, as waiting them out
        // took four seconds a case.
        QVERIFY(wait->isActive());
        QCOMPARE(wait->interval(), 1000);
        int ticks = 0;
        int ticksWhenTold = -1;
        QObject counting;
        connect(wait, &QTimer::timeout, &counting, [&] {
            ++ticks;
            if (ticksWhenTold < 0 && !answers.requests().isEmpty())
                ticksWhenTold = ticks;
        });
        wait->setInterval(20);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->findChild<QTimer *>(QStringLiteral("patternLinkWait")), 6000);
        QCOMPARE(ticksWhenTold, 4);
        QCOMPARE(ticks, 4);
        QCOMPARE(answers.requests().size(), 1);
        const Prompt::Request told = answers.requests().first();
        QCOMPARE(told.title, QStringLiteral("测试图形未发送"));
        QVERIFY2(told.text.startsWith(QStringLiteral("“%1”未发送").arg(pattern)), qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("数据连接")), qPrintable(told.text));
        QCOMPARE(linesAfter(0), QList<QByteArray>());
    }

    void testGridReachesTheCanvas()
    {
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        const QList<QGraphicsItem *> items = runCanvasPattern([this] { m_window->onDrawTestGrid(10, 2); });
        QCOMPARE(items.size(), 11);
        // The facade reports millimetres from the work-area centre; 50 scene
        // units make a millimetre.
        Quarvel *facade = m_window->quarvel();
        const s_itemPropety square = facade->getItemPropety(items.first());
        QCOMPARE(square.width * 50, 500.0);
        QCOMPARE(square.height * 50, 500.0);
        for (int i = 1; i <= 10; ++i) {
            const bool horizontal = i <= 5;
            const int k = horizontal ? i : i - 5;
            const s_itemPropety line = facade->getItemPropety(items.at(i));
            const QRectF box = items.at(i)->sceneBoundingRect();
            const QRectF squareBox = items.first()->sceneBoundingRect();
            const double length = (horizontal ? line.width : line.height) * 50;
            const double across = horizontal ? box.center().y() - squareBox.center().y()
                                             : box.center().x() - squareBox.center().x();
            const QString name = QStringLiteral("%1 line %2").arg(horizontal ? "horizontal" : "vertical").arg(k);
            QVERIFY2(qAbs(length - 600) < 0.01, qPrintable(name + QStringLiteral(": length %1").arg(length)));
            // 83.33 units apart, the third on the centre.
            QVERIFY2(qAbs(across - (k - 3) * 500.0 / 6) < 0.01,
                     qPrintable(name + QStringLiteral(": offset %1").arg(across)));
            QVERIFY2(!items.at(i)->isSelected(), qPrintable(name));
        }
        for (QGraphicsItem *item : items) {
            const MARK_PARAM param = m_window->quarvel()->getBaseParam(item);
            QCOMPARE(param.SPEED, 1000.0);
            QCOMPARE(param.POWER_MIN, 90.0);
            QCOMPARE(param.DDELAY, 120.0);
            QCOMPARE(param.FREQ, 30.0);
        }
        // No controller: the marks stay, the operator is told, nothing is
        // generated or sent.
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("请先连接设备"));
        QCOMPARE(linesAfter(), QList<QByteArray>());
        QVERIFY(m_simulator.receivedFiles().isEmpty());
    }

    void testRectangleTextIsGrown()
    {
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        const QList<QGraphicsItem *> items = runCanvasPattern([this] { m_window->onDrawTestRectangle(150, true); });
        QCOMPARE(items.size(), 4);
        const QRectF square = items.at(0)->sceneBoundingRect();
        const double cross = m_window->quarvel()->getItemPropety(items.at(1)).width * 50;
        QVERIFY2(qAbs(cross - 7500) < 0.01, qPrintable(QString::number(cross)));
        // The "TEST" outline is scaled by 50 from font pixels to a size the
        // camera reads, still far smaller than the square.
        const QRectF text = items.at(3)->sceneBoundingRect();
        QVERIFY2(text.height() > 100 && text.height() < square.height(), qPrintable(QString::number(text.height())));
        QCOMPARE(m_window->quarvel()->getBaseParam(items.at(3)).POWER_MIN, 90.0);
    }

    void canvasPatternJobReachesTheController_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("startCommand");
        QTest::addColumn<uint>("packetType");
        QTest::newRow("VK-A") << QStringLiteral("VK-A") << true << 0u;
        QTest::newRow("VK-B") << QStringLiteral("VK-B") << false << 2u;
    }

    // A pattern job is started, not only delivered: the "VK-A" board had
    // its start before the data, a "VK-B" board gets "$SM" after them, and
    // the marking dialog shows the run on both.
    void canvasPatternJobReachesTheController()
    {
        QFETCH(QString, model);
        QFETCH(bool, startCommand);
        QFETCH(uint, packetType);
        connectLink();
        ConnectedDevice.DevModel = model;
        QList<QByteArray> events;
        // Ends the recording with the case: the window and the simulator
        // outlive it.
        QObject recording;
        connect(&m_simulator, &ControllerSimulator::commandReceived, &recording,
                [&events](const QByteArray &line) {
                    if (line.trimmed() != "?" && !line.startsWith("$DL="))
                        events << line.trimmed();
                });
        connect(&m_simulator, &ControllerSimulator::fileReceived, &recording,
                [&events](uint32_t type, const QByteArray &) { events << "file " + QByteArray::number(type); });
        QPainterPath square;
        square.addRect(-1000, -1000, 2000, 2000);
        const QList<QGraphicsItem *> items = runCanvasPattern([&] { m_window->onDrawStandardRectangle(square); });
        QCOMPARE(items.size(), 1);
        QCOMPARE(m_window->quarvel()->getBaseParam(items.first()).POWER_MIN, 60.0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_simulator.receivedFiles().isEmpty(), 5000);
        QCOMPARE(m_simulator.receivedFiles().first().type, uint32_t(packetType));
        QVERIFY(!m_simulator.receivedFiles().first().data.isEmpty());
        const QList<QByteArray> expected = startCommand
            ? QList<QByteArray>{"$SM=0,0", "file " + QByteArray::number(packetType)}
            : QList<QByteArray>{"file " + QByteArray::number(packetType), "$SM"};
        QTRY_VERIFY_WITH_TIMEOUT(events.size() >= expected.size(), 5000);
        QTest::qWait(200);
        QCOMPARE(events, expected);
        QTRY_VERIFY(m_window->markTipDialog()->isVisible());
        m_window->markTipDialog()->hide();
    }

    // Opening the correction moved the guide light aside ("$VO=1"); each
    // way of closing it brings the light back, once.
    void guideLightReturnsWhenTheCorrectionCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Back") << QStringLiteral("CancleBtn");
        QTest::newRow("Done") << QStringLiteral("FinishBtn");
        QTest::newRow("window closed") << QString();
    }
    void guideLightReturnsWhenTheCorrectionCloses()
    {
        QFETCH(QString, button);
        connectLink();
        // A camera notice the library may show meanwhile is dismissed.
        QTimer dismiss;
        connect(&dismiss, &QTimer::timeout, this, [] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
        });
        dismiss.start(20);
        QVERIFY(QMetaObject::invokeMethod(m_window->cameraWindow(), "OpenMirrorCorrectionWidget"));
        auto *correction = qobject_cast<QWidget *>(cameraChild("VisualCorrection"));
        QVERIFY(correction);
        QTRY_VERIFY(correction->isVisible());
        QCOMPARE(linesAfter(), QList<QByteArray>{});
        if (button.isEmpty())
            correction->close();
        else
            correction->findChild<QPushButton *>(button)->click();
        QTRY_VERIFY(!correction->isVisible());
        QCOMPARE(linesAfter(), QList<QByteArray>{"$VO=0"});
    }

    // An open drop-down list shows which entry is chosen: the current
    // entry stands out from its own background (it was white on white).
    void comboPopupsShowTheirCurrentEntry_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("Marking mode") << QStringLiteral("panel");
        QTest::newRow("Points") << QStringLiteral("correction");
    }
    void comboPopupsShowTheirCurrentEntry()
    {
        QFETCH(QString, where);
        QComboBox *combo = nullptr;
        QWidget *window = nullptr;
        if (where == QLatin1String("panel")) {
            combo = m_window->markSettings()->findChild<QComboBox *>(QStringLiteral("comboBox"));
            window = m_window.get();
        } else {
            window = qobject_cast<QWidget *>(cameraChild("VisualCorrection"));
            QVERIFY(window);
            combo = window->findChild<QComboBox *>(QStringLiteral("comboBox_pointCount"));
        }
        QVERIFY(combo && combo->count() > 1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        combo->setCurrentIndex(1);
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        const QImage image = combo->view()->viewport()->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("VELTRANE_GRAB_DIR"))
            image.save(qEnvironmentVariable("VELTRANE_GRAB_DIR") + QStringLiteral("/combo-%1.png").arg(where));
        const QRect entry = combo->view()->visualRect(combo->view()->currentIndex()) & image.rect();
        combo->hidePopup();
        window->hide();
        QVERIFY(!entry.isEmpty());
        const QColor background = image.pixelColor(entry.right() - 2, entry.center().y());
        int standing = 0;
        for (int x = entry.left() + 2; x < entry.right() - 2; ++x) {
            for (int y = entry.top() + 2; y < entry.bottom() - 2; ++y)
                standing += qAbs(image.pixelColor(x, y).lightness() - background.lightness()) > 80 ? 1 : 0;
        }
        QVERIFY2(standing > 20, qPrintable(QStringLiteral("%1 pixels of text on %2").arg(standing).arg(background.name())));
    }

    void failedRunOfTheFacadeSendsNothing_data()
    {
        QTest::addColumn<bool>("mark");
        QTest::newRow("mark") << true;
        QTest::newRow("preview") << false;
    }

    // The facade reports a run that failed or was cancelled instead of
    // finishing it; the panel must neither send anything nor keep waiting.
    void failedRunOfTheFacadeSendsNothing()
    {
        QFETCH(bool, mark);
        connectLink();
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        auto *panel = m_window->findChild<ConnectDevicesWidget *>();
        QVERIFY(panel);
        QSignalSpy status(panel->session(), &ControllerSession::statusMessage);
        ConnectDevicesWidget::pendingRequest = mark ? 2 : 1;
        const QString reason = QStringLiteral("the fill needs 1e+10 lines");
        if (mark)
            emit m_window->quarvel()->genMDataFailed(reason);
        else
            emit m_window->quarvel()->genPDataFailed(reason);
        QCOMPARE(status.size(), 1);
        QVERIFY(status.first().first().toString().endsWith(reason));
        QCOMPARE(ConnectDevicesWidget::pendingRequest, 0);
        QTest::qWait(300);
        QVERIFY(m_simulator.receivedFiles().isEmpty());
    }

    void marksDeletedBeforeTheDelayedRequest()
    {
        connectLink();
        ConnectedDevice.DevModel = QStringLiteral("VK-A");
        QPainterPath square;
        square.addRect(-1000, -1000, 2000, 2000);
        const QList<QGraphicsItem *> items = runCanvasPattern([&] { m_window->onDrawStandardRectangle(square); });
        QCOMPARE(items.size(), 1);
        // The operator deletes the mark within the start command's 300 ms.
        m_window->quarvel()->removeSceneItem(items.first());
        QTest::qWait(600);
        QCOMPARE(linesAfter(), QList<QByteArray>{"$SM=0,0"});
        QVERIFY(m_simulator.receivedFiles().isEmpty());
    }

    void finishRefreshesOncePerJob_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("autoUpdate on") << true << 2;
        QTest::newRow("autoUpdate off") << false << 0;
    }

    void finishRefreshesOncePerJob()
    {
        QFETCH(bool, autoUpdate);
        QFETCH(int, refreshes);
        const bool saved = SystemSwitches::autoUpdate;
        SystemSwitches::autoUpdate = autoUpdate;
        connectLink();
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        QPainterPath square;
        square.addRect(-1000, -1000, 2000, 2000);
        int refreshed = 0;
        for (int job = 1; job <= 2; ++job) {
            const int files = m_simulator.receivedFiles().size();
            const QList<QGraphicsItem *> items = runCanvasPattern([&] { m_window->onDrawStandardRectangle(square); });
            QCOMPARE(items.size(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(m_simulator.receivedFiles().size(), files + 1, 5000);
            // A refresh takes the selection away and gives it back.
            items.first()->setSelected(true);
            QSignalSpy selection(items.first()->scene(), &QGraphicsScene::selectionChanged);
            // The controller repeats "Finish"; variables advance only once.
            for (int reply = 0; reply < 3; ++reply) {
                m_simulator.sendTelnetText("<Finish>\r\nFinish\r\nok\r\n");
                QTest::qWait(50);
            }
            if (!selection.isEmpty())
                ++refreshed;
            QVERIFY2(selection.size() <= 2, qPrintable(QStringLiteral("job %1: %2 selection changes")
                                                           .arg(job).arg(selection.size())));
        }
        SystemSwitches::autoUpdate = saved;
        QCOMPARE(refreshed, refreshes);
    }

    void resetBatchOnTheSecondLens()
    {
        connectLink();
        DeviceStatusMap.insert(QStringLiteral("fm"), 1);
        m_window->onResetXYCoefficient();
        QList<QByteArray> expected;
        for (const QString &line : CorrectionCoefficients::resetLines(true))
            expected << line.trimmed().toUtf8();
        QCOMPARE(expected.size(), 24);
        QTRY_COMPARE(linesAfter(0).size(), 24);
        QCOMPARE(linesAfter(), expected);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF2X1")).toString(),
                 QStringLiteral("1.00000000000000000"));
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF32")).toString(),
                 QStringLiteral("1.00000000000000000"));
    }

    void coefficientSlotsNeedTheCommandLink()
    {
        m_window->onResetXYCoefficient();
        m_window->onSaveXYCoefficient({1.0}, {1.0});
        m_window->onSetParams({1.0}, {1.0});
        QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$CF1X0")));
        BoxAnswerer answerer({QMessageBox::Ok});
        QSignalSpy stored(m_window.get(), &TolvicWidget::updateVisCorSymbol);
        m_window->onUpdateVisCorSymbol(true);
        QCOMPARE(answerer.seen(), 1);
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("激光器未连接，请检查后重试!")});
        QCOMPARE(stored.count(), 0);
        QCOMPARE(linesAfter(), QList<QByteArray>());
    }

    void visualCorrectionSymbol()
    {
        connectLink();
        QSignalSpy stored(m_window.get(), &TolvicWidget::updateVisCorSymbol);
        DeviceStatusMap.insert(QStringLiteral("fm"), 1);
        CommonApi::GlobaDevParam.insert(QStringLiteral("$CF00"), QStringLiteral("3"));
        m_window->onUpdateVisCorSymbol(true);
        m_window->onUpdateVisCorSymbol(false);
        DeviceStatusMap.insert(QStringLiteral("fm"), 0);
        CommonApi::GlobaDevParam.insert(QStringLiteral("$CF00"), QStringLiteral("4"));
        m_window->onUpdateVisCorSymbol(true);
        QTRY_COMPARE(linesAfter(0).size(), 3);
        QCOMPARE(linesAfter(), (QList<QByteArray>{"$CF00=7", "$CF00=3", "$CF00=6"}));
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toString(), QStringLiteral("6"));
        QCOMPARE(stored.count(), 3);
    }

    void offsetDialogScale()
    {
        QCOMPARE(TolvicWidget::redCorrectScale(), 0.0);
        {
            QDir().mkpath(TolvicWidget::markConfigFolder());
            QSettings vision(TolvicWidget::visionSettingsPath(), QSettings::IniFormat);
            vision.setValue(QStringLiteral("VisionCorrection/Redcorrect_scale"), 0.42);
        }
        QCOMPARE(QFileInfo(TolvicWidget::visionSettingsPath()).fileName(), QStringLiteral("VisionSeting.ini"));
        QCOMPARE(TolvicWidget::redCorrectScale(), 0.42);
        // Millimetres are scaled by scale * 50 scene units; pixels stay.
        QCOMPARE(TolvicWidget::correctionOffset(1.5, -2.0, 0, 0.42), QPointF(31.5, -42.0));
        QCOMPARE(TolvicWidget::correctionOffset(1.5, -2.0, 1, 0.42), QPointF(1.5, -2.0));
    }

    // The wizard asks for the nine circles from whatever source; the camera
    // window makes it the red light's (source 1), and the program leaves the
    // field and the circles' distance in the wizard.
    void wizardNineCirclesReachTheController()
    {
        connectLink();
        QObject *wizard = cameraChild("CameraMirrorCorrection");
        QVERIFY(wizard);
        QVERIFY(QMetaObject::invokeMethod(wizard, "sendRNinePointSignal", Q_ARG(int, 0), Q_ARG(int, 50),
                                          Q_ARG(int, 1000)));
        const QByteArray gcode =
            m_window->quarvel()->genGRBLCircle9(TestPatterns::patternMode(1), 10, 50, 1000, 40, 200);
        const QList<QByteArray> expected = programLines(gcode);
        QTRY_COMPARE(linesAfter(0).size(), expected.size());
        const QList<QByteArray> actual = linesAfter();
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());
        const int field = TestPatterns::activeLensSize(CommonApi::GlobaDevParam, DeviceStatusMap);
        QCOMPARE(field, 110);
        QCOMPARE(m_window->cameraWindow()->fieldMirrorSize(), double(field));
        QCOMPARE(m_window->cameraWindow()->physicalLength(), double(field - 20));
    }

    // The same circles asked for on the wizard's page: power and speed
    // typed with keys in the program's language and sent with its button
    // reach the controller exactly as typed, or, refused in the library's
    // message naming field and range, nothing reaches it.
    void typedNineCirclesReachTheController_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("sentPower"); // -1: nothing sent
        QTest::addColumn<int>("sentSpeed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("４５") << QStringLiteral("２５００") << 45 << 2500
                                 << QString();
        QTest::newRow("French, both ends") << "fr_FR" << "100" << "10000" << 100 << 10000 << QString();
        QTest::newRow("speed 0") << "zh_CN" << "50" << "0" << -1 << -1
                                 << QStringLiteral("加工速度：“0”不在允许范围 > 0 … 10000 mm/s 内");
        QTest::newRow("power with a French comma") << "fr_FR" << "12,5" << "1000" << -1 << -1
                                                   << QStringLiteral("加工功率：“12,5”必须是整数（允许范围 0 … 100 %）");
    }
    void typedNineCirclesReachTheController()
    {
        QFETCH(QString, locale);
        QFETCH(QString, power);
        QFETCH(QString, speed);
        QFETCH(int, sentPower);
        QFETCH(int, sentSpeed);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        connectLink();
        auto *wizard = qobject_cast<QWidget *>(cameraChild("CameraMirrorCorrection"));
        QVERIFY(wizard);
        QStringList messages;
        const VisionPrompt::Answers answers([&messages](QDialog *dialog) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
            messages << (label ? label->text() : QStringLiteral("<no tipLabel>"));
            return int(QDialog::Rejected);
        });
        for (const auto &[name, text] : {std::pair {"spinBox_power", power}, std::pair {"spinBox_speed", speed}}) {
            auto *field = wizard->findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY(field);
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            typeAsOperator(field, text);
        }
        QTest::mouseClick(wizard->findChild<QPushButton *>(QStringLiteral("sendNineCircle")), Qt::LeftButton);
        if (sentPower < 0) {
            QCOMPARE(messages, QStringList {refusal});
            QVERIFY(linesAfter(500).isEmpty());
            return;
        }
        QCOMPARE(messages, QStringList());
        const QList<QByteArray> expected = programLines(
            m_window->quarvel()->genGRBLCircle9(TestPatterns::patternMode(1), 10, sentPower, sentSpeed, 40, 200));
        QTRY_COMPARE(linesAfter(0).size(), expected.size());
        const QList<QByteArray> actual = linesAfter();
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());
    }

    void cameraPatternsReachTheCanvas_data()
    {
        QTest::addColumn<std::function<void(MainWindow *)>>("request");
        QTest::addColumn<int>("items");
        QTest::newRow("test rectangle") << std::function<void(MainWindow *)>([](MainWindow *camera) {
            emit camera->SendTestRect(150, true);
        }) << 4;
        QTest::newRow("test grid") << std::function<void(MainWindow *)>([](MainWindow *camera) {
            emit camera->TestGrid(10, 2);
        }) << 11;
    }
    void cameraPatternsReachTheCanvas()
    {
        QFETCH(std::function<void(MainWindow *)>, request);
        QFETCH(int, items);
        MainWindow *camera = m_window->cameraWindow();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QCOMPARE(runCanvasPattern([&] { request(camera); }).size(), items);
    }

    // The marks of the camera window's correction pages are jobs like any
    // other: checked as Start checks one before anything of it goes out.
    // A 110 mm test rectangle is drawn from the field centre outwards, and
    // the corrected 5x5 grid's lines reach past its square: both beyond a
    // 110 mm field.
    void cameraMarksAreCheckedLikeStart_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // part of the message
        QTest::addColumn<bool>("sent");
        const QList<QPair<const char *, const char *>> buttons{{"test rectangle", "MarkTestRectBtn"},
                                                               {"corrected 5x5 grid", "MarkNineTestRectangleBtn"},
                                                               {"mirror test pattern", "MarkTestBtn"}};
        for (const auto &[name, button] : buttons) {
            const QString b = QString::fromLatin1(button);
            QTest::addRow("%s, no lens scale", name) << b << "lens" << int(QMessageBox::Ok) << "警告"
                                                     << "所有点都会落在场的中心" << false;
            QTest::addRow("%s, beyond the field, not going on", name)
                << b << "beyond" << int(QMessageBox::No) << "超出打标范围"
                << "超出了振镜的打标范围" << false;
            QTest::addRow("%s, beyond the field, going on", name)
                << b << "beyond" << int(QMessageBox::Yes) << "超出打标范围"
                << "超出了振镜的打标范围" << true;
        }
        QTest::newRow("test rectangle without a controller") << "MarkTestRectBtn"
                                                             << "link" << int(QMessageBox::Ok) << "开始失败"
                                                             << "请先连接设备" << false;
    }
    void cameraMarksAreCheckedLikeStart()
    {
        QFETCH(QString, button);
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, sent);
        m_simulator.setReportsCalibration(fault != QLatin1String("lens"));
        if (fault != QLatin1String("link")) {
            connectLink();
            ConnectedDevice.DevModel = QStringLiteral("VK-B");
        }
        m_simulator.setReportsCalibration(true);
        // A camera notice the library may show meanwhile is dismissed.
        QTimer dismiss;
        connect(&dismiss, &QTimer::timeout, this, [] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
        });
        dismiss.start(20);
        QWidget *page = nullptr;
        if (button == QLatin1String("MarkTestBtn")) {
            page = qobject_cast<QWidget *>(cameraChild("MirrorParamWidget"));
            QVERIFY(page);
            page->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("100"));
        } else {
            QVERIFY(QMetaObject::invokeMethod(m_window->cameraWindow(), "OpenMirrorCorrectionWidget"));
            page = qobject_cast<QWidget *>(cameraChild("VisualCorrection"));
            QVERIFY(page);
            page->findChild<QLineEdit *>(QStringLiteral("lineEdit_FieldOfView"))->setText(QStringLiteral("110"));
            if (button == QLatin1String("MarkNineTestRectangleBtn"))
                page->findChild<QComboBox *>(QStringLiteral("comboBox_pointCount"))->setCurrentIndex(1);
        }
        page->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(page->window()));
        auto *mark = page->findChild<QPushButton *>(button);
        QVERIFY(mark && mark->isVisible());
        m_simulator.clearRecords();
        QSignalSpy generated(m_window->quarvel(), &Quarvel::genMDataFinish);
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::StandardButton(answer))});
            QTest::mouseClick(mark, Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, title);
            QVERIFY2(answers.requests().first().text.contains(text), qPrintable(answers.requests().first().text));
        }
        page->window()->hide();
        if (!sent) {
            // A generation would have been asked for within the click.
            QVERIFY(!generated.wait(1000));
            QVERIFY(m_simulator.receivedFiles().isEmpty());
            for (const QByteArray &line : linesAfter())
                QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_simulator.receivedFiles().isEmpty(), 10000);
        QCOMPARE(m_simulator.receivedFiles().first().type, uint32_t(2));
        const ControllerSimulator::DecodedJob job =
            ControllerSimulator::decodeJob(m_simulator.receivedFiles().first().data, true);
        QVERIFY(job.ok);
        QVERIFY(!job.lines.filter(QStringLiteral("MOVE")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_simulator.commandLines().contains("$SM"), 10000);
        QTRY_VERIFY(m_window->markTipDialog()->isVisible());
        m_window->markTipDialog()->hide();
    }

    // The library's std::vector lists arrive as the same nine values.
    void directionCoefficientsReachTheController()
    {
        connectLink();
        std::vector<double> x, y;
        for (int i = 0; i < CorrectionCoefficients::perAxis; ++i) {
            x.push_back(1.0 + i * 0.125);
            y.push_back(-0.5 * i);
        }
        emit m_window->cameraWindow()->sendDirectionCoefficient(x, y);
        QList<QByteArray> expected;
        for (const QString &line : CorrectionCoefficients::saveLines(false, QVector<double>(x.begin(), x.end()),
                                                                     QVector<double>(y.begin(), y.end())))
            expected << line.trimmed().toUtf8();
        QVERIFY(!expected.isEmpty());
        QTRY_COMPARE(linesAfter(0).size(), expected.size());
        QCOMPARE(linesAfter(), expected);
    }

    // Hiding the camera window moves the guide light back, only while the
    // command link is up.
    void hiddenCameraWindowSendsOnlyWhileConnected()
    {
        MainWindow *camera = m_window->cameraWindow();
        camera->show();
        camera->hide();
        connectLink();
        QCOMPARE(linesAfter(), QList<QByteArray>());
        camera->show();
        camera->hide();
        QTRY_COMPARE(linesAfter(0), QList<QByteArray>{"$VO=0"});
    }

    // The offsets are read in the program's language; one that cannot be
    // read, or lies beyond the dialog's range, is named in a box and moves
    // nothing.
    void offsetDialogShiftsTheCameraView_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("refused"); // the field a box names; empty: applied
        QTest::newRow("chinese") << 0 << "1.5" << "-2" << QString();
        QTest::newRow("french comma") << 4 << "1,5" << "-2" << QString();
        QTest::newRow("not a number") << 0 << "abc" << "-2" << QStringLiteral("X 方向偏移");
        QTest::newRow("english reads no comma") << 1 << "1.5" << "-2,0" << QStringLiteral("Y 方向偏移");
        QTest::newRow("beyond the range") << 0 << "1.5" << "-10000" << QStringLiteral("Y 方向偏移");
        QTest::newRow("empty") << 0 << "" << "-2" << QStringLiteral("X 方向偏移");
    }
    void offsetDialogShiftsTheCameraView()
    {
        QFETCH(int, language);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, refused);
        m_window.reset();
        {
            QSettings vision(TolvicWidget::visionSettingsPath(), QSettings::IniFormat);
            vision.setValue(QStringLiteral("VisionCorrection/Redcorrect_scale"), 0.42);
            vision.setValue(QStringLiteral("VisionCorrection/rotationMatrix"), QStringLiteral("1,0,0;0,1,0;0,0,1"));
            vision.setValue(QStringLiteral("VisionCorrection/m_roiRect"), QStringLiteral("10,20,300,200"));
        }
        m_window = std::make_unique<TolvicWidget>();
        applyLanguageLocale(language);
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        QSignalSpy written(m_window->cameraWindow(), &MainWindow::SendWriteCPSignal);
        // The dialog's hidden field-lens page answers the write; with the
        // link down it says the parameters could not be saved.
        BoxAnswerer answerer({QMessageBox::Ok});
        bool stayedOpen = false;
        QTimer::singleShot(0, this, [x, y, &stayedOpen] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (const auto &[name, text] : {std::pair{"xOffsetEdit", x}, std::pair{"yOffsetEdit", y}}) {
                auto *field = dialog->findChild<QLineEdit *>(QLatin1String(name));
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
                QTest::keyClicks(field, text);
            }
            const auto click = [dialog](const QString &caption) {
                for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                    if (button->text() == caption)
                        button->click();
                }
            };
            click(QStringLiteral("应用"));
            // Refused: the dialog waits for a readable offset.
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                click(QStringLiteral("取消"));
        });
        m_window->findChild<QAction *>(QStringLiteral("actionCorrectingDeviations"))->trigger();
        QSettings vision(TolvicWidget::visionSettingsPath(), QSettings::IniFormat);
        const QStringList region = vision.value(QStringLiteral("VisionCorrection/m_roiRect")).toString().split(',');
        QCOMPARE(region.size(), 4);
        if (!refused.isEmpty()) {
            QVERIFY(stayedOpen);
            QCOMPARE(written.size(), 0);
            QCOMPARE(answerer.texts().size(), 1);
            QVERIFY2(answerer.texts().first().contains(refused), qPrintable(answerer.texts().first()));
            QCOMPARE(region, (QStringList{"10", "20", "300", "200"}));
            return;
        }
        QVERIFY(!stayedOpen);
        QCOMPARE(written.size(), 1);
        QCOMPARE(answerer.texts(),
                 QStringList{QStringLiteral("设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!")});
        // 1.5 mm and -2 mm are 31.5 and -42 at the scale, shifted once more by it.
        QCOMPARE(region.at(0).toDouble(), 10 + 0.42 * 31.5);
        QCOMPARE(region.at(1).toDouble(), 20 - 0.42 * 42);
        QCOMPARE(region.at(2).toDouble(), 300.0);
    }

    // The device and field-lens pages call the window by its registered name.
    void byNameCallsReachTheCameraWindow()
    {
        MainWindow *camera = m_window->cameraWindow();
        QVERIFY(RegisteredComponents::invoke("MainWindow", "SetFieldMirrorSize", Q_ARG(int, 150)));
        QCOMPARE(camera->fieldMirrorSize(), 150.0);
        QVERIFY(RegisteredComponents::invoke("MainWindow", "setMirrorParams", Q_ARG(bool, true), Q_ARG(bool, false),
                                             Q_ARG(bool, true)));
        QVERIFY(camera->findChild<QCheckBox *>(QStringLiteral("checkBox_XY"))->isChecked());
        QVERIFY(!camera->findChild<QCheckBox *>(QStringLiteral("checkBox_X"))->isChecked());
        QVERIFY(camera->findChild<QCheckBox *>(QStringLiteral("checkBox_Y"))->isChecked());
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "onCameraExposure", Q_ARG(int, -6)));
        QCOMPARE(camera->cameraExposure(), -6.0);
    }
};

VELTRANE_TEST(TestMainWindowPatterns)
#include "tst_MainWindowPatterns.moc"
