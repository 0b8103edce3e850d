/*
 * Drives a real MarkTipDialog through status lines, button clicks and key presses, and compares
 * what comes out with expected values. Results are read from three places: the dialog's signals
 * through spies, the shared MarkingFlags, and the lines recorded by the one ExchangeFixture that
 * all tests use. Flags, stored device status and fixture outlive each dialog, so init() resets
 * before every data row, and a test sets the state it depends on before it acts. Tests that check
 * sent bytes connect the command link first; the others feed replies straight into the link's
 * signal.
 */
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "SystemSwitches.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include "TestWait.h"

#include <limits>
#include <memory>

#include "ExchangeFixture.h"
#include "TestRegistry.h"

// The marking tip dialog: its time texts, the status it reads from replies,
// the paused state it follows, and when it stops the controller and closes.
class TestMarkTipDialog : public QObject
{
    Q_OBJECT
private:
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }

    // Builds one status line for the given state. The bar after the state and the closing line end
    // both matter: updateDeviceStatus() keeps the old state when either is absent.
    static QString status(const char *state)
    {
        return QStringLiteral("<%1|WPos:0.000,0.000,3.250|FM:0|Er:0>\r\n").arg(QLatin1String(state));
    }
    // Emits the link's own signal, so listeners run without a connection or a round trip through
    // the simulator.
    static void reply(const QString &text) { emit fixture().link->readTelnet(text); }

    // The dialog gets no parent, which leaves the unique_ptr as its only owner.
    static std::unique_ptr<MarkTipDialog> makeDialog()
    {
        return std::make_unique<MarkTipDialog>(nullptr, true, QStringLiteral("流水线移动..."));
    }
    // Waits until the window is active, because key clicks and the visible-only behaviour depend
    // on it. Returns false on timeout, so callers wrap it in QVERIFY.
    static bool showActive(MarkTipDialog &dialog)
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }
    // Lists the first argument of each pauseTiming emission in order: true for a pause, false for
    // a resume. Comparing the whole list checks order and count together.
    static QList<bool> pauses(const QSignalSpy &spy)
    {
        QList<bool> values;
        for (const QList<QVariant> &arguments : spy)
            values.append(arguments.at(0).toBool());
        return values;
    }

private slots:
    // tipPaused can still be true from the previous row, as after the closeDialog rows that expect
    // no stop, so it is cleared here.
    void init()
    {
        fixture().reset();
        MarkingFlags::tipPaused = false;
    }

    // Below one second the text has three decimals; from there on the value is rounded to whole
    // seconds before it is split. So 59.6 becomes 60 and reads "1min0s", and 3725 is 1 * 3600 + 2
    // * 60 + 5. Zero, negative and non-finite input gives an empty text.
    void formatTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QString();
        QTest::newRow("negative") << -1.0 << QString();
        QTest::newRow("quarter second") << 0.25 << "0.250s";
        // The form is chosen from the unrounded value, so 0.9996 keeps its decimals and reads
        // "1.000s", not "1s".
        QTest::newRow("just under a second") << 0.9996 << "1.000s";
        QTest::newRow("rounds down") << 59.4 << "59s";
        QTest::newRow("rounds up into a minute") << 59.6 << "1min0s";
        QTest::newRow("half rounds away from zero") << 89.5 << "1min30s";
        QTest::newRow("one hour") << 3600.0 << "1h0min0s";
        QTest::newRow("hours minutes seconds") << 3725.0 << "1h2min5s";
        QTest::newRow("a day stays in hours") << 86400.0 << "24h0min0s";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QString();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
        // Past what a whole-second count holds: once read as "-8s".
        QTest::newRow("beyond any job") << 1e300 << QString();
    }
    void formatTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(MarkTipDialog::formatTime(seconds), text);
        // The setters show the same text.
        auto dialog = makeDialog();
        dialog->setTimingTime(seconds);
        dialog->setEstimatedTime(seconds);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_Timing_Time"))->text(), text);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_Estimated_Time"))->text(), text);
    }

    // Rows that expect "Old" are replies from which no state may be taken; "Old" is the value
    // stored beforehand.
    void updateDeviceStatus_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one line") << status("Run") << "Run";
        QTest::newRow("last of two lines wins") << status("Run") + status("Idle") << "Idle";
        QTest::newRow("state trimmed") << "< Hold |WPos:0,0,0>\r\n" << "Hold";
        QTest::newRow("no line end keeps the old state") << "<Idle|WPos:0,0,0>" << "Old";
        QTest::newRow("no bar keeps the old state") << "<Idle>\r\n" << "Old";
        // The bar is at index 4 and the bracket at 5, so the text between them would have a
        // negative length.
        QTest::newRow("bar before the bracket") << "Idle|<Run>\r\n" << "Old";
        QTest::newRow("plain answer") << "ok\r\n" << "Old";
    }
    void updateDeviceStatus()
    {
        QFETCH(QString, reply);
        QFETCH(QString, stored);
        // A known earlier value distinguishes "left alone" from "overwritten with nothing".
        DeviceStatusMap.insert(QStringLiteral("status"), QStringLiteral("Old"));
        MarkTipDialog::updateDeviceStatus(reply);
        QCOMPARE(DeviceStatusMap.value(QStringLiteral("status")).toString(), stored);
    }

    // A Hold pauses the dialog even while it is hidden, but only a visible dialog resumes on
    // another state. The same Run reply is therefore sent before and after showing it.
    void holdWhileHiddenResumesWhenShown()
    {
        auto dialog = makeDialog();
        QSignalSpy timing(dialog.get(), &MarkTipDialog::pauseTiming);
        reply(status("Hold"));
        QCOMPARE(pauses(timing), QList<bool>{true});
        QVERIFY(MarkingFlags::tipPaused);
        QCOMPARE(dialog->pauseButton()->text(), QStringLiteral("恢复"));

        // Other states while hidden change nothing.
        reply(status("Run"));
        QCOMPARE(timing.count(), 1);
        QVERIFY(MarkingFlags::tipPaused);

        QVERIFY(showActive(*dialog));
        reply(status("Run"));
        QCOMPARE(pauses(timing), (QList<bool>{true, false}));
        QVERIFY(!MarkingFlags::tipPaused);
        QCOMPARE(dialog->pauseButton()->text(), QStringLiteral("暂停"));
        // Resumed once only.
        reply(status("Run"));
        QCOMPARE(timing.count(), 2);
    }

    // The click and both Hold replies each emit true, so repeated holds are not merged. Of the two
    // false values, one belongs to the resuming click and one to the first Run; the second Run
    // adds none.
    void pauseButtonAndHoldStatus()
    {
        QVERIFY(fixture().connectCommandLink());
        auto dialog = makeDialog();
        QVERIFY(showActive(*dialog));
        QSignalSpy timing(dialog.get(), &MarkTipDialog::pauseTiming);

        dialog->pauseButton()->click();
        reply(status("Hold"));
        reply(status("Hold"));
        QCOMPARE(pauses(timing), (QList<bool>{true, true, true}));
        dialog->pauseButton()->click();
        QCOMPARE(dialog->pauseButton()->text(), QStringLiteral("暂停"));
        // The controller's next other state still resumes the timing once.
        reply(status("Run"));
        reply(status("Run"));
        QCOMPARE(pauses(timing), (QList<bool>{true, true, true, false, false}));

        const QList<QByteArray> lines = fixture().sentLines();
        QVERIFY(lines.contains("!"));
        // indexOf() gives -1 for an absent line, so this also fails when "~" was never sent.
        QVERIFY(lines.indexOf("~") > lines.indexOf("!"));
    }

    void stopSendsStopByteAndCloses_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("linkUp");
        QTest::newRow("VK-B mark, button") << "VK-B300" << false << false << true;
        QTest::newRow("VK-B preview, Esc") << "VK-B300" << true << true << true;
        QTest::newRow("VK-A mark, Esc") << "VK-A100" << false << true << true;
        // The controller went away: the stop goes nowhere, and says so.
        QTest::newRow("link gone, button") << "VK-B300" << false << false << false;
    }
    void stopSendsStopByteAndCloses()
    {
        QFETCH(QString, model);
        QFETCH(bool, preview);
        QFETCH(bool, byKey);
        QFETCH(bool, linkUp);
        QVERIFY(fixture().connectCommandLink());
        ConnectedDevice.DevModel = model;
        MarkingFlags::staticPreview = preview;
        auto dialog = makeDialog();
        QVERIFY(showActive(*dialog));
        QSignalSpy stopped(dialog.get(), &MarkTipDialog::confirmBtnClicked);
        if (!linkUp) {
            fixture().simulator.closeTelnetConnection();
            // The disconnect reaches the link through the event loop, so the test has to wait for
            // it before pressing stop.
            QTRY_VERIFY(!fixture().link->isTelnetConnected());
        }
        // Turns Qt's warning about writing to a closed device into a failure, so the dialog must
        // notice the lost link before it writes.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("write.*device not open")));

        // Supplies the reply to a message box that would otherwise wait for a user. With the link
        // up it must stay unused.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        if (byKey)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->stopButton()->click();

        QCOMPARE(stopped.count(), 1);
        QVERIFY(dialog->isHidden());
        QVERIFY(!MarkingFlags::staticPreview);
        if (linkUp) {
            QVERIFY(answers.requests().isEmpty());
            // Exactly one byte: neither the button nor Esc may send the stop twice.
            QCOMPARE(fixture().sentLines().count("\x18"), 1);
        } else {
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, LinkState::stopNotSentText());
            QVERIFY(!fixture().simulator.commandLines().contains("\x18"));
        }
    }

    // In batch mode the press only records batchStartRequested and emits no markSignal;
    // CloseDialog() later turns that request into the mark. In planar mode the signal is emitted
    // at once.
    void markButton_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("marks");
        QTest::addColumn<bool>("startRequested");
        QTest::newRow("planar, button") << "平面标刻" << false << 1 << false;
        QTest::newRow("planar, F2") << "平面标刻" << true << 1 << false;
        QTest::newRow("batch waits for the preview, F2") << SystemSwitches::BatchMarkingMode << true << 0 << true;
    }
    void markButton()
    {
        QFETCH(QString, mode);
        QFETCH(bool, byKey);
        QFETCH(int, marks);
        QFETCH(bool, startRequested);
        SystemSwitches::mode = mode;
        auto dialog = makeDialog();
        QVERIFY(showActive(*dialog));
        QSignalSpy marked(dialog.get(), &MarkTipDialog::markSignal);
        if (byKey)
            QTest::keyClick(dialog.get(), Qt::Key_F2);
        else
            dialog->markButton()->click();
        QCOMPARE(marked.count(), marks);
        QCOMPARE(MarkingFlags::batchStartRequested, startRequested);
        QVERIFY(dialog->isVisible());
    }

    // The expected columns are whether the dialog closes, how often confirmBtnClicked and
    // markSignal are emitted, and how many stop bytes go out. A stopBytes of -1 skips that last
    // check.
    void closeDialog_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("batchStart");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("stopBytes");
        QTest::newRow("idle while hidden, link up") << "Idle" << false << true << "VK-A100" << false << false << 0 << 0 << 0;
        QTest::newRow("running") << "Run" << true << true << "VK-A100" << false << false << 0 << 0 << 0;
        QTest::newRow("idle, VK-B") << "Idle" << true << true << "VK-B300" << false << true << 1 << 0 << 0;
        // On Finish the VK-A model gets one stop byte, while the VK-B rows for Idle and Alarm
        // expect none.
        QTest::newRow("finish, VK-A stops") << "Finish" << true << true << "VK-A100" << false << true << 1 << 0 << 1;
        QTest::newRow("alarm") << "Alarm" << true << true << "VK-B300" << false << true << 1 << 0 << 0;
        // Run keeps the dialog open in the row with the link up; without a link it closes whatever
        // the stored state says.
        QTest::newRow("link down, running") << "Run" << true << false << "VK-B300" << false << true << 1 << 0 << -1;
        // The pending start replaces the closing: stop and mark are each signalled once and the
        // dialog stays visible.
        QTest::newRow("batch start after the preview") << "Finish" << true << true << "VK-B300" << true << false << 1
                                                       << 1 << 0;
    }
    void closeDialog()
    {
        QFETCH(QString, state);
        QFETCH(bool, shown);
        QFETCH(bool, linkUp);
        QFETCH(QString, model);
        QFETCH(bool, batchStart);
        QFETCH(bool, closes);
        QFETCH(int, stops);
        QFETCH(int, marks);
        QFETCH(int, stopBytes);
        if (linkUp)
            QVERIFY(fixture().connectCommandLink());
        ConnectedDevice.DevModel = model;
        DeviceStatusMap.insert(QStringLiteral("status"), state);
        // These flags start as true so that clearing them can be observed.
        MarkingFlags::staticPreview = true;
        MarkingFlags::batchPreviewActive = true;
        MarkingFlags::batchStartRequested = batchStart;
        auto dialog = makeDialog();
        if (shown)
            QVERIFY(showActive(*dialog));
        // Paused before the spies exist, so that only signals from CloseDialog() are counted, and
        // tipPaused has something to lose.
        dialog->setPaused();
        QSignalSpy stopped(dialog.get(), &MarkTipDialog::confirmBtnClicked);
        QSignalSpy marked(dialog.get(), &MarkTipDialog::markSignal);

        dialog->CloseDialog();

        // A dialog that was never shown must stay hidden, even in the row that expects no closing.
        QCOMPARE(dialog->isVisible(), shown && !closes);
        QCOMPARE(stopped.count(), stops);
        QCOMPARE(marked.count(), marks);
        if (stops > 0) {
            QVERIFY(!MarkingFlags::tipPaused);
            QVERIFY(!MarkingFlags::batchPreviewActive);
            QVERIFY(!MarkingFlags::batchStartRequested);
            // Each row with a stop shows the dialog first, so this expects the flag to be cleared.
            QCOMPARE(MarkingFlags::staticPreview, !shown);
        } else {
            // Without a stop, CloseDialog() must leave the paused and preview state as it was.
            QVERIFY(MarkingFlags::tipPaused);
            QVERIFY(MarkingFlags::staticPreview);
        }
        if (stopBytes >= 0)
            QCOMPARE(fixture().sentLines().count("\x18"), stopBytes);
    }

    // isVisible() is true only when the ancestors are shown too, hence the dialog is shown first.
    // isHidden() reports the widget's own hidden state.
    void visibilitySetters()
    {
        auto dialog = makeDialog();
        QVERIFY(showActive(*dialog));
        auto *estimate = dialog->findChild<QLabel *>(QStringLiteral("label_Estimated_Time"));
        auto *timeBlock = dialog->findChild<QWidget *>(QStringLiteral("widget_3"));
        dialog->setEstimatedTimeVisible(false);
        dialog->setMarkBtnVisible(false);
        dialog->setPauseBtnVisible(false);
        QVERIFY(estimate->isHidden());
        QVERIFY(dialog->markButton()->isHidden());
        QVERIFY(dialog->pauseButton()->isHidden());
        // Hiding the estimate must not take the whole time block with it; only setTimingVisible()
        // hides that.
        QVERIFY(timeBlock->isVisible());
        dialog->setTimingVisible(false);
        QVERIFY(timeBlock->isHidden());
        dialog->setEstimatedTimeVisible(true);
        dialog->setTimingVisible(true);
        QVERIFY(estimate->isVisible());
        QCOMPARE(dialog->pauseButton()->objectName(), QStringLiteral("PauseBtn"));
    }
};

// The moc include has to follow the class, since a Q_OBJECT class defined in a .cpp file gets its
// meta-object code from there.
VELTRANE_TEST(TestMarkTipDialog)
#include "tst_MarkTipDialog.moc"
