/*
 * Exercises text shapes through the facade: adding and undoing them, reading and changing their
 * records, filling and arraying them, generating mark and preview data, and drawing them on the
 * canvas. A test builds its own canvas, places a text, changes it through the facade and then
 * looks at the item's polygons, its record, the decoded job words or the pixels. To check the
 * burning order, helper functions turn decoded galvo coordinates back into item coordinates and
 * match them to a character's hatch or outline. The current shape id is static and the tools are
 * found through a static call, so tests that change them set them back.
 */
#include "../facade/FacadeTestSupport.h"
#include "ExpectedFile.h"
#include "TextTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/ItemRecords.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/tools/TextTool.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"

#include <QGraphicsSceneMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUndoStack>

#include "TestRegistry.h"

using FacadeTest::Centre;
using namespace TextTest;

namespace {

// Galvo units of the flat device: a 100 mm field (5000 scene units) over
// the 16-bit range, centred on the canvas centre.
constexpr double GalvoPerUnit = 65535.0 / 5000.0;

// Undoes the mapping from item to galvo coordinates for an item that is only moved, not turned or
// scaled. For "MOVE 45875,32768" the offset from the middle is 13107 steps, or 13107 / 13.107 =
// 1000 units to the right of Centre; subtracting itemPos makes it relative to the item. A word
// that does not fit the pattern reads as 0,0, so callers filter the words first.
QPointF itemPoint(const QString &word, const QPointF &itemPos)
{
    static const QRegularExpression point(QStringLiteral("^\\w+ (-?\\d+),(-?\\d+)"));
    const QRegularExpressionMatch m = point.match(word);
    const QPointF galvo(m.captured(1).toDouble(), m.captured(2).toDouble());
    return Centre + (galvo - QPointF(32768, 32768)) / GalvoPerUnit - itemPos;
}

// Measures to the vertices only, so a point halfway along a long edge counts as far away. With no
// points at all the result stays 1e300, which no tolerance accepts.
double nearestDistance(const QPointF &p, const QList<QPolygonF> &polygons)
{
    double best = 1e300;
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &q : polygon)
            best = std::min(best, QLineF(p, q).length());
    }
    return best;
}

// Half a unit is about 6.5 galvo steps, enough to absorb the rounding to whole steps. The overload
// taking doubles comes from TextTest; the argument types choose between them.
bool near(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length() < 0.5; // a galvo step is 0.08 units
}

// Whether the move from a to b burns one of the hatch lines.
bool isHatchLine(const QPointF &a, const QPointF &b, const QPolygonF &hatch)
{
    // The points of a hatch polygon are read in pairs, 0-1, 2-3 and so on, each pair being one
    // separate line. The move between two pairs is not a hatch line, which is why k advances by
    // two.
    for (qsizetype k = 0; k + 1 < hatch.size(); k += 2) {
        // A line may be burned from either end, so both directions count.
        if ((near(a, hatch.at(k)) && near(b, hatch.at(k + 1))) || (near(a, hatch.at(k + 1)) && near(b, hatch.at(k))))
            return true;
    }
    return false;
}

// Which character's hatch ("h") or outline ("o") each burn comes from,
// runs of the same source written once: "0h 0o 1h 1o".
QString burnSources(const QStringList &words, const GraphicsTextItem &text, const QString &opcode, int *unmatched)
{
    // For burns that match 0h, 0h, 0o, nothing, 0o the result is "0h 0o" with unmatched at 1: an
    // unmatched burn is counted but does not split a run. The text needs a hatch entry in
    // getTextPolygons() for each character in getCharPolygons(), since both are indexed by c.
    QStringList runs;
    *unmatched = 0;
    QPointF previous;
    for (const QString &word : words) {
        // Words without a comma carry no coordinates and do not move the position.
        if (!word.contains(u','))
            continue;
        const QPointF p = itemPoint(word, text.pos());
        // The position is updated before the opcode is tested, so words with other opcodes count
        // too. Otherwise a burn that follows a jump would seem to start where the previous burn
        // ended, and its hatch line would not be recognised.
        const QPointF from = previous;
        previous = p;
        if (!word.startsWith(opcode + u' '))
            continue;
        QString source;
        // Hatch comes before outline because a hatch line can end within half a unit of an outline
        // vertex and would then be taken for outline. The hatch test is the stricter one: both
        // ends of the move must fit.
        for (int c = 0; c < text.getCharPolygons().size() && source.isEmpty(); ++c) {
            if (isHatchLine(from, p, text.getTextPolygons().at(c)))
                source = QStringLiteral("%1h").arg(c);
        }
        for (int c = 0; c < text.getCharPolygons().size() && source.isEmpty(); ++c) {
            if (nearestDistance(p, text.getCharPolygons().at(c)) < 0.5)
                source = QStringLiteral("%1o").arg(c);
        }
        if (source.isEmpty())
            ++*unmatched;
        else if (runs.isEmpty() || runs.last() != source)
            runs.append(source);
    }
    return runs.join(u' ');
}

s_genDataParam flatParams()
{
    s_genDataParam p;
    p.mode = 0;
    p.cycle = 1;
    return p;
}

} // namespace

// Each test makes a fresh canvas, while the font file in m_fonts is shared by all of them and
// passed by its full path.
class TestTextFacade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // When this fails, for instance because the system has no DejaVu Sans to copy, Qt Test
        // runs none of the tests below.
        QVERIFY(m_fonts.ready());
    }

    // addRectToScene() adds no item by itself, as the empty scene at the end shows, but it leaves
    // shape id 3 current. Refusing the empty text must not disturb that choice, whereas a text
    // that is placed resets the id to 0.
    void emptyTextAddsNothing()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        c.facade->addRectToScene();
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addTextToScene(QString());
        QCOMPARE(added.count(), 0);
        QCOMPARE(stack.count(), 0);
        QVERIFY(c.scene->items().isEmpty());
        QCOMPARE(DrawTool::currentShapeId, 3);
        // The id is static, so it would carry over into the next test.
        DrawTool::currentShapeId = 0;
    }

    void textPlacedAtTheCentreWithUndo()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        // The new text takes its font from this list, which is checked below through fontpath.
        c.facade->setTTFFonts({m_fonts.ttf()});
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addTextToScene(QStringLiteral("AB"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(DrawTool::currentShapeId, 0);
        auto *text = textOf(added.first().first().value<QGraphicsItem *>());
        QVERIFY(text);
        QCOMPARE(text->scene(), c.scene);
        QCOMPARE(text->pos(), Centre);
        QVERIFY(text->isSelected());
        const s_textParam *param = text->getTextParam();
        QCOMPARE(param->text, QStringLiteral("AB"));
        QCOMPARE(param->fontpath, m_fonts.ttf());
        QCOMPARE(param->type, 1);
        QCOMPARE(param->size, 300);
        QVERIFY(param->m_bSimple);
        // The variable-text data mirror the plain text: one entry, whose part 0 is the whole
        // string.
        QCOMPARE(param->varTextData.textList, (QList<QMap<int, QString>>{{{0, QStringLiteral("AB")}}}));
        QCOMPARE(text->getCharPolygons().size(), 2);
        QCOMPARE(c.facade->getTextPosList(text), text->getTextPosList());

        // The pointer is used again after the undo, so undoing must take the item out of the scene
        // without deleting it, and redo must bring back the same object.
        stack.undo();
        QCOMPARE(text->scene(), nullptr);
        stack.redo();
        QCOMPARE(text->scene(), c.scene);
        c.facade->setTTFFonts({});
    }

    void toolsPlaceFromTheirRecords()
    {
        FacadeTest::Canvas c;
        auto *single = dynamic_cast<TextTool *>(DrawTool::findTool(TextShapeId));
        auto *batch = dynamic_cast<TextTool *>(DrawTool::findTool(Text2ShapeId));
        QVERIFY(single && batch && single != batch);

        // The tool value becomes the new text's count of network parts.
        single->setToolValue(3);
        GraphicsTextItem *text = addText(c, QStringLiteral("AB"));
        // Reset before the null check, so that a failure there does not leave the value 3 in a
        // tool that other tests use as well.
        single->setToolValue(0);
        QVERIFY(text);
        QCOMPARE(text->netCount, 3);

        // Under id 16 the records are taken apart and nothing is placed.
        batch->textParams = {trueType(m_fonts.ttf(), QStringLiteral("A")), trueType(m_fonts.ttf(), QStringLiteral("B"))};
        DrawTool::currentShapeId = Text2ShapeId;
        QSignalSpy added(c.scene, &DrawScene::itemAdded);
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setScenePos(Centre);
        // The event is built by hand and given straight to the tool, so no view or window is
        // involved.
        batch->mousePressEvent(&press, c.scene);
        DrawTool::currentShapeId = 0;
        QCOMPARE(added.count(), 0);
        QVERIFY(batch->textParams.isEmpty());
    }

    // For a text, the facade returns a pointer to the record inside the item, which the caller
    // must not delete. For a shape that is not a text it makes a new record with the text HELLO at
    // each call, and that one belongs to the caller.
    void recordOfATextIsItsOwn()
    {
        FacadeTest::Canvas c;
        GraphicsTextItem *text = addText(c, QStringLiteral("AB"));
        QCOMPARE(c.facade->getTextParam(text), text->getTextParam());
        QCOMPARE(c.facade->getTextParam(text), c.facade->getTextParam(text));

        GraphicsShapeRectItem *rect = c.addRectangle(Centre);
        GraphicsItemGroup *group = c.scene->createGroup({rect});
        std::unique_ptr<s_textParam> fresh(c.facade->getTextParam(group));
        QCOMPARE(fresh->text, QStringLiteral("HELLO"));
        // The first record is still alive here; had it been freed, the second could get the same
        // address and the comparison would prove nothing.
        std::unique_ptr<s_textParam> other(c.facade->getTextParam(group));
        QVERIFY(other.get() != fresh.get());
    }

    void settersChangeTheRecordAndRebuild_data()
    {
        QTest::addColumn<int>("setter");
        QTest::newRow("row spacing 1.5 mm") << 0;
        QTest::newRow("character spacing 2 mm") << 1;
        QTest::newRow("bold") << 2;
        QTest::newRow("italic") << 3;
        QTest::newRow("normal") << 4;
        QTest::newRow("right alignment") << 5;
    }
    void settersChangeTheRecordAndRebuild()
    {
        QFETCH(int, setter);
        FacadeTest::Canvas c;
        // Two rows of unequal length give every setter something to move: row spacing needs a
        // second row, character spacing two letters in a row, and right alignment a row shorter
        // than the other.
        GraphicsTextItem *text = addText(c, QStringLiteral("AB\nC"));
        GraphicsShapeRectItem *rect = c.addRectangle(Centre);
        // "Normal" can only be seen to work on a text that starts bold and italic; the other cases
        // start with both off. The rebuild brings the polygons in line before they are recorded.
        text->getTextParam()->bItalic = setter == 4;
        text->getTextParam()->bBold = setter == 4;
        text->rebuild();
        const QList<QPolygonF> before = text->polygons();
        const QList<QPolygonF> rectBefore = rect->polygons();
        // The rectangle gets the same calls, to show that the text setters leave other shapes
        // alone.
        for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(text), static_cast<QGraphicsItem *>(rect)}) {
            switch (setter) {
            case 0: c.facade->setTextRowMargin(item, 1.5); break;
            case 1: c.facade->setTextColMargin(item, 2.0); break;
            case 2: c.facade->setTextBold(item, true); break;
            case 3: c.facade->setTextItalic(item, true); break;
            case 4: c.facade->setTextNomal(item); break;
            default: c.facade->setTextMulAlign(item, 2); break;
            }
        }
        const s_textParam *p = text->getTextParam();
        switch (setter) {
        // The facade takes millimetres and the record holds scene units, 50 to the millimetre: 1.5
        // mm becomes 75, and 2 mm becomes 100 below.
        case 0: QCOMPARE(p->row_margin, 75.0); break;
        case 1: QCOMPARE(p->col_margin, 100.0); break;
        case 2: QVERIFY(p->bBold); break;
        case 3: QVERIFY(p->bItalic); break;
        case 4: QVERIFY(!p->bBold && !p->bItalic); break;
        default: QCOMPARE(p->direction, 2); break;
        }
        // The test does not call rebuild() after the setter, so the setter itself has to renew the
        // outlines.
        QVERIFY(text->polygons() != before);
        QCOMPARE(rect->polygons(), rectBefore);
    }

    void setTextParamCopiesTheGivenRecord()
    {
        FacadeTest::Canvas c;
        GraphicsTextItem *text = addText(c, QStringLiteral("AB"));
        s_textParam param = *text->getTextParam();
        param.text = QStringLiteral("ABC");
        c.facade->setTextParam(text, &param);
        // A null record must be ignored: the checks below still find the text and the three
        // characters set by the call before.
        c.facade->setTextParam(text, nullptr);
        QCOMPARE(text->getTextParam()->text, QStringLiteral("ABC"));
        QCOMPARE(text->getCharPolygons().size(), 3);
        // The text's own record handed back is taken as it is.
        c.facade->setTextParam(text, text->getTextParam());
        QCOMPARE(text->getCharPolygons().size(), 3);
    }

    void marksCharacterByCharacter()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        GraphicsTextItem *text = addText(c, QStringLiteral("HO"));
        c.facade->setFillParams(text, {hatch(7.3, 0.0)}, true);
        QCOMPARE(text->getTextPolygons().size(), 2);
        // Without hatch lines in the second character, "1h" could not appear in the burning order.
        QVERIFY(!text->getTextPolygons().at(1).isEmpty());

        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(flatParams(), {text}, true);
        // The job reports its end by a signal, and the data are read only after that; 20 seconds
        // is the limit before the test fails.
        QVERIFY(finished.wait(20000));
        // Mark data start with a header of BlockSize bytes, which is cut off before decoding. The
        // preview data further down are decoded from their first byte.
        const QStringList words =
            MarkWordDecoder::describe(MarkWordDecoder::fromBytes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize)));
        int unmatched = 0;
        // Each character is finished, hatch first and then outline, before the next one starts.
        // Hatching the whole text first would give "0h 1h 0o 1o".
        QCOMPARE(burnSources(words, *text, QStringLiteral("MOVE"), &unmatched), QStringLiteral("0h 0o 1h 1o"));
        QCOMPARE(unmatched, 0);

        QSignalSpy previewed(c.facade.get(), &Quarvel::genPDataFinish);
        c.facade->genPreviewData(flatParams(), {text}, true);
        QVERIFY(previewed.wait(20000));
        const QStringList preview = MarkWordDecoder::describe(MarkWordDecoder::fromBytes(c.facade->gePreviewData()));
        QStringList traced;
        for (const QString &word : preview) {
            if (word.contains(u','))
                traced.append(QStringLiteral("TRACE ") + word.section(u' ', 1));
        }
        QVERIFY(!traced.isEmpty());
        // The outline preview follows the character outlines only.
        QString sources = burnSources(traced, *text, QStringLiteral("TRACE"), &unmatched);
        QVERIFY2(sources == QLatin1String("0o 1o"), qPrintable(sources));
    }

    // The words of an arrayed text's job, kept from before the array's
    // bounds and the glyph outlines were taken by shortcuts: the job must
    // not change with them.
    void arrayedTextJobKeepsItsWords_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("offset");
        // The row names are also the names of the expected files, so a row cannot be renamed on
        // its own.
        QTest::newRow("arrayed-text-3x2") << 0 << 3 << 2 << 0.0;
        QTest::newRow("arrayed-text-2x3-reversed-offset") << 1 << 2 << 3 << 37.5;
    }
    void arrayedTextJobKeepsItsWords()
    {
        QFETCH(int, mode);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(double, offset);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        GraphicsTextItem *text = addText(c, QStringLiteral("Hg"));
        QVERIFY(text);
        c.facade->setFillParams(text, {hatch(9.0, 30.0)}, true);
        s_arrayParam array;
        array.mode = mode;
        array.cols = cols;
        array.rows = rows;
        array.colMargin = 420;
        array.rowMargin = 380;
        // Offsets are indexed by column, then row. yOffsets is copied while all values are zero,
        // so only the x offset of the last cell changes: with 2 columns and 3 rows, xOffsets[1][2]
        // becomes 37.5.
        array.xOffsets = QList<QList<double>>(cols, QList<double>(rows, 0.0));
        array.yOffsets = array.xOffsets;
        array.xOffsets[cols - 1][rows - 1] = offset;
        c.facade->setItemArrayParam(text, array);
        // Two letters in each cell of the array: 2 * 3 * 2 = 12 outlines in both rows.
        QCOMPARE(text->placedCharPolygons().size(), 2 * cols * rows);

        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(flatParams(), {text}, true);
        QVERIFY(finished.wait(20000));
        const QStringList words = MarkWordDecoder::describe(
            MarkWordDecoder::fromBytes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize)));
        COMPARE_EXPECTED_FILE(words, QString::fromLatin1(QTest::currentDataTag()));
    }

    void canvasShowsTheNewTextInItsBox()
    {
        FacadeTest::Canvas c;
        c.facade->setTTFFonts({m_fonts.ttf()});
        c.facade->setLayerColor({QColor(230, 20, 20)});
        c.view->resize(640, 480);
        c.view->show();
        // With the identity transform one scene unit is one pixel, whatever scale the view had set
        // up before.
        c.view->resetTransform();
        c.view->centerOn(Centre);
        QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
        // Taken only once the window is exposed and the view is centred, so that the text is the
        // difference between the two images.
        const QImage before = c.view->viewport()->grab().toImage();
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addTextToScene(QStringLiteral("A"));
        QCOMPARE(added.count(), 1);
        auto *text = textOf(added.first().first().value<QGraphicsItem *>());
        QVERIFY(text);
        const QImage after = c.view->viewport()->grab().toImage();
        QCOMPARE(after.size(), before.size());

        // The selection frame lies 10 units outside the bounding rectangle;
        // a pixel more for the antialiased edges.
        const QRect box = c.view->mapFromScene(text->mapToScene(text->boundingRect().adjusted(-10, -10, 10, 10)))
                              .boundingRect()
                              .adjusted(-2, -2, 2, 2);
        int changed = 0;
        int layerColoured = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const QColor a = after.pixelColor(x, y);
                if (a == before.pixelColor(x, y))
                    continue;
                ++changed;
                QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("pixel %1,%2 outside the text's box").arg(x).arg(y)));
                // The layer colour is 230, 20, 20; the wide limits also accept edge pixels partly
                // blended with the background.
                if (a.red() > 150 && a.green() < 120 && a.blue() < 120)
                    ++layerColoured;
            }
        }
        // If nothing were drawn, the box check in the loop would pass without testing a single
        // pixel.
        QVERIFY(changed > 0);
        QVERIFY(layerColoured > 0);
        c.facade->setTTFFonts({});
    }

private:
    static GraphicsTextItem *textOf(QGraphicsItem *item)
    {
        // QGraphicsItem is not a QObject, so the item must first be known as one of the canvas's
        // shapes before the static_cast is valid; qobject_cast then gives null for a shape that is
        // not a text.
        return CanvasItemCast::isShape(item) ? qobject_cast<GraphicsTextItem *>(static_cast<GraphicsItem *>(item))
                                             : nullptr;
    }

    // Places a text the way the facade does for a user and picks the item up from the itemAdded
    // signal. Returns null when nothing was added, as happens with an empty string. The item is in
    // the canvas's scene, so the caller does not delete it.
    GraphicsTextItem *addText(FacadeTest::Canvas &c, const QString &s)
    {
        c.facade->setTTFFonts({m_fonts.ttf()});
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addTextToScene(s);
        c.facade->setTTFFonts({});
        return added.isEmpty() ? nullptr : textOf(added.first().first().value<QGraphicsItem *>());
    }

    // Constructed with the test object, which also sets the application font; the copied font file
    // lasts until that object is destroyed.
    FontsRoot m_fonts;
};

VELTRANE_TEST(TestTextFacade)
#include "tst_TextFacade.moc"
