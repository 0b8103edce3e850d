/*
 * Edits single contours on a real page: deletes them, gives them an entry or takes it away,
 * confirms with the OK button and changes the library through its editor. The tests open a
 * picture, wait for the automatic colouring, act through widgets, signals or page methods, and
 * read the outcome from the combo box rows, the contour records and the map from contour to entry.
 * Prompts get their answers from a Prompt::Answers object that must exist before the click. Rows
 * and contours count separately: a deletion shifts the rows, while a contour keeps its index.
 */
#include "GeneralWidget/Prompt.h"
#include "MarkColours/ContourAppearance.h"
#include "MarkColours/MarkColoursAdvanceWidget.h"

#include <QGraphicsPathItem>
#include <QPushButton>

#include "GenerationFixture.h"
#include "TestRegistry.h"

using namespace GenerationTest;

class tst_ContourEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareTestCase(); }
    // Runs before every test function and data row, so a test that changes the library on disk
    // cannot affect the next one.
    void init() { writeFilledLibrary(); }

    void deletingRenumbersAndMovesTheSelection_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("rowsAfter");
        QTest::addColumn<QStringList>("labelsAfter"); // of the contours not deleted
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<QString>("name");

        // Row texts read as name@contour index, so a case shows both the new numbering and the
        // contour behind each row.
        QTest::newRow("last of two: the previous row")
            << twoSquares() << 1 << int(QMessageBox::Yes) << QStringList{"轮廓1@0"} << QStringList{"1"} << 0 << 0
            << QStringLiteral("红");
        QTest::newRow("the only one: nothing left")
            << oneSquare() << 0 << int(QMessageBox::Yes) << QStringList{} << QStringList{} << -1 << -1 << QString();
        // Contour 1 leaves row 1 and contour 2 moves up into it. The current row therefore stays 1
        // while the highlight goes to contour 2, whose label now reads 2 and whose entry is blue.
        QTest::newRow("number 2 of 4: renumbered, indexes kept")
            << fourSquares() << 1 << int(QMessageBox::Yes) << QStringList{"轮廓1@0", "轮廓2@2", "轮廓3@3"}
            << QStringList{"1", "2", "3"} << 1 << 2 << QStringLiteral("蓝");
        QTest::newRow("取消 deletes nothing")
            << fourSquares() << 1 << int(QMessageBox::No) << QStringList{"轮廓1@0", "轮廓2@1", "轮廓3@2", "轮廓4@3"}
            << QStringList{"1", "2", "3", "4"} << 1 << 1 << QStringLiteral("绿");
    }
    void deletingRenumbersAndMovesTheSelection()
    {
        QFETCH(QImage, image);
        QFETCH(int, row);
        QFETCH(int, answer);
        QFETCH(QStringList, rowsAfter);
        QFETCH(QStringList, labelsAfter);
        QFETCH(int, currentRow);
        QFETCH(int, highlighted);
        QFETCH(QString, name);
        OpenPage p(image);
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        const int before = int(page.contourRecords().size());
        contourList(page)->setCurrentIndex(row);
        // Taken before the deletion, because the highlight moves on to another contour afterwards.
        const int target = page.currentHighlightIndex();

        auto *button = child<QPushButton>(page, "deleteCounterBtn");
        // isVisibleTo asks about the button relative to the page, so the answer does not depend on
        // the page being on screen.
        QVERIFY(!button->isVisibleTo(&page));
        child<QCheckBox>(page, "checkBox_deleteContour")->setChecked(true);
        QVERIFY(button->isVisibleTo(&page));
        {
            // The answer has to be in place before the click, since the prompt is asked and
            // answered while click() runs.
            Prompt::Answers answers({answer});
            button->click();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("确认删除"));
            QCOMPARE(answers.requests().first().text, QStringLiteral("确定要删除当前选中的轮廓吗？此操作不可撤销。"));
        }

        QCOMPARE(rows(page), rowsAfter);
        QCOMPARE(contourList(page)->currentIndex(), currentRow);
        QCOMPARE(page.currentHighlightIndex(), highlighted);
        QCOMPARE(currentName(page), name);
        // A deleted contour keeps its record and is only marked, so the indexes held by rows and
        // by the entry map stay valid.
        QCOMPARE(page.contourRecords().size(), before);
        QStringList labels;
        for (const ContourRecord &r : page.contourRecords()) {
            if (!r.deleted)
                labels << r.labelItem->toPlainText();
        }
        QCOMPARE(labels, labelsAfter);

        const bool deleted = answer == QMessageBox::Yes;
        const ContourRecord &gone = page.contourRecords().at(target);
        QCOMPARE(gone.deleted, deleted);
        QCOMPARE(gone.pathItem->isVisible(), !deleted);
        QCOMPARE(gone.labelItem->isVisible(), !deleted);
        // The map marks a deleted contour with -2. A contour that is still there must not carry
        // this mark, which the comparison with the flag covers for both answers.
        QCOMPARE(page.contourColourIndex().value(target) == -2, deleted);
        // With -1 no contour is left to highlight, and looking up its path would run out of range.
        if (highlighted >= 0) {
            QCOMPARE(pathOf(page, highlighted)->pen().color(), page.highlightColor());
            QCOMPARE(pathOf(page, highlighted)->zValue(), ContourAppearance::HighlightZ);
        }
    }

    void deletingOutOfRangeChangesNothing()
    {
        OpenPage p(twoSquares());
        QVERIFY(p.open());
        // One index below the range, the first one past the two contours, and one far beyond.
        for (int index : {-1, 2, 99})
            p.page.deleteContourAtIndex(index);
        QCOMPARE(rows(p.page), (QStringList{"轮廓1@0", "轮廓2@1"}));
        // Without a highlighted contour the button asks nothing.
        p.page.deleteContourAtIndex(0);
        // The second contour is still index 1 although the first is gone, because records do not
        // move up.
        p.page.deleteContourAtIndex(1);
        QCOMPARE(p.page.currentHighlightIndex(), -1);
        // The answer is ready but must stay unused: zero requests shows that the button stopped
        // before asking.
        Prompt::Answers answers({int(QMessageBox::Yes)});
        child<QCheckBox>(p.page, "checkBox_deleteContour")->setChecked(true);
        child<QPushButton>(p.page, "deleteCounterBtn")->click();
        QCOMPARE(answers.requests().size(), 0);
    }

    // The chooser gives the current contour an entry; without a current
    // contour it only names the entry chosen.
    void chooserWithAndWithoutCurrentContour()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        auto *chooser = child<CustomComboBox>(page, "widget_colourNum");
        auto *chosenName = child<QLabel>(page, "label_colorName");
        // A copy taken before the choice, to show that choosing without a current contour changes
        // no assignment.
        const QMap<int, int> assigned = page.contourColourIndex();

        contourList(page)->setCurrentIndex(-1);
        // Emits the chooser's signal directly, so no popup has to be operated.
        emit chooser->selectionChanged(5);
        QCOMPARE(chosenName->text(), QStringLiteral("紫"));
        QCOMPARE(page.contourColourIndex(), assigned);
        // Deselecting the row does not clear the name: it still shows the entry of the contour
        // that was current before.
        QCOMPARE(currentName(page), QStringLiteral("红"));

        contourList(page)->setCurrentIndex(1);
        emit chooser->selectionChanged(5);
        QCOMPARE(page.contourColourIndex().value(1), 5);
        QCOMPARE(currentName(page), QStringLiteral("紫"));
        QCOMPARE(fillOf(page, 1), QColor(150, 0, 150));
        // Recolouring must not cost the contour its highlight, so label colour and stacking are
        // checked as well as the fill.
        QCOMPARE(labelOf(page, 1)->defaultTextColor(), page.highlightColor());
        QCOMPARE(pathOf(page, 1)->zValue(), ContourAppearance::HighlightZ);
    }

    void clearingAnEntryLeavesNoEntry()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        contourList(page)->setCurrentIndex(2);
        QCOMPARE(currentName(page), QStringLiteral("蓝"));
        child<QPushButton>(page, "ClearColourBtn")->click();
        // Asks contains() because value() would return 0 for a missing key, and 0 is the key of
        // the red entry.
        QVERIFY(!page.contourColourIndex().contains(2));
        QVERIFY(!fillOf(page, 2).isValid());
        QCOMPARE(currentName(page), QString());
        // Selecting it again keeps it without an entry.
        contourList(page)->setCurrentIndex(0);
        // Leaves the contour and comes back, as selecting could otherwise bring back an entry.
        contourList(page)->setCurrentIndex(2);
        QVERIFY(!fillOf(page, 2).isValid());
        QVERIFY(!page.contourColourIndex().contains(2));
    }

    void queuedResultWithoutEntryAddsNone()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        // Invokes the method by name through the event queue, so nothing happens until events are
        // processed. The call returns false if no method matches the name and argument types.
        QVERIFY(QMetaObject::invokeMethod(&page, "updateContourColor", Qt::QueuedConnection, Q_ARG(int, 1),
                                          Q_ARG(int, -1), Q_ARG(QColor, QColor(Qt::green))));
        // The default of 99 keeps a missing key apart from a stored -1; the retry gives the queued
        // call time to run.
        QTRY_COMPARE(page.contourColourIndex().value(1, 99), -1);
        QVERIFY(!fillOf(page, 1).isValid());
        // Looking up -1 must not slip a new entry into the library, as operator[] on a non-const
        // QMap would.
        QCOMPARE(page.colourParams().keys(), (QList<int>{0, 1, 2, 5}));
    }

    // "确定" during an extraction generates from the contours at hand (none
    // yet), stores nothing, says why and stays; after it, it closes.
    void okDuringAnExtractionStaysOpen()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(fourSquares(), QStringLiteral("extracting"));
        QVERIFY(item);
        // Declared before the page, which holds a pointer to it, so the gate is destroyed after
        // the page.
        Gate gate;
        GatedPage page(&gate);
        // One permit lets the first extraction pass; the second one will have to wait.
        gate.open.release();
        QSignalSpy coloured(&page, &MarkColoursWidget::colouringFinished);
        QVERIFY(openOn(page, c, item));
        QVERIFY(coloured.wait(20000));
        page.updateNewOutLineItem();
        // The first run leaves four objects, so the empty result further down is a real change.
        QCOMPARE(page.getColourObjects(item).size(), 4);

        startOn(page, c, item);
        // Waits for two entries, that of the finished first extraction and that of the second, so
        // the click below falls while the second is held at the gate.
        QVERIFY(gate.entered.tryAcquire(2, 10000));
        {
            Prompt::Answers answers({int(QMessageBox::Ok)});
            child<QPushButton>(page, "btn_ok")->click();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, QStringLiteral("正在提取轮廓，请等待完成后再关闭窗口!"));
        }
        QVERIFY(page.isVisible());
        // Generating from no contours has replaced the four earlier objects with an empty set.
        QVERIFY(page.getColourObjects(item).isEmpty());
        QCOMPARE(page.ownedObjectCount(), 0);
        QVERIFY(c.facade->getCIMGParam(item).isEmpty());

        // Lets the held extraction finish, after which the same button can close the page.
        gate.open.release();
        QVERIFY(coloured.wait(20000));
        child<QPushButton>(page, "btn_ok")->click();
        QVERIFY(!page.isVisible());
        QVERIFY(!page.hasContourThread());
        QCOMPARE(page.getColourObjects(item).size(), 4);
        // One key per contour in reading order: red 0, green 1, blue 2, purple 5.
        QCOMPARE(c.facade->getCIMGParam(item), (QList<int>{0, 1, 2, 5}));
    }

    // Closing the library editor reloads the library and checks every
    // contour's entry again; the editor goes with its window.
    void closingTheEditorReloadsTheLibrary()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        QCOMPARE(page.contourColourIndex().value(3), 5);
        child<QPushButton>(page, "AdvanceBtn")->click();
        QPointer<MarkColoursAdvanceWidget> editor = page.findChild<MarkColoursAdvanceWidget *>();
        QVERIFY(editor);
        // Changes the stored library through separate list objects, so the page can only learn of
        // it by reloading.
        QVERIFY(ColourParamList(ColourParamList::defaultPath()).remove(5));
        QVERIFY(ColourParamList(ColourParamList::defaultPath()).saveColorName(1, QStringLiteral("草绿")));
        // The reload happens within close(), since the checks that follow do not wait.
        QVERIFY(editor->close());
        QCOMPARE(page.colourParams().keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(page.colourParams().value(1).name, QStringLiteral("草绿"));
        // The purple contour's entry is gone: it takes the closest left.
        const int again = page.contourColourIndex().value(3);
        // Which entry counts as closest is left open; the test only demands one that still exists
        // in the library.
        QVERIFY2(page.colourParams().contains(again), qPrintable(QString::number(again)));
        // The editor is deleted later by the event loop, hence the retry instead of a plain check.
        QTRY_VERIFY(editor.isNull());
    }
};

VELTRANE_TEST(tst_ContourEditing)
#include "tst_ContourEditing.moc"
