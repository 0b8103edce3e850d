#include "DevicePagesFixture.h"

#include "Device/DeviceState.h"
#include "DeviceInfo/IoPortFunctions.h"
#include "DeviceInfo/PortWidget.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include "TestRegistry.h"

class TestPortWidget : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        pages().reset();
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
        QTest::newRow("VK-A") << "VK-A100" << true << basicInputs << basicOutputs << false;
        QTest::newRow("VK-B") << "VK-Bq" << true
                              << QStringList{"无", "开始加工", "停止", "走边框", "安全门", "开始+停止", "走边框+开始加工",
                                             "WiFi功能切换", "上升", "下降", "自动对焦", "场镜检测0", "场镜检测1",
                                             "安全门自复位"}
                              << QStringList{"无", "软件就绪", "加工状态", "故障状态", "安全门屏蔽", "安全门互锁信号"}
                              << true;
        QTest::newRow("other model") << "X-200" << true << basicInputs << basicOutputs << true;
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
        ConnectedDevice.DevModel = model;
        PortWidget page;
        for (int n = 0; n < PortWidget::InputCount; ++n)
            QCOMPARE(itemTexts(page.findChild<QComboBox *>(QStringLiteral("comboBox_IN%1").arg(n))), inputs);
        for (int n = 0; n < PortWidget::OutputCount; ++n)
            QCOMPARE(itemTexts(page.findChild<QComboBox *>(QStringLiteral("comboBox_OUT%1").arg(n))), outputs);
        QCOMPARE(page.tabWidget()->isTabVisible(1), lightsTab);
        QCOMPARE(page.tabWidget()->currentIndex(), 0);
    }

    // Opening with both links up shows the map and sends only the request.
    void fillsFromTheMap()
    {
        QVERIFY(pages().connect());
        ConnectedDevice.DevModel = QStringLiteral("VK-A100");
        CommonApi::GlobaDevParam = {{"$IPF02", "6"}, {"$IPF01", "4"}, {"$IPI01", "1"}, {"$OPF03", "3"},
                                    {"$SIL05", QString::number(500 * 65536 + 5)}};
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
        QCOMPARE(CommonApi::GlobaDevParam.value("$IPF02"), QVariant("6"));

        // The copy in the file matches what is shown.
        QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
        QCOMPARE(file.value("Input/Enum1").toInt(), 4);
        QCOMPARE(file.value("Input/Enum2").toInt(), 0);
        QCOMPARE(file.value("SIL/Interval_05").toString(), QStringLiteral("500"));

        // Fresh parameters refill the page.
        CommonApi::GlobaDevParam.insert("$IPF02", "2");
        page.updateShow();
        QCOMPARE(page.findChild<QComboBox *>("comboBox_IN2")->currentData().toInt(), 2);
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$$H"});
    }

    // Without a data link the page shows its file and sends nothing from it,
    // even with the command link up.
    void fillsFromTheFileWithoutDataLink()
    {
        {
            QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
            file.setValue("Input/Enum1", 4);
            file.setValue("Input/Invert1", true);
            file.setValue("Output/Enum2", 3);
            file.setValue("SIL/LED2_04", true);
            file.setValue("SIL/Interval_04", "300");
        }
        QVERIFY(pages().connect(false));
        PortWidget page;
        QCOMPARE(page.findChild<QComboBox *>("comboBox_IN1")->currentData().toInt(), 4);
        QVERIFY(page.findChild<QCheckBox *>("checkBox_Invert_1")->isChecked());
        QCOMPARE(page.findChild<QComboBox *>("comboBox_OUT2")->currentData().toInt(), 3);
        QVERIFY(page.findChild<QCheckBox *>("checkBox_LED2_SIL04")->isChecked());
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_Interval_SIL04")->text(), QStringLiteral("300"));
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$$H"});
        QVERIFY(!CommonApi::GlobaDevParam.contains("$IPF01"));
    }

    // What each change sends, after the opening request.
    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("output function") << "output" << QList<QByteArray>{"$OPF03=2"} << "$OPF03" << QVariant("2");
        QTest::newRow("input inversion") << "invert" << QList<QByteArray>{"$IPI07=1"} << "$IPI07" << QVariant("1");
        QTest::newRow("interval typed") << "type 250"
                                        << QList<QByteArray>{"$SIL00=0", "$SIL00=131072", "$SIL00=1638400",
                                                             "$SIL00=16384000"}
                                        << "$SIL00" << QVariant(16384000u);
        QTest::newRow("all lamps, longest interval")
            << "all lamps"
            << QList<QByteArray>{"$SIL03=1", "$SIL03=3", "$SIL03=7", "$SIL03=7", "$SIL03=393223", "$SIL03=4259847",
                                 "$SIL03=42926087", "$SIL03=429457415", "$SIL03=4294901767"}
            << "$SIL03" << QVariant(4294901767u);
        // The validator lets "70000" stand while typing; it is not sent.
        QTest::newRow("interval too long") << "type 70000"
                                           << QList<QByteArray>{"$SIL00=0", "$SIL00=458752", "$SIL00=4587520",
                                                                "$SIL00=45875200", "$SIL00=458752000"}
                                           << "$SIL00" << QVariant(458752000u);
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
        pages().sentLines();
        pages().exchange.simulator.clearRecords();
        if (change == QLatin1String("output")) {
            page.findChild<QComboBox *>("comboBox_OUT3")->setCurrentIndex(1);
        } else if (change == QLatin1String("invert")) {
            page.findChild<QCheckBox *>("checkBox_Invert_7")->click();
        } else if (change.startsWith(QLatin1String("type "))) {
            QLineEdit *interval = page.findChild<QLineEdit *>("lineEdit_Interval_SIL00");
            interval->clear();
            QTest::keyClicks(interval, change.mid(5));
        } else {
            for (int led = 1; led <= 3; ++led)
                page.findChild<QCheckBox *>(QStringLiteral("checkBox_LED%1_SIL03").arg(led))->click();
            QLineEdit *interval = page.findChild<QLineEdit *>("lineEdit_Interval_SIL03");
            interval->clear();
            QTest::keyClicks(interval, QStringLiteral("65535"));
        }
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(CommonApi::GlobaDevParam.value(key), stored);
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
        CommonApi::GlobaDevParam = {{"$IPF02", "1"}, {"$IPI01", "0"}, {"$SIL05", "3"}};
        PortWidget page;
        pages().sentLines();
        pages().exchange.simulator.clearRecords();
        page.findChild<QCheckBox *>("checkBox_Invert_1")->click();
        auto *input = page.findChild<QComboBox *>("comboBox_IN2");
        input->setCurrentIndex(input->findData(4));
        page.findChild<QCheckBox *>("checkBox_LED3_SIL05")->click();
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$IPI01=1", "$IPF02=4", "$SIL05=7"}));
        pages().exchange.simulator.clearRecords();

        page.findChild<QPushButton *>(cancel ? "CancleBtn" : "OKBtn")->click();
        if (cancel) {
            QList<QByteArray> back = pages().sentLines();
            std::sort(back.begin(), back.end());
            QCOMPARE(back, (QList<QByteArray>{"$IPF02=1", "$IPI01=0", "$SIL05=3"}));
            QCOMPARE(CommonApi::GlobaDevParam.value("$IPI01"), QVariant("0"));
            QCOMPARE(CommonApi::GlobaDevParam.value("$IPF02"), QVariant("1"));
            QCOMPARE(CommonApi::GlobaDevParam.value("$SIL05").toUInt(), 3u);
            QVERIFY(!page.findChild<QCheckBox *>("checkBox_Invert_1")->isChecked());
            QCOMPARE(input->currentData().toInt(), 1);
            QVERIFY(!page.findChild<QCheckBox *>("checkBox_LED3_SIL05")->isChecked());
        } else {
            QCOMPARE(pages().sentLines(), QList<QByteArray>{});
            QCOMPARE(CommonApi::GlobaDevParam.value("$IPI01"), QVariant("1"));
        }
    }

    void nothingGoesOutWithTheLinkDown()
    {
        PortWidget page;
        page.findChild<QComboBox *>("comboBox_IN0")->setCurrentIndex(2);
        page.findChild<QCheckBox *>("checkBox_LED1_SIL01")->click();
        QCOMPARE(pages().sentLines(), QList<QByteArray>{});
        QVERIFY(CommonApi::GlobaDevParam.isEmpty());
        // OK keeps the choice in the file for the next opening.
        page.findChild<QPushButton *>("OKBtn")->click();
        QSettings file(PortWidget::configFilePath(), QSettings::IniFormat);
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
        QTest::newRow("LED1 and LED3, 500 ms") << true << false << true << 500u << 500u * 65536u + 5u;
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
        QCOMPARE(IoPortFunctions::packSignalLight({led1, led2, led3, interval}), word);
        const IoPortFunctions::SignalLight light = IoPortFunctions::unpackSignalLight(word);
        QCOMPARE(light.led1, led1);
        QCOMPARE(light.led2, led2);
        QCOMPARE(light.led3, led3);
        QCOMPARE(light.interval, interval);
    }

private:
    static DevicePages &pages() { return DevicePages::instance(); }
};

VELTRANE_TEST(TestPortWidget)
#include "tst_PortWidget.moc"
