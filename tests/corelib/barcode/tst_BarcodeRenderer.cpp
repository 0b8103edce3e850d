/*
 * Checks the geometry BarcodeRenderer produces, measured in modules, against the symbol zint
 * encoded. A test sets the symbology, text and options, calls render(), and only then reads
 * lastError(), symbol() and the paths, since encoding results belong to that rendering. Bars
 * arrive as separate subpaths, which subpathRects() turns into rectangles; runs() lists the dark
 * runs of a symbol row for comparison. Further tests cover the accepted EAN lengths, symbols
 * without paths, and limits on border and whitespace.
 */
#include "codes/BarcodeRenderer.h"

#include <QImage>
#include <QPainter>
#include "TestWait.h"

#include "BarcodeTestSupport.h"
#include "TestRegistry.h"

using namespace BarcodeTest;

namespace {
struct Rendered
{
    QPainterPath bars;
    QPainterPath text;
    QString humanText;
};

// The image is never read, so it is left unfilled. The paths come back in modules whatever its
// size in pixels.
Rendered render(BarcodeRenderer &renderer, int mode = BarcodeRenderer::KeepAspect)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    Rendered out;
    renderer.render(&painter, out.bars, out.text, out.humanText, QRectF(0, 0, 200, 100), mode);
    return out;
}
} // namespace

class TestBarcodeRenderer : public QObject
{
    Q_OBJECT

private slots:
    void code128BarsFollowTheModules_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<double>("bothWhite");
        QTest::newRow("narrowed") << false << 0.2;
        QTest::newRow("reverse widened") << true << 0.2;
        QTest::newRow("no narrowing") << false << 0.0;
    }
    void code128BarsFollowTheModules()
    {
        QFETCH(bool, reverse);
        QFETCH(double, bothWhite);
        BarcodeRenderer renderer;
        renderer.setText(QStringLiteral("HELLO"));
        renderer.setReverse(reverse);
        renderer.setBothWhite(bothWhite);
        const Rendered out = render(renderer);
        QVERIFY(renderer.lastError().isEmpty());
        QCOMPARE(out.humanText, QStringLiteral("HELLO"));
        QVERIFY(out.text.isEmpty());

        const ZintSymbol &symbol = *renderer.symbol();
        QCOMPARE(symbol.rows, 1);
        // Each pair is the first module of a dark run and its length in modules.
        const QList<QPair<int, int>> expected = runs(symbol, 0);
        const QList<QRectF> bars = subpathRects(out.bars);
        QCOMPARE(bars.size(), expected.size());
        // Each side of a bar moves inwards by d, or outwards when reversed. With 0.2, a run of 2
        // modules starting at 11 becomes a bar at 11.2 that is 1.6 wide; reversed it starts at
        // 10.8 and is 2.4 wide.
        const double d = reverse ? -bothWhite : bothWhite;
        for (qsizetype i = 0; i < bars.size(); ++i) {
            const QRectF &bar = bars.at(i);
            QVERIFY2(near(bar.left(), expected.at(i).first + d), qPrintable(QString::number(i)));
            QVERIFY(near(bar.width(), expected.at(i).second - 2 * d));
            QCOMPARE(bar.top(), 0.0);
            QCOMPARE(bar.height(), 50.0); // zint leaves the row to the symbol height
        }
    }

    void code16KAddsSeparatorsBetweenRows()
    {
        BarcodeRenderer renderer;
        renderer.setSymbology(BarcodeRenderer::Code16K);
        renderer.setText(QStringLiteral("HELLO WORLD 123456"));
        const Rendered out = render(renderer);
        const ZintSymbol &symbol = *renderer.symbol();
        QVERIFY(symbol.rows > 1);
        // Both operands are integers, so the remainder is dropped before the result becomes a
        // double: 3 rows would get 16 modules each.
        const double rowHeight = 50 / symbol.rows; // rows share the height in whole modules

        QList<double> separatorTops;
        int barCount = 0;
        for (const QRectF &r : subpathRects(out.bars)) {
            // A separator is 2 modules high and spans the symbol less the default narrowing of 0.2
            // at either end, which tells it apart from the bars.
            if (near(r.height(), 2) && near(r.width(), symbol.width - 0.4))
                separatorTops << r.top();
            else
                ++barCount;
        }
        QCOMPARE(separatorTops.size(), symbol.rows - 1);
        // Separators straddle the boundary between two rows and so start one module above it: with
        // rows of 16 modules, at 15, 31 and so on.
        for (int row = 1; row < symbol.rows; ++row)
            QVERIFY(separatorTops.contains(row * rowHeight - 1));
        int runCount = 0;
        for (int row = 0; row < symbol.rows; ++row)
            runCount += int(runs(symbol, row).size());
        // Separators come on top of the bars, which are neither merged nor split by them.
        QCOMPARE(barCount, runCount);
    }

    void ean13HasGuardsAndThreeDigitGroups()
    {
        BarcodeRenderer renderer;
        renderer.setSymbology(BarcodeRenderer::EanX);
        renderer.setText(QStringLiteral("123456789012"));
        const Rendered out = render(renderer);
        // The renderer appends the check digit: the odd places add up to 26 and the even ones to
        // 22, and 26 + 3 * 22 = 92 needs 8 to reach a multiple of ten.
        QCOMPARE(out.humanText, QStringLiteral("1234567890128"));

        QList<double> guards;
        for (const QRectF &r : subpathRects(out.bars)) {
            // The part of a guard below the other bars is a rectangle of its own, from 50 to 55,
            // so it can be picked out by its top and height.
            if (near(r.top(), 50) && near(r.height(), 5)) {
                QVERIFY(near(r.width(), 0.6));
                // Taking off the narrowing of 0.2 gives back the module the guard starts on.
                guards << r.left() - 0.2;
            }
        }
        // Of the 95 modules, 0 and 2 are the left guard's bars, 46 and 48 the centre's, 92 and 94
        // the right's.
        QCOMPARE(guards, QList<double>({0, 2, 46, 48, 92, 94}));

        // Every glyph sits in one of the three groups: the first digit left
        // of the symbol, the others between the outer and the centre guards.
        int inGroup[3] = {0, 0, 0};
        for (const QRectF &r : subpathRects(out.text)) {
            QVERIFY(r.top() > 50);
            if (r.right() < 0)
                ++inGroup[0];
            else if (r.left() >= 2 && r.right() <= 46)
                ++inGroup[1];
            else if (r.left() >= 48 && r.right() <= 92)
                ++inGroup[2];
            else
                QFAIL(qPrintable(QStringLiteral("glyph outside the groups at x %1").arg(r.left())));
        }
        QVERIFY(inGroup[0] > 0 && inGroup[1] > 0 && inGroup[2] > 0);
    }

    // What the EAN kind makes of the digits typed: seven or eight digits an
    // EAN-8, twelve or thirteen an EAN-13; a typed check digit is checked,
    // never replaced by another number.
    void eanLengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("humanText"); // empty: refused
        QTest::addColumn<int>("width");         // modules
        // The eighth digit is worked out with weights 3 and 1 in turn: 27 + 6 + 9 + 8 + 15 + 0 +
        // 21 = 86, so it is 4.
        QTest::newRow("7 digits") << "9638507"
                                  << "96385074" << 67;
        QTest::newRow("8 digits, right check") << "96385074"
                                               << "96385074" << 67;
        QTest::newRow("8 digits, wrong check") << "96385075"
                                               << "" << 0;
        QTest::newRow("8 digits, check digit for 7 zeros") << "00000000"
                                                           << "00000000" << 67;
        // The gap and the two-digit add-on take 27 modules more than the plain 67.
        QTest::newRow("8 digits and an add-on") << "96385074+12"
                                                << "96385074+12" << 94;
        QTest::newRow("8 characters, not digits") << "9638507A"
                                                  << "" << 0;
        QTest::newRow("12 digits") << "400638133393"
                                   << "4006381333931" << 95;
        QTest::newRow("13 digits, right check") << "4006381333931"
                                                << "4006381333931" << 95;
        QTest::newRow("13 digits, wrong check") << "4006381333932"
                                                << "" << 0;
    }
    void eanLengths()
    {
        QFETCH(QString, text);
        QFETCH(QString, humanText);
        QFETCH(int, width);
        BarcodeRenderer renderer;
        renderer.setSymbology(BarcodeRenderer::EanX);
        renderer.setText(text);
        const Rendered out = render(renderer);
        // The width tells whether an EAN-8 or EAN-13 was made; the symbology asked for stays as it
        // was set.
        QCOMPARE(renderer.symbology(), int(BarcodeRenderer::EanX));
        if (humanText.isEmpty()) {
            // A refused text must leave both an error and no bars, so that nothing unreadable gets
            // marked.
            QVERIFY(!renderer.lastError().isEmpty());
            QVERIFY(out.bars.isEmpty());
            return;
        }
        QVERIFY2(renderer.lastError().isEmpty(), qPrintable(renderer.lastError()));
        QCOMPARE(out.humanText, humanText);
        QCOMPARE(renderer.symbol()->width, width);
    }

    void eanAddOnBarsSitLower()
    {
        BarcodeRenderer renderer;
        renderer.setSymbology(BarcodeRenderer::EanX);
        renderer.setText(QStringLiteral("123456789012+12"));
        const Rendered out = render(renderer);
        int addOnBars = 0;
        for (const QRectF &r : subpathRects(out.bars)) {
            // The main symbol ends with module 95, so whatever starts beyond 96 belongs to the
            // add-on.
            if (r.left() > 96) {
                ++addOnBars;
                QCOMPARE(r.top(), 8.0);
                // From 8 down to 55, which is level with the lower ends of the guards. The branch
                // below skips rectangles 5 high because those are the guard extensions.
                QCOMPARE(r.height(), 47.0);
            } else if (r.height() != 5) {
                QCOMPARE(r.top(), 0.0);
                QCOMPARE(r.height(), 50.0);
            }
        }
        const ZintSymbol &symbol = *renderer.symbol();
        // Counted from the symbol itself, so that no add-on bar can go missing unnoticed.
        int expected = 0;
        for (const auto &run : runs(symbol, 0))
            expected += run.first > 96 ? 1 : 0;
        QVERIFY(addOnBars > 0);
        QCOMPARE(addOnBars, expected);
    }

    void symbolsWithoutGeometry_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        // This row has no error although its paths are empty, so empty bars alone do not mean that
        // encoding failed.
        QTest::newRow("MaxiCode is painted only") << int(BarcodeRenderer::MaxiCode) << "HELLO" << false;
        QTest::newRow("letters in EAN") << int(BarcodeRenderer::EanX) << "ABC" << true;
        QTest::newRow("empty Code 128") << int(BarcodeRenderer::Code128) << "" << true;
    }
    void symbolsWithoutGeometry()
    {
        QFETCH(int, symbology);
        QFETCH(QString, text);
        QFETCH(bool, error);
        BarcodeRenderer renderer;
        renderer.setSymbology(symbology);
        renderer.setText(text);
        QImage image(200, 100, QImage::Format_RGB32);
        // A white ground is needed here because the pixels are searched for dark ones at the end.
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterPath bars, textPath;
        // A marker value shows whether the renderer wrote the human text; after an error it has to
        // be left alone.
        QString humanText = QStringLiteral("unchanged");
        renderer.render(&painter, bars, textPath, humanText, QRectF(0, 0, 200, 100), BarcodeRenderer::Stretch);
        // Painting is finished before the image is read.
        painter.end();
        QVERIFY(bars.isEmpty());
        QVERIFY(textPath.isEmpty());
        QCOMPARE(renderer.lastError().isEmpty(), !error);
        if (error)
            QCOMPARE(humanText, QStringLiteral("unchanged"));
        // Either the symbol or zint's message is painted.
        bool dark = false;
        for (int y = 0; y < image.height() && !dark; ++y)
            for (int x = 0; x < image.width() && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 128;
        QVERIFY(dark);
    }

    void borderWidthAcceptsOneToSixteen_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        // A value outside 1 to 16 falls back to 1 and is not clamped to the nearer limit: 17 gives
        // 1, not 16.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("17") << 17 << 1;
        QTest::newRow("50") << 50 << 1;
        QTest::newRow("-3") << -3 << 1;
    }
    void borderWidthAcceptsOneToSixteen()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        BarcodeRenderer renderer;
        renderer.setBorderWidth(given);
        QCOMPARE(renderer.borderWidth(), stored);
    }

    // zint refuses a whitespace above 100 modules outright; the widest
    // quiet zone it takes is used instead of losing the symbol.
    void oversizedWhitespaceStillEncodes()
    {
        BarcodeRenderer renderer;
        renderer.setText(QStringLiteral("HELLO"));
        renderer.setWhitespace(600);
        const Rendered out = render(renderer);
        QVERIFY2(renderer.lastError().isEmpty(), qPrintable(renderer.lastError()));
        QVERIFY(!out.bars.isEmpty());
        // The reduced value can be read back, so the caller sees the quiet zone actually used and
        // not the 600 it asked for.
        QCOMPARE(renderer.whitespace(), ZintEncoder::MaxWhitespace);
    }
};

VELTRANE_TEST(TestBarcodeRenderer)
#include "tst_BarcodeRenderer.moc"
