/*
 * Checks how drawing operators in PDF and PostScript data become a QPainterPath, from single
 * operators up to whole files. Content goes either straight to a parser or through hand-built PDF
 * objects, some deflated, to the reader that picks the form, and describe turns the resulting path
 * into text to compare. Expected y values are negated, because the readers flip the upward y axis
 * of the page. Stream extraction and the limits on inflating are also checked on their own.
 */
#include "GeneralWidget/ResLibrary/AiThumbReader.h"

#include "LibraryFixtures.h"

#include "TestWait.h"

#include <zlib.h>

#include "TestRegistry.h"

using LibraryFixtures::describe;

namespace {

// 64 MiB, or 67108864 bytes. The sizes in inflatingIsBounded are chosen around it: 1 GiB is 16
// times as much, while 40 MiB fits once but not twice.
constexpr qint64 bound = 64ll * 1024 * 1024;

QByteArray deflated(const QByteArray &data)
{
    // qCompress puts a 4-byte size before the zlib stream.
    return qCompress(data, 1).mid(4);
}

// A zlib stream of total zero bytes, made without holding them.
QByteArray deflatedZeros(qint64 total)
{
    // The zeroed allocator fields make deflateInit use zlib's default allocation.
    z_stream zs{};
    deflateInit(&zs, Z_BEST_SPEED);
    QByteArray out;
    // This one 1 MiB block is fed again each round, so memory grows only with the compressed
    // output.
    const QByteArray zeros(1 << 20, '\0');
    char buffer[1 << 16];
    // The body advances fed. A total of 1000 takes one round and 1 GiB takes 1024; a total of 0
    // would skip the loop and give no stream at all.
    for (qint64 fed = 0; fed < total;) {
        const qint64 n = qMin<qint64>(zeros.size(), total - fed);
        fed += n;
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        zs.avail_in = uInt(n);
        // Because fed already includes this block, the last block is the one that gets Z_FINISH,
        // which writes the end of the stream and its checksum.
        const int flush = fed == total ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean more output is pending; room left over means zlib
        // has taken all the input.
        do {
            zs.next_out = reinterpret_cast<Bytef *>(buffer);
            zs.avail_out = sizeof buffer;
            deflate(&zs, flush);
            out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    return out;
}

// The dictionary is passed with its own << and >>. The line ends around the data belong to the
// framing, and the reader has to strip them.
QByteArray pdfObject(const QByteArray &dictionary, const QByteArray &data)
{
    return "1 0 obj\n" + dictionary + "\nstream\r\n" + data + "\r\nendstream\nendobj\n";
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, and QFETCH reads
// the columns by name.
class TestAiThumbReader : public QObject
{
    Q_OBJECT
private slots:
    void pdfContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("closed triangle")
            << QByteArray("10 10 m 100 10 l 100 100 l h S")
            << QStringList{"(10,-10) (100,-10) (100,-100) (10,-10)"};
        QTest::newRow("matrix moves the line")
            << QByteArray("1 0 0 1 50 50 cm 0 0 m 10 0 l S") << QStringList{"(50,-50) (60,-50)"};
        QTest::newRow("q and Q restore the matrix")
            << QByteArray("q 1 0 0 1 50 50 cm 0 0 m 10 0 l S Q 0 0 m 10 0 l S")
            << QStringList{"(50,-50) (60,-50)", "(0,0) (10,0)"};
        // The newer scale applies first: x = 1 becomes 2 and then 2 + 5 = 7, and x = 2 becomes 9.
        // The other order would give 12 and 14.
        QTest::newRow("matrices combine, the newest first")
            << QByteArray("1 0 0 1 5 0 cm 2 0 0 2 0 0 cm 1 0 m 2 0 l S") << QStringList{"(7,0) (9,0)"};
        // The first triangle is never painted before the second m, so it is dropped. In the q and
        // Q row, S comes between the two lines and both stay.
        QTest::newRow("each m begins a new path")
            << QByteArray("0 0 m 10 0 l 0 10 l h 20 0 m 30 0 l 20 10 l h f")
            << QStringList{"(20,0) (30,0) (20,-10) (20,0)"};
        QTest::newRow("n paints in PDF") << QByteArray("0 0 m 10 10 l n") << QStringList{"(0,0) (10,-10)"};
        QTest::newRow("rectangle") << QByteArray("0 0 10 5 re f") << QStringList{"(0,0) (10,0) (10,-5) (0,-5) (0,0)"};
        QTest::newRow("unpainted path at the end") << QByteArray("0 0 m 5 0 l") << QStringList{"(0,0) (5,0)"};
        // The escaped parenthesis does not end the string, so its "1 2 m" stays text. The comment
        // ends at the line feed, which lets "1 1 l" draw.
        QTest::newRow("strings, names, dictionaries, arrays and comments are skipped")
            << QByteArray("(a (nested) \\) 1 2 m) /Name << /A << /B 3 4 >> >> [5 6] 0 0 m % 7 8 l\n 1 1 l S")
            << QStringList{"(0,0) (1,-1)"};
        // Here m has no operands, l has one and c has five of the six it needs.
        QTest::newRow("too few operands are ignored") << QByteArray("m 5 l 1 2 3 4 5 c S") << QStringList{};
        QTest::newRow("lone signs and dots count as 0") << QByteArray("- . m 5 5 l S") << QStringList{"(0,0) (5,-5)"};
    }
    void pdfContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QPainterPath out;
        parsePdfContent(content, out);
        QCOMPARE(describe(out), expected);
    }

    void postScript_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        // The same input gives a line in the PDF table, so the two parsers must keep treating n
        // differently.
        QTest::newRow("n paints nothing") << QByteArray("0 0 m 10 10 l n") << QStringList{};
        QTest::newRow("f closes") << QByteArray("0 0 m 10 0 l 0 10 l f") << QStringList{"(0,0) (10,0) (0,-10) (0,0)"};
        QTest::newRow("F does not close") << QByteArray("0 0 m 10 0 l 0 10 l F") << QStringList{"(0,0) (10,0) (0,-10)"};
        QTest::newRow("long operator names")
            << QByteArray("0 0 moveto 5 0 lineto stroke") << QStringList{"(0,0) (5,0)"};
        QTest::newRow("braces and hex strings")
            << QByteArray("{ 9 9 } <0a1b> 0 0 m 5 5 L S") << QStringList{"(0,0) (5,-5)"};
    }
    void postScript()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QPainterPath out;
        parsePsPath(text, out);
        QCOMPARE(describe(out), expected);
    }

    void choosesTheForm_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("PostScript from its last layer on")
            << QByteArray("%!PS-Adobe-3.0\n%AI5_BeginLayer\n0 0 m 10 0 l S\n%AI5_BeginLayer\n0 0 m 0 20 l S\n")
            << QStringList{"(0,0) (0,-20)"};
        QTest::newRow("PostScript without layers")
            << QByteArray("%!PS-Adobe-3.0\n0 0 m 10 0 l S\n") << QStringList{"(0,0) (10,0)"};
        // The content is 14 bytes long, but other rows leave out /Length and are read all the
        // same.
        QTest::newRow("PDF with raw content")
            << "%PDF-1.5\n" + pdfObject("<< /Length 14 >>", "0 0 m 10 0 l S") << QStringList{"(0,0) (10,0)"};
        QTest::newRow("PDF with Flate content")
            << "%PDF-1.5\n" + pdfObject("<< /Filter /FlateDecode >>", deflated("0 0 m 10 0 l S"))
            << QStringList{"(0,0) (10,0)"};
        QTest::newRow("PDF before PostScript")
            << "%PDF-1.5 %!PS\n" + pdfObject("<< >>", "0 0 m 3 0 l S") << QStringList{"(0,0) (3,0)"};
        QTest::newRow("metadata and fonts are not drawn")
            << "%PDF-1.5\n" + pdfObject("<< >>", "<?xml 0 0 m 3 0 l S") + pdfObject("<< >>", "FontFile 0 0 m 3 0 l S")
            << QStringList{};
        QTest::newRow("neither form") << QByteArray("0 0 m 10 0 l S") << QStringList{};
        QTest::newRow("stream without end") << QByteArray("%PDF-1.5\n<< >>\nstream\n0 0 m 1 1 l S") << QStringList{};
    }
    void choosesTheForm()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        // Each row is read from memory and again from disk, and both must give the same drawing.
        QCOMPARE(describe(readAiPathData(file)), expected);
        QTemporaryDir dir;
        QCOMPARE(describe(readAiPath(LibraryFixtures::writeFile(dir, "drawing.ai", file))), expected);
    }

    // The dictionary runs from the last "<<" before the stream, so a filter
    // named before a nested dictionary is not seen.
    void filterBeforeOrAfterNestedDictionary_data()
    {
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<bool>("compress");
        // From the last "<<" on, only "<< /Columns 4 >> >>" remains, without the filter. In the
        // other row /Filter follows the nested dictionary and is still in that text.
        QTest::newRow("before: read raw") << QByteArray("<< /Filter /FlateDecode /DecodeParms << /Columns 4 >> >>")
                                          << false;
        QTest::newRow("after: inflated") << QByteArray("<< /DecodeParms << /Columns 4 >> /Filter /FlateDecode >>")
                                         << true;
    }
    void filterBeforeOrAfterNestedDictionary()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(bool, compress);
        const QByteArray content("0 0 m 10 0 l S");
        const QByteArray good = "%PDF-1.4\n" + pdfObject(dictionary, compress ? deflated(content) : content);
        QCOMPARE(describe(readAiPathData(good)), QStringList{"(0,0) (10,0)"});
        // Swapping the data proves which way was taken: plain text fails to inflate, and deflated
        // bytes read raw draw nothing.
        const QByteArray wrong = "%PDF-1.4\n" + pdfObject(dictionary, compress ? content : deflated(content));
        QCOMPARE(describe(readAiPathData(wrong)), QStringList{});
    }

    void streamBoundaries_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("dictionary");
        QTest::newRow("CR LF on both sides") << QByteArray("<</A 1>>stream\r\nabc\r\nendstream") << QByteArray("abc")
                                             << QByteArray("<</A 1>>");
        QTest::newRow("LF only") << QByteArray("<<>>stream\nabc\nendstream") << QByteArray("abc") << QByteArray("<<>>");
        QTest::newRow("CR only") << QByteArray("stream\rabc\rendstream") << QByteArray("abc") << QByteArray();
        // A single line end separates the two keywords, and it must not be counted as data.
        QTest::newRow("empty") << QByteArray("stream\r\nendstream") << QByteArray() << QByteArray();
        // Only the last record is compared. The "<<>>" lies before the previous endstream, so the
        // second stream has an empty dictionary.
        QTest::newRow("dictionary of the previous object is not taken")
            << QByteArray("<<>>stream\nx\nendstream stream\ny\nendstream") << QByteArray("y") << QByteArray();
    }
    void streamBoundaries()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, dictionary);
        const QList<PdfStreamRecord> records = extractPdfStreams(file);
        // Calling last() on an empty list is not allowed, and a failed QVERIFY leaves the function
        // first.
        QVERIFY(!records.isEmpty());
        QCOMPARE(records.last().data, data);
        QCOMPARE(records.last().dictionary, dictionary);
    }

    // A stream that inflates to 1 GiB is given up at the bound; the bound
    // also holds for the file, so later streams are not inflated.
    void inflatingIsBounded()
    {
        const QByteArray huge = deflatedZeros(1ll << 30);
        QByteArray result;
        qint64 spent = 0;
        QVERIFY(!inflateBounded(huge, bound, result, spent));
        QVERIFY(result.isEmpty());
        // One byte over the bound is allowed, enough to notice that the output does not fit.
        QVERIFY2(spent <= bound + 1, qPrintable(QString::number(spent)));

        // Output of exactly the limit is accepted and one byte more is refused. The limit concerns
        // this call's output, whatever spent held before.
        QVERIFY(inflateBounded(deflatedZeros(1000), 1000, result, spent));
        QCOMPARE(result.size(), 1000);
        QVERIFY(!inflateBounded(deflatedZeros(1001), 1000, result, spent));
        // The last 4 bytes of a zlib stream are its checksum, so the stream never reaches its end.
        QVERIFY(!inflateBounded(deflatedZeros(1000).chopped(4), 1000, result, spent)); // truncated
        QVERIFY(!inflateBounded("not a zlib stream", 1000, result, spent));

        const QByteArray flate("<< /Filter /FlateDecode >>");
        const QByteArray file = "%PDF-1.7\n" + pdfObject(flate, huge)
                                + pdfObject(flate, deflated("0 0 m 10 0 l S"));
        QCOMPARE(describe(readAiPathData(file)), QStringList{});
        // Spaces add size without changing the drawing. Each stream fits alone, but together they
        // exceed 80 MiB, so only the first line appears.
        const QByteArray padding(40 * 1024 * 1024, ' ');
        const QByteArray twoLarge = "%PDF-1.7\n" + pdfObject(flate, deflated("0 0 m 10 0 l S" + padding))
                                    + pdfObject(flate, deflated("0 0 m 0 10 l S" + padding));
        QCOMPARE(describe(readAiPathData(twoLarge)), QStringList{"(0,0) (10,0)"});
    }
};

VELTRANE_TEST(TestAiThumbReader)
#include "tst_AiThumbReader.moc"
