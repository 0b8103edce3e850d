/*
 * Drives the ModifyColorsParameters dialog through its widgets and checks what it shows, what it
 * refuses and what it emits. The tests share one path: the record builders supply known values,
 * setParams() loads them, widgets are found by object name and changed, and confirm() clicks the
 * OK button. Signal spies then hold the answer, a record plus the number given to setParams(),
 * while Prompt::Answers holds the boxes raised. Spies and scripted answers have to exist before
 * confirm(), because the results are read straight after the click.
 */
#include "GeneralWidget/Prompt.h"
#include "MarkColours/ModifyColorsParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include "TestWait.h"

#include <tuple>

#include "CompareRecords.h"
#include "KeepPicture.h"
#include "TestRegistry.h"

namespace {

// Values unlike the defaults in every field, so a field the dialog should
// leave alone shows when it does not.
MARK_PARAM givenMark()
{
    MARK_PARAM m;
    m.SPEED = 1000;
    // The power field on the marking page shows and writes POWER_MIN. POWER_MAX gets a different
    // number so that mixing up the two shows in the comparison.
    m.POWER_MIN = 42;
    m.POWER_MAX = 91;
    m.REPEAT = 3;
    m.DDELAY = 400;
    m.DPI = 600;
    m.LASER_POWER = 77;
    m.BLUE_LIGHT = 2;
    m.FREQ = 55;
    m.PLUSE = 100;
    m.MSPEED = 12;
    return m;
}

fillParam givenFill()
{
    fillParam f;
    f.enableFill = true;
    f.enableOutline = true;
    f.type = 0;
    // As a float this is slightly off 0.04, so the text "0.04" expected in the spacing field also
    // proves that the float's tail is not shown.
    f.dist = 0.04f;
    f.angle = 90;
    f.indent = 0.25;
    // A valid position in the five-entry mode box, as type 0 is in the one-entry type box. Values
    // outside those boxes are left to choicesOutsideTheBoxes().
    f.index = 3;
    f.enbaleindentOutline = true;
    f.useCustom = true;
    f.speed = 11;
    f.power = 22;
    f.freq = 33;
    f.pulse = 44;
    f.fillLayer = QStringLiteral("9");
    return f;
}

// Searches the dialog's children at any depth by object name. A name that matches nothing gives a
// null pointer, which the callers use unchecked, so renaming a widget in the form means changing
// the names here too.
QLineEdit *edit(QWidget &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

// click() runs the connected slots before it returns, so callers can look at spies, prompts and
// visibility on the next line. A disabled button would ignore the click.
void confirm(QWidget &dialog)
{
    dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
}

} // namespace

// The entry dialog: what each page shows, how typed texts read back and
// which answer, if any, it gives.
class TestModifyColorsParameters : public QObject
{
    Q_OBJECT
private slots:
    // One field is edited and the whole record is compared, so a value lost on the way through the
    // dialog fails the test even if the page has no field for it. The number 7 has to come back as
    // the second signal argument.
    void markPageEditsOnlyItsFields()
    {
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::MarkPage, 7, givenMark(), givenFill());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("修改标刻参数"));
        QCOMPARE(dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        QCOMPARE(edit(dialog, "lineEdit_speed")->text(), QStringLiteral("1000"));
        keepPicture(&dialog, QStringLiteral("colour-entry-marking"));
        QCOMPARE(edit(dialog, "lineEdit_power")->text(), QStringLiteral("42"));
        QCOMPARE(edit(dialog, "lineEdit_frequence")->text(), QStringLiteral("55"));
        QCOMPARE(edit(dialog, "lineEdit_pluse")->text(), QStringLiteral("100"));
        QCOMPARE(edit(dialog, "lineEdit_markTimes")->text(), QStringLiteral("3"));

        edit(dialog, "lineEdit_speed")->setText(QStringLiteral("1500"));
        confirm(dialog);
        QCOMPARE(marks.count(), 1);
        QCOMPARE(fills.count(), 0);
        QVERIFY(!dialog.isVisible());
        // Built afresh from the given record with the single edit applied: speed goes from 1000 to
        // 1500 and the rest stays as loaded.
        MARK_PARAM expected = givenMark();
        expected.SPEED = 1500;
        compareMark(marks.first().at(0).value<MARK_PARAM>(), expected);
        QCOMPARE(marks.first().at(1).toInt(), 7);
    }

    void fillPageKeepsWhatItDoesNotShow()
    {
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::FillPage, 3, givenMark(), givenFill());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("修改填充参数"));
        dialog.show();
        keepPicture(&dialog, QStringLiteral("colour-entry-fill"));
        QCOMPARE(dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
        QCOMPARE(edit(dialog, "FillSpaceLineEdit")->text(), QStringLiteral("0.04"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("FillModeComboBox"))->currentText(),
                 QStringLiteral("优化双向填充"));

        // The one change made on the filling page. The expected record below therefore differs
        // from the given one in enableFill alone.
        dialog.findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"))->setChecked(false);
        // The marking page is filled too but not read back.
        edit(dialog, "lineEdit_speed")->setText(QStringLiteral("1"));
        confirm(dialog);
        QCOMPARE(marks.count(), 0);
        QCOMPARE(fills.count(), 1);
        fillParam expected = givenFill();
        expected.enableFill = false;
        compareFill(fills.first().at(0).value<fillParam>(), expected);
        QCOMPARE(fills.first().at(1).toInt(), 3);
    }

    // Each field shows the value in force by its rule: whole numbers, the
    // field's decimal places, and a held value beyond the rule as it is.
    void shownText_data()
    {
        // Qt Test calls the _data function first and then runs the test of the same name once per
        // row. Column names and types here must match the QFETCH lines, or the fetch aborts the
        // test.
        QTest::addColumn<double>("speed");
        QTest::addColumn<float>("dist");
        QTest::addColumn<QString>("speedText");
        QTest::addColumn<QString>("distText");
        QTest::newRow("whole numbers") << 1000.0 << 1.0f << "1000" << "1";
        // Two traps in one row: a general format with six significant digits would turn 1234567
        // into 1.23457e+06, and 0.1f widened to double reads 0.10000000149.
        QTest::newRow("beyond the rule, as held") << 1234567.0 << 0.1f << "1234567" << "0.1";
        QTest::newRow("small") << 0.5 << 0.04f << "0.5" << "0.04";
        QTest::newRow("places") << 1234.56 << 2.5f << "1234.56" << "2.5";
        QTest::newRow("negative") << -2.25 << 0.0f << "-2.25" << "0";
    }
    void shownText()
    {
        QFETCH(double, speed);
        QFETCH(float, dist);
        QFETCH(QString, speedText);
        QFETCH(QString, distText);
        MARK_PARAM mark;
        mark.SPEED = speed;
        fillParam fill;
        fill.dist = dist;
        ModifyColorsParameters dialog;
        // One call fills both pages, so the spacing on the filling page can be read although the
        // marking page is the one opened. The dialog need not be shown for that.
        dialog.setParams(ModifyColorsParameters::MarkPage, 0, mark, fill);
        QCOMPARE(edit(dialog, "lineEdit_speed")->text(), speedText);
        QCOMPARE(edit(dialog, "FillSpaceLineEdit")->text(), distText);
    }

    // A held value is confirmed as held, never as the text that shows it;
    // one beyond its rule (a library from elsewhere) is named on confirming
    // and nothing is answered: the operator mends it or cancels.
    void heldValuesConfirmUnchangedOrAreNamed_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("named");
        // An empty name marks a row that must be confirmed without a box; the other rows give the
        // caption that the box has to contain.
        QTest::newRow("more places than shown") << QByteArray("lineEdit_speed") << 1234.5678 << QString();
        QTest::newRow("speed beyond") << QByteArray("lineEdit_speed") << 1234567.0 << "速度(mm/s)";
        QTest::newRow("speed 0") << QByteArray("lineEdit_speed") << 0.0 << "速度(mm/s)";
        QTest::newRow("frequency below") << QByteArray("lineEdit_frequence") << -5.0 << "频率(kHz)";
        // Still a finite double, so a check for infinity alone would let it through; it has to
        // fail on the range.
        QTest::newRow("power beyond") << QByteArray("lineEdit_power") << 1e308 << "功率%";
        // Comparisons with NaN are false, so a check of the form "below the minimum or above the
        // maximum" would accept it. This row demands that it is refused.
        QTest::newRow("power not a number") << QByteArray("lineEdit_power") << qQNaN() << "功率%";
        QTest::newRow("count 0") << QByteArray("lineEdit_markTimes") << 0.0 << "标刻次数";
        QTest::newRow("pulse width 0") << QByteArray("lineEdit_pluse") << 0.0 << "脉宽";
    }
    void heldValuesConfirmUnchangedOrAreNamed()
    {
        QFETCH(QByteArray, field);
        QFETCH(double, held);
        QFETCH(QString, named);
        MARK_PARAM mark = givenMark();
        // Picks the member behind the named field, so one test body serves all rows. A name not
        // listed falls through to PLUSE, so a row for another field needs its own branch here. The
        // members must be doubles for the pointer types to agree.
        double *slot = field == "lineEdit_speed"       ? &mark.SPEED
            : field == "lineEdit_frequence"            ? &mark.FREQ
            : field == "lineEdit_power"                ? &mark.POWER_MIN
            : field == "lineEdit_markTimes"            ? &mark.REPEAT
                                                       : &mark.PLUSE;
        *slot = held;
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        dialog.setParams(ModifyColorsParameters::MarkPage, 4, mark, givenFill());
        dialog.show();
        // Scripts one Ok for a box raised during confirm() and records the request, so it has to
        // be in place before the click.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        confirm(dialog);
        if (named.isEmpty()) {
            QVERIFY(answers.requests().isEmpty());
            QCOMPARE(marks.count(), 1);
            // Compared with the record as held, 1234.5678 included, so reading the value back from
            // a shortened text would fail.
            compareMark(marks.first().at(0).value<MARK_PARAM>(), mark);
            return;
        }
        QCOMPARE(answers.requests().size(), 1);
        const QString said = answers.requests().first().text;
        QVERIFY2(said.contains(named), qPrintable(said));
        QCOMPARE(marks.count(), 0);
        QVERIFY(dialog.isVisible());
        // Focus can arrive only after events have been processed, so this polls instead of
        // checking once.
        QTRY_VERIFY(edit(dialog, field.constData())->hasFocus());
    }

    // What is typed is read in the locale of the program's language, every
    // character, and taken only inside the field's rule; anything else is
    // refused in a box naming the field, answers nothing and leaves the
    // dialog open on the value in force. Power and angle keep whole numbers.
    void typedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        // For refused rows the value column is a filler; the test body does not read it when taken
        // is false.
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "42" << true << 42.0;
        QTest::newRow("blanks around") << "  7 " << true << 7.0;
        QTest::newRow("full-width digits") << "７５" << true << 75.0;
        QTest::newRow("fraction where none is kept") << "12.5" << false << 0.0;
        // A plain number conversion would read this as 100. It is refused for its notation, not
        // because it cannot be read.
        QTest::newRow("exponent") << "1e2" << false << 0.0;
        QTest::newRow("negative") << "-3" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("decimal comma, unclear") << "1,5" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        QTest::newRow("infinite") << "inf" << false << 0.0;
        // Larger than a double can hold, about 1.8e308, so the conversion itself overflows.
        QTest::newRow("beyond double") << "1e400" << false << 0.0;
    }
    void typedText()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(double, value);
        // Runs the same text against a whole-number field on each page. Every pass has its own
        // dialog, spies and scripted answer, so nothing carries over from the first field to the
        // second. A failed check returns from the test, leaving the second field untried.
        for (const auto &[page, name, caption] :
             {std::tuple{int(ModifyColorsParameters::MarkPage), "lineEdit_power", QStringLiteral("功率%")},
              std::tuple{int(ModifyColorsParameters::FillPage), "AngleLineEdit", QStringLiteral("角度")}}) {
            ModifyColorsParameters dialog;
            QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
            QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
            dialog.setParams(page, 0, givenMark(), givenFill());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QLineEdit *field = edit(dialog, name);
            // Taken before typing, as the reference for the refusal check at the end: after "abc"
            // the power field must read 42 again, and the angle field 90.
            const QString before = field->text();
            field->setText(text);
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            confirm(dialog);
            if (taken) {
                QVERIFY2(answers.requests().isEmpty(), name);
                if (page == ModifyColorsParameters::MarkPage)
                    QCOMPARE(marks.first().at(0).value<MARK_PARAM>().POWER_MIN, value);
                else
                    QCOMPARE(fills.first().at(0).value<fillParam>().angle, value);
                continue;
            }
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(caption), qPrintable(answers.requests().first().text));
            // The sum is 0 only if neither signal was emitted, which covers both pages with one
            // check.
            QCOMPARE(marks.count() + fills.count(), 0);
            QVERIFY(dialog.isVisible());
            QCOMPARE(field->text(), before);
        }
    }

    // The spacing of a hatch is refused as the fill dialog refuses it: one
    // that is not above 0 gives no answer, names the field and keeps the
    // dialog open on it. A held spacing of 0 (an entry that never had a
    // hatch) is kept while the hatch stays off; a typed one is refused all
    // the same.
    void spacingNotAboveZeroIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hatch");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<float>("dist");
        QTest::newRow("plain") << "12.5" << true << true << 12.5f;
        QTest::newRow("blanks around") << "  7 " << true << true << 7.0f;
        QTest::newRow("smallest") << "0.001" << true << true << 0.001f;
        QTest::newRow("exponent") << "1e-2" << true << false << 0.0f;
        QTest::newRow("zero") << "0" << true << false << 0.0f;
        QTest::newRow("negative") << "-3" << true << false << 0.0f;
        QTest::newRow("letters") << "abc" << true << false << 0.0f;
        QTest::newRow("empty") << "" << true << false << 0.0f;
        // Must not be read as 1.5, nor as 15 with the comma dropped. Both would be plausible
        // spacings, so a lenient reading would change the hatch unnoticed.
        QTest::newRow("decimal comma") << "1,5" << true << false << 0.0f;
        QTest::newRow("not a number") << "nan" << true << false << 0.0f;
        QTest::newRow("infinite") << "inf" << true << false << 0.0f;
        QTest::newRow("beyond the field") << "1001" << true << false << 0.0f;
        QTest::newRow("beyond double") << "1e400" << true << false << 0.0f;
        // Differs from the next row only in where the zero comes from: typed here, loaded there.
        // With the hatch off, the typed one is refused and the loaded one is confirmed.
        QTest::newRow("typed zero, hatch off") << "0" << false << false << 0.0f;
        QTest::newRow("held zero, hatch off") << QString() << false << true << 0.0f;
        QTest::newRow("held zero, hatch on") << QString() << true << false << 0.0f;
    }
    void spacingNotAboveZeroIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, hatch);
        QFETCH(bool, taken);
        QFETCH(float, dist);
        fillParam fill = givenFill();
        // The row name steers the test: names starting with "held" load a spacing of 0 and leave
        // the field untouched, so their text column is unused. Keep that prefix for such rows and
        // avoid it for typed ones.
        const bool held = QByteArray(QTest::currentDataTag()).startsWith("held");
        if (held)
            fill.dist = 0;
        ModifyColorsParameters dialog;
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::FillPage, 0, givenMark(), fill);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The loaded record has the hatch on, so the rows with the hatch off depend on this being
        // set before confirming.
        dialog.findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"))->setChecked(hatch);
        if (!held)
            edit(dialog, "FillSpaceLineEdit")->setText(text);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        confirm(dialog);
        if (taken) {
            QVERIFY(answers.requests().isEmpty());
            QCOMPARE(fills.count(), 1);
            // QCOMPARE allows floats a small relative difference, but none against 0, so a held
            // zero has to come back as exactly 0.
            QCOMPARE(fills.first().at(0).value<fillParam>().dist, dist);
            return;
        }
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("提示"));
        QVERIFY2(answers.requests().first().text.contains(QStringLiteral("间距")), qPrintable(answers.requests().first().text));
        QCOMPARE(fills.count(), 0);
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY(edit(dialog, "FillSpaceLineEdit")->hasFocus());
    }

    // Loads choices the boxes cannot represent: type 1 where 0 is the sole index, and mode 7 where
    // the indexes run from 0 to 4. Both boxes end up with no selection, and confirming answers -1
    // for each instead of the loaded numbers.
    void choicesOutsideTheBoxes()
    {
        fillParam fill = givenFill();
        fill.type = 1;
        fill.index = 7;
        ModifyColorsParameters dialog;
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(ModifyColorsParameters::FillPage, 0, givenMark(), fill);
        auto *type = dialog.findChild<QComboBox *>(QStringLiteral("FillTyoeComboBox"));
        auto *mode = dialog.findChild<QComboBox *>(QStringLiteral("FillModeComboBox"));
        QCOMPARE(type->count(), 1);
        QCOMPARE(type->currentIndex(), -1);
        QCOMPARE(mode->count(), 5);
        QCOMPARE(mode->currentIndex(), -1);
        confirm(dialog);
        QCOMPARE(fills.first().at(0).value<fillParam>().type, -1);
        QCOMPARE(fills.first().at(0).value<fillParam>().index, -1);
    }

    void leavingWithoutConfirmingAnswersNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("cancelButton");
        QTest::newRow("mark page, cancel") << 0 << true;
        QTest::newRow("mark page, close button") << 0 << false;
        QTest::newRow("fill page, cancel") << 1 << true;
        QTest::newRow("fill page, close button") << 1 << false;
    }
    void leavingWithoutConfirmingAnswersNothing()
    {
        QFETCH(int, page);
        QFETCH(bool, cancelButton);
        ModifyColorsParameters dialog;
        QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
        QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
        dialog.setParams(page, 0, givenMark(), givenFill());
        dialog.show();
        // Leaves an unconfirmed edit behind in every row, so the test shows that typed text is
        // dropped on leaving. In the filling page rows the edit sits on the page that is not in
        // front.
        edit(dialog, "lineEdit_speed")->setText(QStringLiteral("5"));
        // The two ways out are the cancel button and closing the window. close() returns true only
        // if the dialog accepted the close event, hence the check on it.
        if (cancelButton)
            dialog.findChild<QPushButton *>(QStringLiteral("CancleBtn"))->click();
        else
            QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(marks.count() + fills.count(), 0);
    }
};

// The test class is declared in a source file, so its generated meta-object code has to be
// included below. Qt Test finds the private slots through that meta-object.
VELTRANE_TEST(TestModifyColorsParameters)
#include "tst_ModifyColorsParameters.moc"
