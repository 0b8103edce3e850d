/*
 * Drives the laser source page against the controller simulator and checks the sides of a change
 * together: the lines sent, the shared parameter map and what the page shows. The map is set
 * before a page is built, since the page fills its widgets from it when it opens. Opening also
 * sends lines of its own, so tests about a later action with the link up first wait for these with
 * sentLines() and clear the simulator's records. With the link down, a click has to leave the
 * wire, the map and the buttons as they were.
 */
#include "DevicePagesFixture.h"

#include "GeneralWidget/Prompt.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "DeviceInfo/LaserSources.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

class TestLaserSources : public QObject
{
    Q_OBJECT
private slots:
    void init() { pages().reset(); }

    // With a controller ID known, opening the page sends exactly two lines in this order: the
    // parameter request $$H, then the login.
    void opensWithParameterRequestAndLogin()
    {
        QVERIFY(pages().connect());
        ConnectedDevice.ID = QStringLiteral("VK20240001");
        CommonApi::GlobaDevParam = {{"$L100", "300"}, {"$L101", "4000"}};
        LaserSources page;
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$$H", pages().loginLine(ConnectedDevice.ID)}));
        QCOMPARE(page.tabWidget()->currentIndex(), 0);
        // Hidden fields are filled all the same; reading adds nothing to the map.
        QCOMPARE(page.findChild<QLineEdit *>("line_L100")->text(), QStringLiteral("300"));
        // The page is not shown here, so isVisible() would be false for every child; isHidden()
        // tells whether the field itself was hidden.
        QVERIFY(page.findChild<QLineEdit *>("line_L100")->isHidden());
        QCOMPARE(page.findChild<QLineEdit *>("line_L101")->text(), QStringLiteral("4000"));
        QCOMPARE(CommonApi::GlobaDevParam.size(), 2);
    }

    // The radio buttons shown for the stored type bits.
    void typesShown_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<bool>("pulseButton");
        // 513 is 512 + 1, bits 9 and 0: each source group reads its own bits of $LATY, here fibre
        // for source 0 and CO2 for source 1. The guide light comes from $FRTY, which is missing,
        // so it shows its null button.
        QTest::newRow("fibre and CO2") << QVariantMap{{"$LATY", "513"}}
                                       << QStringList{"source0Fiber", "source1CO2", "source2Null"} << false;
        QTest::newRow("missing") << QVariantMap{} << QStringList{"source0Null", "source1Null", "source2Null"} << false;
        // 3 sets bits 0 and 1, fibre and MOPA; one button per group can be on, and bit 1 wins. The
        // MOPA choice also brings up the pulse table's button.
        QTest::newRow("two bits: the later wins") << QVariantMap{{"$LATY", "3"}}
                                                  << QStringList{"source0MOPA", "source1Null", "source2Null"} << true;
        // 1024 is bit 10. Its button is checked although it stays hidden, so the stored state is
        // kept without being offered.
        QTest::newRow("outside source") << QVariantMap{{"$LATY", "1024"}}
                                        << QStringList{"source0Null", "source1Ext", "source2Null"} << false;
        QTest::newRow("red guide") << QVariantMap{{"$FRTY", "1"}}
                                   << QStringList{"source0Null", "source1Null", "source2Red"} << false;
    }
    void typesShown()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, on);
        QFETCH(bool, pulseButton);
        CommonApi::GlobaDevParam = params;
        LaserSources page;
        QStringList checked;
        for (QRadioButton *radio : page.findChildren<QRadioButton *>()) {
            if (radio->isChecked())
                checked << radio->objectName();
        }
        checked.sort();
        on.sort();
        QCOMPARE(checked, on);
        QCOMPARE(!page.findChild<QPushButton *>("PluseFrequencyBtn")->isHidden(), pulseButton);
        QVERIFY(page.findChild<QRadioButton *>("source1Ext")->isHidden());
    }

    // A click on a type: the new bits, then a status request, the map,
    // the facade's source list and the marking panel's signal.
    void typeClicks_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // Source 0's bits are replaced and source 1's kept: 513 loses bit 0, gains bit 1 and keeps
        // bit 9, which gives 512 + 2 = 514.
        QTest::newRow("MOPA over fibre") << QVariantMap{{"$LATY", "513"}} << "source0MOPA"
                                         << QList<QByteArray>{"$LATY=514", "?"} << "$LATY" << "514";
        QTest::newRow("blue from nothing") << QVariantMap{} << "source1Blue" << QList<QByteArray>{"$LATY=256", "?"}
                                           << "$LATY" << "256";
        // Null has no bit of its own: taking bit 0 out of 257 leaves 256, source 1's blue.
        QTest::newRow("null of source 0") << QVariantMap{{"$LATY", "257"}} << "source0Null"
                                          << QList<QByteArray>{"$LATY=256", "?"} << "$LATY" << "256";
        // A click on the chosen type is sent again in full, status request included, though the
        // value does not change.
        QTest::newRow("the button already on") << QVariantMap{{"$LATY", "2"}} << "source0MOPA"
                                               << QList<QByteArray>{"$LATY=2", "?"} << "$LATY" << "2";
        QTest::newRow("UV guide") << QVariantMap{{"$FRTY", "1"}} << "source2UV" << QList<QByteArray>{"$FRTY=4", "?"}
                                  << "$FRTY" << "4";
    }
    void typeClicks()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, button);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = params;
        LaserSources page;
        QSignalSpy updated(&page, &LaserSources::sendUpdateSourceLight);
        // sentLines() is called for its wait: the lines from opening the page must have arrived
        // before the records are cleared, or they would turn up in the comparison below.
        pages().sentLines();
        pages().exchange.simulator.clearRecords();

        page.findChild<QRadioButton *>(button)->click();
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(CommonApi::GlobaDevParam.value(key), QVariant(stored));
        QCOMPARE(updated.count(), 1);
        if (key == QLatin1String("$LATY")) {
            QList<int> sources;
            const int bits = stored.toInt();
            // Pairs of a bit in $LATY and the facade's source ID, in the order in which the facade
            // lists them. For 514, bits 1 and 9 match and the expected list is 2, 3; for 256 only
            // bit 8 matches, giving 0. The order matters, since the lists are compared element by
            // element.
            for (const auto &[bit, id] : std::initializer_list<std::pair<int, int>>{{0, 1}, {8, 0}, {1, 2}, {9, 3}, {2, 4}, {10, 5}, {11, 7}}) {
                if (bits & (1 << bit))
                    sources << id;
            }
            QCOMPARE(pages().exchange.quarvel->getLaserSources(), sources);
            QCOMPARE(!page.findChild<QPushButton *>("PluseFrequencyBtn")->isHidden(), bool(bits & 2));
        }
    }

    void typeClickWithTheLinkDownChangesNothing()
    {
        CommonApi::GlobaDevParam = {{"$LATY", "513"}};
        LaserSources page;
        page.findChild<QRadioButton *>("source0MOPA")->click();
        QCOMPARE(pages().sentLines(), QList<QByteArray>{});
        QCOMPARE(CommonApi::GlobaDevParam.value("$LATY"), QVariant("513"));
        // The click has already moved the radio button, so the page must put fibre back itself.
        QVERIFY(page.findChild<QRadioButton *>("source0Fiber")->isChecked());
        QVERIFY(!page.findChild<QRadioButton *>("source0MOPA")->isChecked());
        QVERIFY(page.findChild<QPushButton *>("PluseFrequencyBtn")->isHidden());
    }

    // Flag boxes in turn; each click starts from the map's current value.
    void flags_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<QByteArray>>("sent");
        // 769 is 512 + 256 + 1, so bits 9, 8 and 0 are ticked. The first click takes 512 away,
        // leaving 257; the second adds bit 1 to that result and gives 259, not 771, which shows
        // that each click starts from the updated map.
        QTest::newRow("UV gates") << QVariantMap{{"$UVP0", "769"}} << QStringList{"cbUV8PWM", "cbUV9GATE", "cbUVPWM"}
                                  << QStringList{"cbUV9GATE", "cbUVGATE"}
                                  << QList<QByteArray>{"$UVP0=257", "$UVP0=259"};
        // 9 is 8 + 1. Bit 3 belongs to no ticked box, yet it has to survive: 9 + 2 = 11.
        QTest::newRow("status input keeps bit 3") << QVariantMap{{"$LSI00", "9"}} << QStringList{"cbLaserStateEnable"}
                                                  << QStringList{"cbLaserStateS1"} << QList<QByteArray>{"$LSI00=11"};
        QTest::newRow("red lights") << QVariantMap{{"$FIP0", "2"}} << QStringList{"cbRedRL2"}
                                    << QStringList{"cbRedRL1"} << QList<QByteArray>{"$FIP0=3"};
        QTest::newRow("pre-ionisation") << QVariantMap{} << QStringList{} << QStringList{"cbCO2Pre"}
                                        << QList<QByteArray>{"$BLP0=1"};
    }
    void flags()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, clicks);
        QFETCH(QList<QByteArray>, sent);
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = params;
        LaserSources page;
        QStringList shown;
        for (QCheckBox *box : page.findChildren<QCheckBox *>()) {
            if (box->isChecked())
                shown << box->objectName();
        }
        // Only the shown list is sorted, so the names in the ticked column have to be written in
        // sorted order.
        shown.sort();
        QCOMPARE(shown, ticked);
        pages().sentLines();
        pages().exchange.simulator.clearRecords();
        for (const QString &click : clicks)
            page.findChild<QCheckBox *>(click)->click();
        QCOMPARE(pages().sentLines(), sent);
        // The last line sent holds the final value: $UVP0=259 is split at the equals sign into the
        // map key $UVP0 and the value 259. Each row therefore needs at least one expected line.
        const QByteArray last = sent.last();
        const int equals = last.indexOf('=');
        QCOMPARE(CommonApi::GlobaDevParam.value(QString::fromLatin1(last.left(equals))),
                 QVariant(QString::fromLatin1(last.mid(equals + 1))));
    }

    // Speed fields are clamped as they are typed; others are not. A speed
    // clamped to 0 is still no speed and goes nowhere.
    // Nothing typed is cut or clamped as it arrives: a speed past its
    // range is refused when the field is finished, one inside is sent as
    // typed.
    void typedIsKept_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("guide speed too high") << "line_L300" << "12000" << false;
        QTest::newRow("guide speed negative") << "line_L300" << "-3" << false;
        QTest::newRow("guide speed at its top") << "line_L300" << "10000" << true;
        QTest::newRow("jump speed not clamped") << "line_L101" << "25000" << true;
        // A minus is a legal start of a number, so it may stand while typing and is refused only
        // at Return.
        QTest::newRow("lone minus") << "line_L300" << "-" << false;
        QTest::newRow("seventh decimal kept") << "line_L105" << "0.1234567" << true;
    }
    void typedIsKept()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QVERIFY(pages().connect());
        LaserSources page;
        pages().sentLines();
        pages().exchange.simulator.clearRecords();
        QLineEdit *edit = page.findChild<QLineEdit *>(field);
        const QString before = edit->text();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::keyClick(edit, Qt::Key_Return);
        // The parameter code starts after the five characters of line_, so line_L300 with 10000
        // gives $L300=10000.
        const QByteArray line = QStringLiteral("$%1=%2").arg(field.mid(5), typed).toUtf8();
        QCOMPARE(pages().sentLines(), sent ? QList<QByteArray>{line} : QList<QByteArray>{});
        QCOMPARE(answers.requests().size(), sent ? 0 : 1);
        QCOMPARE(edit->text(), sent ? typed : before);
    }

    // Each field takes the values its parameter can have; a refused value
    // (empty, no number or out of range) is named on screen with its tab,
    // its field and its range, nothing reaches the controller and the field
    // shows the controller's value again.
    void valuesOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: sent
        // Common ending of each refusal text, saying the value was not sent. The texts are
        // compared in full: tab, field, value in quotation marks, then the range with its unit.
        const QString notSent = QStringLiteral("，未发送");
        QTest::newRow("jump speed negative")
            << "line_L101"
            << "-5"
            << "激光光源0 > 跳转速度(mm/s)：“-5”不在允许范围 > 0 … 100000 mm/s 内" + notSent;
        // The lower limit is exclusive here: 0 itself is refused, as the range is given as > 0.
        QTest::newRow("jump speed 0") << "line_L101"
                                      << "0"
                                      << "激光光源0 > 跳转速度(mm/s)：“0”不在允许范围 > 0 … 100000 mm/s 内" + notSent;
        QTest::newRow("jump speed") << "line_L101"
                                    << "3000"
                                    << "";
        QTest::newRow("jump delay of 100 s")
            << "line_L105"
            << "99999999"
            << "激光光源0 > 跳转延时(μs)：“99999999”不在允许范围 0 … 999999 μs 内" + notSent;
        // A text that is no number has its own wording, and so has an empty field further down;
        // both still name the range.
        QTest::newRow("jump delay, a lone minus")
            << "line_L105"
            << "-"
            << "激光光源0 > 跳转延时(μs)：“-”不是数字（允许范围 0 … 999999 μs）" + notSent;
        QTest::newRow("negative corner delay") << "line_L208"
                                               << "-1"
                                               << "激光光源1 > 拐点延时(μs)：“-1”不在允许范围 0 … 999999 μs 内" + notSent;
        QTest::newRow("laser-on ahead of the mirrors") << "line_L109"
                                                       << "-50"
                                                       << "";
        QTest::newRow("guide power above 100 %") << "line_L302"
                                                 << "150"
                                                 << "指引光 > 功率(%)：“150”不在允许范围 0 … 100 % 内" + notSent;
        QTest::newRow("guide power 100 %") << "line_L302"
                                           << "100"
                                           << "";
        QTest::newRow("frequency 0") << "line_L203"
                                     << "0"
                                     << "激光光源1 > 频率(kHz)：“0”不在允许范围 1 … 2000 kHz 内" + notSent;
        QTest::newRow("guide frequency of 99999 kHz")
            << "line_L303"
            << "99999"
            << "指引光 > 频率(kHz)：“99999”不在允许范围 1 … 2000 kHz 内" + notSent;
        QTest::newRow("guide frequency emptied") << "line_L303"
                                                 << ""
                                                 << "指引光 > 频率(kHz)：未填写数值（允许范围 1 … 2000 kHz）" + notSent;
        QTest::newRow("guide frequency 2000 kHz") << "line_L303"
                                                  << "2000"
                                                  << "";
        QTest::newRow("source 1 frequency 1 kHz") << "line_L203"
                                                  << "1"
                                                  << "";
    }
    void valuesOutOfRangeAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QVERIFY(pages().connect());
        // Each start value differs from what its rows type, so an accepted row has to change the
        // map and a refused one has something to return to.
        CommonApi::GlobaDevParam = {{"$L101", "4000"}, {"$L105", "180"}, {"$L208", "10"}, {"$L109", "30"},
                                    {"$L302", "20"},   {"$L203", "30"},  {"$L303", "30"}};
        LaserSources page;
        pages().sentLines();
        pages().exchange.simulator.clearRecords();
        const QString code = field.mid(5);
        const QString before = CommonApi::GlobaDevParam.value(QLatin1Char('$') + code).toString();
        QLineEdit *edit = page.findChild<QLineEdit *>(field);
        edit->selectAll();
        // keyClicks() with an empty string presses nothing, so the old value would stay; Backspace
        // deletes the selected text instead.
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, typed);
        // Installed before Return, since a refusal opens its box inside that key press. An
        // accepted value leaves the answer unused and the request count at 0.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::keyClick(edit, Qt::Key_Return);
        const bool accepted = refusal.isEmpty();
        const QByteArray line = QStringLiteral("$%1=%2").arg(code, typed).toUtf8();
        QCOMPARE(pages().sentLines(), accepted ? QList<QByteArray>{line} : QList<QByteArray>{});
        QCOMPARE(CommonApi::GlobaDevParam.value(QLatin1Char('$') + code).toString(), accepted ? typed : before);
        QCOMPARE(answers.requests().size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(answers.requests().first().text, refusal);
            QCOMPARE(edit->text(), before);
        }
    }

    void closingStoresTheTab()
    {
        // On the heap because WA_DeleteOnClose lets the page delete itself; a page on the stack
        // would be destroyed twice.
        auto *page = new LaserSources;
        page->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy destroyed(page, &QObject::destroyed);
        page->show();
        page->tabWidget()->setCurrentIndex(2);
        page->close();
        // The deletion is deferred to the event loop, so the test waits for the signal instead of
        // checking at once.
        QTRY_COMPARE(destroyed.count(), 1);
        QCOMPARE(pages().exchange.settings->value("System", "LaserSource_tabIndex").toInt(), 2);
        // Storing the index does not bring it back: a new page opens on the first tab even with 2
        // in the settings.
        LaserSources next;
        QCOMPARE(next.tabWidget()->currentIndex(), 0);
    }

    void buttonsOpenTheTables()
    {
        // MOPA is chosen so that the pulse table's button is available.
        CommonApi::GlobaDevParam = {{"$LATY", "2"}};
        LaserSources page;
        page.findChild<QPushButton *>("rPowerMapBtn")->click();
        page.findChild<QPushButton *>("bPowerMapBtn")->click();
        QCOMPARE(pages().powerMapping.shown, (QList<int>{0, 1}));
        QVERIFY(!pages().pulseTable->isVisible());
        page.findChild<QPushButton *>("PluseFrequencyBtn")->click();
        QVERIFY(pages().pulseTable->isVisible());
    }

private:
    static DevicePages &pages() { return DevicePages::instance(); }
};

VELTRANE_TEST(TestLaserSources)
#include "tst_LaserSources.moc"
