/*
 * Drives the marking panel inside the real main window and checks what its widgets, the canvas,
 * the settings and the simulated controller make of it. A typical case hands over device
 * parameters with useDevice(), calls the panel's matching update method, acts on a widget and
 * reads the result back. Cases that look at commands open the link to the simulator first and call
 * sentLines(), which also empties the record, so that the next call returns only newer lines.
 * Process-wide device state is reset before and after each case, while the cases named in m_rows
 * take turns on one window.
 */
#include "MarkPanelFixture.h"

#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "CommonPropertyBar/ThicknessRetry.h"
#include "Device/ConnectDevicesWidget.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/RangeSlider.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "canvas/scene/DrawScene.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QWheelEvent>

#include <cmath>

#include "TestRegistry.h"

// The panel's form, modes, machine controls and project slots, inside the
// real main window.
class TestMarkPanelControls : public QObject
{
    Q_OBJECT
private:
    static QStringList comboTexts(const QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // The cast is unchecked: it relies on the main window's canvas view showing a DrawScene.
    static DrawScene *scene(PanelWindow &w) { return static_cast<DrawScene *>(w.window.canvasView()->scene()); }
    // Looks the mode up by its number, not its row, because the rows depend on the device. With
    // $FUN2 at 4, mode 2 sits in row 1. A failed check leaves only this helper: the case is marked
    // failed, but its remaining lines still run.
    static void selectMode(PanelWindow &w, int number)
    {
        const int index = w.form().comboBox->findData(number);
        QVERIFY2(index >= 0, "mode not listed");
        w.form().comboBox->setCurrentIndex(index);
    }

    // The cases that find the window as new share one; those that need one
    // built over their own settings, or that rescale it, build their own.
    SharedRows m_rows {{
        "modesFollowTheDevice",
        "rotaryScene",
        "modeCommandOnlyWhileLinked",
        "rollerMotorSpeed",
        "zMoves",
        "thicknessWaitsForTheLink",
        "thicknessGivenUpAfterFourTicks",
        "lightRows",
        "blueClickHidesRowsAndTellsTheScreen",
        "lightChangesBetweenListAndPanel",
        "printSwitch",
        "closedBackgroundReachesTheWindow",
        "windowWiring",
        "newProjectResetsThePanel"}};

private slots:
    // Moves the standard paths to Qt's test locations before resetDeviceState() first runs. That
    // function removes the LayerConfig folder under them, which would otherwise be the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Drops the shared window first if this case is not in the list. The reset comes second,
        // so the case starts from known values whatever closing that window left behind.
        m_rows.begin();
        resetDeviceState();
    }
    void cleanup()
    {
        // Must come before the reset: it gives the canvas its default field back while the window
        // still stands, and passes on whether the case failed.
        m_rows.end();
        resetDeviceState();
    }
    // The shared window outlives the last case that used it, so it is taken down here and not left
    // to this object's destructor.
    void cleanupTestCase() { m_rows.main.drop(); }

    // The window is really shown here, because isVisible() is true only for widgets on a shown
    // window. The cases on the hidden shared window ask isHidden() instead, which tells whether
    // the widget itself was hidden.
    void formBeforeSelection()
    {
        PanelWindow w;
        w.window.resize(1600, 900);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto *tabs = w.window.findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(0), QStringLiteral("标刻设置"));
        QCOMPARE(tabs->widget(0), w.panel());
        QVERIFY(w.panel()->isVisible());
        w.window.grab().save(QStringLiteral(TEST_SHOT_DIR "/markpanel-window.png"));
        w.panel()->grab().save(QStringLiteral(TEST_SHOT_DIR "/markpanel-panel.png"));

        const MarkSettingsForm &f = w.form();
        // With nothing selected there is no object to edit, so each of these editors must be
        // disabled.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 f.comboBox_2, f.redLightBtn, f.blueLightBtn, f.YesWorkRBtn, f.NoWorkRBtn, f.frequencySlider,
                 f.frequencyLineEdit, f.SpeedSlider, f.SpeedEdit, f.MarkNumberLineEdit, f.pluseSlider,
                 f.pluseLineEdit, w.panel()->powerSlider(), w.panel()->powerEdit()})
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        // The start values, not the form's "1".
        QCOMPARE(f.frequencyLineEdit->text(), QStringLiteral("30"));
        QCOMPARE(w.panel()->powerEdit()->text(), QStringLiteral("60"));
        QCOMPARE(f.SpeedEdit->text(), QStringLiteral("1000"));
        QCOMPARE(f.pluseLineEdit->text(), QStringLiteral("200"));
        QCOMPARE(f.MarkNumberLineEdit->text(), QStringLiteral("1"));
        QCOMPARE(w.panel()->powerSlider()->lowerValue(), 60);
        QVERIFY(f.pluseLineEdit->isHidden());
        QVERIFY(f.lineEdit->isHidden());
        QVERIFY(f.MotorSpeedSlider->isHidden());
        QVERIFY(f.redLightBtn->isChecked());

        // The main window guards the panel's combo boxes against the wheel.
        QComboBox *mode = f.comboBox;
        // A disabled widget drops wheel events, so without this the check below would pass even if
        // the guard were gone.
        mode->setEnabled(true);
        const int before = mode->currentIndex();
        // One notch towards the user, which would normally move a combo box to its next entry.
        QWheelEvent wheel(QPointF(5, 5), mode->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mode, &wheel);
        QCOMPARE(mode->currentIndex(), before);

        // A controller with every function shows every row.
        w.useDevice({{"$FUN0", "56"}, {"$FUN1", "3"}, {"$FUN2", "14"}, {"$LATY", "258"}}, QStringLiteral("VK-B"));
        // useDevice() only stores the parameters and hands them to the facade; the panel's rows
        // follow with this call.
        w.panel()->updateWidget();
        // The diameter field and the motor speed row are hidden in mode 0, so a rotary mode has to
        // be chosen before they can be expected.
        selectMode(w, 2);
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 f.thicklessLineEdit, f.AutoFocusBtn, f.upBtn, f.downBtn, f.pluseLineEdit, f.blueLightBtn,
                 f.lineEdit, f.MotorSpeedLineEdit, f.ProgressLabel})
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        w.panel()->grab().save(QStringLiteral(TEST_SHOT_DIR "/markpanel-full.png"));
    }

    // The last row tells the two directions apart. Combo boxes follow the screen's height (1080
    // gives 32, 2160 gives 64), while the slider's border and handle follow its width (1920 gives
    // 2 and 10, 3840 gives 4 and 6).
    void screenScaling_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("comboHeight");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("handleWidth");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 32 << 2 << 10;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 64 << 4 << 6;
        QTest::newRow("3840x1080") << QSize(3840, 1080) << 32 << 4 << 6;
    }
    void screenScaling()
    {
        QFETCH(QSize, screen);
        QFETCH(int, comboHeight);
        QFETCH(int, border);
        QFETCH(int, handleWidth);
        PanelWindow w;
        // The size is passed in, so the case does not depend on the screen it runs on.
        w.panel()->applyScreenScale(screen);
        const QList<QComboBox *> combos = w.panel()->findChildren<QComboBox *>();
        // The layer window's combo boxes are the panel's descendants too.
        QVERIFY(std::any_of(combos.begin(), combos.end(),
                            [&](QComboBox *c) { return w.panel()->materialParWidget()->isAncestorOf(c); }));
        for (QComboBox *combo : combos) {
            // Equal minimum and maximum heights fix the height, whatever the layout would like.
            QCOMPARE(combo->minimumHeight(), comboHeight);
            QCOMPARE(combo->maximumHeight(), comboHeight);
        }
        // The style sheet is searched for this exact text, so a change of spacing or order in the
        // panel's style has to be repeated here.
        const QString handle = QStringLiteral("border: %1px solid #158cc5; border-radius: 7px; width: %2px;")
                                   .arg(border)
                                   .arg(handleWidth);
        for (QSlider *slider : w.panel()->findChildren<QSlider *>())
            QVERIFY2(slider->styleSheet().contains(handle), qPrintable(slider->objectName()));
    }

    void modesFollowTheDevice_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("current");
        // The bit set in $FUN0 here is 16, not the 32 that lists batch marking, so plane marking
        // remains alone and replaces the remembered mode.
        QTest::newRow("no bits: plane only, remembered grab unlisted")
            << QVariantMap{{"$FUN2", "0"}, {"$FUN0", "16"}} << "夹爪标刻" << QStringList{"平面标刻"} << "平面标刻";
        // The value 4 in $FUN2 adds the grab mode. As the remembered mode is now listed, it is
        // kept.
        QTest::newRow("grab listed and remembered") << QVariantMap{{"$FUN2", "4"}} << "夹爪标刻"
                                                    << QStringList{"平面标刻", "夹爪标刻"} << "夹爪标刻";
        QTest::newRow("batch by FUN0 bit 5") << QVariantMap{{"$FUN0", "32"}} << "批量打标"
                                             << QStringList{"平面标刻", "批量打标"} << "批量打标";
    }
    void modesFollowTheDevice()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, remembered);
        QFETCH(QStringList, listed);
        QFETCH(QString, current);
        PanelWindow w(m_rows);
        w.useDevice(params);
        // Set before the update, which chooses the current entry from it.
        SystemSwitches::mode = remembered;
        w.panel()->updateMarkMode();
        QCOMPARE(comboTexts(w.form().comboBox), listed);
        QCOMPARE(w.form().comboBox->currentText(), current);
        // The update also writes back: if the remembered mode is not listed, the setting takes the
        // mode that is shown in its place.
        QCOMPARE(SystemSwitches::mode, current);
    }

    // Two values of $M401 with the rotation direction the scene must take: 2 gives 1, and 0 gives
    // 2.
    void rotaryScene_data()
    {
        QTest::addColumn<QString>("m401");
        QTest::addColumn<int>("direction");
        QTest::newRow("M401 2") << "2" << 1;
        QTest::newRow("M401 0") << "0" << 2;
    }
    void rotaryScene()
    {
        QFETCH(QString, m401);
        QFETCH(int, direction);
        PanelWindow w(m_rows);
        // Set before the rotary mode is chosen, since choosing it carries the diameter to the
        // field and the scene.
        SystemSwitches::diameter = 14.9;
        w.useDevice({{"$FUN2", "14"}, {"$M401", m401}});
        w.panel()->updateMarkMode();
        selectMode(w, 2);
        QCOMPARE(scene(w)->rotateMode(), direction);
        // The scene holds the circumference, not the diameter: 14.9 times pi is about 46.81.
        QCOMPARE(scene(w)->rotateSize(), 14.9 * M_PI);
        QVERIFY(!w.form().lineEdit->isHidden());
        QCOMPARE(w.form().lineEdit->text(), QStringLiteral("14.9"));
        QCOMPARE(w.facade()->getDataParam().mode, 2);

        // A typed diameter reaches the scene and the settings once it is
        // committed; 0 is refused, the diameter in force staying.
        w.form().lineEdit->setFocus();
        w.form().lineEdit->selectAll();
        QTest::keyClicks(w.form().lineEdit, QStringLiteral("0"));
        {
            // The block limits the prepared answer to this one commit, so it is not in place when
            // the valid diameter is entered below.
            Prompt::Answers boxes({QMessageBox::Ok});
            QTest::keyClick(w.form().lineEdit, Qt::Key_Return);
            QCOMPARE(boxes.requests().size(), 1);
        }
        QCOMPARE(SystemSwitches::diameter, 14.9);
        w.form().lineEdit->selectAll();
        QTest::keyClicks(w.form().lineEdit, QStringLiteral("20"));
        // Typing alone changes nothing; the setting still holds the old diameter until Return is
        // pressed.
        QCOMPARE(SystemSwitches::diameter, 14.9);
        QTest::keyClick(w.form().lineEdit, Qt::Key_Return);
        QCOMPARE(SystemSwitches::diameter, 20.0);
        QCOMPARE(scene(w)->rotateSize(), 20.0 * M_PI);

        // Leaving the rotary mode must clear both direction and circumference and hide the rows
        // that belong to it.
        selectMode(w, 0);
        QCOMPARE(scene(w)->rotateMode(), 0);
        QCOMPARE(scene(w)->rotateSize(), 0.0);
        QVERIFY(w.form().lineEdit->isHidden());
        QVERIFY(w.form().MotorSpeedSlider->isHidden());
    }

    void modeCommandOnlyWhileLinked()
    {
        PanelWindow w(m_rows);
        // Created before connecting, so the signal cannot slip by unseen.
        QSignalSpy refreshed(w.window.connectPanel(), &ConnectDevicesWidget::sendUpdateMarkSettingWidget);
        QVERIFY(w.connectCommandLink());
        // The opening exchange has to be over before useDevice() sets its own parameters, or the
        // simulator's dump would arrive later and replace them.
        QVERIFY(refreshed.wait(10000));
        w.useDevice({{"$FUN2", "2"}});
        w.panel()->updateMarkMode();
        // Called only to empty the record, so that the next call returns just what the mode change
        // sent.
        w.sentLines();
        selectMode(w, 1);
        QCOMPARE(w.sentLines(), QList<QByteArray>{"$DM=1"});
        w.disconnectLinks();
        QTRY_VERIFY(!w.link()->isTelnetConnected());
        selectMode(w, 0);
        QCOMPARE(SystemSwitches::mode, QStringLiteral("平面标刻"));
        // Gives a command sent by mistake the chance to go out. With the link down there is no
        // marker to wait for, so the simulator's record is read directly.
        QCoreApplication::processEvents();
        QVERIFY(!simulator().commandLines().contains("$DM=0"));
    }

    void rollerMotorSpeed()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0);
        // With nothing selected the field shows 5.00, as given in $M308. Once the square is
        // selected it shows the square's own MSPEED.
        w.clearSelection();
        w.useDevice({{"$FUN2", "2"}, {"$M308", "5"}, {"$M309", "0"}});
        w.panel()->updateMarkMode();
        selectMode(w, 1);
        const MarkSettingsForm &f = w.form();
        QVERIFY(!f.MotorSpeedSlider->isHidden());
        // The slider counts hundredths of the speed in the field, so its range of 1 to 2000 stands
        // for 0.01 to 20.00.
        QCOMPARE(f.MotorSpeedSlider->minimum(), 1);
        QCOMPARE(f.MotorSpeedSlider->maximum(), 2000);
        QCOMPARE(f.MotorSpeedLineEdit->text(), QStringLiteral("5.00"));

        w.select(square);
        const double own = w.param(square).MSPEED;
        QCOMPARE(f.MotorSpeedLineEdit->text(), QString::number(own, 'f', 2));
        // Above the axis's maximum: refused, not cut to it.
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            f.MotorSpeedLineEdit->setText(QStringLiteral("35"));
            // setText() does not emit editingFinished, so the commit is signalled by hand.
            emit f.MotorSpeedLineEdit->editingFinished();
            QCOMPARE(boxes.requests().size(), 1);
            // The refusal has to name the limit, 20, which is the slider's 2000 in the field's
            // unit.
            QVERIFY(boxes.requests().first().text.contains(QStringLiteral("20")));
        }
        // After the refusal both the object and the field must be back at the earlier value, not
        // at 35 or 20.
        QCOMPARE(w.param(square).MSPEED, own);
        QCOMPARE(f.MotorSpeedLineEdit->text(), QString::number(own, 'f', 2));
        f.MotorSpeedLineEdit->setText(QStringLiteral("7.5"));
        emit f.MotorSpeedLineEdit->editingFinished();
        QCOMPARE(w.param(square).MSPEED, 7.5);
        // 7.5 in the field is 750 hundredths on the slider, so the two stay in step.
        QCOMPARE(f.MotorSpeedSlider->value(), 750);
    }

    // A device refresh from the exchange: the dump reaches the panel.
    void connectedDumpRefreshesThePanel()
    {
        {
            // The window takes these settings up when it is built, so they are written first. The
            // block ends the QSettings object, which writes out its values before the window is
            // created.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("System/redOutline", false);
            file.setValue("System/continuousMarking", true);
            file.setValue("System/mode", QStringLiteral("滚轴标刻"));
        }
        PanelWindow w;
        QVERIFY(SystemSwitches::continuousMarking);
        QVERIFY(w.form().checkBox_MulMark->isChecked());
        // Before a device has reported, all four modes are offered.
        QCOMPARE(comboTexts(w.form().comboBox).size(), 4);
        // The extended dump leaves two modes: 2 in $FUN2 adds roller marking, and 0 in $FUN0 adds
        // no batch marking. The remembered roller mode is therefore still listed and stays chosen.
        QVERIFY(w.connectWithDump({{"$FUN2", "2"}, {"$FUN0", "0"}}));
        QVERIFY(DeviceModel::isVkB());
        QCOMPARE(comboTexts(w.form().comboBox), (QStringList{"平面标刻", "滚轴标刻"}));
        QCOMPARE(w.form().comboBox->currentText(), QStringLiteral("滚轴标刻"));
        // A network board never marks continuously.
        QVERIFY(!SystemSwitches::continuousMarking);
        QVERIFY(!w.form().checkBox_MulMark->isChecked());
        QVERIFY(w.form().checkBox_MulMark->isHidden());
        // The switch must be off in the file as well, or the next start would turn it on again.
        QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value("System/continuousMarking").toBool(), false);
        w.disconnectLinks();
    }

    // Up and down move the lift by the step in the field; a step it refuses
    // (negative, empty, beyond the lift's travel) moves nothing and says so.
    void zMoves_data()
    {
        // An empty command stands for a refusal. The direction comes from the button alone: 1.5
        // with the down button gives -1.5, while a typed -2 is refused and not turned into an
        // upward step.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("down 1.5") << "1.5" << false << QByteArray("$FS2=-1.5");
        QTest::newRow("up 1.5") << "1.5" << true << QByteArray("$FS2=1.5");
        QTest::newRow("down -2") << "-2" << false << QByteArray();
        QTest::newRow("no number") << "" << true << QByteArray();
        QTest::newRow("past the travel") << "500" << true << QByteArray();
    }
    void zMoves()
    {
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(QByteArray, command);
        PanelWindow w(m_rows);
        // Height mode: the field holds the step of the two buttons.
        w.useDevice({{"$FUN1", "3"}});
        // With $FUN1 at 3 the panel goes to height mode; with 1, as in thicknessWaitsForTheLink(),
        // it does not.
        w.panel()->updateThicknessMode();
        QVERIFY(w.panel()->isAutoFocusEnabled());
        QVERIFY(w.connectCommandLink());
        // Waits until the exchange started by connecting has got this far, then the record is
        // emptied.
        QTRY_VERIFY(simulator().commandLines().contains("$AI"));
        w.sentLines();
        w.form().thicklessLineEdit->setText(text);
        Prompt::Answers boxes({QMessageBox::Ok});
        (up ? w.form().upBtn : w.form().downBtn)->click();
        // A refused step shows exactly one box, an accepted one none.
        QCOMPARE(boxes.requests().size(), command.isEmpty() ? 1 : 0);
        // These two clicks send a command in each row. They show that the link works, so that a
        // missing $FS2 really means a refused step.
        w.form().InitThickBtn->click();
        w.form().AutoFocusBtn->click();
        QList<QByteArray> expected;
        if (!command.isEmpty())
            expected << command;
        expected << "$FR" << "$FA";
        QList<QByteArray> lines = w.sentLines();
        // Other lines may still come in between, so only the commands starting with $F are
        // compared, in their order.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QByteArray &l) { return !l.startsWith("$F"); }),
                    lines.end());
        QCOMPARE(lines, expected);
        w.disconnectLinks();
    }

    // A thickness typed without a data link waits for the command link.
    void thicknessWaitsForTheLink()
    {
        PanelWindow w(m_rows);
        // With $FUN1 at 1 the field holds a thickness to send, not the step of the two buttons.
        w.useDevice({{"$FUN1", "1"}, {"$M220", "1"}});
        w.panel()->updateThicknessMode();
        QVERIFY(!w.panel()->isAutoFocusEnabled());
        // A thickness within the lift's travel: the command gate refuses a
        // negative one.
        w.form().thicklessLineEdit->setText(QStringLiteral("1.5"));
        emit w.form().thicklessLineEdit->editingFinished();
        ThicknessRetry *retry = w.panel()->thicknessRetry();
        QVERIFY(retry && retry->isRunning());
        // The ticks are made by hand, so the case need not wait for the timer. Two without a link
        // must keep the value waiting.
        retry->tick();
        retry->tick();
        QVERIFY(w.connectCommandLink());
        QTRY_VERIFY(simulator().commandLines().contains("$AI"));
        // The first tick with the link open sends the value. The command carries it as 1.5, while
        // the field shows it with two decimals.
        retry->tick();
        QVERIFY(w.sentLines().contains("$FS=1.5"));
        QCOMPARE(w.form().thicklessLineEdit->text(), QStringLiteral("1.50"));
        // The parameters asked for on connecting may answer after the
        // height went out, with the height before it; the controller's
        // status then reports the one sent.
        QTRY_COMPARE(CommonApi::GlobaDevParam.value("$M206").toDouble(), 1.5);
        // Once the value has gone out the retry is removed, so it cannot be sent a second time.
        QTRY_VERIFY(!w.panel()->thicknessRetry());
        w.disconnectLinks();
    }

    void thicknessGivenUpAfterFourTicks()
    {
        PanelWindow w(m_rows);
        // In place before the first tick, since the box comes from within the last one.
        Prompt::Answers answers({QMessageBox::Ok});
        w.form().thicklessLineEdit->setText(QStringLiteral("2"));
        emit w.form().thicklessLineEdit->editingFinished();
        ThicknessRetry *retry = w.panel()->thicknessRetry();
        QVERIFY(retry);
        // Runs up to one tick short of the limit, where the operator must not have been told
        // anything yet. The next tick reaches the limit and shows the box.
        for (int tick = 1; tick < ThicknessRetry::MaxTicks; ++tick)
            retry->tick();
        QVERIFY(answers.requests().isEmpty());
        retry->tick();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("设备未连接，厚度未发送"));
        QTRY_VERIFY(!w.panel()->thicknessRetry());
        // Nothing is left to go out once the link comes.
        QVERIFY(w.connectCommandLink());
        // The exchange has run this far on the new link, so a value still kept would have had its
        // chance to be sent.
        QTRY_VERIFY(simulator().commandLines().contains("$AI"));
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$FS"), line.constData());
        QVERIFY(CommonApi::GlobaDevParam.value("$M206").toString() != QStringLiteral("2"));
        w.disconnectLinks();
    }

    // With $LATY at 0 the red button and the frequency row are still shown, but neither light can
    // be chosen. With 258 the blue button and the pulse row join them.
    void lightRows_data()
    {
        QTest::addColumn<QString>("laty");
        QTest::addColumn<bool>("blueShown");
        QTest::addColumn<bool>("pulseShown");
        QTest::addColumn<bool>("redEnabled");
        QTest::addColumn<bool>("blueEnabled");
        QTest::newRow("empty list") << "0" << false << false << false << false;
        QTest::newRow("blue and MOPA") << "258" << true << true << true << true;
    }
    void lightRows()
    {
        QFETCH(QString, laty);
        QFETCH(bool, blueShown);
        QFETCH(bool, pulseShown);
        QFETCH(bool, redEnabled);
        QFETCH(bool, blueEnabled);
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0);
        w.clearSelection();
        w.useDevice({{"$LATY", laty}});
        // The light list is derived from the parameters given to the facade, so useDevice() has to
        // come first.
        w.panel()->updateSourceLight(w.facade()->getLaserSources());
        const MarkSettingsForm &f = w.form();
        QVERIFY(!f.redLightBtn->isHidden());
        QCOMPARE(!f.blueLightBtn->isHidden(), blueShown);
        QVERIFY(!f.frequencyLineEdit->isHidden());
        QCOMPARE(!f.pluseLineEdit->isHidden(), pulseShown);
        // Nothing selected yet: both stay disabled.
        QVERIFY(!f.redLightBtn->isEnabled());
        QVERIFY(!f.blueLightBtn->isEnabled());
        w.select(square);
        // A selection alone does not enable the buttons; the device must also list a light for
        // them, so with $LATY at 0 both stay disabled.
        QCOMPARE(f.redLightBtn->isEnabled(), redEnabled);
        QCOMPARE(f.blueLightBtn->isEnabled(), blueEnabled);
    }

    void blueClickHidesRowsAndTellsTheScreen()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0, 1);
        // Puts the square on the layer with the same number as the $LATY value of the dump below,
        // so the light change has a known layer to start from.
        w.facade()->setIndexLayer(square, 258);
        QVERIFY(w.connectWithDump({{"$LATY", "258"}}));
        w.select(square);
        // Drops the lines of the exchange and the selection, leaving only what the clicks send.
        w.sentLines();
        QSignalSpy source(w.panel(), &MarkSettingsWidget::sendSourceLight);
        w.form().blueLightBtn->click();
        QVERIFY(w.form().frequencyLineEdit->isHidden());
        QVERIFY(w.form().pluseLineEdit->isHidden());
        QCOMPARE(w.param(square).BLUE_LIGHT, 0);
        // The light change also moves the object to the other layer, from 258 to 259 and back
        // again with the red button.
        QCOMPARE(w.facade()->getItemPropety(square).layer, QStringLiteral("259"));
        QCOMPARE(source.count(), 1);
        QCOMPARE(source.first().first().toInt(), 0);
        // The two numberings run opposite ways: blue is stored as BLUE_LIGHT 0 but sent as $DL=1,
        // while red is stored as 1 and sent as $DL=0.
        QVERIFY(w.sentLines().contains("$DL=1"));
        w.form().redLightBtn->click();
        QCOMPARE(w.param(square).BLUE_LIGHT, 1);
        QCOMPARE(w.facade()->getItemPropety(square).layer, QStringLiteral("258"));
        QVERIFY(!w.form().pluseLineEdit->isHidden());
        QVERIFY(w.sentLines().contains("$DL=0"));
        w.disconnectLinks();
    }

    // The object list's light change reaches the panel, and the panel's
    // reaches the list's rows.
    void lightChangesBetweenListAndPanel()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0, 1);
        w.useDevice({{"$LATY", "257"}});
        w.select(square);
        QVERIFY(w.form().redLightBtn->isChecked());
        // Another page turned the object to the second laser; the list says so.
        w.setParam(square, [](MARK_PARAM &p) { p.BLUE_LIGHT = 0; });
        emit w.list()->sendSourceLight(0, square);
        QVERIFY(w.form().blueLightBtn->isChecked());
        // The square is the list's only entry, so row 0 below is its row.
        QCOMPARE(w.list()->getAllItems(), QList<QGraphicsItem *>{square});
        // The panel's change reaches the list's row.
        w.form().blueLightBtn->click();
        QCOMPARE(w.list()->listWidget()->item(0)->data(CustomListWidget::LightRole).toInt(), 0);
        w.form().redLightBtn->click();
        QCOMPARE(w.list()->listWidget()->item(0)->data(CustomListWidget::LightRole).toInt(), 1);
        QCOMPARE(w.param(square).BLUE_LIGHT, 1);
    }

    void printSwitch()
    {
        PanelWindow w(m_rows);
        QGraphicsItem *a = w.addSquare(0);
        QGraphicsItem *b = w.addSquare(2000);
        // Both squares now sit in a temporary group, and the switch has to reach its members. That
        // is why each square is asked and not the group.
        w.selectTogether({a, b});
        w.form().NoWorkRBtn->click();
        QVERIFY(!w.facade()->getItemPropety(a).print);
        QVERIFY(!w.facade()->getItemPropety(b).print);
        w.form().YesWorkRBtn->click();
        QVERIFY(w.facade()->getItemPropety(a).print);
        QVERIFY(w.facade()->getItemPropety(b).print);
    }

    void closedBackgroundReachesTheWindow()
    {
        PanelWindow w(m_rows);
        QSignalSpy closed(w.panel(), &MarkSettingsWidget::SendCloseBackgroudImg);
        // The box must start unchecked: setChecked() with the state it already has emits nothing,
        // and the count below would be 1.
        w.form().checkBox_CancelBackgroundImage->setChecked(true);
        w.form().checkBox_CancelBackgroundImage->setChecked(false);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(closed.at(0).first().toBool(), true);
        QCOMPARE(closed.at(1).first().toBool(), false);
    }

    void projectsSetModeAndDiameter()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("grab.pvkx");
        {
            // The window that saves the project is gone at the end of this block, so each later
            // window is the only one living when it opens the file.
            PanelWindow w;
            w.addSquare(0);
            // Mode 2 and a diameter of 30 are what the opened project must bring back.
            w.facade()->setDataParam({2, 30.0, 1});
            QVERIFY(w.facade()->saveProject(path, w.facade()->getGraphicsItems()));
        }
        // Clears the mode and diameter left by the first window, so that later values can only
        // come from the project.
        resetDeviceState();
        // Opened from the command line and from the recent list.
        for (int road = 0; road < 2; ++road) {
            PanelWindow w;
            // The device must list mode 2, or the project's mode could not be chosen in the combo
            // box.
            w.useDevice({{"$FUN2", "14"}});
            w.panel()->updateMarkMode();
            QCOMPARE(w.form().comboBox->currentData().toInt(), 0);
            if (road == 0) {
                w.window.DoubleClickedPrj(path);
            } else {
                QSettings recent(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
                // Opened once to get the path into the recent list. onNewWidget() then puts the
                // panel back to its first mode, so the check at the end proves the second opening.
                w.window.DoubleClickedPrj(path);
                w.panel()->onNewWidget();
                QCOMPARE(w.form().comboBox->currentIndex(), 0);
                QAction *entry = nullptr;
                for (QAction *action : w.window.findChildren<QAction *>()) {
                    // The recent entries carry the full path as their data, so the search does not
                    // depend on the menu text.
                    if (action->data().toString() == path)
                        entry = action;
                }
                QVERIFY2(entry, "no recent entry");
                entry->trigger();
            }
            QCOMPARE(w.form().comboBox->currentData().toInt(), 2);
            QCOMPARE(w.form().lineEdit->text(), QStringLiteral("30"));
            QCOMPARE(SystemSwitches::mode, QStringLiteral("夹爪标刻"));
            // The diameter reaches the scene as a circumference again: 30 times pi, about 94.25.
            QCOMPARE(scene(w)->rotateSize(), 30.0 * M_PI);
        }
    }

    // The main window's connections to the panel, one signal each.
    void windowWiring()
    {
        // The signals are emitted by hand, so what is tested is the window's connections, not the
        // conditions under which the senders emit them.
        PanelWindow w(m_rows);
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        // Written through the facade, the new speed is unknown to the panel until the list's
        // signal makes it read the object again.
        w.setParam(square, [](MARK_PARAM &p) { p.SPEED = 777; });
        emit w.list()->sendUpdateMarkWidget();
        QCOMPARE(w.form().SpeedEdit->text(), QStringLiteral("777"));

        w.useDevice({{"$FUN1", "3"}, {"$FUN2", "4"}});
        emit w.window.connectPanel()->sendeFocusMode();
        QVERIFY(w.panel()->isAutoFocusEnabled());
        QCOMPARE(w.form().thickNessLabel->text(), QStringLiteral("高度："));

        // Lists mode 2, which 4 in $FUN2 allows, before the data parameters ask for it.
        w.panel()->updateMarkMode();
        w.facade()->setDataParam({2, 25.0, 1});
        emit w.window.shortcutToolbar()->sendopenProject();
        QCOMPARE(w.form().comboBox->currentData().toInt(), 2);
        QCOMPARE(w.form().lineEdit->text(), QStringLiteral("25"));

        // A selection gone without notice: the window's clean-up disables
        // the editors.
        QVERIFY(w.form().SpeedEdit->isEnabled());
        // Takes the selection away without emitting itemSelected, so the panel still has its
        // editors enabled when the next signal comes.
        w.dissolveTemporaryGroups();
        emit w.list()->sendEnabelToptoolBtn();
        QVERIFY(!w.form().SpeedEdit->isEnabled());
        QVERIFY(!w.form().comboBox_2->isEnabled());
    }

    void newProjectResetsThePanel()
    {
        PanelWindow w(m_rows);
        w.useDevice({{"$FUN2", "14"}});
        w.panel()->updateMarkMode();
        // Mode, selection and progress are all moved away from their start values first, so the
        // checks below cannot pass by chance.
        selectMode(w, 3);
        QGraphicsItem *square = w.addSquare(0);
        w.select(square);
        QVERIFY(w.form().SpeedEdit->isEnabled());
        w.form().progressBar->setValue(40);
        emit w.window.shortcutToolbar()->sendnewProject();
        QCOMPARE(w.form().comboBox->currentIndex(), 0);
        QCOMPARE(w.form().progressBar->value(), 0);
        QVERIFY(!w.form().SpeedEdit->isEnabled());
        // 1000 is the panel's start value, as in formBeforeSelection(), and no longer the speed of
        // an object.
        QCOMPARE(w.form().SpeedEdit->text(), QStringLiteral("1000"));
    }
};

VELTRANE_TEST(TestMarkPanelControls)
#include "tst_MarkPanelControls.moc"
