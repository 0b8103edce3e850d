/*
 * Checks the readable text of a GraphicsBarcode: its size, its place under the symbol, and how it
 * joins the bars in the polygons and hatch that get marked. initTestCase() points the global
 * fontsRootPath at a temporary directory holding one TrueType and one SHX font, and
 * cleanupTestCase() puts the old path back. Tests build a record with withText() and wrap it in a
 * Shape; where they then change the item's fields directly, they must call rebuild() before
 * looking at its geometry.
 */
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"
#include "facade/FacadeValues.h"
#include "geometry/FillPolygonDry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include "TestWait.h"

#include <algorithm>

#include "ShxFixtures.h"
#include "BarcodeTestSupport.h"
#include "TestRegistry.h"

using namespace BarcodeTest;

namespace {
// An SHX glyph shaped like a gamma: a stem up, then a bar to the right at
// its top; the pen ends one unit right of the stem's foot.
const QByteArray GammaGlyph("\x01\x44\x20\x02\x4C\x10\x00", 7);

// Text type 0 takes an SHX font and type 1 a TrueType font. The size stays at the record's default
// unless a test sets it.
s_barCodeParam withText(int symbology, const QString &text, int textType, const QString &font)
{
    s_barCodeParam p;
    p.bartype = symbology;
    p.text = text;
    p.textParam.type = textType;
    p.textParam.enableText = true;
    p.textParam.fontpath = font;
    return p;
}

// A shape whose record was handed over through the setter, as the property
// bars do: the text type stays as given.
struct Shape
{
    explicit Shape(const s_barCodeParam &p) : item(p) { item.setBarCodeParam(p); }
    GraphicsBarcode item;
};
} // namespace

class TestBarcodeHumanText : public QObject
{
    Q_OBJECT

private slots:
    // The two subdirectory names matter: fonts are looked up by type in ttffont or shxfont under
    // the root.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        const QDir root(m_root.path());
        QVERIFY(root.mkpath(QStringLiteral("ttffont")) && root.mkpath(QStringLiteral("shxfont")));
        const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (!QFile::exists(dejaVu))
            QSKIP("DejaVuSans.ttf is missing: install fonts-dejavu-core");
        QVERIFY(QFile::copy(dejaVu, root.filePath(QStringLiteral("ttffont/DejaVuSans.ttf"))));
        // One glyph for each character the SHX tests may need; both L in HELLO use the same one.
        // As each glyph is the same gamma, the strokes of a text can be counted.
        QList<ShxFixtures::Glyph> glyphs;
        for (char c : QByteArray("HELO0123456789"))
            glyphs.append({c, GammaGlyph});
        QVERIFY(ShxFixtures::writeFile(root.filePath(QStringLiteral("shxfont/gamma.shx")),
                                       ShxFixtures::shapes(4, glyphs)));
        // The root is shared by whatever else runs in this process, so the old value is kept for
        // cleanupTestCase().
        m_savedRoot = fontsRootPath;
        fontsRootPath = m_root.path();
    }
    void cleanupTestCase() { fontsRootPath = m_savedRoot; }

    void trueTypeTextIsSizeHigh_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("plain") << 1.0;
        QTest::newRow("twice as wide") << 2.0;
    }
    void trueTypeTextIsSizeHigh()
    {
        QFETCH(double, ratio);
        s_barCodeParam p = withText(BarcodeRenderer::Code128, QStringLiteral("HELLO"), 1,
                                    QStringLiteral("C:/fonts/DejaVuSans.ttf"));
        // The same record at its ratio of 1 serves as the yardstick for the widened one.
        Shape plain(p);
        p.textParam.width_ratio = ratio;
        Shape shape(p);
        const s_codeTextParam &t = shape.item.getBarCodeParam()->textParam;
        // Just the file name of the given path counts: C:/fonts/DejaVuSans.ttf is looked up again
        // under the font root, and the record then holds the path found.
        QCOMPARE(t.fontpath, m_root.path() + QStringLiteral("/ttffont/DejaVuSans.ttf"));
        const QRectF box = shape.item.textPath().boundingRect();
        // The height is that of the inked outline, not of the font's line, and equals the default
        // size of 300 at either ratio.
        QVERIFY2(near(box.height(), 300, 1e-6), qPrintable(QString::number(box.height())));
        QVERIFY(near(t.height, 300, 1e-6));
        // Building the shape writes the measured width and height back into the record, so both
        // describe the text after stretching.
        QVERIFY(near(t.width, box.width(), 1e-9));
        QVERIFY(near(box.width(), plain.item.textPath().boundingRect().width() * ratio, 1e-6));
        // The text is marked beside the bars: its polygons and its hatch.
        QVERIFY(shape.item.polygons().size() > 0);
        QVERIFY(shape.item.fillPoints.size() > plain.item.fillPoints.size() / 2);
    }

    // The bars' lines are spread over each bar; the text under them keeps
    // the hatch of any other outline. The bars' hatch comes first.
    void trueTypeTextKeepsThePlainHatch()
    {
        Shape shape(withText(BarcodeRenderer::Code128, QStringLiteral("HELLO"), 1, QStringLiteral("DejaVuSans.ttf")));
        const GraphicsBarcode &item = shape.item;
        QVERIFY(!item.polygons().isEmpty());
        const fillParam &f = item.fillParams.first();
        QList<QPointF> bars, text;
        QList<QPolygonF> outlines;
        // The expected hatch is computed here with the item's own fill settings. Bars need
        // CentredInCells; with the default placement their lines would lie elsewhere and the
        // comparison would fail.
        FillPolygonDry::scanFill(item.bakedPath.toSubpathPolygons(), f.dist, f.angle, f.index, f.indent,
                                 f.enableOutline, bars, outlines, nullptr,
                                 FillPolygonDry::LinePlacement::CentredInCells);
        FillPolygonDry::scanFill(item.polygons(), f.dist, f.angle, f.index, f.indent, f.enableOutline, text, outlines);
        QVERIFY(!bars.isEmpty() && !text.isEmpty());
        // An exact comparison, so the order counts too: swapping the two parts fails even with the
        // same points.
        QCOMPARE(item.fillPoints, bars + text);
    }

    void shxTextIsUprightAndSizeHigh()
    {
        s_barCodeParam p = withText(BarcodeRenderer::Code128, QStringLiteral("HELLO"), 0,
                                    QStringLiteral("gamma.shx"));
        p.textParam.size = 200;
        Shape shape(p);
        const QPainterPath text = shape.item.textPath();
        QVERIFY(!text.isEmpty());
        const QRectF box = text.boundingRect();
        QVERIFY2(near(box.height(), 200, 1e-6), qPrintable(QString::number(box.height())));
        // Upright: each gamma's bar is at the top of the text (y down).
        int bars = 0;
        for (const QPolygonF &stroke : text.toSubpathPolygons()) {
            for (qsizetype i = 0; i + 1 < stroke.size(); ++i) {
                // Looks for the horizontal strokes. The test on x leaves out zero-length segments,
                // which would otherwise count as bars.
                if (near(stroke.at(i).y(), stroke.at(i + 1).y(), 1e-9) && stroke.at(i).x() != stroke.at(i + 1).x()) {
                    QVERIFY(near(stroke.at(i).y(), box.top(), 1e-6));
                    ++bars;
                }
            }
        }
        // One bar for each letter of HELLO, so a lost, doubled or joined glyph changes the count.
        QCOMPARE(bars, 5);
        // SHX text is marked as strokes, the bars by their hatch.
        QCOMPARE(shape.item.polygons().size(), text.toSubpathPolygons().size());
    }

    // With the outline switched on the bars' outline is marked first, then
    // the text as it is marked without it.
    void barOutlineComesBeforeTheText_data()
    {
        QTest::addColumn<int>("textType");
        QTest::addColumn<QString>("font");
        QTest::newRow("SHX") << 0 << "gamma.shx";
        QTest::newRow("TrueType") << 1 << "DejaVuSans.ttf";
    }
    void barOutlineComesBeforeTheText()
    {
        QFETCH(int, textType);
        QFETCH(QString, font);
        const s_barCodeParam p = withText(BarcodeRenderer::Code128, QStringLiteral("HELLO"), textType, font);
        Shape plain(p);
        Shape outlined(p);
        // The flag is set in both the single parameter and the first list entry so that they
        // agree, and it takes effect with the rebuild() below.
        outlined.item.fillParam1.enableOutline = true;
        outlined.item.fillParams[0].enableOutline = true;
        outlined.item.rebuild();
        const QList<QPolygonF> bars = outlined.item.bakedPath.toSubpathPolygons();
        QVERIFY(!bars.isEmpty() && !plain.item.polygons().isEmpty());
        // Without the outline the bars are marked by hatch alone, so the plain item's polygons are
        // just its text.
        QCOMPARE(outlined.item.polygons(), bars + plain.item.polygons());
    }

    void textSitsBelowTheSymbol_data()
    {
        QTest::addColumn<double>("xOffset");
        QTest::addColumn<double>("yOffset");
        QTest::newRow("touching") << 0.0 << 0.0;
        QTest::newRow("100 lower") << 0.0 << 100.0;
        QTest::newRow("shifted left") << -60.0 << 0.0;
    }
    void textSitsBelowTheSymbol()
    {
        QFETCH(double, xOffset);
        QFETCH(double, yOffset);
        s_barCodeParam p = withText(BarcodeRenderer::Code128, QStringLiteral("HELLO"), 1,
                                    QStringLiteral("DejaVuSans.ttf"));
        p.textParam.x_offset = xOffset;
        p.textParam.y_offset = yOffset;
        Shape shape(p);
        const QRectF symbol = shape.item.outline.boundingRect();
        const QRectF text = shape.item.textPath().boundingRect();
        // y grows downwards, so the text's top edge meets the symbol's bottom edge at offset 0 and
        // lies 100 units below it at offset 100.
        QVERIFY2(near(text.top(), symbol.bottom() + yOffset, 1e-6), qPrintable(QString::number(text.top())));
        // The symbol is centred on x 0, so the centre of the text equals the offset itself: -60
        // puts it 60 units to the left.
        QVERIFY(near(text.center().x(), xOffset, 1e-6));
    }

    // The digit groups are laid out against the guards in modules; they
    // keep the bars' scale and stay between the guards whatever the item
    // transform does to both.
    void eanDigitsStayUnderTheirGuards_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::newRow("as built") << QTransform();
        QTest::newRow("stretched") << QTransform::fromScale(2.5, 1);
        QTest::newRow("mirrored") << QTransform::fromScale(-1, 1);
        // A negative x scale reverses the order of guards and digit groups, and the y scale of 1.5
        // also lengthens the guards.
        QTest::newRow("mirrored and squeezed") << QTransform::fromScale(-0.5, 1.5);
    }
    void eanDigitsStayUnderTheirGuards()
    {
        QFETCH(QTransform, transform);
        const QString digits = QStringLiteral("400638133393");
        Shape shape(withText(BarcodeRenderer::EanX, digits, 1, QString()));
        // The transform is written straight into the item, so the geometry follows only after
        // rebuild().
        shape.item.m_transform = transform;
        shape.item.rebuild();

        // Scale: the renderer's digits, in modules, times 16.
        BarcodeRenderer renderer;
        renderer.setSymbology(BarcodeRenderer::EanX);
        renderer.setText(digits);
        s_codeTextParam trueType;
        trueType.type = 1;
        renderer.setTextParam(trueType);
        QImage scratch(10, 10, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        QPainterPath bars, rendered;
        QString human;
        renderer.render(&painter, bars, rendered, human, QRectF(0, 0, 10, 10), BarcodeRenderer::KeepAspect);
        // No transform factor appears here: textPath() keeps the height of the untransformed
        // digits, also in the row that scales y by 1.5.
        QVERIFY(near(shape.item.textPath().boundingRect().height(), rendered.boundingRect().height() * 16, 1e-6));

        // The guards are the bars reaching below the others.
        QList<QRectF> baked = subpathRects(shape.item.bakedPath);
        // Ordinary bars are shorter than guards, so the greatest height picks out the guards under
        // any of the transforms.
        const double tallest = std::max_element(baked.cbegin(), baked.cend(), [](const QRectF &a, const QRectF &b) {
                                   return a.height() < b.height();
                               })->height();
        QList<QRectF> guards;
        for (const QRectF &r : std::as_const(baked)) {
            if (near(r.height(), tallest, 1e-6))
                guards << r;
        }
        // Two bars each for the left, centre and right guard.
        QCOMPARE(guards.size(), 6);
        // Sorting by position makes the indexes below mean left to right in the mirrored rows too.
        std::sort(guards.begin(), guards.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
        // Guards reach 5 modules of 16 units below the other bars, which is 80 units, or 120 with
        // a y scale of 1.5. Taking that off the guards' lower end gives the line where digits may
        // begin.
        const double barsBottom = baked.first().top() + tallest - 5 * 16 * std::abs(transform.m22());

        // Band 0 is outside the outer guards, on either side because mirroring moves the first
        // digit to the right. Bands 1 and 2 are the gaps between the outer and the centre guards.
        int inBand[3] = {0, 0, 0};
        for (const QPolygonF &glyph : shape.item.polygons()) {
            const QRectF r = glyph.boundingRect();
            QVERIFY(r.top() >= barsBottom - 1e-6);
            if (r.right() <= guards.first().left() || r.left() >= guards.last().right())
                ++inBand[0];
            else if (r.left() >= guards.at(1).right() && r.right() <= guards.at(2).left())
                ++inBand[1];
            else if (r.left() >= guards.at(3).right() && r.right() <= guards.at(4).left())
                ++inBand[2];
            else
                QFAIL(qPrintable(QStringLiteral("digit across a guard at x %1 .. %2").arg(r.left()).arg(r.right())));
        }
        // Each band needs a glyph, or a missing digit group would pass unnoticed.
        QVERIFY(inBand[0] > 0 && inBand[1] > 0 && inBand[2] > 0);
    }

private:
    // The directory and the fonts in it are deleted with the test object, so they outlast every
    // test.
    QTemporaryDir m_root;
    QString m_savedRoot;
};

VELTRANE_TEST(TestBarcodeHumanText)
#include "tst_BarcodeHumanText.moc"
