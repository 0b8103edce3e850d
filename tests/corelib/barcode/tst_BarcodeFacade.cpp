/*
 * Takes barcodes through the facade as the application does: adding them to the scene with undo,
 * editing their parameter record, generating mark and preview data, and showing them on the
 * canvas. Each test builds its own FacadeTest::Canvas and loads the font lists with setFonts()
 * before addBCToScene(), which adds nothing without them. The marking test turns the generated
 * words back into scene coordinates and compares them with the geometry held by the
 * GraphicsBarcode, so the item's position must be settled before generation starts.
 */
#include "../facade/FacadeTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"
#include "facade/MarkItemAdapter.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"
#include <QUndoStack>

#include <memory>

#include "CodeMarkingSupport.h"
#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {
// Gives null when the scene holds no barcode, which the refused rows of the first test rely on.
GraphicsBarcode *onlyBarcode(DrawScene *scene)
{
    return CodeMarking::onlyShape<GraphicsBarcode>(scene);
}

using CodeMarking::FieldMapping;
using CodeMarking::flatParams;
using CodeMarking::setFonts;
using CodeMarking::Stroke;
using CodeMarking::strokes;
} // namespace

class TestBarcodeFacade : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the writable standard locations to separate directories, so a run leaves the
    // user's own settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void addBCToSceneNeedsTextAndEveryFontList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ttf");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("big");
        QTest::addColumn<bool>("added");
        QTest::newRow("all fonts") << "A123" << true << true << true << true;
        // Each refused row lacks exactly one of the four conditions, so a failure names the
        // condition that is no longer checked.
        QTest::newRow("no big font") << "A123" << true << true << false << false;
        QTest::newRow("no small font") << "A123" << true << false << true << false;
        QTest::newRow("no TrueType font") << "A123" << false << true << true << false;
        QTest::newRow("empty text") << "" << true << true << true << false;
    }
    void addBCToSceneNeedsTextAndEveryFontList()
    {
        QFETCH(QString, text);
        QFETCH(bool, ttf);
        QFETCH(bool, small);
        QFETCH(bool, big);
        QFETCH(bool, added);
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        setFonts(*c.facade, ttf, small, big);
        QSignalSpy addedSpy(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addBCToScene(text);
        // The signal and the undo stack must agree: a refused call emits nothing and leaves no
        // empty step to undo.
        QCOMPARE(addedSpy.count(), added ? 1 : 0);
        QCOMPARE(stack.count(), added ? 1 : 0);
        GraphicsBarcode *barcode = onlyBarcode(c.scene);
        QCOMPARE(barcode != nullptr, added);
        if (!added)
            return;
        const s_barCodeParam &p = *barcode->getBarCodeParam();
        QCOMPARE(p.text, text);
        QCOMPARE(p.bartype, 8);
        QCOMPARE(p.textParam.type, 0);
        QCOMPARE(p.textParam.size, 300);
        QCOMPARE(p.textParam.fontpath, QStringLiteral("romans.shx"));
        QCOMPARE(p.textParam.fontzhpath, QStringLiteral("gbcbig.shx"));
        // The variable text starts as a single entry that maps key 0 to the typed text, so it has
        // to be filled together with p.text.
        QCOMPARE(p.varText.textList, (QList<QMap<int, QString>>{{{0, text}}}));
        QVERIFY(barcode->errorString().isEmpty());
        QCOMPARE(barcode->scenePos(), Centre);
        // The item is still used after it has left the scene, so undo may only detach it; deleting
        // it would break these checks and the redo.
        stack.undo();
        QCOMPARE(barcode->scene(), nullptr);
        stack.redo();
        QCOMPARE(barcode->scene(), c.scene);
    }

    void bcParamIsTheLiveRecord()
    {
        FacadeTest::Canvas c;
        setFonts(*c.facade, true, true, true);
        c.facade->addBCToScene(QStringLiteral("A123"));
        GraphicsBarcode *barcode = onlyBarcode(c.scene);
        QVERIFY(barcode);
        s_barCodeParam *live = c.facade->getBCParam(barcode);
        // The facade hands out the item's own record and not a copy, so writing to it changes the
        // barcode's data at once, and the caller must not delete it.
        QCOMPARE(live, barcode->getBarCodeParam());
        QCOMPARE(c.facade->getBCParam(barcode), live);

        GraphicsItem *rect = c.addRectangle(Centre + QPointF(1500, 0));
        // For an item that is not a barcode the facade returns a new default record instead. That
        // one belongs to the caller, hence the unique_ptr.
        std::unique_ptr<s_barCodeParam> fresh(c.facade->getBCParam(rect));
        QVERIFY(fresh.get() != live);
        QVERIFY(fresh->text.isEmpty());
        QCOMPARE(fresh->bothWhite, 0.2);

        // The record comes back through its own pointer: a new symbology.
        const double before = barcode->outline.boundingRect().width();
        // The record changes here, but the outline is compared only after setBCParam(), which has
        // to rebuild it even though the pointer it receives is the one it already holds.
        live->bartype = BarcodeRenderer::Code128;
        c.facade->setBCParam(barcode, live);
        QCOMPARE(barcode->getBarCodeParam(), live);
        QCOMPARE(live->bartype, int(BarcodeRenderer::Code128));
        QVERIFY(barcode->outline.boundingRect().width() != before);
        c.facade->setBCParam(rect, live); // not a barcode: nothing happens
        // A null record has to be tolerated as well.
        c.facade->setBCParam(barcode, nullptr);
    }

    // The marking road: hatch lines inside the bars; the preview traces the
    // bars' outline handed over as barcodeOutline.
    void marksAndPreviewsCode128()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        setFonts(*c.facade, true, true, true);
        c.facade->addBCToScene(QStringLiteral("HELLO"));
        GraphicsBarcode *barcode = onlyBarcode(c.scene);
        QVERIFY(barcode);
        s_barCodeParam *p = c.facade->getBCParam(barcode);
        p->bartype = BarcodeRenderer::Code128;
        c.facade->setBCParam(barcode, p);
        // Below the centre, so that the words tell which way y runs.
        barcode->setPos(Centre + QPointF(0, 1500));

        const MarkItemView view = MarkItemAdapter::view(barcode);
        QVERIFY(view.canvasItem);
        QCOMPARE(view.barcodeOutline.size(), barcode->outline.toSubpathPolygons().size());

        // bakedPath is in item coordinates. Adding the scene position is enough to place the bars,
        // because this item is not rotated.
        QList<QRectF> bars;
        for (const QPolygonF &polygon : barcode->bakedPath.toSubpathPolygons())
            bars << polygon.boundingRect().translated(barcode->scenePos());

        // The spy has to exist before generation starts, or the finishing signal could be missed.
        // The wait runs the event loop for up to 20 seconds.
        QSignalSpy marked(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(flatParams(), {barcode}, true);
        QVERIFY(marked.wait(20000));
        // The data opens with a header block that holds no strokes, so decoding starts behind it.
        const QList<Stroke> markStrokes = strokes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize));
        FieldMapping mapping;
        const CodeMarking::Moves moves = CodeMarking::markingMoves(markStrokes);
        // fillPoints holds two points for each hatch line, so half its size is the number of
        // separate moves expected.
        QCOMPARE(moves.count, barcode->fillPoints.size() / 2);
        // The barcode lies 1500 units below the centre, at a larger scene y. If its mean y word is
        // nevertheless under the middle value 32768, the words grow upwards and the mapping has to
        // flip y.
        mapping.yUp = moves.meanY < 32768;

        // One and a half words, expressed in scene units, absorbs the rounding of coordinates to
        // whole words.
        const double tolerance = 1.5 / mapping.wordsPerUnit;
        // A stroke stores only where it ends; its start is the end of the stroke before it, so the
        // loop begins at 1.
        for (qsizetype i = 1; i < markStrokes.size(); ++i) {
            if (markStrokes.at(i).op != QLatin1String("MOVE"))
                continue;
            const QPointF from = mapping.toScene(markStrokes.at(i - 1).at.x(), markStrokes.at(i - 1).at.y());
            const QPointF to = mapping.toScene(markStrokes.at(i).at.x(), markStrokes.at(i).at.y());
            // Both ends must lie in the same bar. Testing them separately would let a line pass
            // that runs from one bar across a space into the next.
            bool inside = false;
            for (const QRectF &bar : std::as_const(bars)) {
                const QRectF grown = bar.adjusted(-tolerance, -tolerance, tolerance, tolerance);
                inside = inside || (grown.contains(from) && grown.contains(to));
            }
            QVERIFY2(inside, qPrintable(QStringLiteral("hatch line %1 at x %2").arg(i).arg(to.x())));
        }

        QSignalSpy previewed(c.facade.get(), &Quarvel::genPDataFinish);
        c.facade->genPreviewData(flatParams(), {barcode}, true);
        QVERIFY(previewed.wait(20000));
        // The preview is mapped back with the same scale and y direction that were found from the
        // mark data, so this part depends on the marking part above.
        QList<QPointF> traced;
        for (const Stroke &s : strokes(c.facade->gePreviewData()))
            traced << mapping.toScene(s.at.x(), s.at.y());
        for (const QPolygonF &polygon : std::as_const(view.barcodeOutline)) {
            for (const QPointF &corner : polygon) {
                const QPointF scene = corner + barcode->scenePos();
                // The tracing order is left open: a corner counts as traced when some preview
                // point comes within the tolerance of it.
                const bool found = std::any_of(traced.cbegin(), traced.cend(), [&](const QPointF &t) {
                    return QLineF(t, scene).length() <= tolerance;
                });
                QVERIFY2(found, qPrintable(QStringLiteral("corner %1,%2 not traced").arg(scene.x()).arg(scene.y())));
            }
        }
    }

    void shownOnTheCanvas()
    {
        FacadeTest::Canvas c;
        setFonts(*c.facade, true, true, true);
        c.view->resize(900, 700);
        c.view->centerOn(Centre);
        // Both grabs are converted to one pixel format so that they can be compared pixel by
        // pixel; the view must not move or resize between them.
        const QImage before = c.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        c.facade->addBCToScene(QStringLiteral("HELLO"));
        GraphicsBarcode *barcode = onlyBarcode(c.scene);
        QVERIFY(barcode);
        const QImage after = c.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(after.size(), before.size());

        const CodeMarking::CanvasChange change =
            CodeMarking::canvasChange(*c.view, *barcode, before, after, layerColorList.value(0));
        const QRect box = change.box;
        const int gained = change.gained;
        // A minimum size keeps the coverage check below from passing on a box of a few pixels.
        QVERIFY(box.width() > 20 && box.height() > 10);
        QVERIFY2(!change.changedOutside, qPrintable(QStringLiteral("changed at %1,%2")
                                                        .arg(change.changedOutside.value_or(QPoint()).x())
                                                        .arg(change.changedOutside.value_or(QPoint()).y())));
        // More than a twentieth of the box must have gained the layer colour: for a box of 100 by
        // 40 pixels, more than 200 pixels.
        QVERIFY2(gained > box.width() * box.height() / 20, qPrintable(QString::number(gained)));
    }
};

VELTRANE_TEST(TestBarcodeFacade)
#include "tst_BarcodeFacade.moc"
