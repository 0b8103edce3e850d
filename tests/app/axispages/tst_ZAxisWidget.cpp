/*
 * Checks the lift axis page: the height shown from status reports, the range of the run current,
 * status queries, and the homing and ranging switches. Reports are fed in by emitting readTelnet
 * on the link, while the operator's side is played with clicks and keys. What the page sends is
 * read from pages().sentLines(), and what it stores from CommonApi::GlobaDevParam. The two
 * switches live in different words, $M220 and $FUN1, which a click has to change together; with
 * the link down both must stay as they were.
 */
#include "AxisPagesFixture.h"

#include "AppTranslation.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "GeneralWidget/Prompt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

// The lift axis page: homing and laser ranging as a pair, the height read
// back from status reports.
class TestZAxisWidget : public QObject
{
    Q_OBJECT
private slots:
    // Leaves the link down, which the tests that do not call connect() depend on.
    void init() { pages().reset(); }

    void heightReadBack_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("shown");
        // The third WPos value is the height, and it is shown with the digits it came with.
        QTest::newRow("idle report") << "<Idle|WPos:1.000,2.000,3.500|FS:0,0>\r\n" << "3.500";
        // Without a third value the field keeps the 9 from the map, shown with four decimals.
        QTest::newRow("two values") << "<Idle|WPos:1.000,2.000|FS:0,0>\r\n" << "9.0000";
        // The same report without its line end is not taken over, so a report counts once its line
        // is complete.
        QTest::newRow("no line end") << "<Idle|WPos:1.000,2.000,3.500|FS:0,0>" << "9.0000";
    }
    void heightReadBack()
    {
        QFETCH(QString, received);
        QFETCH(QString, shown);
        CommonApi::GlobaDevParam = {{"$M206", "9"}};
        ZAxisWidget page;
        emit pages().exchange.link->readTelnet(received);
        QCOMPARE(page.field("M206")->text(), shown);
        // Showing the height commits nothing.
        QCOMPARE(CommonApi::GlobaDevParam.value("$M206"), QVariant("9"));
    }

    // A status report shows the controller's position in the program's
    // language and is not sent back when the field is left; while the
    // operator types a position, a report leaves the typed text, and
    // Return sends it.
    void heightReportWhileTyping_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("typed");
        QTest::newRow("zh") << 0 << "3.500" << "12.5";
        // The report always has a point; the field shows 3,500 in French, and a typed 12,5 is
        // still sent as 12.5.
        QTest::newRow("fr") << 4 << "3,500" << "12,5";
    }
    void heightReportWhileTyping()
    {
        QFETCH(int, language);
        QFETCH(QString, reported);
        QFETCH(QString, typed);
        applyLanguageLocale(language);
        // Restores the locale even when a failed comparison leaves the test early.
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M206", "9"}};
        ZAxisWidget page;
        QLineEdit *edit = page.field("M206");
        emit pages().exchange.link->readTelnet("<Idle|WPos:1.000,2.000,3.500|FS:0,0>\r\n");
        QCOMPARE(edit->text(), reported);
        pages().sentLines();
        // Clears the record, so a line found after the next step can come from nothing but leaving
        // the field.
        pages().clearSent();
        // The field holds a reported height, not a typed one. Sending it would command a move to a
        // position the controller itself has just reported.
        emit edit->editingFinished();
        QVERIFY(pages().sentLines().isEmpty());

        // The selection makes the first key replace the shown height; without it the digits would
        // be added to the old text.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        emit pages().exchange.link->readTelnet("<Idle|WPos:1.000,2.000,7.000|FS:0,0>\r\n");
        // The second report carries 7.000, which must not overwrite the unfinished entry.
        QCOMPARE(edit->text(), typed);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(answers.requests().size(), 0);
        QCOMPARE(pages().sentLines(), QList<QByteArray>{"$M206=12.5"});
    }

    // The run current is a share of the driver's current.
    void runCurrentWithinItsRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("150 %") << "150" << false;
        QTest::newRow("-1 %") << "-1" << false;
        QTest::newRow("80 %") << "80" << true;
    }
    void runCurrentWithinItsRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QVERIFY(pages().connect());
        // The starting value for the refused rows: after 150 or -1 the map must still hold 50.
        CommonApi::GlobaDevParam = {{"$M225", "50"}};
        ZAxisWidget page;
        pages().sentLines();
        pages().clearSent();
        QLineEdit *edit = page.field("M225");
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::keyClick(edit, Qt::Key_Return);
        const QList<QByteArray> sent = pages().sentLines();
        // One comparison covers both cases: the line has to be there when the value is accepted
        // and missing when it is refused.
        QCOMPARE(sent.contains("$M225=" + typed.toUtf8()), accepted);
        QCOMPARE(answers.requests().size(), accepted ? 0 : 1);
        QCOMPARE(CommonApi::GlobaDevParam.value("$M225").toString(), accepted ? typed : QStringLiteral("50"));
    }

    // The first page stands in its own block, so it is destroyed before the link comes up and
    // cannot add to the queries counted afterwards.
    void statusQueryOnlyWithTheLinkUp()
    {
        {
            ZAxisWidget page;
            page.findChild<QPushButton *>("refreshBtn")->click();
            page.close();
        }
        QVERIFY(pages().sentLines().isEmpty());

        QVERIFY(pages().connect());
        ZAxisWidget page;
        page.findChild<QPushButton *>("refreshBtn")->click();
        page.close();
        // Closing gives no mode back.
        const QList<QByteArray> sent = pages().sentLines();
        // Two queries are expected over opening, one refresh click and closing together.
        QCOMPARE(sent.count("?"), 2);
        QVERIFY(!sent.contains("$DM=0"));
    }

    void switchesAtOpening_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<bool>("homing");
        QTest::addColumn<bool>("ranging");
        // Homing is bit 1 of $M220 and ranging bit 2 of $FUN1. Here both are set, and the page
        // shows homing on and ranging off.
        QTest::newRow("both bits set") << QVariantMap{{"$M220", "1"}, {"$FUN1", "2"}} << true << false;
        // $M220 is 2, so its bit 1 is clear and homing is off; $FUN1 is 3, which contains the
        // ranging bit.
        QTest::newRow("ranging") << QVariantMap{{"$M220", "2"}, {"$FUN1", "3"}} << false << true;
        // With no values both boxes are off, so one is not simply the reverse of the other when
        // the page opens.
        QTest::newRow("neither known") << QVariantMap{} << false << false;
    }
    void switchesAtOpening()
    {
        QFETCH(QVariantMap, params);
        QFETCH(bool, homing);
        QFETCH(bool, ranging);
        CommonApi::GlobaDevParam = params;
        ZAxisWidget page;
        QCOMPARE(page.findChild<QCheckBox *>("return0_M220")->isChecked(), homing);
        QCOMPARE(page.findChild<QCheckBox *>("returnZMeasure")->isChecked(), ranging);
    }

    // Either switch writes both words, keeping their other bits, and turns
    // the other switch the opposite way.
    void homingAgainstRanging_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<bool>("homing");
        QTest::addColumn<bool>("ranging");
        // Homing adds bit 1 to $M220, 2 to 3, and takes bit 2 out of $FUN1, 3 to 1. The word of
        // the clicked switch is sent first.
        QTest::newRow("homing on") << "return0_M220" << QVariantMap{{"$M220", "2"}, {"$FUN1", "3"}}
                                   << QList<QByteArray>{"$M220=3", "$FUN1=1"} << true << false;
        // $M220 is sent although it stays at 2, since its homing bit was already clear.
        QTest::newRow("ranging on") << "returnZMeasure" << QVariantMap{{"$M220", "2"}, {"$FUN1", "1"}}
                                    << QList<QByteArray>{"$FUN1=3", "$M220=2"} << false << true;
        // Turning ranging off turns homing on: $FUN1 goes from 3 to 1 and $M220 from 2 to 3, with
        // its bit 2 untouched.
        QTest::newRow("ranging off keeps homing reverse")
            << "returnZMeasure" << QVariantMap{{"$M220", "2"}, {"$FUN1", "3"}}
            << QList<QByteArray>{"$FUN1=1", "$M220=3"} << true << false;
    }
    void homingAgainstRanging()
    {
        QFETCH(QString, box);
        QFETCH(QVariantMap, params);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(bool, homing);
        QFETCH(bool, ranging);
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = params;
        ZAxisWidget page;
        QSignalSpy focus(&page, &ZAxisWidget::sendAutoFocusSignal);
        pages().clearSent();
        page.findChild<QCheckBox *>(box)->click();
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(page.findChild<QCheckBox *>("return0_M220")->isChecked(), homing);
        QCOMPARE(page.findChild<QCheckBox *>("returnZMeasure")->isChecked(), ranging);
        // The click changes two boxes and sends two lines but announces the focus change once.
        QCOMPARE(focus.count(), 1);
        // $M220 is the first line when homing was clicked and the second otherwise. mid(6) cuts
        // off the six characters of its name and equals sign, leaving the value the map has to
        // hold.
        QCOMPARE(CommonApi::GlobaDevParam.value("$M220").toString().toUtf8(), sent.at(box == "return0_M220" ? 0 : 1).mid(6));
    }

    // Neither word may change alone, or the pair would no longer match. The whole map is compared,
    // so an added key would show up too.
    void switchWithLinkDownChangesNothing()
    {
        CommonApi::GlobaDevParam = {{"$M220", "0"}, {"$FUN1", "3"}};
        ZAxisWidget page;
        QSignalSpy focus(&page, &ZAxisWidget::sendAutoFocusSignal);
        page.findChild<QCheckBox *>("return0_M220")->click();
        QVERIFY(!page.findChild<QCheckBox *>("return0_M220")->isChecked());
        QVERIFY(page.findChild<QCheckBox *>("returnZMeasure")->isChecked());
        QCOMPARE(CommonApi::GlobaDevParam, (QVariantMap{{"$M220", "0"}, {"$FUN1", "3"}}));
        QCOMPARE(focus.count(), 0);
    }

    void rowsAndDirectionWord()
    {
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M207", "5"}, {"$M201", "5"}, {"$M208", "2"}};
        ZAxisWidget page;
        QCOMPARE(page.field("M207")->text(), QStringLiteral("5"));
        QCOMPARE(page.field("M201")->text(), QStringLiteral("5.0000"));
        // Hidden rows still have a field to ask. isHidden() works although the page itself is
        // never shown.
        for (const char *code : {"M210", "M211", "M212", "M222"})
            QVERIFY2(page.field(code)->isHidden(), code);
        QVERIFY(page.findChild<QCheckBox *>("StandbyEnable_M208")->isChecked());
        pages().clearSent();
        page.findChild<QCheckBox *>("direction_M208")->click();
        page.findChild<QCheckBox *>("StandbyEnable_M208")->click();
        // $M208 holds the direction in bit 1 and standby in bit 2. The first click makes 3 of 2;
        // the second starts from that 3 and takes standby out, leaving 1.
        QCOMPARE(pages().sentLines(), (QList<QByteArray>{"$M208=3", "$M208=1"}));
    }
};

VELTRANE_TEST(TestZAxisWidget)
#include "tst_ZAxisWidget.moc"
