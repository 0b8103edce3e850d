/*
 * Drives the variable-text editor through its child widgets, found by object name, and checks the
 * preview, the record it hands out and what OK does. A typical case makes a Canvas, opens the
 * editor on its mapping file, clicks the radio button of a kind, fills fields with type() and
 * presses OK. OK works on the object selected in the Canvas: a new element leaves through
 * sendItemName, an edited one through sendChangedItemName. Boxes and file dialogs are answered by
 * Prompt::Answers, which must be alive before the action that raises them.
 */
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "PrivateProertyBar/TextElementsWidget.h"

#include "AppTranslation.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "VarTextFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyleOptionGroupBox>
#include "TestWait.h"

#include "TestRegistry.h"

#include <climits>
#include <limits>

using VarTextFixture::Canvas;
using VarTextFixture::Parts;

namespace {

// A serial field's case whose text is refused.
constexpr qint64 notStored = std::numeric_limits<qint64>::min();

// The search covers all descendants and also matches subclasses of W, which is why a NumberField
// can be fetched as a plain QLineEdit. A wrong name or type gives null, and most callers use the
// result without a check.
template<typename W = QLineEdit>
W *field(QWidget *editor, const char *name)
{
    return editor->findChild<W *>(QString::fromLatin1(name));
}

// Typed with keys and committed with Return, as the operator does; the
// boxes it raised (a refusal names the field).
QList<Prompt::Request> type(QWidget *editor, const char *name, const QString &text)
{
    // The answers are in place before the first key, since a refusal raises its box while Return
    // is handled. The requests are copied out before the object ends.
    Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
    QLineEdit *edit = field(editor, name);
    edit->setFocus();
    // Deleting the old text by key makes an empty text work as a case too: keyClicks then types
    // nothing, and Return commits an empty field.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    return boxes.requests();
}

// One-digit month, day, hour, minute and second, so that a lost leading zero shows in every part.
const QDateTime FixedNow(QDate(2024, 3, 5), QTime(7, 8, 9));

} // namespace

class TestTextElementsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void serialPreviewFollowsTheFields_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("preview");
        QTest::newRow("decimal") << "43" << "4" << "10" << false << "0043";
        QTest::newRow("zeros removed") << "43" << "4" << "10" << true << "43";
        // 255 is FF in base 16, padded to four digits. The digit count applies to the converted
        // text, not to the decimal number.
        QTest::newRow("hexadecimal") << "255" << "4" << "16" << false << "00FF";
        QTest::newRow("binary") << "5" << "8" << "2" << false << "00000101";
    }
    void serialPreviewFollowsTheFields()
    {
        QFETCH(QString, current);
        QFETCH(QString, bits);
        QFETCH(QString, base);
        QFETCH(bool, remove);
        QFETCH(QString, preview);
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        // The kind is chosen first, so that the fields typed into afterwards are the ones that
        // drive the preview.
        field<QRadioButton>(&editor, "SerialNumberRBtn")->click();
        type(&editor, "CurrentSeqNumLineEdit", current);
        type(&editor, "SeqBitlineEdit", bits);
        auto *baseBox = field<QComboBox>(&editor, "BaseSystemComboBox");
        // Chosen by its text, so the test does not depend on the order of the bases in the box.
        baseBox->setCurrentIndex(baseBox->findText(base));
        field<QCheckBox>(&editor, "removeZeroCB")->setChecked(remove);
        QCOMPARE(field(&editor, "TextLineEdit")->text(), preview);
        // The preview is derived from the other fields and must not be editable itself.
        QVERIFY(!field(&editor, "TextLineEdit")->isEnabled());
    }

    // Every serial field keeps what is typed, in the program's language, or
    // refuses it with a box naming the field and its range; the preview and
    // the record hold only what was accepted. Ten digits fit the record.
    void serialFieldsReadTheLanguage_data()
    {
        QTest::addColumn<int>("language"); // 0 Chinese, 4 French
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored"); // refused: not stored
        QTest::addColumn<QString>("preview");
        // The least qint64 serves as the mark because no row can store it: even the lowest value
        // accepted, INT_MIN, lies far above it.
        const qint64 refused = notStored;
        QTest::newRow("maximum, ten digits") << 0 << "MaximumSeqNumLineEdit" << "2147483647" << qint64(2147483647)
                                             << "0000";
        QTest::newRow("maximum past the record") << 0 << "MaximumSeqNumLineEdit" << "2147483648" << refused << "0000";
        // The comma is the French decimal sign, so this reads as 99.5, and a whole number is
        // required. It must be refused rather than cut to 99 or read as 995.
        QTest::newRow("maximum French fraction") << 4 << "MaximumSeqNumLineEdit" << "99,5" << refused << "0000";
        QTest::newRow("maximum negative") << 0 << "MaximumSeqNumLineEdit" << "-1" << refused << "0000";
        // The sign is accepted but not kept: the field shows 10 afterwards, as the test compares
        // it with the stored number written out.
        QTest::newRow("minimum with a sign") << 0 << "MinimumSeqNumLineEdit" << "+10" << qint64(10) << "0000";
        QTest::newRow("current") << 0 << "CurrentSeqNumLineEdit" << "43" << qint64(43) << "0043";
        QTest::newRow("current French whole") << 4 << "CurrentSeqNumLineEdit" << "9999" << qint64(9999) << "9999";
        // The maximum in force is the initial 9999, so 10000 is one too many.
        QTest::newRow("current above the maximum") << 0 << "CurrentSeqNumLineEdit" << "10000" << refused << "0000";
        QTest::newRow("current empty") << 0 << "CurrentSeqNumLineEdit" << "" << refused << "0000";
        // Exponent notation is refused, not taken as 1000.
        QTest::newRow("current not a number") << 0 << "CurrentSeqNumLineEdit" << "1e3" << refused << "0000";
        QTest::newRow("step French") << 4 << "SeqSteplineEdit" << "12" << qint64(12) << "0000";
        QTest::newRow("step fraction") << 0 << "SeqSteplineEdit" << "1.5" << refused << "0000";
        QTest::newRow("step French fraction") << 4 << "SeqSteplineEdit" << "1,5" << refused << "0000";
        // A negative step counts down, down to the record's least int.
        QTest::newRow("step counting down") << 4 << "SeqSteplineEdit" << "-5" << qint64(-5) << "0000";
        QTest::newRow("step, the int's least") << 0 << "SeqSteplineEdit" << "-2147483648" << qint64(INT_MIN)
                                               << "0000";
        QTest::newRow("step past the int's least") << 0 << "SeqSteplineEdit" << "-2147483649" << refused << "0000";
        QTest::newRow("step past the int") << 0 << "SeqSteplineEdit" << "2147483648" << refused << "0000";
        // The current number is still 0, so the preview consists of the six padding digits alone.
        QTest::newRow("digits") << 0 << "SeqBitlineEdit" << "6" << qint64(6) << "000000";
        QTest::newRow("digits past the field") << 0 << "SeqBitlineEdit" << "256" << refused << "0000";
        // The number 0 takes the last of four places, and the fill digit takes the three before
        // it: 7770.
        QTest::newRow("fill digit") << 0 << "FillInlineEdit" << "7" << qint64(7) << "7770";
        // A fill is a single digit, so a two-digit number is refused although it would fit the
        // field's width.
        QTest::newRow("fill no digit") << 0 << "FillInlineEdit" << "17" << refused << "0000";
        QTest::newRow("prints per number") << 0 << "SeqPrintNumLineEdit" << "3" << qint64(3) << "0000";
        QTest::newRow("prints per number 0") << 0 << "SeqPrintNumLineEdit" << "0" << refused << "0000";
        QTest::newRow("current print negative") << 0 << "CurrentSeriNumLineEdit" << "-1" << refused << "0000";
    }
    void serialFieldsReadTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        QFETCH(QString, preview);
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        field<QRadioButton>(&editor, "SerialNumberRBtn")->click();
        s_serialText before;
        // Taken before typing, so that a refused text can be shown to have changed nothing.
        editor.getSerialParam(before);
        applyLanguageLocale(language);
        const QList<Prompt::Request> boxes = type(&editor, qPrintable(name), typed);
        // A failed check leaves the test at once, so the language is set back before the first of
        // them. Otherwise the next cases would run in French.
        applyLanguageLocale(0);
        s_serialText after;
        editor.getSerialParam(after);
        // Maps the name of a field to the record member it edits. An unknown name would give 0, so
        // a new row needs an entry here as well.
        const auto held = [&name](const s_serialText &s) -> qint64 {
            const QMap<QString, int> byName = {{"MinimumSeqNumLineEdit", s.start}, {"MaximumSeqNumLineEdit", s.end},
                                               {"CurrentSeqNumLineEdit", s.current}, {"SeqSteplineEdit", s.step},
                                               {"SeqBitlineEdit", s.bits},           {"FillInlineEdit", s.pre_c},
                                               {"SeqPrintNumLineEdit", s.time},      {"CurrentSeriNumLineEdit", s.cur_time}};
            return byName.value(name);
        };
        auto *edit = field<NumberField>(&editor, qPrintable(name));
        QVERIFY(edit);
        if (stored == notStored) {
            // One box and no more: a refusal must not be raised again when the field loses focus
            // or is set back.
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().text.contains(edit->rule().caption), qPrintable(boxes.first().text));
            QVERIFY2(boxes.first().text.contains(edit->rule().rangeText()), qPrintable(boxes.first().text));
            QCOMPARE(held(after), held(before));
        } else {
            // The message may be built even when the check passes, so first() is only called if
            // there is a box.
            QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
            QCOMPARE(held(after), stored);
            // An accepted text is shown in normal form, without a sign or group separators.
            QCOMPARE(edit->text(), QString::number(stored));
        }
        QCOMPARE(field(&editor, "TextLineEdit")->text(), preview);
    }

    // The current number lies within the minimum and maximum in force; a
    // stored element that breaks that, or a minimum above the maximum, is
    // named on OK and nothing is written.
    void okChecksTheSerialRange()
    {
        Canvas c;
        QGraphicsItem *item = c.add(TextShapeId);
        TextElementsWidget editor(nullptr, c.mappingFile());
        QSignalSpy added(&editor, &TextElementsWidget::sendItemName);
        editor.show();
        field<QRadioButton>(&editor, "SerialNumberRBtn")->click();
        // The minimum is accepted although the current number, 0, is now below it. Fields are
        // checked against each other on OK, so that they can be changed one after the other.
        QVERIFY(type(&editor, "MinimumSeqNumLineEdit", QStringLiteral("10")).isEmpty());
        {
            // Current 0 is now below the minimum.
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            field<QPushButton>(&editor, "OKBtn")->click();
            // One box for the first thing found wrong, not one for each field.
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("当前序号")),
                     qPrintable(answers.requests().first().text));
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("10 … 9999")),
                     qPrintable(answers.requests().first().text));
        }
        QCOMPARE(added.count(), 0);
        // Here the check comes on typing: 5 lies below the minimum of 10. The limit itself, typed
        // next, is allowed.
        QVERIFY(type(&editor, "CurrentSeqNumLineEdit", QStringLiteral("5")).size() == 1);
        QVERIFY(type(&editor, "CurrentSeqNumLineEdit", QStringLiteral("10")).isEmpty());
        // A maximum below the minimum is accepted as typed, by the same rule as above, and only OK
        // names the pair.
        QVERIFY(type(&editor, "MaximumSeqNumLineEdit", QStringLiteral("5")).isEmpty());
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            field<QPushButton>(&editor, "OKBtn")->click();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, QStringLiteral("最小序号 10 大于最大序号 5"));
        }
        QCOMPARE(added.count(), 0);
        QVERIFY(editor.isVisible());

        // A stored element with a fill past the digits: shown as stored,
        // named on OK, and the object keeps it unchanged.
        s_varTextData data;
        // A part is a map from its kind to its text. The key 0 used for serialList below is the
        // position of this part in the list, which ties the two together.
        data.textList = {{{SerialNumber, QStringLiteral("0043")}}};
        s_serialText stored = VarTextFixture::serial(43);
        stored.pre_c = 200;
        data.serialList.insert(0, stored);
        c.setParts(item, TextShapeId, data);
        editor.showSerialData(0, stored);
        // Loading shows the stored value without checking or trimming it, so the user sees what
        // the box will complain about.
        QCOMPARE(field(&editor, "FillInlineEdit")->text(), QStringLiteral("200"));
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            field<QPushButton>(&editor, "OKBtn")->click();
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("补位序号")),
                     qPrintable(answers.requests().first().text));
        }
        // Read from the object itself, not from the editor, to show that the refused OK wrote
        // nothing.
        QCOMPARE(c.parts(item, TextShapeId).serialList.value(0).pre_c, 200);
        QVERIFY(editor.isVisible());
        editor.close();
    }

    void fieldsThatDoNotParseRefuseOk()
    {
        Canvas c;
        c.add(TextShapeId);
        TextElementsWidget editor(nullptr, c.mappingFile());
        QSignalSpy added(&editor, &TextElementsWidget::sendItemName);
        editor.show();
        field<QRadioButton>(&editor, "SerialNumberRBtn")->click();
        // Typed and not yet committed: OK reads it and refuses it.
        QLineEdit *step = field(&editor, "SeqSteplineEdit");
        // The field is emptied without Return. A click() from code does not move the focus either,
        // so nothing commits the field before OK reads it.
        step->setFocus();
        step->selectAll();
        QTest::keyClick(step, Qt::Key_Delete);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        field<QPushButton>(&editor, "OKBtn")->click();
        QCOMPARE(answers.requests().size(), 1);
        QVERIFY2(answers.requests().first().text.contains(QStringLiteral("序号步进")),
                 qPrintable(answers.requests().first().text));
        QCOMPARE(added.count(), 0);
        QVERIFY(editor.isVisible());
        QVERIFY(type(&editor, "SeqSteplineEdit", QStringLiteral("2")).isEmpty());
        field<QPushButton>(&editor, "OKBtn")->click();
        QCOMPARE(added.count(), 1);
        // The signal carries the kind first and then the text. The text is the preview for the
        // number 0 in four digits.
        QCOMPARE(added.first().at(0).toInt(), int(SerialNumber));
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("0000"));
        QVERIFY(!editor.isVisible());
        s_serialText serial;
        // getSerialParam both fills its argument and returns it, so the result can be read in one
        // expression. The accepted step remains readable after the window has closed.
        QCOMPARE(editor.getSerialParam(serial).step, 2);
    }

    void resetClearsTheHiddenCutterFlag()
    {
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        s_serialText shown = VarTextFixture::serial(43);
        // The flag comes in with the record and goes out through getSerialParam. If the reset left
        // it set, the next serial element made in the same editor would inherit it.
        shown.bcut = true;
        editor.showSerialData(0, shown);
        s_serialText read;
        QVERIFY(editor.getSerialParam(read).bcut);
        editor.resetData();
        s_serialText fresh;
        QVERIFY(!editor.getSerialParam(fresh).bcut);
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("HELLO"));
        QVERIFY(field<QRadioButton>(&editor, "FixTextRBtn")->isChecked());
    }

    void datePreviewUsesTheClockAndOffsets()
    {
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        // The clock is replaced before the date kind is chosen, because choosing it already fills
        // the preview.
        editor.setClock([] { return FixedNow; });
        field<QRadioButton>(&editor, "DateRBtn")->click();
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("2024/03/05"));
        auto *formats = field<QListWidget>(&editor, "listWidget");
        QListWidgetItem *full = formats->findItems(QStringLiteral("yyyy-MM-dd hh:mm:ss"), Qt::MatchExactly).first();
        formats->setCurrentItem(full);
        // setCurrentItem does not emit itemClicked, and the editor is told of a choice by that
        // signal, so the test sends it.
        emit formats->itemClicked(full);
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("2024-03-05 07:08:09"));
        // 25 hours after 07:08:09 on the 5th is 08:08:09 on the 6th: the offset must carry over
        // into the day.
        type(&editor, "HourOffsetLE", QStringLiteral("25"));
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("2024-03-06 08:08:09"));
        s_datetime date;
        editor.getDateParam(date);
        QCOMPARE(date.format, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(date.offsetHour, 25);
        // The record holds the time of the clock without the offset, in seconds since the epoch.
        // The offset is kept on its own, so it is not applied twice.
        QCOMPARE(date.date, quint32(FixedNow.toSecsSinceEpoch()));

        // Custom names apply to the numbers, not to the padded text.
        QVERIFY(editor.dateNames()->tables().table(QStringLiteral("MM")).contains(QStringLiteral("3")));
        // Selects the month table first, as updateMapValue is given only a key and a name. The key
        // is "3", without a leading zero.
        editor.dateNames()->on_CustMoonRBtn_clicked();
        editor.dateNames()->updateMapValue(QStringLiteral("3"), QStringLiteral("MAR"));
        // Back to no offset, so the day is the 5th again and the name is the only change in the
        // text.
        type(&editor, "HourOffsetLE", QStringLiteral("0"));
        field<QCheckBox>(&editor, "CustomMapCheckBox")->setChecked(true);
        QVERIFY(field<QPushButton>(&editor, "CustomMapBtn")->isEnabled());
        // MM gave 03 and is replaced through the key 3. Day, hour, minute and second keep their
        // leading zeros.
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("2024-MAR-05 07:08:09"));
    }

    void customFormatsJoinTheList()
    {
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        editor.setClock([] { return FixedNow; });
        field<QRadioButton>(&editor, "DateRBtn")->click();
        // Year, month and day with hyphens between them. The combination must come out as
        // yyyy-MM-dd, though the boxes show Chinese words.
        const QList<QPair<const char *, const char *>> choices = {
            {"contentCB1", "年"}, {"delimiterCB1", "-"}, {"contentCB2", "月"}, {"delimiterCB2", "-"}, {"contentCB3", "日"}};
        for (const auto &choice : choices) {
            auto *box = field<QComboBox>(&editor, choice.first);
            box->setCurrentIndex(box->findText(QString::fromUtf8(choice.second)));
        }
        auto *formats = field<QListWidget>(&editor, "listWidget");
        const int before = formats->count();
        field<QPushButton>(&editor, "addBtn")->click();
        QCOMPARE(formats->count(), before + 1);
        // The new entry becomes the current one, so the preview below follows it without a click.
        QCOMPARE(formats->currentItem()->text(), QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("2024-03-05"));
        // Adding also puts the boxes back to their first entry, ready for another format.
        QCOMPARE(field<QComboBox>(&editor, "contentCB1")->currentIndex(), 0);

        // Without any entry the default format stands.
        while (formats->count()) {
            // The button deletes the current row, so one is chosen before each click. The loop
            // ends only if each click removes an entry.
            formats->setCurrentRow(0);
            field<QPushButton>(&editor, "deleteBtn")->click();
        }
        QCOMPARE(editor.currentDateFormat(), QStringLiteral("yyyy/MM/dd"));
    }

    // An element whose format is not in the list keeps it after OK.
    void editedDateKeepsItsOwnFormat()
    {
        Canvas c;
        QGraphicsItem *item = c.add(TextShapeId);
        s_varTextData data;
        // The key 2 is the kind of a date part. Its stored text is for the 5th, while the offset
        // of one day below makes the preview the 6th, so a stale text would be noticed.
        data.textList = {{{2, "05.03.2024"}}};
        s_datetime own = VarTextFixture::date(QStringLiteral("dd.MM.yyyy"));
        own.offsetDay = 1;
        data.dateList.insert(0, own);
        c.setParts(item, TextShapeId, data);
        TextElementsWidget editor(nullptr, c.mappingFile());
        editor.setClock([] { return FixedNow; });
        QSignalSpy changed(&editor, &TextElementsWidget::sendChangedItemName);
        // Reset first and then show, so nothing from an earlier element mixes with this one.
        editor.resetData();
        editor.showData(0, own);
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("06.03.2024"));
        field<QPushButton>(&editor, "OKBtn")->click();
        // showData made position 0 the edited one, so OK reports a change and not a new element.
        QCOMPARE(changed.count(), 1);
        // The third argument is the text for the list of elements: the name of the kind, a colon
        // and the new value.
        QCOMPARE(changed.first().at(2).toString(), QStringLiteral("日期:06.03.2024"));
        const s_varTextData &after = c.parts(item, TextShapeId);
        QCOMPARE(after.dateList.value(0).format, QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(after.dateList.value(0).offsetDay, 1);
        // OK also writes the recalculated text into the part, still under the date kind.
        QCOMPARE(after.textList, (Parts{{{2, "06.03.2024"}}}));
    }

    void okOnAnotherObjectWritesNothing()
    {
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        QSignalSpy added(&editor, &TextElementsWidget::sendItemName);
        QSignalSpy changed(&editor, &TextElementsWidget::sendChangedItemName);
        editor.show();
        field<QPushButton>(&editor, "OKBtn")->click(); // nothing selected: stays open
        QVERIFY(editor.isVisible());
        QCOMPARE(added.count(), 0);

        // A path has no variable text to write to, although it is selected. The editor must notice
        // this itself on OK.
        QVERIFY(c.addPath());
        QCOMPARE(c.facade->selectedItems().size(), 1);
        editor.showTextData(0, QStringLiteral("A"));
        field<QPushButton>(&editor, "OKBtn")->click();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(added.count(), 0);
        // The edit is dropped as well, so a later OK cannot be applied to position 0 of some other
        // object.
        QVERIFY(!editor.isEditing());
    }

    void lineBreakShowsAnEmptyDisabledField()
    {
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        // A line break is a part of its own that a single-line field cannot show, so the field is
        // empty and locked. The position is still remembered.
        editor.showTextData(2, QStringLiteral("\n"));
        QVERIFY(field(&editor, "TextLineEdit")->text().isEmpty());
        QVERIFY(!field(&editor, "TextLineEdit")->isEnabled());
        QCOMPARE(editor.editIndex(), 2);
        // Choosing fixed text leaves the line break behind: the default text returns and the field
        // can be edited.
        field<QRadioButton>(&editor, "FixTextRBtn")->click();
        QCOMPARE(field(&editor, "TextLineEdit")->text(), QStringLiteral("HELLO"));
        QVERIFY(field(&editor, "TextLineEdit")->isEnabled());
    }

    void openedFilesFillThePage()
    {
        Canvas c;
        c.add(TextShapeId);
        TextElementsWidget editor(nullptr, c.mappingFile());
        QSignalSpy added(&editor, &TextElementsWidget::sendItemName);
        const QString text = c.file(QStringLiteral("codes.txt"));
        const QString csv = c.file(QStringLiteral("table.csv"));
        // The file begins with an empty line, which is skipped: the rows are A1 and B2, and the
        // label shows A1.
        QVERIFY(VarTextFixture::writeFile(text, "\nA1\nB2\n"));
        // The quotes protect the comma, so the line has two cells, x and q,r, and not three.
        QVERIFY(VarTextFixture::writeFile(csv, "x,\"q,r\"\n"));
        field<QRadioButton>(&editor, "FileRBtn")->click();
        {
            // The path is the scripted answer to the file dialog that the button opens.
            Prompt::Answers answers({text});
            field<QPushButton>(&editor, "OpenFileBtn")->click();
            QCOMPARE(answers.requests().first().kind, Prompt::Kind::OpenFile);
        }
        QCOMPARE(field<QLabel>(&editor, "FileContentLabel")->text(), QStringLiteral("A1"));
        QCOMPARE(field(&editor, "fileReadPath")->text(), text);
        s_fileRead fromText;
        editor.getFileParam(fromText);
        QCOMPARE(fromText.fileType, QStringLiteral("txt"));
        QCOMPARE(fromText.rows, (QList<QString>{"A1", "B2"}));

        // A file that cannot be used leaves the page and tells why; the
        // reader's own reason reaches the message, not only the log.
        const QString other = c.file(QStringLiteral("notes.doc"));
        QVERIFY(VarTextFixture::writeFile(other, "x"));
        const QString fakeWorkbook = c.file(QStringLiteral("fake.xlsx"));
        QVERIFY(VarTextFixture::writeFile(fakeWorkbook, "Name,Count\n"));
        // An unsupported suffix, a file that does not exist, and plain text under a workbook's
        // suffix. An empty reason is contained in any text, so for the first two only the file
        // name is checked.
        const QList<QPair<QString, QString>> refusals = {
            {other, QString()},
            {c.file(QStringLiteral("missing.csv")), QString()},
            {fakeWorkbook, QStringLiteral("不是 XLSX 工作簿")},
        };
        for (const auto &[refused, reason] : refusals) {
            // Two answers per round: the path for the dialog and then the button for the message
            // that refuses it.
            Prompt::Answers answers({refused, QVariant::fromValue(QMessageBox::Ok)});
            field<QPushButton>(&editor, "OpenFileBtn")->click();
            QCOMPARE(answers.requests().size(), 2);
            QCOMPARE(answers.requests().last().kind, Prompt::Kind::Message);
            const QString shown = answers.requests().last().text;
            QVERIFY2(shown.contains(QFileInfo(refused).fileName()), qPrintable(shown));
            QVERIFY2(shown.contains(reason), qPrintable(shown));
            // A refused file must leave the earlier choice in place, path included.
            QCOMPARE(field(&editor, "fileReadPath")->text(), text);
        }

        {
            Prompt::Answers answers({csv});
            field<QPushButton>(&editor, "OpenFileBtn")->click();
        }
        // Columns count from 0, so 1 is the second cell, q,r.
        type(&editor, "CurrentColLE", QStringLiteral("1"));
        s_fileRead fromCsv;
        editor.getFileParam(fromCsv);
        // The type follows how the data is held: a CSV fills cells and is "excel", a text file
        // fills rows and is "txt".
        QCOMPARE(fromCsv.fileType, QStringLiteral("excel"));
        QCOMPARE(fromCsv.cells.value(0).value(1), QStringLiteral("q,r"));
        QCOMPARE(fromCsv.colomn, 1);
        QCOMPARE(fromCsv.filePath, csv);
        field<QPushButton>(&editor, "OKBtn")->click();
        // One signal in all: opening files, refused or not, reports nothing before OK.
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toInt(), int(DataFile));
        // The part reads the cell of the column typed, not the first one.
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("q,r"));
    }

    // Editing a file element starts from its own data, not the file read
    // last, and a file changed since is read again when chosen.
    void fileElementKeepsItsDataUntilReopened()
    {
        Canvas c;
        TextElementsWidget editor(nullptr, c.mappingFile());
        const QString path = c.file(QStringLiteral("codes.txt"));
        QVERIFY(VarTextFixture::writeFile(path, "A\nB\n"));
        {
            // Puts rows of another file into the editor first, so that data left over from it
            // would show up in the element below.
            Prompt::Answers answers({path});
            field<QRadioButton>(&editor, "FileRBtn")->click();
            field<QPushButton>(&editor, "OpenFileBtn")->click();
        }
        s_fileRead element;
        element.fileType = QStringLiteral("excel");
        // This file is never written. The element can be shown only from the cells it carries, and
        // row 0, column 1 gives k1.
        element.filePath = c.file(QStringLiteral("gone.csv"));
        element.cells = {{0, {{0, "k0"}, {1, "k1"}}}};
        element.current = 0;
        element.colomn = 1;
        editor.showFileData(3, element);
        QCOMPARE(field<QLabel>(&editor, "FileContentLabel")->text(), QStringLiteral("k1"));
        s_fileRead kept;
        editor.getFileParam(kept);
        QCOMPARE(kept.fileType, QStringLiteral("excel"));
        QCOMPARE(kept.cells, element.cells);
        QCOMPARE(kept.filePath, element.filePath);

        // The same path with new content: rows remembered from the first reading would still be A
        // and B.
        QVERIFY(VarTextFixture::writeFile(path, "C\nD\nE\n"));
        {
            Prompt::Answers answers({path});
            field<QPushButton>(&editor, "OpenFileBtn")->click();
        }
        s_fileRead reread;
        editor.getFileParam(reread);
        QCOMPARE(reread.fileType, QStringLiteral("txt"));
        QCOMPARE(reread.rows, (QList<QString>{"C", "D", "E"}));
    }

    void mappingWindowListsAndStoresNames()
    {
        Canvas c;
        DateMappingTableWidget window(nullptr, c.mappingFile());
        auto *list = window.findChild<QListWidget *>(QStringLiteral("listWidget"));
        // The window opens on the years, 2000 to 2070 with both ends included, which makes 71.
        // Each entry starts out mapped to itself.
        QCOMPARE(list->count(), 71);
        QCOMPARE(list->item(0)->text(), QStringLiteral("2000=2000"));
        QCOMPARE(list->item(70)->text(), QStringLiteral("2070=2070"));
        // isHidden() is true only for a widget hidden on purpose. isVisible() would say nothing
        // here, as the window is never shown.
        QVERIFY(window.findChild<QRadioButton *>(QStringLiteral("CustWeakRBtn"))->isHidden());
        window.findChild<QRadioButton *>(QStringLiteral("CustHourRBtn"))->click();
        QCOMPARE(window.currentPart(), QStringLiteral("hh"));
        QCOMPARE(list->count(), 24);
        // Sorted as text, "10" would stand right after "1".
        QCOMPARE(list->item(10)->text(), QStringLiteral("10=10")); // numerical order
        list->setCurrentRow(7);
        window.onChangedItemValue(QStringLiteral("七点"));
        QCOMPARE(list->item(7)->text(), QStringLiteral("7=七点"));
        // A second set of tables loaded from the same file shows that the name was saved when it
        // changed, before applyDateTimeMaps is called.
        DateMappingTables reread;
        reread.load(c.mappingFile());
        QCOMPARE(reread.table(QStringLiteral("hh")).value(QStringLiteral("7")).toString(), QStringLiteral("七点"));
        QSignalSpy applied(&window, &DateMappingTableWidget::updateTime);
        window.applyDateTimeMaps();
        QCOMPARE(applied.count(), 1);
    }

    // The "Type" title of the kinds stands above the first kind, whole,
    // also where the dialog's parent sits in the property bar's pages (a
    // stacked widget, whose page rules must not reach the title);
    // VELTRANE_GRAB_DIR=<dir> keeps a picture of the dialog.
    void typeTitleClearsTheFirstKind()
    {
        Canvas c;
        QStackedWidget bar;
        auto *page = new QWidget;
        // The stack takes ownership of the page. The editor is a child of the page but lives on
        // the stack; being declared last it is destroyed first and leaves its parent, so the page
        // does not delete it.
        bar.addWidget(page);
        TextElementsWidget editor(page, c.mappingFile());
        editor.show();
        // Positions are settled once the window has been shown, so nothing is measured before.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!dir.isEmpty())
            editor.grab().save(dir + QStringLiteral("/variable-text-dialog.png"));
        auto *box = field<QGroupBox>(&editor, "groupBox");
        // Rebuilds the options the group box is drawn with, so that the style can be asked where
        // it puts the title.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // A label rectangle narrower than the text would mean a clipped title.
        QVERIFY(title.width() >= box->fontMetrics().horizontalAdvance(box->title()));
        for (const char *name : {"FixTextRBtn", "SerialNumberRBtn"}) {
            // The position is relative to the button's parent and the title's to the group box, so
            // the two compare directly only while the buttons sit right inside that box.
            const QRect kind = field<QRadioButton>(&editor, name)->geometry();
            // QRect::bottom() is the last row still inside the rectangle, so "less than" means
            // that not one pixel row is shared.
            QVERIFY2(title.bottom() < kind.top(),
                     qPrintable(QStringLiteral("%1 at y %2, title down to %3").arg(QLatin1String(name)).arg(kind.top())
                                    .arg(title.bottom())));
        }
    }
};

VELTRANE_TEST(TestTextElementsWidget)

#include "tst_TextElementsWidget.moc"
