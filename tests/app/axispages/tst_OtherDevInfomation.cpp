/*
 * Checks the page of device switches that belong to no axis: beeper, door, fan and the hidden
 * lighting controls. A row fills the parameter map, builds the page from it, clicks a box and
 * compares the sent line with the map's new value. Several switches share one bit word, so a click
 * must change its own bit and keep the others. With the link down neither the map nor the box may
 * change.
 */
#include "AxisPagesFixture.h"

#include "Device/DeviceState.h"
#include "DeviceInfo/OtherDevInfomation.h"

#include <QCheckBox>
#include <QSlider>
#include "TestWait.h"

#include "TestRegistry.h"

class TestOtherDevInfomation : public QObject
{
    Q_OBJECT
private slots:
    void init() { pages().reset(); }

    void switches_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QByteArray>("sent");
        // In $FUN3 the beeper is bit 1 and the door bit 2, so 3 without the beeper is 2.
        QTest::newRow("beeper off keeps the door") << QVariantMap{{"$FUN3", "3"}} << "cbbeep" << true << QByteArray("$FUN3=2");
        QTest::newRow("door from nothing") << QVariantMap{} << "cbsSafedoor" << false << QByteArray("$FUN3=2");
        // The fan is bit 1 of $FAN00: 6 becomes 7, with bits 2 and 4 kept.
        QTest::newRow("fan keeps the other bits") << QVariantMap{{"$FAN00", "6"}} << "cbsSafefan" << false
                                                  << QByteArray("$FAN00=7");
    }
    void switches()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, box);
        QFETCH(bool, checkedBefore);
        QFETCH(QByteArray, sent);
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = params;
        OtherDevInfomation page;
        auto *check = page.findChild<QCheckBox *>(box);
        QCOMPARE(check->isChecked(), checkedBefore);
        check->click();
        QCOMPARE(pages().sentLines(), QList<QByteArray>{sent});
        // The expected line is split at its equals sign: $FUN3=2 gives the key $FUN3 and the value
        // 2, which the map must now hold too.
        const QByteArray key = sent.left(sent.indexOf('='));
        QCOMPARE(CommonApi::GlobaDevParam.value(QString::fromUtf8(key)).toString().toUtf8(), sent.mid(key.size() + 1));
    }

    void bothFunctionsShown()
    {
        CommonApi::GlobaDevParam = {{"$FUN3", "3"}};
        OtherDevInfomation page;
        QVERIFY(page.findChild<QCheckBox *>("cbbeep")->isChecked());
        QVERIFY(page.findChild<QCheckBox *>("cbsSafedoor")->isChecked());
    }

    void lightingFilledButHidden()
    {
        CommonApi::GlobaDevParam = {{"$LT00", "1"}, {"$VL", "1"}, {"$LT01", "300"}};
        // Announced before the page is built, because the constructor prints both messages; Qt
        // Test fails the test if an announced message does not come.
        QTest::ignoreMessage(QtDebugMsg, "enable 1");
        QTest::ignoreMessage(QtDebugMsg, "open 1");
        OtherDevInfomation page;
        auto *lighting = page.findChild<QCheckBox *>("cblighting");
        QVERIFY(lighting->isChecked());
        QVERIFY(lighting->isHidden());
        QVERIFY(page.findChild<QCheckBox *>("cblightopen")->isHidden());
        auto *level = page.findChild<QSlider *>("horizontalSlider");
        QVERIFY(level->isHidden());
        // The 300 from the map is held at 255, the slider's upper end.
        QCOMPARE(level->value(), 255);
    }

    void linkDownSendsNothing()
    {
        CommonApi::GlobaDevParam = {{"$FUN3", "1"}};
        OtherDevInfomation page;
        auto *door = page.findChild<QCheckBox *>("cbsSafedoor");
        // With the link up this click would make 3 of the 1; here the stored word has to stay as
        // it was.
        door->click();
        QVERIFY(!door->isChecked());
        QCOMPARE(CommonApi::GlobaDevParam.value("$FUN3"), QVariant("1"));
        QVERIFY(pages().sentLines().isEmpty());
    }
};

VELTRANE_TEST(TestOtherDevInfomation)
#include "tst_OtherDevInfomation.moc"
