/*
 * Checks the byte buffer that collects mark words, using the plain word list as the reference.
 * MarkWordBuffer keeps a gap of bytes in front of its words; MarkDataHeader::assemble() puts the
 * job header there and leaves the buffer empty. Later tests go through the generator:
 * genMarkData() must deliver the bytes of genMarkWords() behind the gap, segments opened in a
 * bitmap hook must point into the complete run, and a failed run must deliver nothing.
 */
#include "MarkTestSupport.h"

#include "markdata/DataGeneration.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWord.h"
#include "markdata/MarkWordBuffer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include "TestWait.h"

#include "TestRegistry.h"

#include <limits>

namespace {
// Words that differ in every byte, so a swapped or shifted byte shows.
QList<quint64> sampleWords(int count)
{
    // The first word is 0x0102030405060708 itself, eight different bytes. Unsigned multiplication
    // wraps modulo 2^64, so large counts are well defined.
    QList<quint64> words;
    for (int i = 0; i < count; ++i)
        words << ((quint64(0x0102030405060708ull) * quint64(i + 1)) ^ quint64(i));
    return words;
}

// Entry i covers one word, 8 bytes from byte i * 8. The number of entries sets the length of the
// description: the shortest is 31 characters in compact JSON, so 800 of them exceed 24 kB.
QJsonArray sampleSegments(int count)
{
    QJsonArray segments;
    for (int i = 0; i < count; ++i)
        segments.append(QJsonObject{{QStringLiteral("start"), i * 8}, {QStringLiteral("len"), 8},
                                    {QStringLiteral("times"), 1.5}});
    return segments;
}

// Has no polygons; in hookSegmentsPointAtTheirWords() its marking words come from the hook.
MarkItemView imageItem()
{
    MarkItemView item;
    item.shapeId = 12;
    item.pos = QPointF(25000, 25000);
    item.width = 100;
    item.height = 100;
    return item;
}
} // namespace

class TestMarkWordBuffer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        GenerationTestEnvironment::reset(MarkTest::flatDevice());
        MarkTest::writeLineSettings({});
    }

    // The header written into the gap gives the same bytes as a header
    // followed by the words, also when the description overflows the block
    // and has to go between the block and the words.
    void assembledInPlace_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("gap");
        QTest::newRow("no words") << 0 << 1 << int(MarkDataHeader::BlockSize);
        QTest::newRow("description in the block") << 3000 << 20 << int(MarkDataHeader::BlockSize);
        QTest::newRow("description behind the block") << 3000 << 800 << int(MarkDataHeader::BlockSize);
        // With a gap of 0 there is no room to write the header in place, yet the bytes must come
        // out the same.
        QTest::newRow("buffer without a gap") << 50 << 800 << 0;
    }

    void assembledInPlace()
    {
        QFETCH(int, words);
        QFETCH(int, segments);
        QFETCH(int, gap);
        const QList<quint64> list = sampleWords(words);
        const QJsonObject description = MarkDataHeader::jobDescription(1, 0, 0.0, 12.25, sampleSegments(segments));
        MarkWordBuffer buffer(gap);
        buffer << list;
        const QByteArray expected = MarkDataHeader::assemble(description, list);
        const QByteArray assembled = MarkDataHeader::assemble(description, buffer);
        QCOMPARE(assembled.size(), expected.size());
        QVERIFY(assembled == expected);
        // assemble() takes the contents over, so the same buffer cannot be assembled a second
        // time.
        QCOMPARE(buffer.written(), qsizetype(0));
    }

    // Growth past what was reserved keeps every word; a buffer that continues
    // a list counts from the list's end; a moved-from buffer starts over.
    void growsContinuesAndMoves()
    {
        const QList<quint64> words = sampleWords(20000);
        // A gap of 16 bytes, continuing a list of 7 words: written() counts this buffer's own
        // 20000 words, size() adds the 7 and gives 20007.
        MarkWordBuffer buffer(16, 7);
        // Far less than the 20000 words that follow, so the buffer has to grow while it is being
        // filled.
        buffer.reserve(10);
        for (quint64 w : words)
            buffer << w;
        QCOMPARE(buffer.written(), words.size());
        QCOMPARE(buffer.size(), words.size() + 7);
        QCOMPARE(buffer.toList(), words);

        QList<quint64> list = sampleWords(7);
        const QList<quint64> before = list;
        // This copies: the words are still in the buffer when it is moved below.
        buffer.appendTo(list);
        QCOMPARE(list, before + words);

        MarkWordBuffer moved(std::move(buffer));
        QCOMPARE(moved.toList(), words);
        // The moved-from buffer has a defined state: empty and ready for new words, which do not
        // show up in the buffer it was moved to.
        QCOMPARE(buffer.written(), qsizetype(0));
        buffer << quint64(42);
        QCOMPARE(buffer.toList(), QList<quint64>{42});
        QCOMPARE(moved.written(), words.size());

        const QByteArray bytes = moved.takeBytes();
        // 16 + 20000 x 8 = 160016 bytes; the 7 words the buffer continued from are not among them.
        QCOMPARE(bytes.size(), 16 + words.size() * 8);
        QCOMPARE(bytes.left(16), QByteArray(16, '\0'));
        QCOMPARE(bytes.mid(16), MarkDataHeader::wordBytes(words));
    }

    // The run's bytes are the word list's, behind the gap, segments alike.
    void runBytesMatchItsWords()
    {
        MarkItemView item;
        item.shapeId = 3;
        item.pos = QPointF(25000, 25000);
        item.width = 1000;
        item.height = 1000;
        item.polygons = {QPolygonF(QRectF(-500, -500, 1000, 1000))};
        // Three fill lines: the second starts at (500, 0), where the first ends, and the third
        // starts away from the end of the second, so both joined and separate lines occur.
        item.fillPoints = QPolygonF({QPointF(-500, 0), QPointF(500, 0), QPointF(500, 0), QPointF(-500, 10),
                                     QPointF(-500, 20), QPointF(500, 20)});
        QList<MarkItemView> listItems{item, item};
        // A run writes power words back into its views, so each run gets its own list, and its own
        // generator as well.
        QList<MarkItemView> bufferItems = listItems;
        QJsonArray listSegments, bufferSegments;
        const QList<quint64> words = DataGeneration().genMarkWords(listItems, listSegments);
        MarkWordBuffer buffer = DataGeneration().genMarkData(bufferItems, bufferSegments, MarkDataHeader::BlockSize);
        QCOMPARE(bufferSegments, listSegments);
        QCOMPARE(buffer.takeBytes(), QByteArray(MarkDataHeader::BlockSize, '\0') + MarkDataHeader::wordBytes(words));
    }

    // A hook writes into a list of its own; the segment it opens there
    // still points at its words within the run.
    void hookSegmentsPointAtTheirWords()
    {
        const quint64 marker = MarkWord::point(MarkWord::MarkedMove, 123, 456);
        DataGeneration gen;
        gen.setBitmapWordsHook([marker](DataGeneration &, MarkItemView &, QList<quint64> &words,
                                        QJsonArray &segments, QPointF, double &) {
            // This word in front puts the segment at byte 8 of the hook's own list, for both
            // images alike. Taken over unchanged, both segments would point at the second word of
            // the run.
            words << MarkWord::operand(MarkWord::CornerDelay, 7);
            QJsonObject segment = MarkDataHeader::openSegment(words, 2);
            words << marker << marker;
            MarkDataHeader::closeSegment(segment, words, segments);
        });
        QList<MarkItemView> items{imageItem(), imageItem()};
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        int hookSegments = 0;
        for (const QJsonValue &v : segments) {
            const QJsonObject s = v.toObject();
            // times 2 tells the hook's segments from the generator's own; the count at the end
            // fails if one is missing.
            if (s.value(QStringLiteral("times")).toDouble() != 2.0)
                continue;
            ++hookSegments;
            const qsizetype first = s.value(QStringLiteral("start")).toInteger() / 8;
            QCOMPARE(s.value(QStringLiteral("len")).toInteger(), 16);
            QVERIFY(first > 0);
            QCOMPARE(words.value(first), marker);
            QCOMPARE(words.value(first + 1), marker);
            QCOMPARE(words.value(first - 1), MarkWord::operand(MarkWord::CornerDelay, 7));
        }
        QCOMPARE(hookSegments, 2);
    }

    // A run that fails delivers no bytes, not even the gap.
    void failedRunDeliversNothing()
    {
        MarkItemView item = imageItem();
        item.shapeId = 3;
        // A single NaN coordinate is enough to make the run fail.
        item.polygons = {QPolygonF({QPointF(0, 0), QPointF(std::numeric_limits<double>::quiet_NaN(), 0)})};
        QList<MarkItemView> items{item};
        QJsonArray segments;
        // Has to be registered before the run, and fails the test if the warning never comes. The
        // text says that something is not a finite number.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("不是有限数值")));
        DataGeneration gen;
        MarkWordBuffer buffer = gen.genMarkData(items, segments, MarkDataHeader::BlockSize);
        // A failed run still returns a buffer, so a caller has to ask errorString() to learn of
        // the failure.
        QVERIFY(!gen.errorString().isEmpty());
        QCOMPARE(buffer.written(), qsizetype(0));
        QVERIFY(buffer.takeBytes().isEmpty());
        QVERIFY(segments.isEmpty());
    }
};

VELTRANE_TEST(TestMarkWordBuffer)
#include "tst_MarkWordBuffer.moc"
