/*
 * Checks the PDF import from the inside out: drawing operators alone, the saved matrices, then the
 * page's height and content references as read from a dictionary, and last whole documents through
 * parsePdfPages. The documents are small ones put together from strings, with stream objects and
 * encoded bodies from EncodeHelpers. Most results are compared as PathText strings, which show the
 * number of items, their points and whether they are filled. PDF measures y upwards and the
 * outlines downwards, so y comes out as the page height minus the PDF value.
 */
#include "imported/DecodeBudget.h"
#include "imported/PdfContentStream.h"
#include "imported/PdfPageReader.h"

#include "TestWait.h"

#include "EncodeHelpers.h"
#include "PathText.h"
#include "TestRegistry.h"

namespace {

// 842 is also the height pdfPageHeight gives a page without a usable box, so these results match
// those of whole documents without one.
QString runContent(const QByteArray &content, double height = 842)
{
    ImportedPathList result;
    runPdfContentStream(content, height, result);
    return PathText::describe(result);
}

QString readPdf(const QByteArray &bytes)
{
    DecodeBudget budget;
    return PathText::describe(parsePdfPages(bytes, budget));
}

// Line lengths of the items, for matrix checks.
QList<double> itemWidths(const QByteArray &content)
{
    ImportedPathList result;
    runPdfContentStream(content, 842, result);
    QList<double> widths;
    for (const ImportedPath &item : result)
        widths << item.path.boundingRect().width();
    return widths;
}

// Its /Type /Pages begins like /Type /Page; a search that accepts the prefix would take this node
// for the page.
const QByteArray kPageTree("1 0 obj\n<</Type /Pages /Kids [3 0 R] /Count 1>>\nendobj\n");

} // namespace

class TestPdfReader : public QObject
{
    Q_OBJECT
private slots:
    void content_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stroked line") << QByteArray("10 20 m 30 40 l S") << "S M10,822 L30,802";
        QTest::newRow("filled rectangle")
            << QByteArray("0 0 100 50 re f") << "F M0,842 L100,842 L100,792 L0,792 L0,842";
        QTest::newRow("two subpaths in one item")
            << QByteArray("0 0 m 10 0 l 0 10 m 10 10 l S") << "S M0,842 L10,842 M0,832 L10,832";
        QTest::newRow("only the last two numbers count") << QByteArray("1 2 3 m 4 4 l S") << "S M2,839 L4,838";
        // 5 m lacks an operand and is passed over, so no point is set and 7 7 l starts the path in
        // its place.
        QTest::newRow("too few operands do nothing") << QByteArray("5 m 7 7 l 8 7 l S") << "S M7,835 L8,835";
        QTest::newRow("zero-size item is removed") << QByteArray("5 5 m 5 5 l S") << "";
        QTest::newRow("clip then n gives nothing") << QByteArray("0 0 m 100 0 l 100 100 l W n") << "";
        QTest::newRow("text gives nothing") << QByteArray("BT /F1 12 Tf 100 700 Td (Hello) Tj ET") << "";
        QTest::newRow("marked content is skipped")
            << QByteArray("/Span <</MCID 0>> BDC 0 0 m 5 5 l S EMC") << "S M0,842 L5,837";
        QTest::newRow("unpainted path at the end") << QByteArray("0 0 m 50 50 l") << "";
        QTest::newRow("stray close parenthesis") << QByteArray(") 0 0 m 5 0 l S") << "S M0,842 L5,842";
        // The escaped parenthesis does not count towards the nesting: the inner string ends after
        // c and the outer after d, and the path behind it is drawn.
        QTest::newRow("string with nesting and escapes")
            << QByteArray("(a (b\\) c) d) Tj 0 0 m 5 0 l S") << "S M0,842 L5,842";
        QTest::newRow("unterminated string ends the content")
            << QByteArray("0 0 m 5 0 l S (open 1 1 m 9 9 l S") << "S M0,842 L5,842";
        QTest::newRow("comment") << QByteArray("0 0 m % 9 9 l S\n5 0 l S") << "S M0,842 L5,842";
        QTest::newRow("l starts a path with a move") << QByteArray("3 0 l 9 0 l S") << "S M3,842 L9,842";
        QTest::newRow("curve") << QByteArray("0 0 m 0 10 10 10 10 0 c S") << "S M0,842 C0,832 10,832 10,842";
        // v has no first control point of its own and uses the current point, here 0,842; y in the
        // next row repeats its end point as the second control point.
        QTest::newRow("v takes the current position")
            << QByteArray("0 0 m 10 10 10 0 v S") << "S M0,842 C0,842 10,832 10,842";
        QTest::newRow("y ends at its second point")
            << QByteArray("0 0 m 0 10 10 0 y S") << "S M0,842 C0,832 10,842 10,842";
        // b closes the path, hence the last point on the start, and strokes as well as fills; the
        // result is still one item, reported as filled.
        QTest::newRow("b closes and fills") << QByteArray("0 0 m 5 0 l 5 5 l b") << "F M0,842 L5,842 L5,837 L0,842";
        QTest::newRow("B fills without closing") << QByteArray("0 0 m 5 0 l 5 5 l B") << "F M0,842 L5,842 L5,837";
        QTest::newRow("s closes a stroke") << QByteArray("0 0 m 5 0 l 5 5 l s") << "S M0,842 L5,842 L5,837 L0,842";
        QTest::newRow("unmatched Q is ignored") << QByteArray("Q Q 0 0 m 5 0 l S") << "S M0,842 L5,842";
        // The two scales multiply to 1e600, more than a double holds. The matrix stays in force,
        // so the second line is lost as well as the first.
        QTest::newRow("overflowing matrix draws nothing")
            << QByteArray("1e300 0 0 1e300 0 0 cm 1e300 0 0 1e300 0 0 cm 0 0 m 5 0 l S 0 0 m 9 9 l S") << "";
    }

    void content()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QCOMPARE(runContent(content), expected);
    }

    void savedMatrices()
    {
        QCOMPARE(itemWidths("q 2 0 0 2 0 0 cm 0 0 m 10 0 l S Q 0 0 m 10 0 l S"), (QList<double> {20, 10}));
        // Deeper than the saved matrices go: the outermost saves still hold.
        const QByteArray deep = QByteArray("q 3 0 0 3 0 0 cm ") + QByteArray("q ").repeated(10000)
            + QByteArray("Q ").repeated(10000) + "0 0 m 10 0 l S Q 0 0 m 10 0 l S";
        // The 10000 inner saves have as many Q's. These must be matched even for saves that were
        // not kept; if they took the scale of 3 off early, the first width would be 10 instead of
        // 30.
        QCOMPARE(itemWidths(deep), (QList<double> {30, 10}));
    }

    void pageHeight_data()
    {
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<double>("height");
        QTest::newRow("media box") << QByteArray("<</MediaBox [0 0 612 792]") << 792.0;
        // The height is the fourth number less the second, 892 - 100 = 792, not the upper edge
        // alone.
        QTest::newRow("shifted media box") << QByteArray("<</MediaBox [0 100 612 892]") << 792.0;
        QTest::newRow("none") << QByteArray("<</Type /Page") << 842.0;
        QTest::newRow("too few numbers") << QByteArray("<</MediaBox [0 0 612]") << 842.0;
        QTest::newRow("padding and non-numbers skipped") << QByteArray("<</MediaBox [ 0  x 10 612 500 ]") << 490.0;
        // The box is given by reference and not followed; the array of the next key must not be
        // taken for it, which would give 2.
        QTest::newRow("inherited reference") << QByteArray("<</MediaBox 5 0 R /Crop [0 0 1 2]") << 842.0;
    }

    void pageHeight()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(double, height);
        QCOMPARE(pdfPageHeight(dictionary), height);
    }

    void contentReferences_data()
    {
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<QList<int>>("references");
        QTest::newRow("array") << QByteArray("<</Contents [12 0 R 13 0 R]>>") << QList<int> {12, 13};
        QTest::newRow("array with inner spaces") << QByteArray("<</Contents [ 12 0 R 13 0 R ]>>") << QList<int> {12, 13};
        QTest::newRow("single reference") << QByteArray("<</Contents 12 0 R/Resources 4 0 R>>") << QList<int> {12};
        QTest::newRow("generation other than 0") << QByteArray("<</Contents [12 1 R 13 0 R]>>") << QList<int> {13};
        QTest::newRow("duplicates kept") << QByteArray("<</Contents [7 0 R 7 0 R]>>") << QList<int> {7, 7};
        QTest::newRow("none") << QByteArray("<</Type /Page>>") << QList<int> {};
    }

    void contentReferences()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(QList<int>, references);
        QCOMPARE(pdfContentReferences(dictionary), references);
    }

    void pages_data()
    {
        const QByteArray line = "0 0 m 10 0 l S";
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Pages passed over, Page without a space found")
            << QByteArray("%PDF-1.4\n") + kPageTree
                   + "3 0 obj\n<</Type/Page /MediaBox [0 0 100 200] /Contents 4 0 R>>\nendobj\n"
                   + EncodeHelpers::streamObject(4, line)
            << "S M0,200 L10,200";
        QTest::newRow("first page only")
            << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents 4 0 R>>\nendobj\n")
                   + "5 0 obj\n<</Type /Page /Contents 6 0 R>>\nendobj\n" + EncodeHelpers::streamObject(4, line)
                   + EncodeHelpers::streamObject(6, "0 0 m 99 0 l S")
            << "S M0,842 L10,842";
        // The text 2 0 obj also occurs within 12 0 obj, which stands first here; a plain search
        // would draw the line of 99.
        QTest::newRow("object 2 is not found inside 12")
            << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents [2 0 R]>>\nendobj\n")
                   + EncodeHelpers::streamObject(12, "0 0 m 99 0 l S") + EncodeHelpers::streamObject(2, line)
            << "S M0,842 L10,842";
        QTest::newRow("Flate stream inflated")
            << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents 4 0 R>>\nendobj\n")
                   + EncodeHelpers::streamObject(4, EncodeHelpers::zlibStream(line), " /Filter /FlateDecode")
            << "S M0,842 L10,842";
        QTest::newRow("ASCII85 stream passed on undecoded")
            << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents 4 0 R>>\nendobj\n")
                   + EncodeHelpers::streamObject(4, EncodeHelpers::ascii85(line), " /Filter /ASCII85Decode")
            << "";
        // With no byte put between the streams, the 1 and the 2 join to 12; a separator would give
        // two numbers.
        QTest::newRow("streams joined byte to byte")
            << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents [4 0 R 5 0 R]>>\nendobj\n")
                   + EncodeHelpers::streamObject(4, "0 0 m 1") + EncodeHelpers::streamObject(5, "2 0 l S")
            << "S M0,842 L12,842";
        QTest::newRow("no endobj") << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents 4 0 R>>") << "";
        QTest::newRow("missing content object")
            << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents 9 0 R>>\nendobj\n") << "";
    }

    void pages()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QString, expected);
        QCOMPARE(readPdf(pdf), expected);
    }

    // One stream named over and over joins into a page many times its size:
    // the joined content draws on the budget and the read stops there.
    void repeatedContentStopsAtTheBudget()
    {
        // 1 MiB of spaces named 1000 times asks for about 1000 MiB against a budget of 16 MiB,
        // while the document itself stays little over 1 MiB.
        const QByteArray stream(1 << 20, ' ');
        QByteArray pdf("%PDF-1.4\n3 0 obj\n<</Type /Page /Contents [");
        pdf += QByteArray("4 0 R ").repeated(1000) + "]>>\nendobj\n" + EncodeHelpers::streamObject(4, stream);
        DecodeBudget budget(16 << 20);
        // Spaces draw nothing in any case, so the empty result alone proves little; exceeded()
        // shows that the read was cut short.
        QVERIFY(parsePdfPages(pdf, budget).isEmpty());
        QVERIFY(budget.exceeded());
        // The amount that would pass the limit must not be added to used(), even though the budget
        // reports itself exceeded.
        QVERIFY(budget.used() <= budget.limit());
    }
};

VELTRANE_TEST(TestPdfReader)
#include "tst_PdfReader.moc"
