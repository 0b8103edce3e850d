/*
 * Opens real AmplifyWidget pages, works their controls as an operator would and compares three
 * things: the text shown, the entry in CommonApi::GlobaDevParam and the lines the simulator
 * received. A test that expects lines connects first; without that the link is down. The parameter
 * map is filled before the page is built, because the page shows its values on opening. Calling
 * clearSent() after the page has opened keeps lines sent by the opening out of the check.
 */
#include "AxisPagesFixture.h"

#include "GeneralWidget/Prompt.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "MarkingFlags.h"
#include "SystemSwitches.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// setText() does not emit editingFinished, so the signal is raised by hand; this commits a field
// without showing the page or giving it focus.
void commit(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

// Opens the lead correction of a page whose lead is 10 and types the
// measured length; null when no dialog came up.
CalMirrorRotia *measureLead(AmplifyWidget &page, const QString &actual)
{
    // The dialog is looked up as soon as click() returns, which works only because the page opens
    // it without blocking.
    page.findChild<QPushButton *>("PitchCalculationBtn")->click();
    auto *dialog = qobject_cast<CalMirrorRotia *>(QApplication::activeModalWidget());
    // Key clicks raise textEdited as real typing does; setText() would not.
    if (dialog)
        QTest::keyClicks(dialog->findChild<QLineEdit *>("line_actual"), actual);
    return dialog;
}
} // namespace

// The extended-range axis page, which carries the pattern all four axis
// pages share.
class TestAmplifyWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function and every data row, so no row sees the
    // parameters or lines of another. It also closes the link again.
    void init() { pages().reset(); }

    void directionWordAtOpening_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QList<QByteArray>>("sent");
        // 6 is binary 110: bit 0, reversed, is off and bit 1, turned by 90°, is on. This turned
        // row is the one that expects the word to be sent back at opening.
        QTest::newRow("6: turned, not reversed")
            << QVariantMap{{"$M501", "6"}} << false << "旋转90°" << QList<QByteArray>{"$M501=6"};
        // Bit 0 alone: reversed, not turned, and nothing sent.
        QTest::newRow("1: reversed") << QVariantMap{{"$M501", "1"}} << true << "不旋转" << QList<QByteArray>{};
        QTest::newRow("missing") << QVariantMap{} << false << "不旋转" << QList<QByteArray>{};
    }
    void directionWordAtOpening()
    {
        QFETCH(QVariantMap, params);
        QFETCH(bool, reversed);
        QFETCH(QString, orientation);
        QFETCH(QList<QByteArray>, sent);
        // The link must be up before the page is built, or a line sent by its constructor would be
        // lost.
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = params;
        AmplifyWidget page;
        // No clearSent() comes before this check, since the lines sent by the opening are what is
        // tested.
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(page.findChild<QCheckBox *>("direction_M501")->isChecked(), reversed);
        QCOMPARE(page.findChild<QComboBox *>("cboxTowards")->currentText(), orientation);
    }

    void directionClicksKeepTheOtherBits()
    {
        QVERIFY(pages().connect());
        // 6 is binary 110. The click sets bit 0 and gives 111, which is 7; choosing index 0 then
        // clears bit 1 and gives 101, which is 5. Bit 2 has no control here and must survive both
        // steps.
        CommonApi::GlobaDevParam = {{"$M501", "6"}};
        AmplifyWidget page;
        pages().clearSent();
        page.findChild<QCheckBox *>("direction_M501")->click();
        page.findChild<QComboBox *>("cboxTowards")->setCurrentIndex(0);
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$M501=7", "$M501=5"}));
        // The map holds the word as text, and it has to follow the last line sent.
        QCOMPARE(CommonApi::GlobaDevParam.value("$M501"), QVariant("5"));
    }

    void directionWithLinkDownChangesNothing()
    {
        // 2 has only bit 1 set, so the page opens unchecked and on index 1. Both controls must
        // return to that state after the refused changes, or the page would show a direction that
        // the map does not hold.
        CommonApi::GlobaDevParam = {{"$M501", "2"}};
        AmplifyWidget page;
        auto *box = page.findChild<QCheckBox *>("direction_M501");
        auto *towards = page.findChild<QComboBox *>("cboxTowards");
        box->click();
        towards->setCurrentIndex(0);
        QVERIFY(!box->isChecked());
        QCOMPARE(towards->currentIndex(), 1);
        QCOMPARE(CommonApi::GlobaDevParam.value("$M501"), QVariant("2"));
        QVERIFY(pages().sentLines().isEmpty());
    }

    void fieldsShown_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // A lead that reads as a number is padded to four decimals, while text that does not is
        // shown unchanged. Pulses and delay are shown exactly as stored.
        QTest::newRow("lead, four decimals") << "M503" << "5" << "5.0000";
        QTest::newRow("lead, no number") << "M503" << "abc" << "abc";
        QTest::newRow("pulses as stored") << "M502" << "25600" << "25600";
        QTest::newRow("delay as stored") << "M516" << "12.5" << "12.5";
        QTest::newRow("hidden row filled all the same") << "M512" << "3" << "3.0000";
    }
    void fieldsShown()
    {
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        CommonApi::GlobaDevParam = {{"$" + code, stored}};
        AmplifyWidget page;
        QCOMPARE(page.field(code)->text(), shown);
        // Opening the page must not add entries for the parameters it looks up and does not find,
        // so the map still holds the one it was given.
        QCOMPARE(CommonApi::GlobaDevParam.size(), 1);
    }

    void hiddenRows()
    {
        // isHidden() reports a row's own hidden state and so works on a page that was never shown;
        // isVisible() would be false for every row here.
        AmplifyWidget page;
        for (const char *code : {"M505", "M506", "M511", "M512", "M513"})
            QVERIFY2(page.field(code)->isHidden(), code);
        for (const char *code : {"M502", "M503", "M507", "M509", "M514", "M515", "M516"})
            QVERIFY2(!page.field(code)->isHidden(), code);
    }

    // A field goes out as typed when its value is one the parameter can
    // have; a refused value is named on screen and nothing goes out.
    void fieldCommits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("refused");
        // An invalid QVariant in the stored column means that the map must hold no entry, which is
        // what value() returns for a missing key.
        QTest::newRow("empty start speed, nothing changed") << "M507" << "" << QList<QByteArray>{} << QVariant()
                                                            << false;
        // Sent as the plain number it reads as.
        QTest::newRow("as typed") << "M503" << "12." << QList<QByteArray>{"$M503=12"} << QVariant("12") << false;
        QTest::newRow("lone minus") << "M510" << "-" << QList<QByteArray>{} << QVariant() << true;
        QTest::newRow("zero acceleration") << "M510" << "0" << QList<QByteArray>{} << QVariant() << true;
        // 100 % is still accepted.
        QTest::newRow("run current 100 %") << "M514" << "100" << QList<QByteArray>{"$M514=100"} << QVariant("100")
                                           << false;
    }
    void fieldCommits()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QVariant, stored);
        QFETCH(bool, refused);
        QVERIFY(pages().connect());
        AmplifyWidget page;
        pages().clearSent();
        // Supplies the OK for a box that the commit may raise; requests() then tells how many were
        // raised. A refused value must raise exactly one, an accepted value none.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        commit(page.field(code), text);
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(CommonApi::GlobaDevParam.value("$" + code), stored);
        QCOMPARE(answers.requests().size(), refused ? 1 : 0);
    }

    // The step goes out once per change, under the code of the lens in use,
    // however the operator ends the edit: the step's own handler and the
    // field's commit both answer the one change.
    void stepIsSentOnce_data()
    {
        QTest::addColumn<int>("lens"); // DeviceStatusMap "fm"
        QTest::addColumn<bool>("byReturn"); // else the focus moves on
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        // Lens 0 stores its step under $VC016, any row with lens 1 under $VC116. The field shows
        // three decimals, but the line carries the plain number: 20 is sent and 20.000 shown.
        QTest::newRow("first lens, Return") << 0 << true << "20" << QByteArray("$VC016=20") << "20.000";
        QTest::newRow("second lens, Return") << 1 << true << "20" << QByteArray("$VC116=20") << "20.000";
        QTest::newRow("second lens, focus moves on") << 1 << false << "20" << QByteArray("$VC116=20") << "20.000";
        QTest::newRow("second lens, decimals") << 1 << true << "20.25" << QByteArray("$VC116=20.25") << "20.250";
        // Sent as shown, not cut to six significant digits (1234.57).
        QTest::newRow("seven digits") << 0 << true << "1234.568" << QByteArray("$VC016=1234.568") << "1234.568";
    }
    void stepIsSentOnce()
    {
        QFETCH(int, lens);
        QFETCH(bool, byReturn);
        QFETCH(QString, typed);
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QVERIFY(pages().connect());
        // The lens is set before the page is built, because the opening page already shows the
        // step of that lens: 12.500 for lens 1, 7.000 for lens 0.
        DeviceStatusMap.insert("fm", lens);
        CommonApi::GlobaDevParam = {{"$VC116", "12.5"}, {"$VC016", "7"}};
        // Differs from every typed value, so the comparison further down proves that the page
        // wrote the new step.
        MarkingFlags::ConveyorStepDistance = 50.0;
        AmplifyWidget page;
        QSignalSpy steps(&page, &AmplifyWidget::updateStepDistance);
        QCOMPARE(page.stepField()->text(), lens ? QStringLiteral("12.500") : QStringLiteral("7.000"));
        // Focus changes need an active window, and in the row without Return it is the loss of
        // focus that ends the edit.
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        pages().clearSent();

        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        page.stepField()->setFocus();
        // Selected first so that typing replaces the old step; otherwise the digits would be added
        // to the text already there.
        page.stepField()->selectAll();
        QTest::keyClicks(page.stepField(), typed);
        if (byReturn)
            QTest::keyClick(page.stepField(), Qt::Key_Return);
        // In the Return rows the step is already committed, so leaving the field must not send it
        // a second time.
        page.field(QStringLiteral("M503"))->setFocus();
        QTRY_VERIFY(!page.stepField()->hasFocus());

        QCOMPARE(pages().sentLines(), QList<QByteArray>{line});
        QVERIFY(answers.requests().isEmpty());
        QCOMPARE(page.stepField()->text(), shown);
        // The line is split at its equals sign: "$VC116=20.25" gives the code $VC116 and the
        // stored text 20.25.
        const QString code = QString::fromLatin1(line.mid(0, line.indexOf('=')));
        const QString other = code == QLatin1String("$VC116") ? QStringLiteral("$VC016") : QStringLiteral("$VC116");
        QCOMPARE(CommonApi::GlobaDevParam.value(code), QVariant(QString::fromLatin1(line.mid(line.indexOf('=') + 1))));
        // The step of the other lens keeps its starting value: with lens 1 in use, $VC016 stays at
        // 7.
        QCOMPARE(CommonApi::GlobaDevParam.value(other), QVariant(lens ? "7" : "12.5"));
        QCOMPARE(MarkingFlags::ConveyorStepDistance, typed.toDouble());
        // Listeners hear of the change once, just as the device does.
        QCOMPARE(steps.count(), 1);
        QCOMPARE(steps.first().first().toDouble(), typed.toDouble());
    }

    // The field shows three decimals: a fourth is refused, naming the step,
    // and nothing goes out.
    void stepFourthDecimalIsRefused()
    {
        QVERIFY(pages().connect());
        DeviceStatusMap.insert("fm", 0);
        CommonApi::GlobaDevParam = {{"$VC016", "7"}};
        MarkingFlags::ConveyorStepDistance = 50.0;
        AmplifyWidget page;
        pages().clearSent();
        // One answer is enough, since a refusal raises a single box.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        page.stepField()->selectAll();
        // 20.1234 is a readable number, so it is the fourth decimal alone that gets it refused.
        // Key events go straight to the given widget, which is why this page need not be shown.
        QTest::keyClicks(page.stepField(), QStringLiteral("20.1234"));
        QTest::keyClick(page.stepField(), Qt::Key_Return);
        QCOMPARE(answers.requests().size(), 1);
        QVERIFY2(answers.requests().first().text.contains(QStringLiteral("步进距离")),
                 qPrintable(answers.requests().first().text));
        QVERIFY(pages().sentLines().isEmpty());
        // The field returns to the stored step, 7 with three decimals, and the shared step
        // distance is left alone.
        QCOMPARE(page.stepField()->text(), QStringLiteral("7.000"));
        QCOMPARE(CommonApi::GlobaDevParam.value("$VC016"), QVariant("7"));
        QCOMPARE(MarkingFlags::ConveyorStepDistance, 50.0);
    }

    void stepWithLinkDownChangesNothing()
    {
        // The map says 30 and the shared distance 50, so the text 30.000 after the commit shows
        // that the field is restored from the map.
        CommonApi::GlobaDevParam = {{"$VC016", "30"}};
        MarkingFlags::ConveyorStepDistance = 50.0;
        AmplifyWidget page;
        QSignalSpy steps(&page, &AmplifyWidget::updateStepDistance);
        commit(page.stepField(), QStringLiteral("20"));
        QCOMPARE(page.stepField()->text(), QStringLiteral("30.000"));
        QCOMPARE(CommonApi::GlobaDevParam.value("$VC016"), QVariant("30"));
        QCOMPARE(MarkingFlags::ConveyorStepDistance, 50.0);
        QCOMPARE(steps.count(), 0);
        QVERIFY(pages().sentLines().isEmpty());
    }

    void beltDirectionIsASetting()
    {
        QVERIFY(pages().connect());
        AmplifyWidget page;
        QSignalSpy directions(&page, &AmplifyWidget::SendDirection);
        pages().clearSent();
        auto *belt = page.findChild<QComboBox *>("cboxTowards_2");
        // reset() removed the stored key, so the page opens on the first entry.
        QCOMPARE(belt->currentIndex(), 0);
        // Chosen by its text, which says that the belt now runs to the left; this entry is stored
        // as true.
        belt->setCurrentIndex(belt->findText("传输带当前向左走"));
        QCOMPARE(pages().exchange.settings->value("System", "ConveyorBeltRunningDirection").toBool(), true);
        QCOMPARE(directions.count(), 1);
        QCOMPARE(directions.first().first().toBool(), true);
        // The belt direction is kept in the settings and announced by SendDirection; no line goes
        // to the device.
        QVERIFY(pages().sentLines().isEmpty());

        // The next page opens on the stored direction.
        AmplifyWidget next;
        QCOMPARE(next.findChild<QComboBox *>("cboxTowards_2")->currentIndex(), 1);
    }

    void testRunAndStop()
    {
        QVERIFY(pages().connect());
        AmplifyWidget page;
        auto *start = page.findChild<QPushButton *>("startBtn");
        // The start button stays disabled until the test box is ticked.
        QVERIFY(!start->isEnabled());
        pages().clearSent();
        page.findChild<QCheckBox *>("test_checkBox")->click();
        QVERIFY(start->isEnabled());
        start->click();
        page.findChild<QPushButton *>("stopBtn")->click();
        // Mode 3 must reach the device before the run command, which names axis 3, a second value
        // of 0 and the distance 10. Stopping sends the single byte 0x18.
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$DM=3", "$RS=3,0,10", "\x18"}));
        // The distance is no parameter.
        commit(page.findChild<QLineEdit *>("moveDistanceLD"), QStringLiteral("5"));
        // sentLines() returns everything since clearSent(), so an unchanged list means that
        // committing the distance sent nothing.
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$DM=3", "$RS=3,0,10", "\x18"}));
    }

    void testWithLinkDownStillRuns()
    {
        AmplifyWidget page;
        page.findChild<QCheckBox *>("test_checkBox")->click();
        // Enabling the start button depends on the test box, not on the link.
        QVERIFY(page.findChild<QPushButton *>("startBtn")->isEnabled());
        page.findChild<QPushButton *>("startBtn")->click();
        // The link drops what it cannot write: nothing arrives.
        QVERIFY(pages().sentLines().isEmpty());
    }

    void closingGivesTheModeBack_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("sent");
        // Closing sends the number of the mode the program is in: 4 for batch, and 0 for a name
        // that is not known.
        QTest::newRow("batch") << "批量打标" << QByteArray("$DM=4");
        QTest::newRow("unknown") << "something else" << QByteArray("$DM=0");
    }
    void closingGivesTheModeBack()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, sent);
        QVERIFY(pages().connect());
        SystemSwitches::mode = mode;
        AmplifyWidget page;
        // Drops whatever the opening sent, so that the one line expected below comes from closing.
        pages().clearSent();
        page.close();
        QCOMPARE(pages().sentLines(), QList<QByteArray>{sent});
    }

    void leadCorrection()
    {
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M503", "10"}};
        AmplifyWidget page;
        pages().clearSent();
        // The lead is 10 and the measured length 9.8, so the ratio is 10 / 9.8 and the corrected
        // lead 10 / (10 / 9.8) = 9.8.
        CalMirrorRotia *dialog = measureLead(page, QStringLiteral("9.8"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("导程校正计算"));
        // The dialog gets the plain 10, although the page shows the lead as 10.0000.
        QCOMPARE(dialog->findChild<QLineEdit *>("line_theory")->text(), QStringLiteral("10"));
        // Connected before OK is clicked, because the dialog goes away afterwards. Its destruction
        // may wait for the event loop, hence the retrying check at the end; the pointer must not
        // be used after the click.
        QSignalSpy gone(dialog, &QObject::destroyed);
        dialog->findChild<QPushButton *>("pushButton_accept")->click();
        // The corrected lead appears as computed, without padding to four decimals.
        QCOMPARE(page.field("M503")->text(), QStringLiteral("9.8"));
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$M503=9.8"});
        QTRY_COMPARE(gone.count(), 1);
    }

    void leadCancelledSendsNothing()
    {
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M503", "10"}};
        AmplifyWidget page;
        pages().clearSent();
        CalMirrorRotia *dialog = measureLead(page, QStringLiteral("9.8"));
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("pushButton_reject")->click();
        // The padded text from the opening is still there, so cancelling did not rewrite the
        // field.
        QCOMPARE(page.field("M503")->text(), QStringLiteral("10.0000"));
        QVERIFY(pages().sentLines().isEmpty());
    }

    void maxSpeedSignalledAfterItIsStored()
    {
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M509", "40"}};
        AmplifyWidget page;
        QVariant seen;
        // The lambda runs directly inside the emission and so captures the map as it is at that
        // moment. If the signal came before the store, it would see 40 instead of 55.
        connect(&page, &AxisPage::SendMotorMaxSpeedValue, this,
                [&seen] { seen = CommonApi::GlobaDevParam.value("$M509"); });
        commit(page.field("M509"), QStringLiteral("55"));
        QCOMPARE(seen, QVariant("55"));
    }
};

VELTRANE_TEST(TestAmplifyWidget)
#include "tst_AmplifyWidget.moc"
