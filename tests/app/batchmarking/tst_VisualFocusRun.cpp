#include "ControllerSimulator.h"
#include "FileCamera.h"
#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "MainWindow.h"
#include "ObjectRegistry.h"
#include "SpotFrames.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/SpotResultWindow.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPainterPath>
#include <QStandardPaths>
#include "TestWait.h"
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>

#include "TestRegistry.h"

namespace {

const cv::Point blueAt(320, 240);

// The frame the camera shows: a blue spot in the middle and a red one at
// the given offset from it, in pixels (y grows downwards).
cv::Mat spotsFrame(const QPoint &red)
{
    return SpotFrames::frameWith(cv::Size(640, 480),
                                 {{blueAt, 14, SpotFrames::pureBlue},
                                  {blueAt + cv::Point(red.x(), red.y()), 7, SpotFrames::pureRed}});
}

// The distance line of the result window for a red spot at that offset.
QString shownDistance(const QPoint &red)
{
    return QStringLiteral("红蓝点间距: %1 像素").arg(QString::number(std::hypot(red.x(), red.y()), 'f', 2));
}

// Closes the focusing's windows as the operator does once each is up, and
// keeps what the result windows showed. beforeClosing runs while a result
// window is open, as the operator looks at it.
class OperatorStandIn : public QObject
{
public:
    QStringList distances;
    int warnings = 0;
    std::function<void()> beforeClosing;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto *result = qobject_cast<SpotResultWindow *>(watched)) {
            QTimer::singleShot(0, result, [this, result] {
                distances << result->findChild<QLabel *>(QStringLiteral("distanceLabel"))->text();
                if (const QByteArray folder = qgetenv("VELTRANE_TEST_GRABS"); !folder.isEmpty())
                    result->grab().save(QStringLiteral("%1/focus-result-%2.png")
                                            .arg(QString::fromLocal8Bit(folder))
                                            .arg(distances.size()));
                if (beforeClosing)
                    beforeClosing();
                result->accept();
            });
        } else if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            ++warnings;
            QTimer::singleShot(0, box, &QMessageBox::accept);
        }
        return false;
    }
};

} // namespace

// The two focusing shots in the real main window, against the controller
// simulator on the command link and the camera window reading image files.
class TestVisualFocusRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        QVERIFY(m_simulator.start());
        {
            ConfigSettings file(TolvicWidget::systemSettingsPath());
            file.setValue(QStringLiteral("Link"), QStringLiteral("TelnetPort"), m_simulator.telnetPort());
            // Names that cannot exist keep the machine's serial ports closed.
            file.setValue(QStringLiteral("Link"), QStringLiteral("CommandSerialPort"), "/nonexistent/command");
            file.setValue(QStringLiteral("Link"), QStringLiteral("DataSerialPort"), "/nonexistent/data");
            file.setValue(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), m_camera.id());
            file.sync();
        }
        m_window = std::make_unique<TolvicWidget>();
        m_bar = m_window->topPropertyBar();
        MainWindow *camera = m_window->cameraWindow();
        QVERIFY(m_camera.attach(camera));
        qApp->installEventFilter(&m_operator);

        // The button acts on a selected object, as the bar's others do.
        auto *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        QPainterPath square;
        square.addRect(QRectF(-500, -500, 1000, 1000));
        facade->setSelected(facade->addScenePathItem(square, true), true);
        QVERIFY(focusButton()->isEnabled());
        QVERIFY(focusButton()->isHidden());

        connectLink();
        m_camera.play(spotsFrame(QPoint(40, 0)));
        camera->OpenCamera();
        QVERIFY(m_camera.holds(spotsFrame(QPoint(40, 0))));
    }

    void cleanupTestCase()
    {
        qApp->removeEventFilter(&m_operator);
        m_camera.release();
        m_window.reset();
    }

    void init()
    {
        connectLink();
        m_operator.distances.clear();
        m_operator.warnings = 0;
        m_operator.beforeClosing = nullptr;
    }

    // firstCommand: sent by the first shot (empty: nothing sent, not armed);
    // secondCommand: sent by the second shot on the controller's next
    // report; the height for it is where the first command put the axis.
    void twoShots_data()
    {
        QTest::addColumn<QPoint>("firstRed");
        QTest::addColumn<double>("height");
        QTest::addColumn<QByteArray>("firstCommand");
        QTest::addColumn<QPoint>("secondRed");
        QTest::addColumn<QByteArray>("secondCommand");
        QTest::addColumn<bool>("tooLow");
        QTest::newRow("red right, then left at half the distance")
            << QPoint(40, 0) << 10.0 << QByteArray("$FS=30") << QPoint(-20, 0) << QByteArray("$FS=10") << false;
        QTest::newRow("red below moves up too") << QPoint(0, 40) << 10.0 << QByteArray("$FS=30") << QPoint(0, -20)
                                                << QByteArray("$FS=10") << false;
        QTest::newRow("second shot within 3 px") << QPoint(40, 0) << 10.0 << QByteArray("$FS=30") << QPoint(2, 0)
                                                 << QByteArray() << false;
        // No height per pixel can be known from two equal distances.
        QTest::newRow("equal distances") << QPoint(40, 0) << 10.0 << QByteArray("$FS=30") << QPoint(-40, 0)
                                         << QByteArray() << false;
        QTest::newRow("second target below 0") << QPoint(-40, 0) << 25.0 << QByteArray("$FS=5") << QPoint(-20, 0)
                                               << QByteArray() << true;
        QTest::newRow("first target below 0") << QPoint(-40, 0) << 12.5 << QByteArray() << QPoint(-40, 0)
                                              << QByteArray() << true;
        // Spots that already meet give no side to move to.
        QTest::newRow("first spots coincide") << QPoint(2, 0) << 10.0 << QByteArray() << QPoint(2, 0)
                                              << QByteArray() << false;
    }
    void twoShots()
    {
        QFETCH(QPoint, firstRed);
        QFETCH(double, height);
        QFETCH(QByteArray, firstCommand);
        QFETCH(QPoint, secondRed);
        QFETCH(QByteArray, secondCommand);
        QFETCH(bool, tooLow);
        QVERIFY(show(spotsFrame(firstRed)));
        reportHeight(height);
        m_simulator.clearRecords();
        if (tooLow)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("当前厚度值不能小于0")));

        // The axis moves while the operator looks at the first result.
        m_operator.beforeClosing = [this, secondRed] {
            QVERIFY(show(spotsFrame(secondRed)));
        };
        focusButton()->click();
        QCOMPARE(m_operator.distances.size(), 1);
        QCOMPARE(m_operator.distances.first(), shownDistance(firstRed));
        QCOMPARE(m_bar->focusSteps().armed(), !firstCommand.isEmpty());
        m_operator.beforeClosing = nullptr;

        if (firstCommand.isEmpty()) {
            // A reply while not armed does nothing.
            emit m_window->connectPanel()->sendupdatethcikness();
            QCOMPARE(m_operator.distances.size(), 1);
            QCOMPARE(focusCommands(), QList<QByteArray>());
            return;
        }
        QTRY_COMPARE(focusCommands(), QList<QByteArray> {firstCommand});
        // The controller's next report of more than four characters, with
        // the height the axis went to, runs the second shot.
        m_simulator.sendTelnetText(m_simulator.statusLine() + "\r\n");
        QTRY_COMPARE(m_operator.distances.size(), 2);
        QCOMPARE(m_operator.distances.last(), shownDistance(secondRed));
        QVERIFY(!m_bar->focusSteps().armed());
        QList<QByteArray> expected {firstCommand};
        if (!secondCommand.isEmpty())
            expected << secondCommand;
        QCOMPARE(focusCommandsAfterRoundTrip(), expected);
        QCOMPARE(m_operator.warnings, 0);
    }

    void missingSpotsWarnAndSendNothing()
    {
        m_simulator.clearRecords();
        reportHeight(10);
        // Only the blue spot in sight: the first shot warns and stays idle.
        QVERIFY(show(blueOnly()));
        focusButton()->click();
        QCOMPARE(m_operator.warnings, 1);
        QVERIFY(m_operator.distances.isEmpty());
        QVERIFY(!m_bar->focusSteps().armed());

        QVERIFY(show(spotsFrame(QPoint(40, 0))));
        // The red spot leaves the picture while the axis moves.
        m_operator.beforeClosing = [this] { QVERIFY(show(blueOnly())); };
        focusButton()->click();
        QTRY_COMPARE(focusCommands(), QList<QByteArray> {"$FS=30"});
        m_operator.beforeClosing = nullptr;
        m_simulator.sendTelnetText(m_simulator.statusLine() + "\r\n");
        QTRY_COMPARE(m_operator.warnings, 2);
        QVERIFY(!m_bar->focusSteps().armed());
        QCOMPARE(focusCommandsAfterRoundTrip(), QList<QByteArray> {"$FS=30"});
        QCOMPARE(m_operator.distances.size(), 1);
    }

    // A move that cannot be sent is not waited for, and a second shot
    // without a link measures nothing.
    void linkDown()
    {
        QVERIFY(show(spotsFrame(QPoint(40, 0))));
        reportHeight(10);
        focusButton()->click();
        QVERIFY(m_bar->focusSteps().armed());
        ComNetwork *link = m_window->comNetwork();
        link->DestroyTelnet();
        QTRY_VERIFY(!link->isTelnetConnected());

        emit m_window->connectPanel()->sendupdatethcikness();
        QVERIFY(!m_bar->focusSteps().armed());
        focusButton()->click();
        QCOMPARE(m_operator.distances.size(), 1);
        QVERIFY(!m_bar->focusSteps().armed());
        QCOMPARE(m_operator.warnings, 0);
    }

private:
    QToolButton *focusButton() const { return m_bar->button(TopPropertyBar::Focus); }

    void connectLink()
    {
        ComNetwork *link = m_window->comNetwork();
        if (link->isTelnetConnected())
            return;
        link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY(link->isTelnetConnected());
        // The exchange that follows ends with the parameter dump; status
        // reports then decide the height.
        QTRY_VERIFY(CommonApi::GlobaDevParam.contains(QStringLiteral("$FM01")));
    }

    bool show(const cv::Mat &frame) { return m_camera.show(frame); }
    static cv::Mat blueOnly()
    {
        return SpotFrames::frameWith(cv::Size(640, 480), {{blueAt, 14, SpotFrames::pureBlue}});
    }

    // The controller reports its lifting axis at the given height. The axis
    // may already stand there: a line still on its way would then arm the
    // second shot of the next click, so another height goes first and both
    // reports are awaited.
    void reportHeight(double height)
    {
        for (const double reported : {height + 1, height}) {
            m_simulator.setStatus(QStringLiteral("Idle"), 0, 0, reported, 0, QStringLiteral("0"));
            m_simulator.sendTelnetText(m_simulator.statusLine() + "\r\n");
            QTRY_COMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toDouble(), reported);
        }
    }

    QList<QByteArray> focusCommands() const
    {
        QList<QByteArray> commands;
        for (const QByteArray &line : m_simulator.commandLines()) {
            if (line.startsWith("$FS="))
                commands << line;
        }
        return commands;
    }
    // What reached the controller once everything sent so far has arrived.
    QList<QByteArray> focusCommandsAfterRoundTrip()
    {
        m_window->comNetwork()->sendTelnet("?\n");
        if (!TestWait::until([this] { return m_simulator.commandLines().contains("?"); }, 10000))
            return {"no round trip"};
        return focusCommands();
    }

    ControllerSimulator m_simulator;
    FileCamera m_camera;
    OperatorStandIn m_operator;
    std::unique_ptr<TolvicWidget> m_window;
    TopPropertyBar *m_bar = nullptr;
};

VELTRANE_TEST(TestVisualFocusRun)
#include "tst_VisualFocusRun.moc"
