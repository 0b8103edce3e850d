/*
 * Pins down the words the generator writes for small jobs, compared as text from
 * MarkWordDecoder::describe(). Tests build MarkItemView lists by hand, run them through
 * genMarkWords() and compare the words with inline lists or expected files and the segments with
 * JSON literals; a few call the MarkRun helpers directly. Device parameters and line settings are
 * shared state, so init() resets both, and a test that changes them does so before its run. One
 * scale underlies the coordinates: 50 scene units are 1 mm, and 1 mm is 655.35 field steps,
 * counted from the centre at 32767.5.
 */
#include "MarkTestSupport.h"

#include "markdata/DataGeneration.h"
#include "markdata/GCode.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkRun.h"
#include "markdata/MarkWord.h"

#include <QJsonDocument>
#include "TestWait.h"

#include "ExpectedFile.h"
#include "TestRegistry.h"

using QStringMap = QMap<QString, QString>;

namespace {
const QPointF GoldenCentre(25000, 25000);

// A closed outline: the fifth point repeats the first, so marking it takes four marked moves.
QPolygonF square(double half)
{
    return QPolygonF({QPointF(-half, -half), QPointF(half, -half), QPointF(half, half), QPointF(-half, half),
                      QPointF(-half, -half)});
}

// A 20 mm square: 1000 / 50 x 655.35 = 13107 field steps a side, reaching 6553.5 steps to each
// side of pos.
MarkItemView rectangle(const QPointF &pos, double repeat = 1.0)
{
    MarkItemView item;
    item.shapeId = 3;
    item.pos = pos;
    item.width = 1000;
    item.height = 1000;
    item.repeat = repeat;
    item.polygons = {square(500)};
    return item;
}

// QJsonObject keeps its keys sorted, so the text lists len, start, times and can be compared with
// a literal.
QByteArray json(const QJsonArray &segments)
{
    return QJsonDocument(segments).toJson(QJsonDocument::Compact);
}

// Parameter words every item of the flat fibre device starts with.
QStringList header(int channel = 1)
{
    // CHANNEL and SOURCE carry the same number here. These three words and the four of itemTail()
    // are the 7 words, 56 bytes, of the parameter segments in the tests below.
    return {QStringLiteral("CHANNEL %1").arg(channel), QStringLiteral("SOURCE %1").arg(channel),
            QStringLiteral("AXIS_SPEED 206155")};
}

QStringList itemTail()
{
    // SPEED 6871842 belongs to 1000 mm/s, the speed at which timeEstimate() marks 10 mm in about
    // 10 ms.
    return {QStringLiteral("PERIOD 3332"), QStringLiteral("CORNER 200"), QStringLiteral("SPEED 6871842"),
            QStringLiteral("DELAY 240")};
}

// The centre, 32767.5, is rounded up to 32768 here, while the jump of a delay item truncates the
// same position to 32767.
const QString ReturnJump = QStringLiteral("JUMP 32768,32768 v=0");
const QString EndWord = QStringLiteral("END 32768,32768 v=0");
} // namespace

class TestMarkWordsGolden : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        GenerationTestEnvironment::reset(MarkTest::flatDevice());
        MarkTest::writeLineSettings({});
    }
    // init() clears settings before a test, so those written by the last one are cleared here.
    void cleanupTestCase() { MarkTest::writeLineSettings({}); }

    void emptyJob()
    {
        DataGeneration gen;
        QList<MarkItemView> items;
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        // Even an empty job ends with END, a segment of one 8-byte word. There is no jump home, as
        // the pen has not left the centre.
        COMPARE_WORDS(words, QStringList{EndWord});
        QCOMPARE(json(segments), QByteArray(R"([{"len":8,"start":0,"times":1}])"));
        QCOMPARE(gen.estimatedTime(), 0.0);
        // Items that are not printable, or not canvas items, are skipped.
        QList<MarkItemView> skipped(2, rectangle(GoldenCentre));
        skipped[0].print = false;
        skipped[1].canvasItem = false;
        QJsonArray s2;
        DataGeneration gen2;
        // Neither view leaves even its parameter words, so the result equals that of the empty
        // job.
        COMPARE_WORDS(gen2.genMarkWords(skipped, s2), QStringList{EndWord});
    }

    void twoRectangles()
    {
        QList<MarkItemView> items{rectangle(GoldenCentre), rectangle(GoldenCentre + QPointF(1000, 0), 2.0)};
        DataGeneration gen;
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        COMPARE_EXPECTED_FILE(MarkWordDecoder::describe(words), QStringLiteral("two-rectangles"));
        // The segments join without gap or overlap: 56 + 72 = 128, + 56 = 184, + 72 = 256, + 16 =
        // 272 bytes, or 34 words. The second rectangle's repeat shows as times 2 on its geometry
        // and adds no words.
        QCOMPARE(json(segments),
                 QByteArray(R"([{"len":56,"start":0,"times":1},{"len":72,"start":56,"times":1},)"
                            R"({"len":56,"start":128,"times":1},{"len":72,"start":184,"times":2},)"
                            R"({"len":16,"start":256,"times":1}])"));
        // The power word goes back to the items.
        QCOMPARE(items[0].powerWord, 153.0);
        QCOMPARE(items[1].powerWord, 153.0);
    }

    void wrappedInTheHeaderBlock()
    {
        QList<MarkItemView> items{rectangle(GoldenCentre)};
        DataGeneration gen;
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        const QByteArray bytes =
            MarkDataHeader::assemble(MarkDataHeader::jobDescription(1, 0, 14.0, gen.estimatedTime(), segments), words);
        // The description ends at the first zero byte, while the words start at BlockSize however
        // short it is. That holds as long as the description fits in the block, as it does for one
        // rectangle.
        const QJsonObject job = QJsonDocument::fromJson(bytes.left(bytes.indexOf('\0'))).object();
        QCOMPARE(job.value(QStringLiteral("data")).toArray(), segments);
        QCOMPARE(job.value(QStringLiteral("time")).toDouble(), gen.estimatedTime());
        QCOMPARE(MarkWordDecoder::fromBytes(bytes.mid(MarkDataHeader::BlockSize)), words);
    }

    void rotaryJobStartsAtTheFieldCentre()
    {
        auto device = MarkTest::flatDevice();
        device.insert(QStringLiteral("$M301"), 2); // motor moves the work along galvo x
        // Set before the generator is created and run; init() brings the flat device back for the
        // next test.
        GenerationEnvironment::setDeviceParams(device);
        QList<MarkItemView> items{rectangle(GoldenCentre)};
        DataGeneration gen;
        gen.setMode(1);
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        QCOMPARE(gen.rotaryAxis(), 0);
        // The rectangle's left edge is the job's lowest x: it lands on 32767.
        QCOMPARE(GalvoMapping::rotaryMinX(), 26214.0);
        for (quint64 w : words) {
            // Jumps without power are passed over; the first one with power word 153 leads to the
            // contour. The test returns there, so reaching QFAIL means that no such jump was
            // written.
            if (MarkWord::opcodeOf(w) == MarkWord::Jump && MarkWord::valueOf(w) == 153) {
                QCOMPARE(MarkWordDecoder::describe(w), QStringLiteral("JUMP 32767,26214 v=153"));
                return;
            }
        }
        QFAIL("no contour jump");
    }

    void timeEstimate()
    {
        // A 10 mm line from the pen, repeated twice, then the jump home:
        // 2 x (10.01012 ms + 80 us off + 100 us jump delay + 50 us lead)
        // + 2.51012 ms home at 4000 mm/s + 150 us.
        MarkItemView line = rectangle(GoldenCentre, 2.0);
        line.polygons = {QPolygonF({QPointF(0, 0), QPointF(500, 0)})};
        QList<MarkItemView> items{line};
        DataGeneration gen;
        QJsonArray segments;
        gen.genMarkWords(items, segments);
        // In figures: 2 x 10.24012 ms + 2.66012 ms = 23.14036 ms. The tolerance leaves room for
        // floating-point rounding and little else.
        QVERIFY2(qAbs(gen.estimatedTime() - 0.02314036) < 1e-12,
                 qPrintable(QString::number(gen.estimatedTime(), 'g', 17)));
    }

    void fillOnlyItemSharesWordsWithTheNext()
    {
        MarkItemView fill = rectangle(GoldenCentre);
        fill.polygons.clear();
        fill.enableOutline = false;
        // Two hatch lines joined at (500, -100), then a separate one.
        fill.fillPoints = QPolygonF({QPointF(-500, -100), QPointF(500, -100), QPointF(500, -100), QPointF(500, 100),
                                     QPointF(-500, 300), QPointF(500, 300)});
        QList<MarkItemView> items{fill, rectangle(GoldenCentre)};
        DataGeneration gen;
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        COMPARE_EXPECTED_FILE(MarkWordDecoder::describe(words), QStringLiteral("fill-only-item-then-rectangle"));
        // The second item's first three words end the first geometry segment
        // and start the second parameter segment.
        QCOMPARE(json(segments),
                 QByteArray(R"([{"len":56,"start":0,"times":1},{"len":88,"start":56,"times":1},)"
                            R"({"len":64,"start":112,"times":1},{"len":72,"start":176,"times":1},)"
                            R"({"len":16,"start":248,"times":1}])"));
    }

    void powerBeyondTheValueFieldIsClamped()
    {
        // Source 0 at 0.5 kHz: eight halvings, exponent 8 above the count.
        MarkItemView item = rectangle(GoldenCentre);
        item.source = 0;
        item.freq = 0.5;
        QList<MarkItemView> items{item};
        DataGeneration gen;
        QJsonArray segments;
        // One registration covers one message, and this run warns twice. 8660 is 8 x 1024 + 468,
        // the exponent above the count.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("power word 8660 at 0.5 kHz")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("power word 8660 at 0.5 kHz")));
        const QList<quint64> words = gen.genMarkWords(items, segments);
        // 8191 is the largest 13-bit value. Cutting 8660 down to its low 13 bits would leave 468,
        // an entirely different power word, so the value is limited and not masked.
        QCOMPARE(items[0].powerWord, 8191.0);
        int marked = 0;
        for (quint64 w : words) {
            if (MarkWord::opcodeOf(w) == MarkWord::MarkedMove) {
                QCOMPARE(MarkWord::valueOf(w), 8191);
                ++marked;
            }
        }
        // One marked move for each side of the square; without the count, a run with no marked
        // moves would pass the loop.
        QCOMPARE(marked, 4);
        // Source 0 goes out as channel 2, while items that leave the source at its default use
        // channel 1.
        QCOMPARE(MarkWordDecoder::describe(words.first()), QStringLiteral("CHANNEL 2"));
    }

    void layerSwitches()
    {
        auto device = MarkTest::flatDevice();
        device.insert(QStringLiteral("$LATY"), 2); // MOPA: pulse width and its wait
        GenerationEnvironment::setDeviceParams(device);
        MarkItemView item = rectangle(GoldenCentre);
        item.polygons.clear();
        item.fillPoints = QPolygonF({QPointF(-500, -100), QPointF(500, -100), QPointF(-500, 100), QPointF(500, 100)});
        // Keys are one past the last fill point of a run: the first line in
        // fill setting 2, the second in the item's own layer.
        item.subPathLayers = {{2, QStringLiteral("100010")}, {4, QStringLiteral("0")}};
        // Fill settings count from 1 and this list from 0, so layer 100010, fill setting 2, takes
        // the second entry.
        item.fillParams = {MarkLayerParams{500, 60, 20, 100}, MarkLayerParams{2000, 50, 50, 150},
                           MarkLayerParams{}};
        QList<MarkItemView> items{item};
        DataGeneration gen;
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        COMPARE_EXPECTED_FILE(MarkWordDecoder::describe(words), QStringLiteral("fill-layer-switches"));
    }

    void delayItem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringMap>("line");
        QTest::addColumn<QString>("wait");
        QTest::newRow("50 ms") << 0 << 50.0 << QStringMap() << QStringLiteral("WAIT 99999");
        QTest::newRow("0 ms") << 0 << 0.0 << QStringMap() << QStringLiteral("WAIT 0");
        // With Bearing set, the 50 acts as the travel of one turn: 10 / 50 x 1000 pulses x 4 =
        // 800.
        QTest::newRow("encoder, 10 mm") << 1 << 10.0
                                        << QStringMap{{QStringLiteral("UseEncode"), QStringLiteral("true")},
                                                      {QStringLiteral("Bearing"), QStringLiteral("true")},
                                                      {QStringLiteral("EncoderDiam"), QStringLiteral("50")},
                                                      {QStringLiteral("PulseNumber"), QStringLiteral("1000")}}
                                        << QStringLiteral("WAIT 800 bit31");
        // Without Bearing the 50 is a diameter, so one turn is pi x 50 = 157.08 mm: 10 / 157.08 x
        // 1000 x 4 = 254.6, cut to 254.
        QTest::newRow("encoder wheel diameter") << 1 << 10.0
                                                << QStringMap{{QStringLiteral("UseEncode"), QStringLiteral("true")},
                                                              {QStringLiteral("EncoderDiam"), QStringLiteral("50")},
                                                              {QStringLiteral("PulseNumber"), QStringLiteral("1000")}}
                                                << QStringLiteral("WAIT 254 bit31");
        QTest::newRow("line speed 600 mm/min, 10 mm")
            << 1 << 10.0 << QStringMap{{QStringLiteral("LineSpeed"), QStringLiteral("600")}}
            << QStringLiteral("WAIT 1024 bit31");
        // No waiting time can be worked out from a speed of 0. The empty last column tells
        // delayItem() to expect a warning and no wait word.
        QTest::newRow("line speed 0 writes no wait") << 1 << 10.0 << QStringMap() << QString();
        QTest::newRow("encoder diameter 0 writes no wait")
            << 1 << 10.0
            << QStringMap{{QStringLiteral("UseEncode"), QStringLiteral("true")},
                          {QStringLiteral("PulseNumber"), QStringLiteral("1000")}}
            << QString();
        // A kind other than 0 and 1 still writes a wait word, with 0, unlike the two rows before
        // it.
        QTest::newRow("unknown kind") << 2 << 10.0 << QStringMap() << QStringLiteral("WAIT 0");
    }

    void delayItem()
    {
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(QStringMap, line);
        QFETCH(QString, wait);
        MarkTest::writeLineSettings(line);
        MarkItemView delay;
        delay.shapeId = 15;
        // Far outside the field, yet the expected jump goes to the pen position: the item's own
        // place has no effect on the words.
        delay.pos = QPointF(-100000, -100000);
        delay.delayKind = kind;
        delay.delayValue = value;
        delay.enableOutline = false;
        QList<MarkItemView> items{delay};
        DataGeneration gen;
        QJsonArray segments;
        // Registered just for the rows without a wait, because an expected message that never
        // arrives fails the test.
        if (wait.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no wait written")));
        const QList<quint64> words = gen.genMarkWords(items, segments);
        // The pen position is truncated; the open segment closes at the end
        // of the run with a jump to the untouched current point (0, 0).
        QStringList expected = header() + itemTail() + QStringList{QStringLiteral("JUMP 32767,32767 v=0")};
        if (!wait.isEmpty())
            expected << wait;
        expected << QStringLiteral("JUMP 0,0 v=0") << EndWord;
        COMPARE_WORDS(words, expected);
        // 50 ms of wait plus the closing jump from the centre to (0, 0). That is 50 mm in each
        // axis, 70.7107 mm in all, or 17.6777 ms at 4000 mm/s. With the same 0.16012 ms of extra
        // jump time as in timeEstimate(), the sum is 67.8378 ms.
        if (kind == 0 && value == 50.0)
            QVERIFY2(qAbs(gen.estimatedTime() - 0.06783778952966368) < 1e-12,
                     qPrintable(QString::number(gen.estimatedTime(), 'g', 17)));
    }

    void conveyorOrder_data()
    {
        QTest::addColumn<int>("ltoR");
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<bool>("isArray");
        QTest::addColumn<bool>("unOrder");
        // Indexes of the stored polygons in the order they are to be marked.
        QTest::addColumn<QList<int>>("order");
        // Polygons stored with lowest x 30, 10, 20 mm right of centre.
        QTest::newRow("left to right") << 1 << 3 << false << false << QList<int>{1, 2, 0};
        QTest::newRow("right to left") << 2 << 3 << false << false << QList<int>{0, 2, 1};
        QTest::newRow("no ordering") << 0 << 3 << false << false << QList<int>{0, 1, 2};
        QTest::newRow("arrays keep their order") << 1 << 3 << true << false << QList<int>{0, 1, 2};
        QTest::newRow("ordering switched off") << 1 << 3 << false << true << QList<int>{0, 1, 2};
        // A 2D code is not sorted by position: it keeps its stored order for left to right and is
        // reversed for right to left.
        QTest::newRow("2D code, left to right") << 1 << 10 << false << false << QList<int>{0, 1, 2};
        QTest::newRow("2D code, right to left") << 2 << 10 << false << false << QList<int>{2, 1, 0};
    }

    void conveyorOrder()
    {
        QFETCH(int, ltoR);
        QFETCH(int, shapeId);
        QFETCH(bool, isArray);
        QFETCH(bool, unOrder);
        QFETCH(QList<int>, order);
        MarkTest::writeLineSettings({{QStringLiteral("LtoR"), QString::number(ltoR)},
                                     {QStringLiteral("unOrderEnable"), unOrder ? QStringLiteral("true")
                                                                               : QStringLiteral("false")}});
        const QList<double> lowest{1500, 500, 1000}; // 30, 10, 20 mm
        MarkItemView item = rectangle(GoldenCentre);
        item.shapeId = shapeId;
        item.isArray = isArray;
        item.polygons.clear();
        for (double x : lowest)
            item.polygons << QPolygonF({QPointF(x, 0), QPointF(x + 100, 0)});
        QList<MarkItemView> items{item};
        DataGeneration gen;
        QJsonArray segments;
        const QStringList lines = MarkWordDecoder::describe(gen.genMarkWords(items, segments));
        QStringList firstJumps;
        // Asking for v=153 leaves out the jump home, which is written with v=0.
        for (const QString &l : lines)
            if (l.startsWith(QStringLiteral("JUMP")) && l.endsWith(QStringLiteral("v=153")))
                firstJumps << l;
        QStringList expected;
        // Stored x 1500 gives 32767.5 + 30 x 655.35 = 52428, x 500 gives 39321, and x 1000 gives
        // 45874.5, rounded to 45875. In y the lines lie on the centre, 32767.5, rounded to 32768.
        for (int k : order)
            expected << QStringLiteral("JUMP %1,32768 v=153").arg(qRound(32767.5 + lowest[k] / 50.0 * 655.35));
        QCOMPARE(firstJumps, expected);
    }

    void conveyorOrderHelpers()
    {
        // Equal keys are exchanged too; an empty polygon sorts last either way.
        const QList<QPolygonF> polys{QPolygonF({QPointF(5, 0)}), QPolygonF(), QPolygonF({QPointF(5, 1)}),
                                     QPolygonF({QPointF(-2, 0), QPointF(9, 0)})};
        // Direction 1 sorts by lowest x, ascending: -2 first, then the two polygons at 5, the
        // later one ahead of the earlier.
        QCOMPARE(MarkRun::conveyorOrder(polys, 1), (QList<int>{3, 2, 0, 1}));
        // Direction 2 sorts by highest x, descending. Polygon 3 spans -2 to 9, so it leads again:
        // 9 is above 5.
        QCOMPARE(MarkRun::conveyorOrder(polys, 2), (QList<int>{3, 2, 0, 1}));
        // The last character has polygons at 20 and 40. Left to right it counts as 20, between 10
        // and 30; right to left it counts as 40, ahead of 30.
        const QList<QList<QPolygonF>> chars{{QPolygonF({QPointF(30, 0)})}, {QPolygonF({QPointF(10, 0)})},
                                            {QPolygonF({QPointF(20, 0)}), QPolygonF({QPointF(40, 0)})}};
        QCOMPARE(MarkRun::conveyorOrderCharacters(chars, 1), (QList<int>{1, 2, 0}));
        QCOMPARE(MarkRun::conveyorOrderCharacters(chars, 2), (QList<int>{2, 0, 1}));
    }

    void fillJoiningAndLayerLookup()
    {
        // Points are read in pairs, the start and end of a line. A line that starts where the
        // previous one ended extends its polyline, and the shared point is kept once: the first
        // four points become three.
        const QPolygonF fill({QPointF(0, 0), QPointF(1, 0), QPointF(1, 0), QPointF(1, 1), QPointF(1, 1 + 1e-9),
                              QPointF(2, 2), QPointF(3, 3)});
        const auto polylines = MarkRun::joinFillPolylines(fill);
        QCOMPARE(polylines.size(), 2);
        // firstIndex counts in the original fill points, before shared points are merged, as the
        // keys of the layer map do.
        QCOMPARE(polylines[0].firstIndex, 0);
        QCOMPARE(polylines[0].points, QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)}));
        QCOMPARE(polylines[1].firstIndex, 4); // 1e-9 apart is another point; the odd last point is dropped
        QCOMPARE(polylines[1].points.size(), 2);

        // The lookup takes the first key above the index: 0 finds 2, while 2 and 5 find 6. Index 6
        // has no key above it and gives a null string.
        const QMap<int, QString> layers{{2, QStringLiteral("a")}, {6, QStringLiteral("b")}};
        QCOMPARE(MarkRun::layerForIndex(layers, 0), QStringLiteral("a"));
        QCOMPARE(MarkRun::layerForIndex(layers, 2), QStringLiteral("b"));
        QCOMPARE(MarkRun::layerForIndex(layers, 5), QStringLiteral("b"));
        QVERIFY(MarkRun::layerForIndex(layers, 6).isNull());
    }

    void noReturnJumpWhenEndingAtCentre()
    {
        MarkItemView item = rectangle(GoldenCentre);
        item.polygons = {QPolygonF({QPointF(500, 0), QPointF(0, 0)})};
        QList<MarkItemView> items{item};
        DataGeneration gen;
        QJsonArray segments;
        const QStringList lines = MarkWordDecoder::describe(gen.genMarkWords(items, segments));
        // The line ends exactly on the centre, so its last move already lands on 32768,32768. The
        // jump home to the same point is still written before END, with v=0.
        QCOMPARE(lines.mid(lines.size() - 3),
                 QStringList({QStringLiteral("MOVE 32768,32768 v=153"), ReturnJump, EndWord}));
    }

    void imageAnd3DItems()
    {
        MarkItemView image = rectangle(GoldenCentre);
        image.shapeId = 12;
        // Both views keep the outline that rectangle() gave them, but no contour words appear for
        // shapes 12 and 19: what follows their parameters comes from the hooks.
        MarkItemView model = rectangle(GoldenCentre);
        model.shapeId = 19;
        QList<MarkItemView> items{image, model};
        DataGeneration gen;
        QList<QPointF> pens;
        // One hook serves both kinds. Putting the shapeId into x of the move makes the words show
        // which item called it.
        const auto hook = [&pens](DataGeneration &, MarkItemView &item, QList<quint64> &words, QJsonArray &,
                                  QPointF pen, double &time) {
            pens << pen;
            words << MarkWord::point(MarkWord::MarkedMove, item.shapeId, 0);
            time += 1.0;
        };
        gen.setBitmapWordsHook(hook);
        gen.set3DLayerWordsHook(hook);
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        // Image: corner delay twice; 3D: once; no geometry segments and, as
        // the pen never moved, no return jump.
        const QStringList expected = header() + itemTail()
            + QStringList{QStringLiteral("CORNER 200"), QStringLiteral("MOVE 12,0 v=0")} + header() + itemTail()
            + QStringList{QStringLiteral("MOVE 19,0 v=0"), EndWord};
        COMPARE_WORDS(words, expected);
        // The hooks open no segment, so the words they write, at bytes 64 and 128, lie in none.
        // The image's segment has 8 words and not 7 because of the second corner delay.
        QCOMPARE(json(segments),
                 QByteArray(R"([{"len":64,"start":0,"times":1},{"len":56,"start":72,"times":1},)"
                            R"({"len":8,"start":136,"times":1}])"));
        // Both calls get the centre unrounded. The hook receives the pen by value, so the move it
        // writes for the image does not shift the pen for the 3D item.
        QCOMPARE(pens, (QList<QPointF>{QPointF(32767.5, 32767.5), QPointF(32767.5, 32767.5)}));
        // 1.0 from each call; the parameter words add no time.
        QCOMPARE(gen.estimatedTime(), 2.0);
    }

    void trueTypeTextByCharacter()
    {
        MarkTest::writeLineSettings({{QStringLiteral("LtoR"), QStringLiteral("1")}});
        MarkItemView text = rectangle(GoldenCentre);
        text.shapeId = 9;
        text.textType = 1;
        text.polygons.clear();
        // Two characters stored right one first; each has one hatch line and
        // one outline.
        text.charPolygons = {{QPolygonF({QPointF(500, 0), QPointF(600, 0)})},
                             {QPolygonF({QPointF(-500, 0), QPointF(-400, 0)})}};
        text.charFills = {QPolygonF({QPointF(500, 100), QPointF(600, 100)}),
                          QPolygonF({QPointF(-500, 100), QPointF(-400, 100)})};
        // Outlines, fill and map of a character sit at the same index in three lists, so a
        // character without map entries still has an empty map here.
        text.charMaps = {{}, {}};
        QList<MarkItemView> items{text};
        DataGeneration gen;
        QJsonArray segments;
        const QList<quint64> words = gen.genMarkWords(items, segments);
        COMPARE_EXPECTED_FILE(MarkWordDecoder::describe(words), QStringLiteral("truetype-text-by-character"));
    }

    void rotaryModeSpeedWords()
    {
        auto device = MarkTest::flatDevice();
        device.insert(QStringLiteral("$M301"), 2); // along galvo x
        device.insert(QStringLiteral("$M309"), 50);
        GenerationEnvironment::setDeviceParams(device);
        MarkItemView item = rectangle(GoldenCentre);
        item.fillPoints = QPolygonF({QPointF(-500, 0), QPointF(500, 0)});
        QList<MarkItemView> items{item};
        DataGeneration gen;
        gen.setMode(1);
        QJsonArray segments;
        const QStringList lines = MarkWordDecoder::describe(gen.genMarkWords(items, segments));
        QStringList speeds;
        // Keeps the SPEED words and the motor's own axis speed; an AXIS_SPEED of 206155, as in
        // header(), is dropped.
        for (const QString &l : lines)
            if (l.startsWith(QStringLiteral("SPEED")) || l.startsWith(QStringLiteral("AXIS_SPEED 137436")))
                speeds << l;
        // Item words, SPEED before the fill line, item parameters, MSPEED
        // before the outline; axis-speed words of the 20 mm/s motor around
        // the moves along x.
        QCOMPARE(speeds.first(), QStringLiteral("AXIS_SPEED 137436"));
        QStringList markSpeeds;
        for (const QString &l : speeds)
            if (l.startsWith(QStringLiteral("SPEED")))
                markSpeeds << l;
        // The motor's 20 mm/s is a fiftieth of 1000 mm/s: 6871842 / 50 = 137436.8, cut to 137436.
        // The fill line thus keeps the normal speed and the outline is marked at the motor's.
        QCOMPARE(markSpeeds, QStringList({QStringLiteral("SPEED 6871842"), QStringLiteral("SPEED 6871842"),
                                          QStringLiteral("SPEED 6871842"), QStringLiteral("SPEED 137436")}));
        QCOMPARE(lines.last(), EndWord);
    }
};

VELTRANE_TEST(TestMarkWordsGolden)
#include "tst_MarkWordsGolden.moc"
