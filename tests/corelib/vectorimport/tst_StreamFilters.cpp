/*
 * Tests the decoders for PDF stream filters one by one, then chained through decodeStreamFilters
 * as a stream dictionary names them, and at last against a DecodeBudget. Bad ASCII85 or Flate
 * input gives an empty result, while run-length data that stop short keep the runs completed
 * before. In a chain each stage feeds the next, and the bytes of all stages count against the one
 * budget.
 */
#include "imported/DecodeBudget.h"
#include "imported/StreamFilters.h"

#include "TestWait.h"

#include "EncodeHelpers.h"
#include "TestRegistry.h"

class TestStreamFilters : public QObject
{
    Q_OBJECT
private slots:
    void ascii85_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        // Five characters give four bytes and a rest of n characters gives n - 1: "87cUR" is
        // "Hell" and "DZ" is "o".
        QTest::newRow("full and partial group") << QByteArray("87cURDZ~>") << QByteArray("Hello");
        QTest::newRow("partial group of three") << QByteArray("88/~>") << QByteArray("Hi");
        QTest::newRow("z is four zeros") << QByteArray("z~>") << QByteArray(4, '\0');
        // Five times "!" is a full group of value zero. The z after it stands between groups,
        // where it is allowed, and adds four more zeros.
        QTest::newRow("zero group then z") << QByteArray("!!!!!z") << QByteArray(8, '\0');
        // The literal is split because the hex escape would otherwise take the D that follows as
        // another digit.
        QTest::newRow("white space and high bytes are skipped")
            << QByteArray("87c\nUR \xA0" "DZ~>") << QByteArray("Hello");
        QTest::newRow("no end marker reads to the end") << QByteArray("87cURDZ") << QByteArray("Hello");
        QTest::newRow("z inside a group fails") << QByteArray("!z") << QByteArray();
        QTest::newRow("tilde before anything but > fails") << QByteArray("87~x") << QByteArray();
        QTest::newRow("tilde at the end fails") << QByteArray("87cURDZ~") << QByteArray();
        // The digits run from "!" to "u", so "v" has no value; the two good characters before it
        // are thrown away too.
        QTest::newRow("a byte past u fails") << QByteArray("87v") << QByteArray();
        // Five times 84 in base 85 is 4437053124. Less 2^32 that leaves 142085828, which is
        // 08780EC4 in hexadecimal.
        QTest::newRow("wrapping group stays in 32 bits") << QByteArray("uuuuu~>") << QByteArray("\x08\x78\x0E\xC4", 4);
    }

    void ascii85()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(decodeAscii85(input), expected);
    }

    void ascii85RoundTrip()
    {
        QByteArray data;
        // 37 shares no factor with 256, so the sequence runs through all 256 byte values before it
        // repeats.
        for (int k = 0; k < 1000; ++k)
            data.append(char(k * 37 % 256));
        // 1000 is a multiple of four, so the eight zeros fill two whole groups of their own.
        data += QByteArray(8, '\0') + "tail";
        QCOMPARE(decodeAscii85(EncodeHelpers::ascii85(data)), data);
    }

    void hexadecimal_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("pairs") << QByteArray("4869>") << QByteArray("Hi");
        // The single 2 is read as 20, which is a blank.
        QTest::newRow("odd last digit is a high nibble") << QByteArray("48 69 2>") << QByteArray("Hi ");
        QTest::newRow("three digits") << QByteArray("415>") << QByteArray("AP");
        // The letter g, the line feed and the blank do not break a pair: 4 and 8 still join across
        // the g. The 41 after the end mark is not read.
        QTest::newRow("non-digits skipped, stops at >") << QByteArray("4g8\n6 9>41") << QByteArray("Hi");
        QTest::newRow("mixed case") << QByteArray("aBcD") << QByteArray("\xAB\xCD");
    }

    void hexadecimal()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(decodeAsciiHex(input), expected);
    }

    void runLength_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        // 02 copies the next three bytes. FE is 254 and repeats 257 - 254 = 3 times the byte 44, a
        // D. 80 ends the data.
        QTest::newRow("copy, repeat, end") << QByteArray::fromHex("024142 43FE4480") << QByteArray("ABCDDD");
        QTest::newRow("end marker stops early") << QByteArray::fromHex("0041804142") << QByteArray("A");
        // The second run announces three bytes but only two follow, so none of that run is taken.
        QTest::newRow("short copy ends") << QByteArray::fromHex("0041024142") << QByteArray("A");
        QTest::newRow("repeat without its byte ends") << QByteArray::fromHex("0041FE") << QByteArray("A");
        // 81 is 129, and 257 - 129 = 128 is the largest count a repeat can have.
        QTest::newRow("longest repeat") << QByteArray::fromHex("8158") << QByteArray(128, 'X');
    }

    void runLength()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(decodeRunLength(input), expected);
    }

    void inflate_data()
    {
        const QByteArray text("0 0 m 100 0 l 100 100 l f\n");
        const QByteArray stream = EncodeHelpers::zlibStream(text.repeated(50));
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("stream") << stream << text.repeated(50);
        QTest::newRow("leading line ends and spaces") << QByteArray("\r\n \n") + stream << text.repeated(50);
        QTest::newRow("data after the stream are ignored") << stream + "junk" << text.repeated(50);
        // The cut takes the four checksum bytes and the last two before them. The text decoded up
        // to there must not be handed out as if it were whole.
        QTest::newRow("cut short") << stream.left(stream.size() - 6) << QByteArray();
        QTest::newRow("corrupt") << QByteArray("x\x9c garbage") << QByteArray();
        // mid(2) takes off the two header bytes of the zlib format.
        QTest::newRow("raw deflate without header") << stream.mid(2) << QByteArray();
        QTest::newRow("only white space") << QByteArray(" \r\n") << QByteArray();
    }

    void inflate()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(inflateZlibData(input), expected);
    }

    void filterChains_data()
    {
        const QByteArray text("0 0 m 9 9 l S");
        const QByteArray flate = EncodeHelpers::zlibStream(text);
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        // The filters are applied from left to right, so the body was encoded in the opposite
        // order: Flate first, ASCII85 around it.
        QTest::newRow("ASCII85 then Flate, in order")
            << QByteArray("<</Filter [/ASCII85Decode /FlateDecode]") << EncodeHelpers::ascii85(flate) << text;
        QTest::newRow("abbreviated names")
            << QByteArray("<</Filter [/A85/Fl]") << EncodeHelpers::ascii85(flate) << text;
        QTest::newRow("single filter") << QByteArray("<</Filter /AHx /Length 9") << QByteArray("4869>") << QByteArray("Hi");
        QTest::newRow("name runs into the next key")
            << QByteArray("<</Filter/FlateDecode/Length 40") << flate << flate;
        // Nothing can decode the image data here, so they go through untouched instead of failing
        // the stream.
        QTest::newRow("unknown filter passes the data") << QByteArray("<</Filter /DCTDecode") << text << text;
        QTest::newRow("names are case-sensitive") << QByteArray("<</Filter /flatedecode") << flate << flate;
        QTest::newRow("no filter") << QByteArray("<</Length 13") << text << text;
        // The z inside a group makes the first stage fail, and its empty result is the result of
        // the chain.
        QTest::newRow("a failing filter ends the chain")
            << QByteArray("<</Filter [/A85 /AHx]") << QByteArray("!z") << QByteArray();
        // The hexadecimal stage yields the bytes of the first run-length row above, which the
        // second stage then expands.
        QTest::newRow("unclosed array reads to the end")
            << QByteArray("<</Filter [/AHx /RL") << QByteArray("02414243FE4480") << QByteArray("ABCDDD");
    }

    void filterChains()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QCOMPARE(decodeStreamFilters(body, dictionary), expected);
    }

    // Every decoder stops at the budget instead of growing past it, and a
    // chain draws on one budget: two stages of 600 KiB do not fit in 1 MiB.
    void budgetStopsDecoding_data()
    {
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fits");
        const QByteArray zeros(600 * 1024, '\0');
        QTest::newRow("Flate within") << QByteArray("/Filter /Fl") << EncodeHelpers::zlibStream(zeros) << true;
        QTest::newRow("Flate bomb")
            << QByteArray("/Filter /Fl") << EncodeHelpers::zlibStream(QByteArray(8 << 20, '\0')) << false;
        // Each z grows to four bytes, so 300 KiB of input would become 1200 KiB.
        QTest::newRow("ASCII85 z run") << QByteArray("/Filter /A85") << QByteArray(300 * 1024, 'z') << false;
        // Each pair of bytes grows to 128 zeros: 10000 pairs would make 1280000 bytes, above the
        // 1048576 allowed.
        QTest::newRow("run-length repeats")
            << QByteArray("/Filter /RL") << QByteArray::fromHex("8100").repeated(10000) << false;
        QByteArray pattern(560 * 1024, '\0');
        // The values run from 1 to 251 and are never zero, so no group shrinks to a z and the
        // ASCII85 text is exactly 5/4 of 560 KiB.
        for (qsizetype k = 0; k < pattern.size(); ++k)
            pattern[k] = char(1 + k % 251);
        // Either stage alone would fit in 1024 KiB; only their sum of 1260 KiB does not.
        QTest::newRow("chain counts every stage") // 700 KiB, then 560 KiB
            << QByteArray("/Filter [/Fl /A85]") << EncodeHelpers::zlibStream(EncodeHelpers::ascii85(pattern)) << false;
    }

    void budgetStopsDecoding()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(QByteArray, body);
        QFETCH(bool, fits);
        DecodeBudget budget(1024 * 1024);
        const QByteArray out = decodeStreamFilters(body, dictionary, &budget);
        QCOMPARE(!budget.exceeded(), fits);
        // A decoding that runs over the budget returns nothing, never the part that still fitted.
        QCOMPARE(out.isEmpty(), !fits);
        // What is charged never passes the limit, not even in the rows that fail.
        QVERIFY(budget.used() <= budget.limit());
    }
};

VELTRANE_TEST(TestStreamFilters)
#include "tst_StreamFilters.moc"
