/*
 * Checks how the facade's variable-text calls act on items that already sit in a scene, on their
 * own or inside a group. The tests build a text or code whose parts have known values, call the
 * facade, and compare the joined text, the serial counters and the outline or symbol afterwards.
 * Where an undo stack is set, undo and redo must move these together. Dates come from
 * VarTextEvaluator's clock, which is shared state, so init() fixes it before each test and
 * cleanup() removes it again.
 */
#include "../facade/FacadeTestSupport.h"
#include "VarTextShapes.h"

#include "canvas/items/GraphicsItemGroup.h"
#include "text/VarTextEvaluator.h"

#include "TestWait.h"
#include <QUndoStack>

#include "TestRegistry.h"

using namespace VarTextTest;

namespace {

// A text of a fixed part, a serial number and a date on a fixed base time.
GraphicsTextItem *variableText(const QString &ttf)
{
    auto *text = new GraphicsTextItem(TextTest::trueType(ttf, QStringLiteral("X")));
    s_varTextData &data = text->getTextParam()->varTextData;
    // Each part is a one-entry map from kind to stored text, and its position is the key into the
    // per-kind lists: the serial at position 1 uses serialList[1], the date at position 3 uses
    // dateList[3]. Joined as stored they read "N1 then"; "then" is no date, so a refreshed date is
    // easy to tell.
    data.textList = {{{FixedText, "N"}}, {{SerialNumber, "1"}}, {{FixedText, " "}}, {{DateTime, "then"}}};
    data.serialList[1] = counter(1, 1);
    data.dateList[3].format = QStringLiteral("yyyy-MM-dd");
    return text;
}

} // namespace

class TestVarTextFacade : public QObject
{
    Q_OBJECT

private:
    TextTest::FontsRoot m_fonts;

private slots:
    void initTestCase() { QVERIFY(m_fonts.ready()); }
    void init() { VarTextEvaluator::setClock([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 0)); }); }
    // The clock outlives a test, and updateAdvancesTheDateOfCodes installs one that refers to its
    // local variable, so it must be gone before the next test.
    void cleanup() { VarTextEvaluator::setClock({}); }

    void switchingOnShowsStoredParts()
    {
        FacadeTest::Canvas c;
        GraphicsTextItem *text = variableText(m_fonts.ttf());
        c.scene->addItem(text);
        // A rebuild replaces m_polygons, so a mark that is still there afterwards means the
        // outline was not built again.
        text->m_polygons = untouchedMark();
        c.facade->setVarText(text, true);
        QVERIFY(text->varText);
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N1 then"));
        // Switching on joins the stored texts without evaluating them: the counter takes no step
        // and the date part still says "then".
        QCOMPARE(text->getTextParam()->varTextData.serialList[1].cur_time, 0);
        QVERIFY(text->m_polygons != untouchedMark());

        // Off keeps the last joined text.
        c.facade->setVarText(text, false);
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N1 then"));
    }

    void updateAllAdvancesGroupedTextsOnce()
    {
        FacadeTest::Canvas c;
        GraphicsTextItem *text = variableText(m_fonts.ttf());
        text->varText = true;
        c.scene->addItem(text);
        GraphicsItem *other = c.addRectangle(FacadeTest::Centre);
        GraphicsItemGroup *group = c.scene->createGroup({text});
        group->setProperty("keep", true);
        other->setSelected(true);
        text->m_polygons = untouchedMark();

        c.facade->updateAllItems();
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N2 2024-05-06"));
        // One step per update, 1 to 2, shows that a text inside a group is visited once and not a
        // second time through its group.
        QCOMPARE(text->getTextParam()->varTextData.serialList[1].cur_time, 1);
        QVERIFY(text->m_polygons != untouchedMark());
        QCOMPARE(c.scene->selectedItems(), QList<QGraphicsItem *>{other});

        c.facade->updateAllItems();
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N3 2024-05-06"));
    }

    // Undo of an update puts back a grouped text as the update found it:
    // its text, serial counter and received texts, and the group's outline
    // with it; redo puts back the updated text without stepping again. A
    // canvas without variable text records no step.
    void undoingAnUpdateRestoresGroupedTexts()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        GraphicsItem *other = c.addRectangle(FacadeTest::Centre);
        c.facade->updateAllItems();
        QCOMPARE(stack.count(), 0);

        GraphicsTextItem *text = variableText(m_fonts.ttf());
        s_varTextData &data = text->getTextParam()->varTextData;
        // Part 4 takes its text from the front of m_netTexts: the first update uses "a" and leaves
        // "b", the second uses "b" and leaves the list empty.
        data.textList.append({{ScanCode, "?"}});
        // Starting at 8 makes the second update go from 9 to 10, so the extra digit widens the
        // text and with it the group's outline.
        data.serialList[1] = counter(8, 1);
        text->m_netTexts = {"a", "b"};
        text->varText = true;
        c.scene->addItem(text);
        GraphicsItemGroup *group = c.scene->createGroup({text});
        group->setProperty("keep", true);
        other->setSelected(true);

        c.facade->updateAllItems();
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N9 2024-05-06a"));
        const QRectF outline = group->sceneBoundingRect();
        c.facade->updateAllItems();
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N10 2024-05-06b"));
        QVERIFY(group->sceneBoundingRect().width() > outline.width());
        QCOMPARE(stack.count(), 2);

        stack.undo();
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N9 2024-05-06a"));
        QCOMPARE(text->getTextParam()->varTextData.serialList[1].current, 9);
        QCOMPARE(text->getTextParam()->varTextData.textList.value(1), (QMap<int, QString>{{SerialNumber, "9"}}));
        QCOMPARE(text->m_netTexts, QList<QString>{"b"});
        QCOMPARE(group->sceneBoundingRect(), outline);
        QCOMPARE(text->parentItem(), group);
        QCOMPARE(c.scene->selectedItems(), QList<QGraphicsItem *>{other});

        stack.redo();
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N10 2024-05-06b"));
        QCOMPARE(text->getTextParam()->varTextData.serialList[1].current, 10);
        QVERIFY(text->m_netTexts.isEmpty());
        c.facade->updateAllItems();
        QCOMPARE(text->getTextParam()->varTextData.serialList[1].current, 11);
    }

    // An update after midnight gives a code the new day with its next
    // serial number, as it gives a text; undo puts back the old day and
    // number and the symbol built from them, redo the new ones.
    void updateAdvancesTheDateOfCodes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("barcode") << "barcode";
        QTest::newRow("2D code") << "2D code";
    }
    void updateAdvancesTheDateOfCodes()
    {
        QFETCH(QString, kind);
        QDateTime now(QDate(2024, 5, 6), QTime(23, 59, 30));
        // The lambda holds now by reference, so assigning to now later moves the clock past
        // midnight without installing a new one.
        VarTextEvaluator::setClock([&now] { return now; });
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        Shape shape = makeShape(kind, m_fonts.ttf());
        s_varTextData &data = shape.parts();
        data.textList = {{{FixedText, "N"}}, {{SerialNumber, "1"}}, {{FixedText, " "}}, {{DateTime, "then"}}};
        data.serialList[1] = counter(1, 1);
        data.dateList[3].format = QStringLiteral("yyyyMMdd");
        // release() empties shape.item, so the item is reached through code from here on, while
        // shape.text() and shape.parts() still read its data.
        GraphicsItem *code = shape.item.release(); // the scene owns it
        c.scene->addItem(code);

        c.facade->updateAllItems();
        QCOMPARE(shape.text(), QStringLiteral("N2 20240506"));
        const QPainterPath symbolBefore = code->bakedPath;
        now = QDateTime(QDate(2024, 5, 7), QTime(0, 0, 30));
        c.facade->updateAllItems();
        QCOMPARE(shape.text(), QStringLiteral("N3 20240507"));
        const QPainterPath symbolAfter = code->bakedPath;
        QVERIFY(symbolAfter != symbolBefore);
        QCOMPARE(stack.count(), 2);

        stack.undo();
        QCOMPARE(shape.text(), QStringLiteral("N2 20240506"));
        QCOMPARE(shape.parts().serialList[1].current, 2);
        // The clock still stands on 7 May here, so the old day can only come from the saved state,
        // not from evaluating the date again.
        QCOMPARE(shape.parts().textList.value(3), (QMap<int, QString>{{DateTime, "20240506"}}));
        QCOMPARE(code->bakedPath, symbolBefore);
        stack.redo();
        QCOMPARE(shape.text(), QStringLiteral("N3 20240507"));
        QCOMPARE(code->bakedPath, symbolAfter);
    }

    void updateTimeChangesOnlyDates()
    {
        FacadeTest::Canvas c;
        GraphicsTextItem *text = variableText(m_fonts.ttf());
        text->varText = true;
        text->m_netTexts = {"queued"};
        c.scene->addItem(text);
        c.facade->updateTimeItems();
        // Only the date part is evaluated: "then" becomes the clock's day, while the serial keeps
        // 1 and counts no step.
        QCOMPARE(text->getTextParam()->text, QStringLiteral("N1 2024-05-06"));
        const s_serialText &serial = text->getTextParam()->varTextData.serialList[1];
        QCOMPARE(serial.current, 1);
        QCOMPARE(serial.cur_time, 0);
        QCOMPARE(text->m_netTexts, QList<QString>{"queued"});
    }
};

VELTRANE_TEST(TestVarTextFacade)
#include "tst_VarTextFacade.moc"
