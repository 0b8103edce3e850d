/*
 * Drives the port page, PortWidget, through its real child widgets and checks three things after
 * each action: the lines sent to the simulated controller, the parameter map
 * CommonApi::GlobaDevParam and the page's settings file. The fixture singleton DevicePages and the
 * map are shared by the tests, so init() resets the one and deletes the file before each run. A
 * test prepares links, model, map and file first and builds the page last, because the page fills
 * itself in its constructor. What the opening sends is then cleared from the simulator's records
 * where a test looks at later changes. Widgets are found by object name, so the names in the form
 * are part of what is tested.
 */
#include "DevicePagesFixture.h"

#include "Device/DeviceState.h"
#include "DeviceInfo/IoPortFunctions.h"
#include "DeviceInfo/PortWidget.h"
#include "GeneralWidget/Prompt.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include "TestWait.h"

#include <algorithm>

#include "TestRegistry.h"

// QtTest pairs a slot with the slot of the same name ending in _data and runs it once per row,
// with init() before each run. No row can therefore lean on what an earlier one left behind.
class TestPortWidget : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The reset has to leave the parameter map empty and the links down:
        // nothingGoesOutWithTheLinkDown() checks both without preparing either.
        pages().reset();
        // A page without a data link fills itself from this file, so one left by an earlier run
        // would decide what the next page shows.
        QFile::remove(PortWidget::configFilePath());
    }

    // The functions offered and the signal-light tab follow the model.
    void modelLists_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("dataLink");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<bool>("lightsTab");
        const QStringList basicInputs{"无", "开始加工", "停止", "走边框", "安全门"};
        const QStringList basicOutputs{"无", "加工状态", "故障状态", "安全门屏蔽"};
        // The lists are compared whole, so order counts as well as content. The default entry "无"
        // comes first in each.
        QTest::newRow("VK-A") << "VK-A100" << true << basicInputs << basicOutputs << false;
        QTest::newRow("VK-B") << "VK-Bq" << true
                              << QStringList{"无", "开始加工", "停止", "走边框", "安全门", "开始+停止", "走边框+开始加工",
                                             "WiFi功能切换", "上升", "下降", "自动对焦", "场镜检测0", "场镜检测1",
                                             "安全门自复位"}
                              << QStringList{"无", "软件就绪", "加工状态", "故障状态", "安全门屏蔽", "安全门互锁信号"}
                              << true;
        // The lights tab and the long lists are separate decisions: this model gets the short
        // lists and still shows the tab.
        QTest::newRow("other model") << "X-200" << true << basicInputs << basicOutputs << true;
        // With no model and no data link the page falls back to the short lists and hides the tab.
        QTest::newRow("no controller") << "" << false << basicInputs << basicOutputs << false;
    }
    void modelLists()
    {
        QFETCH(QString, model);
        QFETCH(bool, dataLink);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, outputs);
        QFETCH(bool, lightsTab);
        if (dataLink)
            QVERIFY(pages().connect());
        // The model is set after connecting and before the page is built, since the constructor
        // picks the lists from it.
        ConnectedDevice.DevModel = model;
        PortWidget page;
        for (int n = 0; n < PortWidget::InputCount; ++n)
            QCOMPARE(itemTexts(page.findChild<QComboBox *>(QStringLiteral("comboBox_IN%1").arg(n))), inputs);
        for (int n = 0; n < PortWidget::OutputCount; ++n)
            QCOMPARE(itemTexts(page.findChild<QComboBox *>(QStringLiteral("comboBox_OUT%1").arg(n))), outputs);
        // Tab 1 holds the signal lights. Whether it is visible or not, the page has to open on tab
        // 0.
        QCOMPARE(page.tabWidget()->isTabVisible(1), lightsTab);
        QCOMPARE(page.tabWidget()->currentIndex(), 0);
    }

    // Opening with both links up shows the map and sends only the request.
    void fillsFromTheMap()
    {
        QVERIFY(pages().connect());
        ConnectedDevice.DevModel = QStringLiteral("VK-A100");
        // Four kinds of entry are covered: input function, input inversion, output function and
        // light word. The light word is 500 * 65536 + 5 = 32768005: the upper 16 bits give 500 ms,
        // and the low bits 101 light LED1 and LED3 but not LED2.
        CommonApi::GlobaDevParam = {{"$IPF02", "6"}, {"$IPF01", "4"}, {"$IPI01", "1"}, {"$OPF03", "3"},
                                    {"$SIL05", QString::number(500 * 65536 + 5)}};
        // Function 6 is not offered for this model, so the page warns and shows "无" instead. The
        // expectation must be registered before the page is built, because the warning comes from
        // the constructor, and QtTest fails the test if it never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("IPF02.*Content: 6 .*设为无"));
        PortWidget page;
        QCOMPARE(page.findChild<QComboBox *>("comboBox_IN2")->currentText(), QStringLiteral("无"));
        QCOMPARE(page.findChild<QComboBox *>("comboBox_IN1")->currentData().toInt(), 4);
        QVERIFY(page.findChild<QCheckBox *>("checkBox_Invert_1")->isChecked());
        QCOMPARE(page.findChild<QComboBox *>("comboBox_OUT3")->currentData().toInt(), 3);
        QVERIFY(page.findChild<QCheckBox *>("checkBox_LED1_SIL05")->isChecked());
        QVERIFY(!page.findChild<QCheckBox *>("checkBox_LED2_SIL05")->isChecked());
        QVERIFY(page.findChild<QCheckBox *>("checkBox_LED3_SIL05")->isChecked());
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_Interval_SIL05")->text(), QStringLiteral("500"));
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$$H"});
        // The fallback is for display: the controller's value 6 stays in the map and no "$IPF02"
        // line is sent to overwrite it.
        QCOMPARE(CommonApi::GlobaDevParam.value("$IPF02"), QVariant("6"));

        // The copy in the file matches what is shown.
        QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
        QCOMPARE(file.value("Input/Enum1").toInt(), 4);
        // The file gets the 0 that is shown for input 2, not the 6 from the map.
        QCOMPARE(file.value("Input/Enum2").toInt(), 0);
        QCOMPARE(file.value("SIL/Interval_05").toString(), QStringLiteral("500"));

        // Fresh parameters refill the page.
        CommonApi::GlobaDevParam.insert("$IPF02", "2");
        // The value 2 is on offer for this model, so the box leaves "无" and no warning is expected
        // this time. The refill sets widgets from code, and that must not be taken for an
        // operator's change and sent back.
        page.updateShow();
        QCOMPARE(page.findChild<QComboBox *>("comboBox_IN2")->currentData().toInt(), 2);
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$$H"});
    }

    // Without a data link the page shows its file and sends nothing from it,
    // even with the command link up.
    void fillsFromTheFileWithoutDataLink()
    {
        {
            // The inner block matters: QSettings writes its values out when it is destroyed, which
            // has to happen before the page reads the file.
            QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
            file.setValue("Input/Enum1", 4);
            file.setValue("Input/Invert1", true);
            file.setValue("Output/Enum2", 3);
            file.setValue("SIL/LED2_04", true);
            file.setValue("SIL/Interval_04", "300");
        }
        // The argument false brings up the command link alone. The page may then still send its
        // request, but must take its values from the file.
        QVERIFY(pages().connect(false));
        PortWidget page;
        QCOMPARE(page.findChild<QComboBox *>("comboBox_IN1")->currentData().toInt(), 4);
        QVERIFY(page.findChild<QCheckBox *>("checkBox_Invert_1")->isChecked());
        QCOMPARE(page.findChild<QComboBox *>("comboBox_OUT2")->currentData().toInt(), 3);
        QVERIFY(page.findChild<QCheckBox *>("checkBox_LED2_SIL04")->isChecked());
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_Interval_SIL04")->text(), QStringLiteral("300"));
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$$H"});
        // The file's function 4 for input 1 is shown without being copied into the map, which
        // stands for what the controller reported.
        QVERIFY(!CommonApi::GlobaDevParam.contains("$IPF01"));
    }

    // What each change sends, after the opening request.
    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // Index 1 of this model's output list sends 2, so the number sent is the function stored
        // with the entry and not its position in the list.
        QTest::newRow("output function") << "output" << QList<QByteArray>{"$OPF03=2"} << "$OPF03" << QVariant("2");
        QTest::newRow("input inversion") << "invert" << QList<QByteArray>{"$IPI07=1"} << "$IPI07" << QVariant("1");
        // Typed and finished with Return: one command, not one per keystroke.
        QTest::newRow("interval typed") << "type 250" << QList<QByteArray>{"$SIL00=16384000"} << "$SIL00"
                                        << QVariant(16384000u);
        QTest::newRow("all lamps, longest interval")
            << "all lamps" << QList<QByteArray>{"$SIL03=1", "$SIL03=3", "$SIL03=7", "$SIL03=4294901767"} << "$SIL03"
            << QVariant(4294901767u);
    }
    void changes()
    {
        QFETCH(QString, change);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QVERIFY(pages().connect());
        ConnectedDevice.DevModel = QStringLiteral("VK-A100");
        PortWidget page;
        // Opening the page sends its own request. Clearing the records afterwards leaves just the
        // lines caused by the change below.
        pages().sentLines();
        pages().exchange.simulator.clearRecords();
        if (change == QLatin1String("output")) {
            page.findChild<QComboBox *>("comboBox_OUT3")->setCurrentIndex(1);
        } else if (change == QLatin1String("invert")) {
            // click() toggles the box as an operator would.
            page.findChild<QCheckBox *>("checkBox_Invert_7")->click();
        } else if (change.startsWith(QLatin1String("type "))) {
            QLineEdit *interval = page.findChild<QLineEdit *>("lineEdit_Interval_SIL00");
            // Emptying the field from code is no finished edit, so it sends nothing. It keeps the
            // new digits from being appended to the old ones.
            interval->clear();
            // mid(5) drops the leading "type ", so "type 250" types 250.
            QTest::keyClicks(interval, change.mid(5));
            QTest::keyClick(interval, Qt::Key_Return);
        } else {
            // This branch serves the "all lamps" row. The lamps go first, so the last line sent
            // shows that a new interval keeps the lamp bits already set.
            for (int led = 1; led <= 3; ++led)
                page.findChild<QCheckBox *>(QStringLiteral("checkBox_LED%1_SIL03").arg(led))->click();
            QLineEdit *interval = page.findChild<QLineEdit *>("lineEdit_Interval_SIL03");
            interval->clear();
            QTest::keyClicks(interval, QStringLiteral("65535"));
            QTest::keyClick(interval, Qt::Key_Return);
        }
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(CommonApi::GlobaDevParam.value(key), stored);
    }

    // A blink interval goes out once, when the operator is done with the
    // field (Return, or the focus leaving it), range-checked; the row holds
    // LED1 and 300 ms at the start.
    void intervalGoesOutWhenFinished_data()
    {
        QTest::addColumn<QString>("typed");
        // The test looks for these words inside the string, so "return, leave" does both in that
        // order. A leading "empty" wipes the field although nothing is typed afterwards, which
        // tells "emptied" apart from "unchanged", where typed is empty too.
        QTest::addColumn<QString>("finish"); // "return", "leave", "return, leave", "lamp"
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<uint>("stored");
        // An empty refusal means that no box may appear.
        QTest::addColumn<QString>("refusal");
        // 300 * 65536 + 1 = 19660801. Refused rows and the link-down row must leave the map at
        // this value.
        const uint start = 300u * 65536u + 1u;
        QTest::newRow("typed, Return") << "500"
                                       << "return" << true << QList<QByteArray>{"$SIL05=32768001"} << "500"
                                       << 500u * 65536u + 1u << QString();
        QTest::newRow("typed, focus leaves")
            << "500"
            << "leave" << true << QList<QByteArray>{"$SIL05=32768001"} << "500" << 500u * 65536u + 1u << QString();
        // Return has already sent the value, so losing the focus afterwards must not send it a
        // second time.
        QTest::newRow("typed, Return, focus leaves") << "500"
                                                     << "return, leave" << true << QList<QByteArray>{"$SIL05=32768001"}
                                                     << "500" << 500u * 65536u + 1u << QString();
        QTest::newRow("unchanged, focus leaves")
            << ""
            << "leave" << true << QList<QByteArray>{} << "300" << start << QString();
        // The click on a lamp ends the typing first: the interval goes out,
        // then the lamp with it.
        QTest::newRow("typed, lamp clicked")
            << "500"
            << "lamp" << true << QList<QByteArray>{"$SIL05=32768001", "$SIL05=32768003"} << "500" << 500u * 65536u + 3u
            << QString();
        // The top of the range is accepted: 65535 * 65536 + 1 = 4294901761.
        QTest::newRow("longest") << "65535"
                                 << "return" << true << QList<QByteArray>{"$SIL05=4294901761"} << "65535"
                                 << 65535u * 65536u + 1u << QString();
        // Five digits fit in the field but not in the word's 16 bits.
        QTest::newRow("beyond 65535") << "70000"
                                      << "return" << true << QList<QByteArray>{} << "300" << start
                                      << "“70000”不在允许范围 0 … 65535 内，未发送";
        QTest::newRow("beyond 65535, focus leaves")
            << "99999"
            << "leave" << true << QList<QByteArray>{} << "300" << start << "“99999”不在允许范围 0 … 65535 内，未发送";
        // Every digit typed is read: a sixth one is no slip to drop.
        QTest::newRow("six digits") << "123456"
                                    << "return" << true << QList<QByteArray>{} << "300" << start
                                    << "“123456”不在允许范围 0 … 65535 内，未发送";
        // An emptied field is no interval of 0.
        QTest::newRow("emptied") << ""
                                 << "empty, return" << true << QList<QByteArray>{} << "300" << start
                                 << "未填写数值（允许范围 0 … 65535），未发送";
        // Each kind of bad input has its own wording: out of range, empty, not whole, not a
        // number.
        QTest::newRow("a fraction") << "2.5"
                                    << "return" << true << QList<QByteArray>{} << "300" << start
                                    << "“2.5”必须是整数（允许范围 0 … 65535），未发送";
        QTest::newRow("letters") << "5a0"
                                 << "return" << true << QList<QByteArray>{} << "300" << start
                                 << "“5a0”不是数字（允许范围 0 … 65535），未发送";
        // Nothing goes out and the map keeps its value; the field keeps the
        // typed text.
        QTest::newRow("link down") << "500"
                                   << "return" << false << QList<QByteArray>{} << "500" << start << QString();
    }
    void intervalGoesOutWhenFinished()
    {
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(bool, linkUp);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, shown);
        QFETCH(uint, stored);
        QFETCH(QString, refusal);
        if (linkUp)
            QVERIFY(pages().connect());
        ConnectedDevice.DevModel = QStringLiteral("VK-B200");
        // Set in both cases. With the link down it lets the test see that the map is left alone.
        CommonApi::GlobaDevParam = {{"$SIL05", QString::number(300 * 65536 + 1)}};
        {
            // Without a controller the page shows its file.
            QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
            file.setValue("SIL/LED1_05", true);
            file.setValue("SIL/Interval_05", "300");
        }
        PortWidget page;
        // The tab must be visible and current, since a field on a hidden tab cannot take the
        // keyboard focus that the test relies on.
        page.tabWidget()->setTabVisible(1, true);
        page.tabWidget()->setCurrentIndex(1);
        page.show();
        page.activateWindow();
        // Focus changes reach the field only in an active window. Without this wait the "leave"
        // and "lamp" rows would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        pages().sentLines();
        pages().exchange.simulator.clearRecords();

        QLineEdit *interval = page.findChild<QLineEdit *>("lineEdit_Interval_SIL05");
        QCOMPARE(interval->text(), QStringLiteral("300"));
        interval->setFocus();
        QTRY_VERIFY(interval->hasFocus());
        // Queued before typing starts, because a refusal opens its box while the key or focus
        // event is still being handled. The object also records the boxes shown, which are counted
        // below.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        if (!typed.isEmpty() || finish.startsWith(QLatin1String("empty"))) {
            // The field is emptied with keys rather than clear(), so that it counts as the
            // operator's own edit. The "emptied" row has no other edit.
            QTest::keyClick(interval, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(interval, Qt::Key_Backspace);
        }
        QTest::keyClicks(interval, typed);
        if (finish.contains(QLatin1String("return")))
            QTest::keyClick(interval, Qt::Key_Return);
        if (finish.contains(QLatin1String("leave"))) {
            QLineEdit *other = page.findChild<QLineEdit *>("lineEdit_Interval_SIL06");
            // Another field of the same tab takes the focus, which ends the edit without Return.
            other->setFocus();
            QTRY_VERIFY(other->hasFocus());
        }
        if (finish == QLatin1String("lamp")) {
            QCheckBox *led2 = page.findChild<QCheckBox *>("checkBox_LED2_SIL05");
            // A check box reacts just on its indicator and label, and the widget may be wider than
            // both. Six pixels from the left edge lands on the indicator, where the middle of the
            // widget might miss.
            QTest::mouseClick(led2, Qt::LeftButton, {}, QPoint(6, led2->height() / 2));
            QVERIFY(led2->isChecked());
        }

        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(interval->text(), shown);
        // Read as unsigned, because the longest interval does not fit in an int.
        QCOMPARE(CommonApi::GlobaDevParam.value("$SIL05").toUInt(), stored);
        QCOMPARE(answers.requests().size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) {
            const QString text = answers.requests().first().text;
            // The message has to give the reason and also name the field, since the page has many
            // interval fields.
            QVERIFY2(text.contains(refusal) && text.contains(QStringLiteral("加工 闪烁间隔（ms）")), qPrintable(text));
        }
    }

    // Changes go out as they are made; Cancel sends the controller the
    // values it held when the page opened and shows them again, OK keeps
    // the new ones.
    void cancelGivesTheOldValuesBack_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("OK") << false;
    }
    void cancelGivesTheOldValuesBack()
    {
        QFETCH(bool, cancel);
        QVERIFY(pages().connect());
        ConnectedDevice.DevModel = QStringLiteral("VK-B200");
        // The starting light word 3 means LED1 and LED2 with an interval of 0, so adding LED3
        // gives 7.
        CommonApi::GlobaDevParam = {{"$IPF02", "1"}, {"$IPI01", "0"}, {"$SIL05", "3"}};
        PortWidget page;
        pages().sentLines();
        pages().exchange.simulator.clearRecords();
        page.findChild<QCheckBox *>("checkBox_Invert_1")->click();
        auto *input = page.findChild<QComboBox *>("comboBox_IN2");
        // The entry is chosen by its function number, which stays right if the list for this model
        // is reordered.
        input->setCurrentIndex(input->findData(4));
        page.findChild<QCheckBox *>("checkBox_LED3_SIL05")->click();
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$IPI01=1", "$IPF02=4", "$SIL05=7"}));
        // Cleared again, so that the next comparison sees just what Cancel or OK sends.
        pages().exchange.simulator.clearRecords();

        page.findChild<QPushButton *>(cancel ? "CancleBtn" : "OKBtn")->click();
        if (cancel) {
            QList<QByteArray> back = pages().sentLines();
            // The old values may go out in any order. Sorting makes the comparison depend on which
            // lines were sent and not on their sequence.
            std::sort(back.begin(), back.end());
            QCOMPARE(back, (QList<QByteArray>{"$IPF02=1", "$IPI01=0", "$SIL05=3"}));
            QCOMPARE(CommonApi::GlobaDevParam.value("$IPI01"), QVariant("0"));
            QCOMPARE(CommonApi::GlobaDevParam.value("$IPF02"), QVariant("1"));
            QCOMPARE(CommonApi::GlobaDevParam.value("$SIL05").toUInt(), 3u);
            // The widgets must return along with the map, otherwise the page would show values
            // that the controller no longer holds.
            QVERIFY(!page.findChild<QCheckBox *>("checkBox_Invert_1")->isChecked());
            QCOMPARE(input->currentData().toInt(), 1);
            QVERIFY(!page.findChild<QCheckBox *>("checkBox_LED3_SIL05")->isChecked());
        } else {
            // The changes went out when they were made, so OK has nothing left to send.
            QCOMPARE(pages().sentLines(), QList<QByteArray>{});
            QCOMPARE(CommonApi::GlobaDevParam.value("$IPI01"), QVariant("1"));
        }
    }

    void nothingGoesOutWithTheLinkDown()
    {
        // No connect() here, so the changes below have no link to go out on. They must not enter
        // the map either, which would then claim values the controller never received.
        PortWidget page;
        page.findChild<QComboBox *>("comboBox_IN0")->setCurrentIndex(2);
        page.findChild<QCheckBox *>("checkBox_LED1_SIL01")->click();
        QCOMPARE(pages().sentLines(), QList<QByteArray>{});
        QVERIFY(CommonApi::GlobaDevParam.isEmpty());
        // OK keeps the choice in the file for the next opening.
        page.findChild<QPushButton *>("OKBtn")->click();
        QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
        // Input 0 was set to index 2, whose function number is also 2 in this list.
        QCOMPARE(file.value("Input/Enum0").toInt(), 2);
        QCOMPARE(file.value("SIL/LED1_01").toBool(), true);
    }

    void signalLightWord_data()
    {
        QTest::addColumn<bool>("led1");
        QTest::addColumn<bool>("led2");
        QTest::addColumn<bool>("led3");
        QTest::addColumn<uint>("interval");
        QTest::addColumn<uint>("word");
        // 500 * 65536 + 5 = 32768005, where 5 is LED1 (1) plus LED3 (4).
        QTest::newRow("LED1 and LED3, 500 ms") << true << false << true << 500u << 500u * 65536u + 5u;
        // The largest word, 4294901767. It checks that the interval's top bit survives, which a
        // signed type would turn into a negative number.
        QTest::newRow("all, longest") << true << true << true << 65535u << 65535u * 65536u + 7u;
        QTest::newRow("dark") << false << false << false << 0u << 0u;
    }
    void signalLightWord()
    {
        QFETCH(bool, led1);
        QFETCH(bool, led2);
        QFETCH(bool, led3);
        QFETCH(uint, interval);
        QFETCH(uint, word);
        // Packing is checked against a fixed word and unpacking starts from that same word, so an
        // error made alike in both directions cannot cancel itself out.
        QCOMPARE(IoPortFunctions::packSignalLight({led1, led2, led3, interval}), word);
        const IoPortFunctions::SignalLight light = IoPortFunctions::unpackSignalLight(word);
        QCOMPARE(light.led1, led1);
        QCOMPARE(light.led2, led2);
        QCOMPARE(light.led3, led3);
        QCOMPARE(light.interval, interval);
    }

private:
    // Returns the one shared fixture, which is why init() has to reset it.
    static DevicePages &pages() { return DevicePages::instance(); }
};

VELTRANE_TEST(TestPortWidget)
#include "tst_PortWidget.moc"
