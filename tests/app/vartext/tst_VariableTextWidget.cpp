/*
 * Drives the variable-text panel through its buttons and public calls and compares three views of
 * the result: the parts stored in the canvas object, the rows in the panel's list, and the preview
 * signal. A text is a list of parts, each a one-entry map from a kind code to its text, while the
 * serial, date, file and random elements sit in separate maps keyed by part index. Moving,
 * deleting and adding parts must therefore keep those keys in step with the list. Tests that store
 * parts directly call updateList() before they use the rows. The longest test also runs updates,
 * undo and redo through the shortcut toolbar and a shared undo stack.
 */
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "PrivateProertyBar/VarTextComposition.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "canvas/items/GraphicsItem.h"

#include "VarTextFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include "TestRegistry.h"

using VarTextFixture::Canvas;
using VarTextFixture::Parts;

namespace {

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Reads the part index stored in each row, which must equal the row's position after a move or a
// delete. A row without that data reads as 0, so a stale or absent index shows up from the second
// row on.
QList<int> rowIndices(const QListWidget *list)
{
    QList<int> indices;
    for (int i = 0; i < list->count(); ++i)
        indices << list->item(i)->data(VariableTextWidget::IndexRole).toInt();
    return indices;
}

// Presses a button found by its object name. The enabled check matters because click() does
// nothing on a disabled button, and a later comparison would then fail without saying why. A
// failed QVERIFY leaves only this helper, and the calling test runs on.
void click(QWidget *panel, const char *button)
{
    auto *b = panel->findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY(b);
    QVERIFY(b->isEnabled());
    b->click();
}

// The text the shape marks, as its record holds it.
QString shapeText(Canvas &c, QGraphicsItem *item, int shapeId)
{
    // Any id other than text or 2D code is read as a barcode, so a new shape kind needs its own
    // branch here.
    if (shapeId == TextShapeId)
        return c.facade->getTextParam(item)->text;
    if (shapeId == QRCodeShapeId)
        return c.facade->getQRParam(item)->text;
    return c.facade->getBCParam(item)->text;
}

// Adds one element through the editor's page, as the operator does: Add,
// the kind's button, the typed fields, OK.
void addElement(VariableTextWidget &panel, const char *kindButton,
                const QList<QPair<const char *, QString>> &typed = {})
{
    click(&panel, "AddBtn");
    TextElementsWidget *editor = panel.elementsWidget();
    QVERIFY(editor->isVisible());
    auto *kind = editor->findChild<QRadioButton *>(QString::fromLatin1(kindButton));
    QVERIFY(kind);
    kind->click();
    for (const auto &[name, text] : typed) {
        auto *field = editor->findChild<QLineEdit *>(QString::fromLatin1(name));
        QVERIFY(field);
        // The field may already hold a value, and keyClicks() types at the cursor, so the old text
        // is selected first to be replaced. Typing 1 over 0 gives 1, not 01.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    click(editor, "OKBtn");
    QVERIFY(!editor->isVisible());
}

// Gives a test one run for each shape kind that carries a text. The kinds keep their parts in
// different records, so each must be checked separately.
void addShapes()
{
    QTest::addColumn<int>("shapeId");
    QTest::newRow("text") << int(TextShapeId);
    QTest::newRow("2D code") << int(QRCodeShapeId);
    QTest::newRow("barcode") << int(BarcodeShapeId);
}

} // namespace

// QTest runs the private slots in the order they are declared and pairs a slot with its _data twin
// by name, so both must be renamed together. Each test builds its own canvas and panel. Q_OBJECT
// inside a .cpp also needs the .moc include at the end of the file.
class TestVariableTextWidget : public QObject
{
    Q_OBJECT

private slots:
    // Redirects the standard writable locations to test folders before the first test runs, so the
    // user's own settings and data stay untouched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void reorderingMovesPartsWithElements_data() { addShapes(); }
    void reorderingMovesPartsWithElements()
    {
        QFETCH(int, shapeId);
        Canvas c;
        QGraphicsItem *item = c.add(shapeId);
        QVERIFY(item);
        VariableTextWidget panel(nullptr, c.mappingFile());
        QSignalSpy preview(&panel, &VariableTextWidget::addItemNametoTextEdit);

        s_varTextData data;
        // Kind 0 is fixed text and kind 1 a serial number. The serial element goes in under key 1
        // because its part is second in the list, not because its kind is 1.
        data.textList = {{{0, "A"}}, {{1, "0007"}}};
        data.serialList.insert(1, VarTextFixture::serial(7));
        c.setParts(item, shapeId, data);
        panel.updateList();
        QCOMPARE(rowTexts(panel.listWidget()), (QStringList{"固定文本:A", "序列号:0007"}));
        // The move and delete buttons act on the current row, so it is set before the click.
        panel.listWidget()->setCurrentRow(1);
        click(&panel, "MoveForwardBtn");
        const s_varTextData &moved = c.parts(item, shapeId);
        QCOMPARE(moved.textList, (Parts{{{1, "0007"}}, {{0, "A"}}}));
        // The element follows its part: the serial number was at index 1 and is now at 0, with its
        // counter still 7.
        QCOMPARE(moved.serialList.keys(), QList<int>{0});
        QCOMPARE(moved.serialList.value(0).current, 7);
        QCOMPARE(rowTexts(panel.listWidget()), (QStringList{"序列号:0007", "固定文本:A"}));
        QCOMPARE(rowIndices(panel.listWidget()), (QList<int>{0, 1}));
        QCOMPARE(panel.listWidget()->currentRow(), 0);
        // The preview signal carries the texts of all parts joined in list order, here 0007
        // followed by A.
        QCOMPARE(preview.last().first().toString(), QStringLiteral("0007A"));

        // Moving the first row up changes nothing.
        click(&panel, "MoveForwardBtn");
        QCOMPARE(c.parts(item, shapeId).textList, (Parts{{{1, "0007"}}, {{0, "A"}}}));
        // The selection stayed on row 0 after the move that did nothing, so this moves the serial
        // number down again and restores the starting order, key 1 included.
        click(&panel, "BackBtn");
        QCOMPARE(c.parts(item, shapeId).textList, (Parts{{{0, "A"}}, {{1, "0007"}}}));
        QCOMPARE(c.parts(item, shapeId).serialList.keys(), QList<int>{1});
    }

    void dateAndFileChangePlaces()
    {
        Canvas c;
        QGraphicsItem *item = c.add(TextShapeId);
        VariableTextWidget panel(nullptr, c.mappingFile());
        s_varTextData data;
        // Both neighbours own an element here, in different maps. A move must re-key both: the
        // file goes from 1 to 0 and the date from 0 to 1.
        data.textList = {{{2, "D"}}, {{3, "F"}}};
        data.dateList.insert(0, VarTextFixture::date(QStringLiteral("yyyy")));
        data.fileread.insert(1, VarTextFixture::file(QStringLiteral("f.txt")));
        c.setParts(item, TextShapeId, data);
        panel.updateList();
        panel.listWidget()->setCurrentRow(1);
        click(&panel, "MoveForwardBtn");
        const s_varTextData &moved = c.parts(item, TextShapeId);
        QCOMPARE(moved.textList, (Parts{{{3, "F"}}, {{2, "D"}}}));
        QCOMPARE(moved.fileread.keys(), QList<int>{0});
        QCOMPARE(moved.fileread.value(0).filePath, QStringLiteral("f.txt"));
        QCOMPARE(moved.dateList.keys(), QList<int>{1});
        QCOMPARE(moved.dateList.value(1).format, QStringLiteral("yyyy"));
    }

    void deletingRenumbersRows()
    {
        Canvas c;
        QGraphicsItem *item = c.add(QRCodeShapeId);
        VariableTextWidget panel(nullptr, c.mappingFile());
        s_varTextData data;
        // The serial number is deleted from the front, so the parts behind it move up by one and
        // the date at index 1 has to end at index 0.
        data.textList = {{{1, "S"}}, {{2, "D"}}, {{0, "T"}}};
        data.serialList.insert(0, VarTextFixture::serial(1));
        data.dateList.insert(1, VarTextFixture::date(QStringLiteral("hh:mm")));
        data.randList.insert(2, QStringLiteral("r"));
        c.setParts(item, QRCodeShapeId, data);
        panel.updateList();
        panel.listWidget()->setCurrentRow(0);
        click(&panel, "DeleteBtn");
        const s_varTextData &left = c.parts(item, QRCodeShapeId);
        QCOMPARE(left.textList, (Parts{{{2, "D"}}, {{0, "T"}}}));
        // The deleted part takes its element along. A leftover under key 0 would otherwise belong
        // to the date that now stands there.
        QVERIFY(left.serialList.isEmpty());
        QCOMPARE(left.dateList.keys(), QList<int>{0});
        QCOMPARE(left.randList.keys(), QList<int>{2});
        QCOMPARE(rowTexts(panel.listWidget()), (QStringList{"日期:D", "固定文本:T"}));
        QCOMPARE(rowIndices(panel.listWidget()), (QList<int>{0, 1}));
    }

    // The emptied text keeps a single space and its shape is rebuilt.
    void deletingTheOnlyPartLeavesASpace()
    {
        Canvas c;
        QGraphicsItem *item = c.add(TextShapeId, QStringLiteral("HELLO"));
        QGraphicsItem *reference = c.add(TextShapeId, QStringLiteral("AB"));
        // The panel works on the selected object. A second shape was added after this one, so the
        // selection is set back explicitly.
        c.select(item);
        VariableTextWidget panel(nullptr, c.mappingFile());
        s_varTextData data;
        data.textList = {{{1, "0001"}}};
        data.serialList.insert(0, VarTextFixture::serial(1));
        c.setParts(item, TextShapeId, data);
        panel.updateList();
        QCOMPARE(panel.listWidget()->count(), 1);
        // The shape still shows HELLO; the record says AB without a rebuild.
        c.facade->getTextParam(item)->text = QStringLiteral("AB");
        // Guards the final comparison: the two outlines must differ before the delete, or their
        // equality afterwards would prove nothing.
        QVERIFY(c.facade->getTextPosList(item) != c.facade->getTextPosList(reference));
        panel.listWidget()->setCurrentRow(0);
        click(&panel, "DeleteBtn");
        QCOMPARE(c.parts(item, TextShapeId).textList, (Parts{{{0, " "}}}));
        QVERIFY(c.parts(item, TextShapeId).serialList.isEmpty());
        // One part remains, but a lone fixed text counts as plain text and gets no row.
        QCOMPARE(panel.listWidget()->count(), 0);
        // The outline now matches AB, the text in the record, instead of the old HELLO, which
        // shows that deleting rebuilt the shape.
        QCOMPARE(c.facade->getTextPosList(item), c.facade->getTextPosList(reference));
    }

    void addingReplacesAPlainText_data() { addShapes(); }
    void addingReplacesAPlainText()
    {
        QFETCH(int, shapeId);
        Canvas c;
        QGraphicsItem *item = c.add(shapeId, QStringLiteral("HELLO"));
        VariableTextWidget panel(nullptr, c.mappingFile());
        panel.updateList();
        QCOMPARE(panel.listWidget()->count(), 0);
        QCOMPARE(c.parts(item, shapeId).textList, (Parts{{{0, "HELLO"}}}));
        // A single fixed part is plain text, so the first element takes its place instead of being
        // appended: HELLO is gone and the serial number sits at index 0.
        panel.InsertElement(SerialNumber, QStringLiteral("0000"));
        QCOMPARE(c.parts(item, shapeId).textList, (Parts{{{1, "0000"}}}));
        QCOMPARE(c.parts(item, shapeId).serialList.keys(), QList<int>{0});
        QCOMPARE(c.parts(item, shapeId).serialList.value(0).end, 9999); // from the editor's page
        QCOMPARE(rowTexts(panel.listWidget()), QStringList{"序列号:0000"});

        // Later parts are appended with their elements under their index.
        panel.InsertElement(DateTime, QStringLiteral("2024"));
        QCOMPARE(c.parts(item, shapeId).textList, (Parts{{{1, "0000"}}, {{2, "2024"}}}));
        QCOMPARE(c.parts(item, shapeId).dateList.keys(), QList<int>{1});
        // The part keeps the text passed in, 2024, while the format comes from the editor's page.
        // InsertElement() does not derive one from the other.
        QCOMPARE(c.parts(item, shapeId).dateList.value(1).format, QStringLiteral("yyyy/MM/dd"));
    }

    // A fixed "SN-", a serial number and a date, added one after the other.
    // Every update (the tool bar's; a finished job runs the same) steps the
    // serial number, recomputes the date and keeps the fixed text; undo
    // brings back the text and counters as they were, with the object still
    // there, and redo the updated ones without stepping again.
    void updateKeepsEveryElement_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::newRow("text") << int(TextShapeId);
        QTest::newRow("2D code") << int(QRCodeShapeId);
        QTest::newRow("barcode") << int(BarcodeShapeId);
    }
    void updateKeepsEveryElement()
    {
        QFETCH(int, shapeId);
        Canvas c;
        // Declared after the canvas and before the toolbar. Locals are destroyed in reverse order,
        // so the toolbar goes first, then the stack with its commands, then the canvas.
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        ObjectRegistry::registerObject(&stack, QStringLiteral("QUndoStack"));
        // Built first, so its undo and redo buttons follow the history. It
        // goes before the stack, whose last signals must not reach it.
        ShortcutToolbar bar;
        QGraphicsItem *item = c.add(shapeId);
        QVERIFY(item);
        c.facade->setVarText(item, true);
        VariableTextWidget panel(nullptr, c.mappingFile());
        // The date element was made on another day: an update shows today.
        panel.elementsWidget()->setClock([] { return QDateTime(QDate(2020, 1, 2), QTime(9, 0)); });
        panel.updateList();
        const auto update = [&bar] { QTest::mouseClick(bar.button(ShortcutToolbar::ManualUpdate), Qt::LeftButton); };
        const auto undo = [&bar] { QTest::mouseClick(bar.button(ShortcutToolbar::Undo), Qt::LeftButton); };
        const auto redo = [&bar] { QTest::mouseClick(bar.button(ShortcutToolbar::Redo), Qt::LeftButton); };
        // Reads the object afresh on each call, so the same expression can be compared after every
        // update, undo and redo.
        const auto parts = [&] { return c.parts(item, shapeId).textList; };
        // Key 1 is the place of the serial number between the fixed text and the date. A missing
        // element would read as a default one instead of failing here.
        const auto serial = [&] { return c.parts(item, shapeId).serialList.value(1).current; };

        addElement(panel, "FixTextRBtn", {{"TextLineEdit", QStringLiteral("SN-")}});
        // The typed 1 is padded to four digits in the part, giving 0001, while the counter itself
        // stays 1.
        addElement(panel, "SerialNumberRBtn", {{"CurrentSeqNumLineEdit", QStringLiteral("1")}});
        addElement(panel, "DateRBtn");
        // A QVERIFY that fails inside addElement() returns only from the helper, so the test has
        // to stop itself here before it works with incomplete parts.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rowTexts(panel.listWidget()), (QStringList{"固定文本:SN-", "序列号:0001", "日期:2020/01/02"}));
        const Parts added{{{0, "SN-"}}, {{1, "0001"}}, {{2, "2020/01/02"}}};
        QCOMPARE(parts(), added);
        // Adding elements may itself fill the history, so updates are counted from this level
        // instead of from zero.
        const int edits = stack.count();

        // Taken before the update so that a run across midnight still passes: the new date may be
        // the day before the click or the day after it.
        const QString dayBefore = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
        update();
        const QString date = parts().value(2).value(2);
        QVERIFY2(date == dayBefore || date == QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")),
                 qPrintable(date));
        const Parts first{{{0, "SN-"}}, {{1, "0002"}}, {{2, date}}};
        QCOMPARE(parts(), first);
        // The object's own text has to agree with its parts, since it is what the shape marks:
        // SN-, 0002 and the date joined together.
        QCOMPARE(shapeText(c, item, shapeId), QStringLiteral("SN-0002") + date);
        // One update is one undo step, although it changes the serial number, the date and the
        // outline together.
        QCOMPARE(stack.count(), edits + 1);
        // A copy of the outline for 0002. It must differ after the next update and be equal again
        // after the undo.
        const QPainterPath marked = static_cast<GraphicsItem *>(item)->bakedPath;
        panel.updateList();
        QCOMPARE(rowTexts(panel.listWidget()), (QStringList{"固定文本:SN-", "序列号:0002", "日期:" + date}));

        update();
        // The date is read back instead of reusing the earlier one, because midnight may pass
        // between the two updates. The comparison therefore really tests the fixed text and the
        // step from 0002 to 0003.
        const Parts second{{{0, "SN-"}}, {{1, "0003"}}, {{2, parts().value(2).value(2)}}};
        QCOMPARE(parts(), second);
        QVERIFY(static_cast<GraphicsItem *>(item)->bakedPath != marked);

        undo();
        // Undoing an update must restore the contents only. If it took the object off the canvas,
        // its scene would be null.
        QVERIFY(item->scene());
        QCOMPARE(parts(), first);
        QCOMPARE(shapeText(c, item, shapeId), QStringLiteral("SN-0002") + date);
        QCOMPARE(serial(), 2);
        QVERIFY(static_cast<GraphicsItem *>(item)->bakedPath == marked);

        redo();
        QCOMPARE(parts(), second);
        // Redo restores the stored result. Had it run the update again, the counter would be 4
        // instead of 3.
        QCOMPARE(serial(), 3);
        // The next update goes on from there, once.
        update();
        QCOMPARE(parts().value(1), (QMap<int, QString>{{1, "0004"}}));
        QCOMPARE(parts().value(0), (QMap<int, QString>{{0, "SN-"}}));

        // Back before the first update: the elements as added, the object
        // on the canvas.
        for (int i = 0; i < 3; ++i)
            undo();
        // Two updates, an undo, a redo and a third update leave the index at edits + 3, so three
        // undos land exactly on the state before the first update.
        QCOMPARE(stack.index(), edits);
        QVERIFY(item->scene());
        QCOMPARE(parts(), added);
        QCOMPARE(serial(), 1);
    }

    void lineBreakAndTimeRows()
    {
        Canvas c;
        QGraphicsItem *item = c.add(TextShapeId);
        VariableTextWidget panel(nullptr, c.mappingFile());
        QSignalSpy preview(&panel, &VariableTextWidget::addItemNametoTextEdit);
        s_varTextData data;
        // Two fixed parts are used because a single one would count as plain text and show no
        // rows.
        data.textList = {{{0, "A"}}, {{0, "B"}}};
        c.setParts(item, TextShapeId, data);
        panel.updateList();

        click(&panel, "LineWrappingBtn");
        // A line break has no visible text, so its row shows dots while the part holds the real
        // newline.
        QCOMPARE(rowTexts(panel.listWidget()).last(), QStringLiteral("固定文本:..."));
        QCOMPARE(c.parts(item, TextShapeId).textList.last(), (QMap<int, QString>{{0, "\n"}}));
        QCOMPARE(preview.last().first().toString(), QStringLiteral("AB\n"));

        panel.InsertElement(TimePeriod, QStringLiteral("12:00"));
        QCOMPARE(rowTexts(panel.listWidget()).last(), QStringLiteral("时间:12:00"));
        // A time is stored under kind 2, the same code as a date, and its element goes into the
        // date map under index 3, behind A, B and the line break.
        QCOMPARE(c.parts(item, TextShapeId).textList.last(), (QMap<int, QString>{{2, "12:00"}}));
        QCOMPARE(c.parts(item, TextShapeId).dateList.keys(), QList<int>{3});
        panel.updateList();
        // Rebuilding the list starts from the stored kind alone, so the row that was labelled as a
        // time when inserted now carries the date label.
        QCOMPARE(rowTexts(panel.listWidget()).last(), QStringLiteral("日期:12:00"));

        // Kinds this list cannot build add neither a part nor a row.
        panel.InsertElement(RandomCode, QStringLiteral("R"));
        // Still A, B, the line break and the time. Both counts are checked because a row without a
        // part would shift later edits.
        QCOMPARE(panel.listWidget()->count(), 4);
        QCOMPARE(c.parts(item, TextShapeId).textList.size(), 4);
    }

    void editedPlainTextReplacesItsOnlyPart()
    {
        Canvas c;
        QGraphicsItem *item = c.add(BarcodeShapeId, QStringLiteral("HELLO"));
        VariableTextWidget panel(nullptr, c.mappingFile());
        // Text typed by hand may replace the contents only while the object is one plain part, as
        // HELLO is here.
        panel.setTextParam(QStringLiteral("ABC"));
        QCOMPARE(c.parts(item, BarcodeShapeId).textList, (Parts{{{0, "ABC"}}}));

        s_varTextData data;
        data.textList = {{{0, "A"}}, {{1, "S"}}, {{0, "B"}}};
        c.setParts(item, BarcodeShapeId, data);
        // With several parts the typed text is ignored, since accepting it would wipe out the
        // composed elements.
        panel.setTextParam(QStringLiteral("XYZ"));
        QCOMPARE(c.parts(item, BarcodeShapeId).textList, data.textList);
    }

    void withoutATextNoRowAppears()
    {
        Canvas c;
        QGraphicsItem *text = c.add(TextShapeId);
        VariableTextWidget panel(nullptr, c.mappingFile());
        // First case: nothing is selected. The line break button is still enabled, as click()
        // checks, and pressing it must have no effect.
        c.select(nullptr);
        panel.InsertElement(FixedText, QStringLiteral("X"));
        click(&panel, "LineWrappingBtn");
        QCOMPARE(panel.listWidget()->count(), 0);

        QVERIFY(c.addPath());
        // Second case: the selection is a path, which has no text. This makes sure something is
        // selected, so the checks below do not just repeat the first case.
        QCOMPARE(c.facade->selectedItems().size(), 1);
        panel.InsertElement(FixedText, QStringLiteral("X"));
        click(&panel, "LineWrappingBtn");
        QCOMPARE(panel.listWidget()->count(), 0);
        // The text object on the same canvas must not receive parts meant for the selection. HELLO
        // is what it was created with.
        QCOMPARE(c.parts(text, TextShapeId).textList, (Parts{{{0, "HELLO"}}}));
    }

    // The array button runs the array dialog on the selected object, of any
    // kind, with the list as its parent; without a selection nothing opens.
    void arrayButtonOpensTheArrayDialog()
    {
        Canvas c;
        QGraphicsItem *text = c.add(TextShapeId);
        VariableTextWidget panel(nullptr, c.mappingFile());
        int opened = 0;
        // Starts at a value that closing the dialog does not produce, so the later 0 proves that
        // finished() was emitted.
        int result = -1;
        // Must be called before the click. The dialog runs its own event loop inside the click,
        // which returns only after closing, so the timer queued here fires in that loop and closes
        // it.
        const auto closeWhenShown = [&] {
            QTimer::singleShot(0, &panel, [&] {
                auto *dialog = panel.findChild<ItemArrayDialog *>();
                if (!dialog)
                    return;
                ++opened;
                QVERIFY(dialog->isModal() || QApplication::activeModalWidget() == dialog);
                QObject::connect(dialog, &QDialog::finished, [&](int r) { result = r; });
                dialog->close();
            });
        };
        c.select(nullptr);
        closeWhenShown();
        click(&panel, "arrayBtn");
        // No dialog ran an event loop in this case, so the queued timer is still pending. It is
        // handled here, or it would fire during the second half and count there.
        QApplication::processEvents();
        QCOMPARE(opened, 0);

        c.select(text);
        closeWhenShown();
        click(&panel, "arrayBtn");
        QCOMPARE(opened, 1);
        // Closing a dialog rejects it, which is reported as 0.
        QCOMPARE(result, 0);
        // The dialog and its preview went with their use.
        QVERIFY(!panel.findChild<ItemArrayDialog *>());
        // The rejected dialog leaves the object as it was, with a single column.
        QCOMPARE(c.facade->getItemArrayParam(text).cols, 1);
    }

    // A double click opens the row's element; OK writes it back into the
    // object and the row follows.
    void editingASerialRowWritesTheObject()
    {
        Canvas c;
        QGraphicsItem *item = c.add(TextShapeId);
        VariableTextWidget panel(nullptr, c.mappingFile());
        s_varTextData data;
        data.textList = {{{0, "A"}}, {{1, "0043"}}};
        s_serialText serial = VarTextFixture::serial(43);
        // Not touched in the editor below, so finding it still set afterwards shows that the
        // existing element was updated and not replaced by a fresh one.
        serial.bcut = true;
        data.serialList.insert(1, serial);
        c.setParts(item, TextShapeId, data);
        panel.updateList();
        panel.listWidget()->setCurrentRow(1);
        click(&panel, "ModificationBtn");
        TextElementsWidget *editor = panel.elementsWidget();
        QVERIFY(editor->isVisible());
        QVERIFY(editor->isEditing());
        // The editor remembers the row it was opened for, and OK writes to that index instead of
        // appending a part.
        QCOMPARE(editor->editIndex(), 1);
        auto *preview = editor->findChild<QLineEdit *>(QStringLiteral("TextLineEdit"));
        QCOMPARE(preview->text(), QStringLiteral("0043"));
        auto *current = editor->findChild<QLineEdit *>(QStringLiteral("CurrentSeqNumLineEdit"));
        current->selectAll();
        QTest::keyClicks(current, QStringLiteral("255"));
        // Typed, not yet accepted: the preview still shows the number in
        // force, and OK reads what was typed.
        QCOMPARE(preview->text(), QStringLiteral("0043"));
        click(editor, "OKBtn");
        QVERIFY(!editor->isVisible());
        QVERIFY(!editor->isEditing());
        // Still two parts, with 255 padded to the four digits of the old 0043.
        QCOMPARE(c.parts(item, TextShapeId).textList, (Parts{{{0, "A"}}, {{1, "0255"}}}));
        QCOMPARE(c.parts(item, TextShapeId).serialList.value(1).current, 255);
        QVERIFY(c.parts(item, TextShapeId).serialList.value(1).bcut); // shown elements keep theirs
        QCOMPARE(rowTexts(panel.listWidget()), (QStringList{"固定文本:A", "序列号:0255"}));

        // Line breaks have nothing to edit.
        click(&panel, "LineWrappingBtn");
        // The handler is called directly with the row of the new line break, which follows A and
        // the serial number at index 2.
        panel.onDoubleClickedItem(panel.listWidget()->item(2));
        QVERIFY(!editor->isVisible());
    }

    void shownOffscreen()
    {
        Canvas c;
        QGraphicsItem *item = c.add(TextShapeId);
        VariableTextWidget panel(nullptr, c.mappingFile());
        s_varTextData data;
        // Fixed parts need no element, so the maps below hold keys 1 and 3 only, matching the
        // serial number and the date.
        data.textList = {{{0, "LOT-"}}, {{1, "0043"}}, {{0, "\n"}}, {{2, "2024/03/05"}}};
        data.serialList.insert(1, VarTextFixture::serial(43));
        data.dateList.insert(3, VarTextFixture::date(QStringLiteral("yyyy/MM/dd")));
        c.setParts(item, TextShapeId, data);
        panel.show();
        panel.updateList();
        // Waits until the window is really on the screen, so the picture shows the finished
        // layout.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QImage list = panel.grab().toImage();
        QVERIFY(!list.isNull());
        // The saved pictures are for viewing only: the result of save() is not checked, so an
        // unwritable folder does not fail the test.
        list.save(QStringLiteral(TEST_SHOT_DIR "/vartext-list.png"));
        QCOMPARE(panel.listWidget()->count(), 4);

        panel.listWidget()->setCurrentRow(1);
        click(&panel, "ModificationBtn");
        TextElementsWidget *editor = panel.elementsWidget();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        const QImage page = editor->grab().toImage();
        QVERIFY(!page.isNull());
        page.save(QStringLiteral(TEST_SHOT_DIR "/vartext-serial.png"));
        // The other pages and the date-name window, for a look.
        editor->findChild<QRadioButton *>(QStringLiteral("DateRBtn"))->click();
        editor->grab().save(QStringLiteral(TEST_SHOT_DIR "/vartext-date.png"));
        editor->findChild<QRadioButton *>(QStringLiteral("FileRBtn"))->click();
        editor->grab().save(QStringLiteral(TEST_SHOT_DIR "/vartext-file.png"));
        editor->dateNames()->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor->dateNames()));
        editor->dateNames()->grab().save(QStringLiteral(TEST_SHOT_DIR "/vartext-names.png"));
        editor->dateNames()->close();
        // Leaves the editor without accepting the pages clicked through above, and it must close
        // just as it does after OK.
        editor->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
        QVERIFY(!editor->isVisible());
    }
};

VELTRANE_TEST(TestVariableTextWidget)

#include "tst_VariableTextWidget.moc"
