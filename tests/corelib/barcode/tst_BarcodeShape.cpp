/*
 * Checks the outline, hatch, marking polygons and error text that a GraphicsBarcode builds from
 * its record. Expected bars come by a second route: BarcodeRenderer encodes the same text
 * directly, and the runs of dark modules in its symbol are compared with the rectangles of the
 * drawn path. Changes go in as an edited copy of the live record through setBarCodeParam, after
 * which the tests read the results again. Each test builds its own shapes, so no state passes
 * between them.
 */
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"

#include <QImage>
#include <QPainter>
#include "TestWait.h"

#include <algorithm>
#include <memory>

#include "BarcodeTestSupport.h"
#include "TestRegistry.h"

using namespace BarcodeTest;

namespace {
// Only symbology and text are set; the checks below rely on the defaults of the rest, such as a
// bothWhite of 0.2 modules.
s_barCodeParam record(int symbology, const QString &text)
{
    s_barCodeParam p;
    p.bartype = symbology;
    p.text = text;
    return p;
}

// The module grid the shape's symbol comes from.
ZintSymbol modulesOf(int symbology, const QString &text)
{
    // The symbol belongs to the local renderer, so it is returned by value, and encode() has to
    // run before it is read.
    BarcodeRenderer renderer;
    renderer.setSymbology(symbology);
    renderer.setText(text);
    renderer.encode();
    return *renderer.symbol();
}

// Takes the list by value, so the caller's order stays as it was. Sorting lets bar i be compared
// with run i whatever order the path was drawn in.
QList<QRectF> sortedByX(QList<QRectF> rects)
{
    std::sort(rects.begin(), rects.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    return rects;
}
} // namespace

// QtTest runs the private slots as tests. A slot ending in _data is no test of its own: it fills
// the table for the slot with the same name before the suffix, so the two must be renamed
// together.
class TestBarcodeShape : public QObject
{
    Q_OBJECT

private slots:
    void code128IsCentredAtSixteenUnitsPerModule()
    {
        GraphicsBarcode shape(record(BarcodeRenderer::Code128, QStringLiteral("HELLO")));
        QCOMPARE(shape.shapeId, int(BarcodeShapeId));
        QVERIFY(shape.errorString().isEmpty());
        const QList<QRectF> bars = sortedByX(subpathRects(shape.outline));
        // Row 0 is enough here, because the bars of a linear code run through its full height.
        const QList<QPair<int, int>> modules = runs(modulesOf(BarcodeRenderer::Code128, QStringLiteral("HELLO")), 0);
        QCOMPARE(bars.size(), modules.size());

        // A null QRectF united with another gives the other, so the origin is not drawn into the
        // box and cannot fake the centring.
        QRectF box;
        for (const QRectF &bar : bars)
            box |= bar;
        QVERIFY(near(box.center().x(), 0, 1e-6) && near(box.center().y(), 0, 1e-6));
        QCOMPARE(box.height(), 50 * 16.0);
        // Each bar is narrowed by 0.2 module per side, 0.2 * 16 = 3.2 units, so the module grid
        // starts 3.2 to the left of the first bar.
        const double firstModule = bars.first().left() - 3.2; // the first bar's unnarrowed edge
        for (qsizetype i = 0; i < bars.size(); ++i) {
            // A run that starts 3 modules after the first one has its left edge 3 * 16 = 48 units
            // further right. Run starts are taken relative to the first run, so the column where
            // the symbol begins does not matter.
            QVERIFY2(near(bars.at(i).left(), firstModule + (modules.at(i).first - modules.first().first) * 16 + 3.2),
                     qPrintable(QStringLiteral("bar %1").arg(i)));
            // Both sides lose 3.2 units: a one-module bar is 16 - 6.4 = 9.6 wide, a two-module bar
            // 32 - 6.4 = 25.6.
            QVERIFY(near(bars.at(i).width(), modules.at(i).second * 16 - 6.4));
        }
        // The default record marks the bars by hatch: fill on, outline off.
        QVERIFY(!shape.fillPoints.isEmpty());
        QVERIFY(shape.fillParams.at(0).enableFill);
        QVERIFY(!shape.fillParams.at(1).enableFill && !shape.fillParams.at(2).enableFill);
    }

    void reverseAddsTheQuietZone_data()
    {
        QTest::addColumn<double>("lr");
        QTest::addColumn<double>("tb");
        // The first row repeats the record's defaults, 80 units or five modules left and right;
        // the second makes both directions differ, so swapped widths would show.
        QTest::newRow("default zone") << 80.0 << 0.0;
        QTest::newRow("zone above and below") << 40.0 << 24.0;
    }
    void reverseAddsTheQuietZone()
    {
        QFETCH(double, lr);
        QFETCH(double, tb);
        s_barCodeParam p = record(BarcodeRenderer::Code128, QStringLiteral("HELLO"));
        GraphicsBarcode plain(p);
        p.reverse = true;
        p.LRWidth = lr;
        p.TBWidth = tb;
        GraphicsBarcode reversed(p);

        const QList<QRectF> plainBars = subpathRects(plain.outline);
        QList<QRectF> reversedRects = subpathRects(reversed.outline);
        // The reversed outline holds the bars plus one rectangle for the zone.
        QCOMPARE(reversedRects.size(), plainBars.size() + 1);
        // With odd-even filling a bar inside the zone counts as a hole, so the area to fill is the
        // zone without its bars.
        QCOMPARE(reversed.outline.fillRule(), Qt::OddEvenFill);
        QRectF barsBox;
        for (const QRectF &r : plainBars)
            barsBox |= r;
        // Reverse bars are 0.2 module wider per side, the zone grows from there.
        barsBox.adjust(-6.4, 0, 6.4, 0);
        // The zone has to be the last subpath; this line and the removeLast() below both depend on
        // that order. The plain bars are 3.2 narrower per side and the reversed ones 3.2 wider,
        // which makes up the 6.4 added above.
        const QRectF zone = reversedRects.last();
        QVERIFY(near(zone.width(), barsBox.width() + 2 * lr, 1e-6));
        QVERIFY(near(zone.height(), barsBox.height() + 2 * tb, 1e-6));
        QVERIFY(near(zone.center().x(), 0) && near(zone.center().y(), 0));
        // The hatch lies in the spaces and the zone, never inside a bar.
        const QList<QPointF> &hatch = reversed.fillPoints;
        QVERIFY(!hatch.isEmpty());
        // Without this the zone itself would be tested as a bar and would contain every hatch
        // midpoint.
        reversedRects.removeLast();
        // Hatch points come in pairs, the start and end of one line. The midpoint is tested
        // because the ends may touch a bar's edge, which QRectF::contains counts as inside.
        for (qsizetype i = 0; i + 1 < hatch.size(); i += 2) {
            const QPointF mid = (hatch.at(i) + hatch.at(i + 1)) / 2;
            QVERIFY(zone.contains(mid));
            for (const QRectF &bar : std::as_const(reversedRects))
                QVERIFY2(!bar.contains(mid), qPrintable(QStringLiteral("hatch line %1 in a bar").arg(i / 2)));
        }
    }

    void newShapesAndDuplicatesUseShxText()
    {
        s_barCodeParam p = record(BarcodeRenderer::Code128, QStringLiteral("HELLO"));
        // The constructor overrides the requested type 1 with 0, while setBarCodeParam further
        // down keeps it.
        p.textParam.type = 1;
        GraphicsBarcode shape(p);
        QCOMPARE(shape.getBarCodeParam()->textParam.type, 0);

        s_barCodeParam trueType = *shape.getBarCodeParam();
        trueType.textParam.type = 1;
        shape.setBarCodeParam(trueType);
        QCOMPARE(shape.getBarCodeParam()->textParam.type, 1);
        // The duplicate is in no scene, so the test owns it and has to delete it.
        std::unique_ptr<QGraphicsItem> copy(shape.duplicate());
        auto *copied = static_cast<GraphicsBarcode *>(static_cast<GraphicsItem *>(copy.get()));
        QCOMPARE(copied->getBarCodeParam()->textParam.type, 0);
        QCOMPARE(copied->getBarCodeParam()->text, QStringLiteral("HELLO"));
        // Compares the pointers: the copy must hold a record of its own, or editing one shape
        // would change the other.
        QVERIFY(copied->getBarCodeParam() != shape.getBarCodeParam());
        QCOMPARE(copied->outline.boundingRect(), shape.outline.boundingRect());
    }

    // Without text, SHX and dot barcodes mark their bars by hatch alone
    // unless their outline is switched on; TrueType ones keep the bars'
    // outline among the marking polygons either way.
    void markingPolygonsWithoutText_data()
    {
        QTest::addColumn<int>("textType");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<bool>("outlinesKept");
        QTest::newRow("SHX") << 0 << false << false;
        QTest::newRow("SHX, outline on") << 0 << true << true;
        QTest::newRow("dot matrix") << 2 << false << false;
        QTest::newRow("dot matrix, outline on") << 2 << true << true;
        QTest::newRow("TrueType") << 1 << false << true;
        QTest::newRow("TrueType, outline on") << 1 << true << true;
    }
    void markingPolygonsWithoutText()
    {
        QFETCH(int, textType);
        QFETCH(bool, outline);
        QFETCH(bool, outlinesKept);
        GraphicsBarcode shape(record(BarcodeRenderer::Code128, QStringLiteral("HELLO")));
        // The switch is set in both places before setBarCodeParam, so it is already in force when
        // the new record is applied.
        shape.fillParam1.enableOutline = outline;
        shape.fillParams[0].enableOutline = outline;
        s_barCodeParam p = *shape.getBarCodeParam();
        p.textParam.type = textType;
        shape.setBarCodeParam(p);
        QVERIFY(!shape.fillPoints.isEmpty());
        QCOMPARE(shape.polygons(), outlinesKept ? shape.bakedPath.toSubpathPolygons() : QList<QPolygonF>());
        // The canvas and the extent pre-pass still see the bars.
        QCOMPARE(shape.bakedPath.toSubpathPolygons().size(), shape.outline.toSubpathPolygons().size());
    }

    // PDF417, Data Matrix and Aztec hand over a rectangle from every dark
    // module to its run's end; one per run is left, the widest.
    void overlappingRunsReduceToOnePerRun_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::newRow("Data Matrix") << int(BarcodeRenderer::DataMatrix);
        QTest::newRow("PDF417") << int(BarcodeRenderer::Pdf417);
        QTest::newRow("Aztec") << int(BarcodeRenderer::Aztec);
    }
    void overlappingRunsReduceToOnePerRun()
    {
        QFETCH(int, symbology);
        const QString text = QStringLiteral("Veltrane 0123456789");
        BarcodeRenderer renderer;
        renderer.setSymbology(symbology);
        renderer.setText(text);
        renderer.setOption1(0);
        // The painter is only there because render() takes one; the checks read the bars path, not
        // the image.
        QImage scratch(10, 10, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        QPainterPath bars, textPath;
        QString human;
        renderer.render(&painter, bars, textPath, human, QRectF(0, 0, 10, 10), BarcodeRenderer::KeepAspect);
        const ZintSymbol &symbol = *renderer.symbol();

        // A run of three dark modules arrives as overlapping rectangles 3, 2 and 1 modules wide,
        // of which only the one of width 3 may stay.
        const QList<QRectF> kept = GraphicsBarcode::widestOfEachRun(subpathRects(bars));
        int runCount = 0;
        int darkModules = 0;
        for (int row = 0; row < symbol.rows; ++row) {
            for (const auto &run : runs(symbol, row)) {
                ++runCount;
                darkModules += run.second;
            }
        }
        QCOMPARE(kept.size(), runCount);
        double area = 0;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            area += kept.at(i).width();
            // Every pair is compared once. QRectF::intersects ignores shared edges, so bars of
            // neighbouring rows may touch.
            for (qsizetype j = i + 1; j < kept.size(); ++j)
                QVERIFY(!kept.at(i).intersects(kept.at(j)));
        }
        QCOMPARE(area, double(darkModules)); // widths per row height: every dark module once

        GraphicsBarcode shape(record(symbology, text));
        QVERIFY(shape.errorString().isEmpty());
        QVERIFY(!shape.fillPoints.isEmpty());
    }

    void recordSizeDoesNotResizeTheSymbol()
    {
        GraphicsBarcode shape(record(BarcodeRenderer::Code128, QStringLiteral("HELLO")));
        const QRectF before = shape.outline.boundingRect();
        s_barCodeParam p = *shape.getBarCodeParam();
        // Sizes far from the symbol's own, so that any scaling by the record would change the
        // bounding rectangle.
        p.width = 5000;
        p.height = 7;
        shape.setBarCodeParam(p);
        QCOMPARE(shape.outline.boundingRect(), before);
        // The build writes the item's size back.
        QCOMPARE(shape.getBarCodeParam()->width, 5000.0);
        // Until this call the record keeps the 5000 it was given; the rebuild replaces it with the
        // shape's real width and height.
        shape.rebuild();
        QCOMPARE(shape.getBarCodeParam()->width, shape.width);
        QCOMPARE(shape.getBarCodeParam()->height, shape.height);
    }

    void emptyTextBuildsNothing()
    {
        // Empty text is no error case here: no warning is expected, only that outline, polygons
        // and hatch stay empty.
        GraphicsBarcode shape(record(BarcodeRenderer::Code128, QString()));
        QVERIFY(shape.outline.isEmpty());
        QVERIFY(shape.polygons().isEmpty());
        QVERIFY(shape.fillPoints.isEmpty());
    }

    // A refused text must not leave the previous code to be marked.
    void refusedTextLeavesNothingToMark()
    {
        s_barCodeParam p = record(BarcodeRenderer::EanX, QStringLiteral("123456789012"));
        GraphicsBarcode shape(p);
        // Starts again from the live record, since the constructor may have changed the one passed
        // in.
        p = *shape.getBarCodeParam();
        p.textParam.type = 1; // keep the outlines among the polygons
        shape.setBarCodeParam(p);
        QVERIFY(!shape.fillPoints.isEmpty());
        QVERIFY(!shape.polygons().isEmpty());
        QVERIFY(shape.errorString().isEmpty());

        p.text = QStringLiteral("ABC");
        // Has to be announced before the call that emits it. QtTest also fails the test if the
        // warning never comes, so this checks that the refusal is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ABC.*not encoded")));
        shape.setBarCodeParam(p);
        QVERIFY(shape.fillPoints.isEmpty());
        QVERIFY(shape.polygons().isEmpty());
        QVERIFY(shape.errorString().contains(QStringLiteral("Invalid character")));
        // The refused text stays in the record, although nothing is built from it.
        QCOMPARE(shape.getBarCodeParam()->text, QStringLiteral("ABC"));

        // A valid text after the refusal must clear the error and bring the hatch back. The last
        // digit is the correct EAN check digit: the weighted sum of the first twelve is 89, and 1
        // more makes 90.
        p.text = QStringLiteral("4006381333931");
        shape.setBarCodeParam(p);
        QVERIFY(shape.errorString().isEmpty());
        QVERIFY(!shape.fillPoints.isEmpty());
    }
};

VELTRANE_TEST(TestBarcodeShape)
#include "tst_BarcodeShape.moc"
