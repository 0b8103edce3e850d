/*
 * Checks how a text typed by the operator becomes a value in force, first through NumberRule alone
 * and then through the NumberField built on it. A rule holds label, range and decimals; read()
 * turns text into a status and a value for one language, and format() goes the other way. The
 * field keeps typed text apart from its value until a commit settles it: accepted text replaces
 * the value, refused text opens one box and the old value returns. Prompt::Answers replies to the
 * boxes, and its request count tells whether one opened.
 */
#include "AppTranslation.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"
#include <QVBoxLayout>

#include <cmath>

#include "TestRegistry.h"

// The one value field: how a typed text is read in each language, and how
// the field holds, commits and refuses it.
class TestNumberField : public QObject
{
    Q_OBJECT
private:
    // Frequency of the marking panel: 1 … 2000 kHz, two decimals.
    static NumberRule frequency() { return NumberRule::closed(QStringLiteral("频率(kHz)"), {}, 1, 2000, 2); }
    static QLocale in(int language) { return localeForLanguage(language); }

private slots:
    // commitAndRefuse() sets a language for the whole process, and the fields of the other tests
    // are given no locale of their own. Without this reset their result would depend on the test
    // that ran before.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Languages by the program's codes: 0 Chinese, 1 English, 2 Portuguese,
    // 3 Spanish, 4 French, 5 Japanese, 6 German, 7 Italian.
    void reading_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        // Compared only for Accepted and OutOfRange; in the other rows the number is not looked
        // at, and 0.0 is a filler.
        QTest::addColumn<double>("value");
        using S = NumberRule::Status;
        QTest::newRow("zh point") << 0 << "12.5" << int(S::Accepted) << 12.5;
        // The comma groups digits in Chinese, so 12,5 could mean 125 or 12.5. A wrong guess would
        // be off by a factor of ten, so the text is refused as unclear.
        QTest::newRow("zh comma is a grouping") << 0 << "12,5" << int(S::Unclear) << 0.0;
        QTest::newRow("zh full-width digits") << 0 << QStringLiteral("１２．５") << int(S::Accepted) << 12.5;
        QTest::newRow("en thousands") << 1 << "1,234" << int(S::Unclear) << 0.0;
        QTest::newRow("fr comma") << 4 << "12,5" << int(S::Accepted) << 12.5;
        // French has the comma for decimals and a space for groups, so a point has no second
        // meaning there and is taken as decimal. In German and Spanish the point groups digits, so
        // 1.234 and 2.5 are refused below.
        QTest::newRow("fr point cannot be misread") << 4 << "7.5" << int(S::Accepted) << 7.5;
        QTest::newRow("fr both separators") << 4 << "1.234,5" << int(S::Unclear) << 0.0;
        QTest::newRow("fr grouped by a space") << 4 << QStringLiteral("1\u202F234") << int(S::Unclear) << 0.0;
        QTest::newRow("de point is a grouping") << 6 << "1.234" << int(S::Unclear) << 0.0;
        QTest::newRow("de comma") << 6 << "1,5" << int(S::Accepted) << 1.5;
        QTest::newRow("pt comma") << 2 << "1,25" << int(S::Accepted) << 1.25;
        QTest::newRow("es point") << 3 << "2.5" << int(S::Unclear) << 0.0;
        QTest::newRow("it comma") << 7 << "1999,99" << int(S::Accepted) << 1999.99;
        QTest::newRow("ja point") << 5 << "30.25" << int(S::Accepted) << 30.25;
        // Three digits follow the point, but trailing zeros do not count, which leaves one
        // decimal. 12.345 further down has a real third decimal and is refused.
        QTest::newRow("trailing zeros add no decimal") << 0 << "12.500" << int(S::Accepted) << 12.5;
        QTest::newRow("leading zero is decimal") << 0 << "010" << int(S::Accepted) << 10.0;
        QTest::newRow("surrounding spaces") << 0 << "  45  " << int(S::Accepted) << 45.0;
        QTest::newRow("low end") << 0 << "1" << int(S::Accepted) << 1.0;
        QTest::newRow("high end") << 0 << "2000" << int(S::Accepted) << 2000.0;
        // Both ends belong to the range, so the nearest refused values lie one hundredth outside
        // it, 0.99 and 2000.01. The number read is still reported along with OutOfRange.
        QTest::newRow("below") << 0 << "0.99" << int(S::OutOfRange) << 0.99;
        QTest::newRow("above") << 0 << "2000.01" << int(S::OutOfRange) << 2000.01;
        QTest::newRow("negative") << 0 << "-5" << int(S::OutOfRange) << -5.0;
        QTest::newRow("three decimals") << 0 << "12.345" << int(S::TooManyDecimals) << 12.345;
        QTest::newRow("empty") << 0 << "" << int(S::Empty) << 0.0;
        QTest::newRow("blank") << 0 << "   " << int(S::Empty) << 0.0;
        QTest::newRow("letters") << 0 << "abc" << int(S::NotANumber) << 0.0;
        // Exponents, hexadecimal, nan and inf are forms that common number parsers take, so the
        // rule has to turn them away itself; only plain decimal digits count as a number.
        QTest::newRow("exponent") << 0 << "1e9" << int(S::NotANumber) << 0.0;
        QTest::newRow("hexadecimal") << 0 << "0x10" << int(S::NotANumber) << 0.0;
        QTest::newRow("nan") << 0 << "nan" << int(S::NotANumber) << 0.0;
        QTest::newRow("inf") << 0 << "inf" << int(S::NotANumber) << 0.0;
        QTest::newRow("sign alone") << 0 << "-" << int(S::NotANumber) << 0.0;
        QTest::newRow("sign after") << 0 << "5-" << int(S::NotANumber) << 0.0;
        QTest::newRow("two points") << 0 << "1..2" << int(S::Unclear) << 0.0;
    }
    void reading()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(double, value);
        const NumberRule::Reading reading = frequency().read(typed, in(language));
        QCOMPARE(int(reading.status), status);
        if (status == int(NumberRule::Status::Accepted) || status == int(NumberRule::Status::OutOfRange))
            QCOMPARE(reading.value, value);
        // Every refusal names the field, what was typed and the range.
        if (!reading.accepted()) {
            const QString why = frequency().refusal(reading, in(language));
            QVERIFY2(why.contains(QStringLiteral("频率(kHz)")), qPrintable(why));
            QVERIFY2(why.contains(frequency().rangeText(in(language))), qPrintable(why));
            if (!typed.trimmed().isEmpty())
                QVERIFY2(why.contains(typed), qPrintable(why));
        }
    }

    // What a field shows reads back to the same value in every language,
    // never with a group separator or an exponent.
    void shownReadsBack()
    {
        // The range is wide enough for each value below, so a refusal on reading back can only
        // come from the way the text was written.
        const NumberRule rule = NumberRule::closed(QStringLiteral("X"), {}, -1e6, 1e6, 3);
        // Covers the language codes 0 to 7; a further code needs a higher bound here.
        for (int language = 0; language < 8; ++language) {
            for (double value : {0.0, -0.0004, 12.5, -1234.125, 999999.999}) {
                const QString shown = rule.format(value, false, in(language));
                QVERIFY2(!shown.contains(QLatin1Char('e')), qPrintable(shown));
                const NumberRule::Reading back = rule.read(shown, in(language));
                // Grouped text reads as Unclear, so acceptance also shows that format() wrote no
                // group separator.
                QVERIFY2(back.accepted(), qPrintable(QStringLiteral("%1 in %2").arg(shown).arg(language)));
                // For -0.0004 std::round() gets -0.4 and gives -0.0; adding 0.0 makes it a plain
                // zero. The other values have at most three decimals and come back unchanged.
                QCOMPARE(back.value, std::round(value * 1000) / 1000 + 0.0);
            }
        }
        // plainNumber() writes out all digits without an exponent and drops the sign of a negative
        // zero.
        QCOMPARE(NumberRule::plainNumber(1e-7), QStringLiteral("0.0000001"));
        QCOMPARE(NumberRule::plainNumber(-0.0), QStringLiteral("0"));
        QCOMPARE(NumberRule::plainNumber(1e20), QStringLiteral("100000000000000000000"));
        // The low end itself is excluded by this kind of rule, which the text shows with a
        // greater-than sign. 10000 gets no group space, even in French.
        QCOMPARE(NumberRule::aboveLow(QStringLiteral("v"), QStringLiteral("mm/s"), 0, 10000, 2).rangeText(in(4)),
                 QStringLiteral("> 0 … 10000 mm/s"));
    }

    // A held value from a damaged file is named so the operator can read it:
    // an exponent past any range rather than three hundred digits, a
    // fraction as the language writes it.
    void heldValueIsNamedReadably_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("huge") << 0 << 1e308 << "1E+308";
        QTest::newRow("huge negative French") << 4 << -2.5e300 << "-2,5E+300";
        QTest::newRow("fraction French") << 4 << 2500.5 << "2500,5";
        QTest::newRow("below the exponent") << 0 << 123456789012345.0 << "123456789012345";
        QTest::newRow("not a number") << 0 << std::nan("") << "nan";
    }
    void heldValueIsNamedReadably()
    {
        QFETCH(int, language);
        QFETCH(double, value);
        QFETCH(QString, shown);
        const QString said = frequency().heldRefusal(value, in(language));
        // The spaces on both sides demand the whole number; a longer run of digits that merely
        // contains it would not match.
        QVERIFY2(said.contains(QStringLiteral(" ") + shown + QStringLiteral(" ")), qPrintable(said));
    }

    // The field: what is typed stays as typed until committed; an accepted
    // text becomes the value in force; a refused one is named in a box and
    // the value in force is shown again.
    void commitAndRefuse_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zh") << 0 << "1.5" << true << 1.5 << "1.50";
        QTest::newRow("fr comma") << 4 << "1,5" << true << 1.5 << "1,50";
        QTest::newRow("fr point") << 4 << "7.5" << true << 7.5 << "7,50";
        QTest::newRow("over, not cut to 2000") << 0 << "5000" << false << 30.0 << "30.00";
        QTest::newRow("empty") << 0 << "" << false << 30.0 << "30.00";
        QTest::newRow("no number") << 4 << "abc" << false << 30.0 << "30,00";
    }
    void commitAndRefuse()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // The field is given no language, so the default locale has to be set before it shows or
        // reads a number.
        applyLanguageLocale(language);
        NumberField field(frequency());
        field.setValue(30);
        QSignalSpy committed(&field, &NumberField::valueCommitted);
        field.show();
        field.setFocus();
        field.selectAll();
        // Delete empties the field first; the row with nothing typed would otherwise leave the 30
        // in place.
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), typed);
        QVERIFY(field.isPending());
        QCOMPARE(field.value(), 30.0);
        Prompt::Answers boxes({QMessageBox::Ok});
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(field.value(), value);
        QCOMPARE(field.text(), shown);
        QCOMPARE(committed.count(), accepted ? 1 : 0);
        QCOMPARE(boxes.requests().size(), accepted ? 0 : 1);
        if (!accepted)
            QVERIFY(boxes.requests().first().text.contains(QStringLiteral("频率(kHz)")));
        // Leaving the field commits nothing more.
        field.clearFocus();
        QCOMPARE(committed.count(), accepted ? 1 : 0);
        QCOMPARE(boxes.requests().size(), accepted ? 0 : 1);
    }

    // A job about to be built commits what is still typed in its window and
    // learns of a refusal; fields of other windows are left as they are.
    void commitPendingBeforeAJob()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new NumberField(frequency(), &window);
        auto *second = new NumberField(frequency(), &window);
        layout->addWidget(first);
        layout->addWidget(second);
        first->setValue(30);
        second->setValue(30);
        NumberField elsewhere(frequency());
        elsewhere.setValue(30);
        // 99 would be accepted if commitPending() reached it, but this field is not a child of the
        // window, so its value stays 30.
        elsewhere.setText(QStringLiteral("99"));
        first->setText(QStringLiteral("45"));
        {
            Prompt::Answers boxes({});
            QVERIFY(NumberField::commitPending(&window));
            QCOMPARE(boxes.requests().size(), 0);
        }
        QCOMPARE(first->value(), 45.0);
        QCOMPARE(elsewhere.value(), 30.0);
        // 0 is below the low end 1, so commitPending() returns false, and the field goes back to
        // the 30 it held.
        second->setText(QStringLiteral("0"));
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            QVERIFY(!NumberField::commitPending(&window));
            QCOMPARE(boxes.requests().size(), 1);
        }
        QCOMPARE(second->value(), 30.0);
        // A value held from elsewhere and outside the range is named before use.
        second->setValue(0);
        Prompt::Answers boxes({QMessageBox::Ok});
        QVERIFY(!second->checkHeld());
        QVERIFY(boxes.requests().first().text.contains(QStringLiteral("0")));
    }

    // Return on a refused text does not reach the dialog: its default
    // button would take the old value as confirmed.
    void refusedReturnStaysInTheField()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *field = new NumberField(frequency(), &dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        layout->addWidget(field);
        layout->addWidget(ok);
        field->setValue(30);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("9000"));
        Prompt::Answers boxes({QMessageBox::Ok});
        // A QLineEdit lets Return go on to the dialog, where it presses the default button. A
        // dialog still visible with result 0 shows that the field kept the key to itself.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("90"));
        // With an acceptable text Return does go through: 90 becomes the value, and OK then
        // accepts the dialog. The one queued answer went to the 9000, so none is left for a box
        // here.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->value(), 90.0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A window closed with a text still typed (Cancel, the close button,
    // the program ending) drops it: no box over the closing window, nothing
    // committed. Such a box used to open during the window's destruction.
    void closingTheWindowDropsTheTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("refused") << "9000";
        // 45 would be accepted, so a commit on closing would show in the signal count; the 9000
        // above would show as a box instead.
        QTest::newRow("acceptable") << "45";
    }
    void closingTheWindowDropsTheTypedText()
    {
        QFETCH(QString, typed);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *field = new NumberField(frequency(), &dialog);
        layout->addWidget(field);
        layout->addWidget(new QPushButton(QStringLiteral("Cancel"), &dialog));
        field->setValue(30);
        QSignalSpy committed(field, &NumberField::valueCommitted);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        Prompt::Answers boxes({});
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(boxes.requests().size(), 0);
        QCOMPARE(committed.count(), 0);
        // The dialog is a local object, so the field still exists after close() and can be asked
        // for its value.
        QCOMPARE(field->value(), 30.0);
    }

    // Two values in one field (a greyscale power range).
    void pair_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("range") << "20-80" << true << 20.0 << 80.0;
        // The lower value 60 would do by itself, but a pair is taken or refused as a whole.
        QTest::newRow("upper over") << "60-150" << false << 60.0 << 100.0;
        QTest::newRow("one value") << "70" << false << 60.0 << 100.0;
        QTest::newRow("reversed") << "80-20" << false << 60.0 << 100.0;
        // The hyphen also separates the two values, so this could be a negative number or a pair
        // without its lower value. Either way it is refused.
        QTest::newRow("negative lower") << "-50" << false << 60.0 << 100.0;
    }
    void pair()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, lower);
        QFETCH(double, upper);
        NumberField field(NumberRule::closed(QStringLiteral("功率%"), {}, 0, 100, 0));
        field.setPairMode(true);
        // These are the values a refusal has to leave in force. The rule allows no decimals, so
        // they are shown as 60-100.
        field.setPair(60, 100);
        QCOMPARE(field.text(), QStringLiteral("60-100"));
        field.setText(typed);
        Prompt::Answers boxes({QMessageBox::Ok});
        QCOMPARE(field.commit(), accepted);
        QCOMPARE(field.value(), lower);
        QCOMPARE(field.upperValue(), upper);
        QCOMPARE(boxes.requests().size(), accepted ? 0 : 1);
    }
};

VELTRANE_TEST(TestNumberField)
#include "tst_NumberField.moc"
