/*
 * Checks the binary format of mark data, from single 64-bit words up to the assembled output. A
 * word holds x in its low 23 bits, y in the next 23, a 13-bit value above them and the opcode in
 * the top five, and is stored low byte first. The rows build words, turn them into bytes and
 * decode them back to text. The assembled output puts a JSON description in a fixed block of 10240
 * bytes and the words behind it.
 */
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWord.h"
#include "markdata/MarkWordDecoder.h"

#include <QJsonDocument>
#include "TestWait.h"

#include "TestRegistry.h"

class TestMarkDataFormat : public QObject
{
    Q_OBJECT
private slots:
    void wordBytes_data()
    {
        QTest::addColumn<quint64>("word");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("decoded");
        // 32767.5 rounds up to 32768, which is 0x8000 in x. The same number in y starts at bit 23
        // and so appears as 0x40 in the fifth byte. The last byte, 0x18, is opcode 3 shifted up by
        // three bits.
        QTest::newRow("end at field centre") << MarkWord::point(MarkWord::End, 32767.5, 32767.5)
                                             << QByteArray::fromHex("0080000040000018")
                                             << QStringLiteral("END 32768,32768 v=0");
        // Two counts to the microsecond, less one: 10 * 2000 - 1 = 19999.
        QTest::newRow("10 ms wait") << MarkWord::wait(MarkWord::waitMillisecondsOperand(10))
                                    << QByteArray::fromHex("1F4E000000000020") << QStringLiteral("WAIT 19999");
        // Nothing is taken off a wait of 0, which would otherwise wrap round to a very long one.
        QTest::newRow("0 ms wait") << MarkWord::wait(MarkWord::waitMillisecondsOperand(0))
                                   << QByteArray::fromHex("0000000000000020") << QStringLiteral("WAIT 0");
        // -1 fills the 23 bits of x, and the decoder has to extend the sign to get -1 back instead
        // of 8388607.
        QTest::newRow("negative coordinate") << MarkWord::point(MarkWord::Jump, -1.0, 0.0)
                                             << QByteArray::fromHex("FFFF7F0000000008")
                                             << QStringLiteral("JUMP -1,0 v=0");
        // -0.5 becomes -1 and 2.5 becomes 3, while the value 153.9 is cut to 153: coordinates
        // round, values truncate.
        QTest::newRow("half rounds away from zero") << MarkWord::point(MarkWord::MarkedMove, -0.5, 2.5, 153.9)
                                                    << QByteArray::fromHex("FFFFFF0100402610")
                                                    << QStringLiteral("MOVE -1,3 v=153");
        // The truncating form cuts 32767.5 to 32767 where point() gives 32768.
        QTest::newRow("truncated jump") << MarkWord::pointTruncated(MarkWord::Jump, 32767.5, 32767.5)
                                        << QByteArray::fromHex("FF7F80FF3F000008")
                                        << QStringLiteral("JUMP 32767,32767 v=0");
        QTest::newRow("corner delay") << MarkWord::operand(MarkWord::CornerDelay, 200)
                                      << QByteArray::fromHex("C800000000000070") << QStringLiteral("CORNER 200");
        // The kind is kept in bit 31, above the count: 800 is 0x320, and the operand becomes
        // 0x80000320.
        QTest::newRow("kind-1 wait") << MarkWord::wait(800, 1) << QByteArray::fromHex("2003008000000020")
                                     << QStringLiteral("WAIT 800 bit31");
    }

    void wordBytes()
    {
        QFETCH(quint64, word);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, decoded);
        // Compared as spaced hex so that a failure shows which byte differs.
        QCOMPARE(MarkDataHeader::wordBytes({word}).toHex(' '), bytes.toHex(' '));
        QCOMPARE(MarkWordDecoder::fromBytes(bytes), QList<quint64>{word});
        QCOMPARE(MarkWordDecoder::describe(word), decoded);
    }

    void fieldsAreMaskedToTheirWidth()
    {
        // -1 fills the 23-bit field and nothing beyond it.
        const quint64 w = MarkWord::point(MarkWord::Jump, -1.0, -1.0);
        QCOMPARE(w & 0x7FFFFFu, quint64(0x7FFFFF));
        QCOMPARE((w >> 23) & 0x7FFFFFu, quint64(0x7FFFFF));
        // With both coordinates full of ones, a value of 0 and an intact opcode show that the sign
        // bits of y did not run over.
        QCOMPARE(MarkWord::valueOf(w), 0);
        QCOMPARE(MarkWord::opcodeOf(w), int(MarkWord::Jump));

        // A power value of 8192 (exponent 8 above the count) is clamped, the
        // opcode stays a marked move.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("power value 8192")));
        // 8192 needs a fourteenth bit. Unclamped it would land on the lowest opcode bit and turn
        // opcode 2, a marked move, into 3, the end.
        const quint64 m = MarkWord::point(MarkWord::MarkedMove, 10, 20, 8192.0);
        QCOMPARE(MarkWord::opcodeOf(m), int(MarkWord::MarkedMove));
        QCOMPARE(MarkWord::valueOf(m), 8191);
        QCOMPARE(MarkWord::xOf(m), 10);
        QCOMPARE(MarkWord::yOf(m), 20);

        // A kind-0 wait count cannot reach the kind bit.
        QCOMPARE(MarkWord::wait(0x80000005u, 0) & MarkWord::WaitKindBit, quint64(0));
        // Operands never reach the opcode.
        QCOMPARE(MarkWord::opcodeOf(MarkWord::operand(MarkWord::ItemDelay, ~quint64(0))), int(MarkWord::ItemDelay));
    }

    void compactJsonSortsKeysAndKeepsShortestNumbers()
    {
        QJsonArray data;
        data.append(QJsonObject{{QStringLiteral("start"), 0}, {QStringLiteral("times"), 2.0}, {QStringLiteral("len"), 8}});
        // The arguments are cycle, mode, diameter and time. 0.1 + 0.2 is not exactly 0.3, and its
        // 17 digits must reach the text so that the same double can be read back.
        const QJsonObject job = MarkDataHeader::jobDescription(3, 1, 14.5, 0.1 + 0.2, data);
        QCOMPARE(MarkDataHeader::compactJson(job),
                 QByteArray(R"({"cycle":3,"data":[{"len":8,"start":0,"times":2}],"diam":14.5,"mode":1,)"
                            R"("time":0.30000000000000004})"));
        // Without a time argument the key is left out, not written as 0.
        const QJsonObject preview = MarkDataHeader::jobDescription(1, 0, 0.0, QJsonArray());
        QCOMPARE(MarkDataHeader::compactJson(preview), QByteArray(R"({"cycle":1,"data":[],"diam":0,"mode":0})"));
    }

    void headerFitsOrOverflows_data()
    {
        QTest::addColumn<int>("jsonBytes");
        // The limit belongs to the block: 10240 bytes still fit, with no room left for padding.
        QTest::newRow("exactly the block") << 10240;
        QTest::newRow("one byte more") << 10241;
        QTest::newRow("small") << 100;
    }

    void headerFitsOrOverflows()
    {
        QFETCH(int, jsonBytes);
        // {"a":"…"} has 8 bytes around the string.
        const QJsonObject description{{QStringLiteral("a"), QString(jsonBytes - 8, QLatin1Char('x'))}};
        const QByteArray text = MarkDataHeader::compactJson(description);
        QCOMPARE(text.size(), jsonBytes);
        const QList<quint64> words{MarkWord::point(MarkWord::End, 32767.5, 32767.5)};
        const QByteArray out = MarkDataHeader::assemble(description, words);

        if (jsonBytes <= 10240) {
            // The output is the full block plus eight bytes for the one word, however short the
            // text is.
            QCOMPARE(out.size(), 10240 + 8);
            QCOMPARE(out.left(jsonBytes), text);
            QCOMPARE(out.mid(jsonBytes, 10240 - jsonBytes), QByteArray(10240 - jsonBytes, '\0'));
            QCOMPARE(out.mid(10240), MarkDataHeader::wordBytes(words));
        } else {
            // A text that does not fit moves behind the block, and a short pointer with its length
            // and start takes its place.
            const QByteArray pointer = QByteArray(R"({"len":)") + QByteArray::number(jsonBytes)
                + R"(,"start":10240,"ver":2})";
            QCOMPARE(out.left(pointer.size()), pointer);
            QCOMPARE(out.mid(pointer.size(), 10240 - pointer.size()), QByteArray(10240 - pointer.size(), '\0'));
            QCOMPARE(out.mid(10240, jsonBytes), text);
            QCOMPARE(out.size(), 10240 + jsonBytes + 8);
            // The words follow the text directly, without padding: for 10241 bytes they begin at
            // 20481. A reader has to add start and len to find them.
            QCOMPARE(out.mid(10240 + jsonBytes), MarkDataHeader::wordBytes(words));
        }
    }

    void decoderDiffNamesTheWord()
    {
        const QStringList expected{QStringLiteral("JUMP 1,2 v=0"), QStringLiteral("END 32768,32768 v=0")};
        QVERIFY(MarkWordDecoder::diff(expected, expected).isEmpty());
        const QString d = MarkWordDecoder::diff(expected, {QStringLiteral("JUMP 1,2 v=0")});
        // A missing word is reported twice: in the count and at its own index, which starts from
        // 0, so the second word is 1.
        QVERIFY2(d.contains(QStringLiteral("expected 2 words, got 1")), qPrintable(d));
        QVERIFY2(d.contains(QStringLiteral("!     1  expected END 32768,32768 v=0")), qPrintable(d));
    }
};

VELTRANE_TEST(TestMarkDataFormat)
#include "tst_MarkDataFormat.moc"
