/*
 * Tests how a PostScript program is drawn out of raw file bytes: first the stream records that
 * collectStreamRecords cuts out, then the program that extractPostScriptData builds from such
 * streams or from the plain text. The helper extract runs one extraction on a fresh budget, and
 * illustratorFile builds a file whose marked data span several streams. Private data that cannot
 * be unpacked end in an error for zstd, but in the joined streams for zlib. Two slots carry the
 * same bytes on through VectorFileImporter to see the outlines or the error a caller gets.
 */
#include "imported/DecodeBudget.h"
#include "imported/PostScriptExtraction.h"
#include "imported/VectorFileImporter.h"

#include "TestWait.h"

#include <zstd.h>

#include "EncodeHelpers.h"
#include "PathText.h"
#include "TestRegistry.h"

namespace {

// 84 bytes that end in a line feed, so repeated copies join into a valid program and every copy
// keeps its markers at the start of a line.
const QByteArray kProgram("%%EndSetup\n0 0 m 100 0 l 100 100 l f\n20 20 moveto 60 20 lineto stroke\n%%PageTrailer\n");
// The y axis is flipped, so 100 100 becomes 100,-100. Both fill and stroke add the closing line
// back to the start.
const char kProgramPaths[] = "F M0,0 L100,0 L100,-100 L0,0 | S M20,-20 L60,-20 L20,-20";

// A PDF-based Illustrator file: a PDF page and the private data after the
// marker, spread over pieces streams.
QByteArray illustratorFile(const QByteArray &marker, const QByteArray &data, int pieces)
{
    // The file carries both the PDF and the PostScript marker, so the private data are looked for
    // although the file begins as a PDF.
    QByteArray file("%PDF-1.6\n%!PS-Adobe-3.0\n");
    int number = 10;
    const QList<QByteArray> parts = EncodeHelpers::splitForStreams(data, pieces);
    for (qsizetype k = 0; k < parts.size(); ++k)
        file += EncodeHelpers::streamObject(number++, (k == 0 ? marker : QByteArray()) + parts[k]);
    return file + "%%EOF\n";
}

// When error is given it is overwritten on success too, so a caller never sees a message left from
// an earlier call.
QByteArray extract(const QByteArray &bytes, QString *error = nullptr)
{
    DecodeBudget budget;
    QString message;
    const QByteArray program = extractPostScriptData(bytes, budget, &message);
    if (error)
        *error = message;
    return program;
}

} // namespace

class TestPostScriptExtraction : public QObject
{
    Q_OBJECT
private slots:
    void records_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("bodies");
        // Only the first number of "5 0 R" is used: five of the eight bytes are taken and no
        // object 5 is looked up.
        QTest::newRow("reference as length declares its number")
            << QByteArray("<</Length 5 0 R>>stream\nABCDEFGH\nendstream") << QStringList {"ABCDE"};
        // The CR LF after the keyword belongs to the keyword. The next line feed is the first of
        // the three declared bytes and must not be skipped as well.
        QTest::newRow("declared data keep a leading line feed")
            << QByteArray("<</Length 3>>stream\r\n\nAB endstream") << QStringList {"\nAB"};
        // Without a length the line feed before endstream stays in the body, as it cannot be told
        // from data.
        QTest::newRow("no length reads to endstream")
            << QByteArray("<</Filter /AHx>>stream\r\nABC\nendstream x <<>>stream\nD endstream")
            << QStringList {"ABC\n", "D "};
        // The inner stream is swallowed as data of the first, so the scan must not go back and
        // report it a second time.
        QTest::newRow("length past the end takes the rest and stops")
            << QByteArray("<</Length 999>>stream\nABC <</Length 2>>stream\nXY endstream")
            << QStringList {"ABC <</Length 2>>stream\nXY endstream"};
        // Adding this length to the body's position would overflow a 32-bit int, so the length has
        // to be cut to what is left before it is used.
        QTest::newRow("largest int length cannot wrap")
            << QByteArray("<</Length 2147483647>>stream\nABC") << QStringList {"ABC"};
        // 99999999999 does not fit in 32 bits. The record is then read up to endstream, which is
        // why the blank after AB is kept.
        QTest::newRow("overflowing length is no length")
            << QByteArray("<</Length 99999999999>>stream\nAB endstream") << QStringList {"AB "};
        QTest::newRow("Length1 is not Length")
            << QByteArray("<</Length1 2 /Length 3>>stream\nABCD endstream") << QStringList {"ABC"};
        // The search back from the stream keyword is bounded: with 600 blanks in between, /Length
        // 2 is not found and the body runs to endstream.
        QTest::newRow("dictionary out of reach")
            << QByteArray("<</Length 2 ") + QByteArray(600, ' ') + ">>stream\nABCD endstream" << QStringList {"ABCD "};
        // With neither a length nor an endstream nothing marks the end, so no record is made at
        // all.
        QTest::newRow("stream without an end") << QByteArray("<<>>stream\nABCD") << QStringList {};
    }

    void records()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, bodies);
        QStringList found;
        for (const StreamRecord &record : collectStreamRecords(text))
            found << QString::fromLatin1(record.body);
        QCOMPARE(found, bodies);
    }

    void plainPrograms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("EPS without streams is its text")
            << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n0 0 m 1 1 l S\n") << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n0 0 m 1 1 l S\n");
        // The explicit size keeps the zero bytes of the header, at which a plain C string would
        // end.
        QTest::newRow("DOS EPS header is left out")
            << QByteArray("\xC5\xD0\xD3\xC6\x20\x00\x00\x00binary preview", 20) + "%!PS-Adobe-3.0\nshowpage\n"
            << QByteArray("%!PS-Adobe-3.0\nshowpage\n");
        QTest::newRow("no marker, no program") << QByteArray("0 0 m 1 1 l S") << QByteArray();
        // 31 and 20 decode to "1" and a blank, and the unfiltered second body follows as it is.
        // The text around the streams is dropped.
        QTest::newRow("filtered streams are decoded and joined")
            << QByteArray("%!PS-Adobe-3.0\n<</Filter /AHx>>stream\n3120>endstream <<>>stream\n2 m endstream")
            << QByteArray("1 2 m ");
        // At least one stream must name a filter before bodies replace the text.
        QTest::newRow("streams without filters leave the text")
            << QByteArray("%!PS-Adobe-3.0\n<<>>stream\nA endstream") << QByteArray("%!PS-Adobe-3.0\n<<>>stream\nA endstream");
    }

    void plainPrograms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(extract(bytes), expected);
    }

    void illustratorPrivateData_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray program = kProgram.repeated(200);
        QTest::newRow("zstd frame over three streams")
            << illustratorFile("%AI24_ZStandard_Data", EncodeHelpers::zstdFrame(program), 3);
        QTest::newRow("zlib data over two streams")
            << illustratorFile("%AI12_CompressedData", EncodeHelpers::zlibStream(program), 2);
        // 30000 copies of 84 bytes make 2520000 bytes, so the decoder has to go round more than
        // once and keep its state between rounds.
        QTest::newRow("zstd frame larger than one decoding round")
            << illustratorFile("%AI24_ZStandard_Data", EncodeHelpers::zstdFrame(kProgram.repeated(30000)), 3);
    }

    void illustratorPrivateData()
    {
        QFETCH(QByteArray, file);
        const QByteArray program = extract(file);
        QVERIFY(program.startsWith(kProgram));
        QCOMPARE(program.size() % kProgram.size(), 0);
        // The number of copies is taken from the result, so one comparison serves rows of
        // different sizes; the remainder check before it makes the division exact.
        QCOMPARE(program, kProgram.repeated(program.size() / kProgram.size()));
        QVERIFY(program.size() >= 200 * kProgram.size());

        VectorFileImporter importer;
        const ImportedPathList paths = importer.importPostScript(file);
        QVERIFY(importer.lastError().isEmpty());
        // The drawing section ends at the first trailer.
        QCOMPARE(PathText::describe(paths), QString::fromLatin1(kProgramPaths));
    }

    void corruptZstdFrameSaysWhy()
    {
        const QByteArray garbage("this is no zstd frame at all");
        // The library itself is asked for the error, so the test does not depend on the wording of
        // one zstd release.
        const size_t expected = ZSTD_decompress(nullptr, 0, garbage.constData(), size_t(garbage.size()));
        QVERIFY(ZSTD_isError(expected));
        const QByteArray file = illustratorFile("%AI24_ZStandard_Data", garbage, 1);
        QString error;
        QVERIFY(extract(file, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("zstd decompress error: ") + QString::fromUtf8(ZSTD_getErrorName(expected)));

        VectorFileImporter importer;
        // The importer must hand on the extraction's message unchanged instead of its own text for
        // a file without paths.
        QVERIFY(importer.importPostScript(file).isEmpty());
        QCOMPARE(importer.lastError(), error);
    }

    // Corrupt zlib private data fall through to the filtered streams.
    void corruptZlibDataFallsThrough()
    {
        QByteArray file("%!PS-Adobe-3.0\n");
        file += EncodeHelpers::streamObject(1, "%AI12_CompressedData x\x9c corrupt");
        // This stream's filter is what makes the extraction join the bodies. 30 and 20 decode to
        // "0" and a blank, placed right after the first body, marker included.
        file += EncodeHelpers::streamObject(2, "3020>", " /Filter /AHx");
        QCOMPARE(extract(file), QByteArray("%AI12_CompressedData x\x9c corrupt0 "));
    }
};

VELTRANE_TEST(TestPostScriptExtraction)
#include "tst_PostScriptExtraction.moc"
