/*
 * Checks the word stream that DataGeneration builds for a pointer preview, comparing decoded text
 * with hand-computed expectations. Parameter words come first, then jumps and moves along a shared
 * frame or the items' outlines, then a closing JUMP and END with v=0. The project variant also
 * fills a JSON array that cuts the stream into byte ranges with repeat counts. Device and line
 * settings are shared state outside the generator, so init() puts both back before each test, and
 * a test needing other values sets them before generating.
 */
#include "../markdata/MarkTestSupport.h"

#include "markdata/DataGeneration.h"
#include "markdata/MarkWord.h"
#include "markdata/PreviewRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainterPath>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
const QPointF Centre(25000, 25000);

// The flat device with a blue pointer at 30 kHz, 50 %, 500 mm/s.
QMap<QString, QVariant> pointerDevice(int frty = 2, double freq = 30)
{
    // The inserts overwrite whatever flatDevice() holds under these keys, so a test can vary
    // pointer type and frequency while power, speed and $M308 stay fixed.
    QMap<QString, QVariant> d = MarkTest::flatDevice();
    d.insert(QStringLiteral("$FRTY"), frty);
    d.insert(QStringLiteral("$L303"), freq);
    d.insert(QStringLiteral("$L302"), 50);
    d.insert(QStringLiteral("$L300"), 500);
    d.insert(QStringLiteral("$M308"), 25);
    return d;
}

// The polygon is relative to pos and closed by repeating its first corner, so one lap is four
// moves. At the centre, 1000 units span 13107 counts around 32767.5: -500 gives 32767.5 - 6553.5 =
// 26214 and +500 gives 39321. Other expected coordinates follow the same scale.
MarkItemView rectangle(const QPointF &pos = Centre, double size = 1000)
{
    MarkItemView item;
    item.shapeId = 3;
    item.pos = pos;
    item.width = size;
    item.height = size;
    const double h = size / 2;
    item.polygons = {QPolygonF({QPointF(-h, -h), QPointF(h, -h), QPointF(h, h), QPointF(-h, h), QPointF(-h, -h)})};
    return item;
}

// Builds one line in the format of MarkWordDecoder::describe(), so expected and decoded words can
// be compared as text. Spacing and the "v=" part must match the decoder exactly.
QString w(const char *op, int x, int y, int v)
{
    return QStringLiteral("%1 %2,%3 v=%4").arg(QLatin1String(op)).arg(x).arg(y).arg(v);
}

// Plain order 9, 5, 8, 12, 7; frame order 9, 5, 12, 8, 7.
QStringList params(bool frameOrder, bool projectOutline = false, int channel = 2)
{
    // These values belong to the 30 kHz device: 100000 / 30 gives 3333, and the period word holds
    // one less, 3332. A test that changes frequency or axis scale can't use this list unchanged.
    const QString ch = QStringLiteral("CHANNEL %1").arg(channel), src = QStringLiteral("SOURCE 3"),
                  period = QStringLiteral("PERIOD 3332"), axis = QStringLiteral("AXIS_SPEED 206155"),
                  speed = QStringLiteral("SPEED 2748737");
    if (frameOrder)
        return {ch, src, axis, period, speed};
    // Project outlines put the axis speed last: 9, 5, 8, 7, 12. The flag has no effect when
    // frameOrder is set, because frames use one order for both variants.
    if (projectOutline)
        return {ch, src, period, speed, axis};
    return {ch, src, period, axis, speed};
}

// Compact output has no whitespace and QJsonObject keeps its keys sorted, so the expected strings
// must list len, start, times in that order.
QByteArray json(const QJsonArray &a)
{
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

// Each lap ends on the corner where it began, so the next one needs no jump with the beam on. The
// opening JUMP already carries the power 2464. With closingJumps, a lap gains a fifth word, a JUMP
// in place with v=0.
QStringList frameLaps(int laps, bool closingJumps)
{
    QStringList l{w("JUMP", 26214, 26214, 2464)};
    for (int k = 0; k < laps; ++k) {
        l << w("MOVE", 39321, 26214, 2464) << w("MOVE", 39321, 39321, 2464) << w("MOVE", 26214, 39321, 2464)
          << w("MOVE", 26214, 26214, 2464);
        if (closingJumps)
            l << w("JUMP", 26214, 26214, 0);
    }
    return l;
}
} // namespace

class TestPreviewWords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the first init(), so QStandardPaths already points at its test
    // locations when settings are first written.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test function and each data row, so an LtoR value or a device set by one
    // case does not reach the next.
    void init()
    {
        GenerationTestEnvironment::reset(pointerDevice());
        MarkTest::writeLineSettings({});
    }
    void cleanupTestCase() { MarkTest::writeLineSettings({}); }

    // The blue and UV values pack a halving count above ten bits of scaled period. At 30 kHz, 3333
    // is halved to 1666 and then 833, which fits below 1024; 50 % of it is 416, giving (2 << 10) |
    // 416 = 2464. At 0 kHz, counted as 1, 100000 needs seven halvings to reach 781, and half of
    // that is 390. Red has the fixed value 10, and no pointer gives 0.
    void pointerTypes_data()
    {
        QTest::addColumn<int>("frty");
        QTest::addColumn<double>("freq");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("value");
        QTest::newRow("red pointer") << 1 << 30.0 << 3 << 10.0;
        QTest::newRow("no pointer") << 0 << 30.0 << 0 << 0.0;
        QTest::newRow("blue, 30 kHz, 50 %: 3333 halved twice") << 2 << 30.0 << 2 << 2464.0;
        QTest::newRow("UV") << 4 << 30.0 << 3 << 2464.0;
        QTest::newRow("blue, 0 kHz counts as 1") << 2 << 0.0 << 2 << double((7 << 10) | 390);
    }
    void pointerTypes()
    {
        QFETCH(int, frty);
        QFETCH(double, freq);
        QFETCH(int, channel);
        QFETCH(double, value);
        QCOMPARE(PreviewRun::channelFor(frty), channel);
        QCOMPARE(PreviewRun::powerValueFor(frty, freq, 50), value);
    }

    void frameOfOneRectangle()
    {
        DataGeneration gen;
        const QList<quint64> words = gen.genPreviewWords({rectangle()}, 1, true);
        // The first point of every later lap is the pen position: skipped.
        const QStringList expected = params(true) + frameLaps(10, false)
            + QStringList{w("JUMP", 26214, 26214, 0), w("END", 26214, 26214, 0)};
        COMPARE_WORDS(words, expected);
        // Five parameter words, the opening jump, ten laps of four moves, then the closing jump
        // and END: 48 words.
        QCOMPARE(words.size(), 5 + 1 + 40 + 2);
    }

    void frameOfOneRectangleForTheProject()
    {
        DataGeneration gen;
        QJsonArray segments;
        const QList<quint64> words = gen.genPreviewProjectWords({rectangle()}, segments, 1, true);
        const QStringList expected = params(true) + frameLaps(10, true)
            + QStringList{w("JUMP", 26214, 26214, 0), w("END", 26214, 26214, 0)};
        COMPARE_WORDS(words, expected);
        // Lengths and starts are in bytes, eight per word. Parameters, opening jump and ten laps
        // of five words make 5 + 1 + 50 = 56 words, or 448 bytes, repeated 100000 times. The
        // closing two words form their own segment that runs once.
        QCOMPARE(json(segments), QByteArray(R"([{"len":448,"start":0,"times":100000},)"
                                            R"({"len":16,"start":448,"times":1}])"));
    }

    void frameAroundTwoItems()
    {
        DataGeneration gen;
        // Placed far outside the two rectangles, so the frame would visibly grow if the delay were
        // counted.
        MarkItemView delay = rectangle(Centre + QPointF(5000, 5000));
        delay.shapeId = 15; // delays have no frame
        const QList<quint64> words = gen.genPreviewWords(
            {rectangle(Centre + QPointF(-500, 0)), rectangle(Centre + QPointF(500, 0)), delay}, 1, true);
        const QStringList lines = MarkWordDecoder::describe(words);
        // Each framed item contributes its own parameter words, but the delay adds none. The
        // single shared frame therefore starts at index 10.
        COMPARE_WORDS(words.mid(0, 10), params(true) + params(true));
        // The rectangles together reach from -1000 to +1000 in x: 32767.5 - 13107 rounds to 19661
        // and 32767.5 + 13107 to 45875.
        QCOMPARE(lines.at(10), w("JUMP", 19661, 26214, 2464));
        QCOMPARE(lines.at(11), w("MOVE", 45875, 26214, 2464));
    }

    // Mode 1 replaces the outline with a line across the job and an arrow along the rotary axis,
    // even though no frame is requested. The parameters still come in frame order, with the axis
    // speed at index 2.
    void rotaryArrow()
    {
        GenerationTestEnvironment::reset(pointerDevice());
        DataGeneration gen;
        gen.setMode(1);
        const QList<quint64> words = gen.genPreviewWords({rectangle()}, 1, false);
        const QStringList lines = MarkWordDecoder::describe(words);
        // One opening jump plus ten laps of nine moves gives the 91 words between parameters and
        // ending.
        QCOMPARE(lines.size(), 5 + 91 + 2);
        // This is 206155 * 25 / 30, rounded, where 206155 is the axis speed expected of the
        // ordinary frame.
        QCOMPARE(lines.at(2), QStringLiteral("AXIS_SPEED 171796"));
        // The job's top edge is put on the field centre along the axis (y).
        QCOMPARE(lines.at(5), w("JUMP", 26214, 32767, 2464));
        // One lap runs to the right end, back to the middle, up the shaft, out and back along each
        // arrowhead stroke, down the shaft and on to the left end, where the next lap begins.
        QCOMPARE(lines.mid(6, 9),
                 (QStringList{w("MOVE", 39321, 32767, 2464), w("MOVE", 32768, 32767, 2464),
                              w("MOVE", 32768, 39321, 2464), w("MOVE", 30801, 37354, 2464),
                              w("MOVE", 32768, 39321, 2464), w("MOVE", 34734, 37354, 2464),
                              w("MOVE", 32768, 39321, 2464), w("MOVE", 32768, 32767, 2464),
                              w("MOVE", 26214, 32767, 2464)}));
        QCOMPARE(lines.count(QStringLiteral("MOVE 39321,32767 v=2464")), 10);
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{w("JUMP", 32767, 32767, 0), w("END", 32767, 32767, 0)}));
        QCOMPARE(gen.rotaryAxis(), 1);
    }

    // The second polygon starts where the first one ends, so tracing continues without a jump.
    // Outline jumps to a start carry v=1, unlike the opening jump of a frame, which carries the
    // pointer power.
    void outlineJoinsTouchingPolygons()
    {
        MarkItemView item = rectangle();
        item.polygons = {QPolygonF({QPointF(-500, 0), QPointF(0, 0)}), QPolygonF({QPointF(0, 0), QPointF(500, 0)})};
        DataGeneration gen;
        const QList<quint64> words = gen.genPreviewWords({item}, 1, false);
        const QStringList expected = params(false)
            + QStringList{w("JUMP", 26214, 32768, 1), w("MOVE", 32768, 32768, 2464), w("MOVE", 39321, 32768, 2464),
                          w("JUMP", 39321, 32768, 0), w("END", 39321, 32768, 0)};
        COMPARE_WORDS(words, expected);
    }

    void outlineSegmentsOfTheProject()
    {
        MarkItemView item = rectangle();
        item.polygons = {QPolygonF({QPointF(-500, 0), QPointF(0, 0)})};
        MarkItemView hidden = item;
        hidden.print = false;
        DataGeneration gen;
        QJsonArray segments;
        const QList<quint64> words = gen.genPreviewProjectWords({item, hidden, item}, segments, 1, false);
        // Only the first item's parameters are checked here; the segment lengths below show that
        // the second printed item has its own set.
        COMPARE_WORDS(words.mid(0, 5), params(false, true));
        // One segment per printed item, then the closing one.
        QCOMPARE(json(segments), QByteArray(R"([{"len":56,"start":0,"times":1},{"len":56,"start":56,"times":1},)"
                                            R"({"len":16,"start":112,"times":1}])"));
        // Each printed item takes five parameters, a jump and a move: 7 words, or 56 bytes. Two of
        // them plus the closing pair make 16 words, and the hidden item leaves neither words nor a
        // segment.
        QCOMPARE(words.size(), 16);
    }

    void codeModulesAsDots_data()
    {
        QTest::addColumn<int>("symbolPolygons");
        QTest::addColumn<int>("fillType");
        QTest::addColumn<QStringList>("expected");
        const QStringList text{w("JUMP", 36700, 32768, 1), w("MOVE", 38010, 32768, 2464)};
        // A dot is a JUMP and a MOVE2 at the polygon's first point, both with v=0. For x = -400
        // the exact position is 27524.7, which appears as 27525 in the jump and 27524 in the
        // MOVE2, so the one-count difference is expected.
        QTest::newRow("two module polygons as dots, then the text")
            << 2 << 0
            << (QStringList{w("JUMP", 26214, 26214, 0), w("MOVE2", 26214, 26214, 0), w("JUMP", 27525, 26214, 0),
                            w("MOVE2", 27524, 26214, 0)}
                + text);
        QTest::newRow("before the first build every polygon is an outline")
            << -1 << 0
            << (QStringList{w("JUMP", 26214, 26214, 1), w("MOVE", 26214, 27525, 2464), w("JUMP", 27525, 26214, 1),
                            w("MOVE", 27525, 27525, 2464)}
                + text);
        QTest::newRow("hatched codes are outlines")
            << 2 << 1
            << (QStringList{w("JUMP", 26214, 26214, 1), w("MOVE", 26214, 27525, 2464), w("JUMP", 27525, 26214, 1),
                            w("MOVE", 27525, 27525, 2464)}
                + text);
    }
    void codeModulesAsDots()
    {
        QFETCH(int, symbolPolygons);
        QFETCH(int, fillType);
        QFETCH(QStringList, expected);
        MarkItemView code = rectangle();
        code.shapeId = 10;
        code.fillType = fillType;
        // Counts the leading polygons that are code modules; polygons after them are text and stay
        // outlines. A value of -1 stands for a code that has not been built yet.
        code.symbolPolygonCount = symbolPolygons;
        code.polygons = {QPolygonF({QPointF(-500, -500), QPointF(-500, -400)}),
                         QPolygonF({QPointF(-400, -500), QPointF(-400, -400)}),
                         QPolygonF({QPointF(300, 0), QPointF(400, 0)})};
        DataGeneration gen;
        const QList<quint64> words = gen.genPreviewWords({code}, 1, false);
        // Skips the five parameter words and leaves the closing jump and END out of the
        // comparison.
        COMPARE_WORDS(words.mid(5, expected.size()), expected);
    }

    void textCharactersInConveyorOrder_data()
    {
        QTest::addColumn<QString>("ltoR");
        QTest::addColumn<int>("firstX");
        QTest::newRow("LtoR 2: right-hand character first") << QStringLiteral("2") << 36700;
        QTest::newRow("LtoR 0: text order") << QStringLiteral("0") << 26214;
        QTest::newRow("LtoR 1: left-hand character first") << QStringLiteral("1") << 26214;
    }
    // The characters start at x = -500 and x = 300, that is 26214 and 36700, so the first jump
    // after the parameters tells which one is traced first. Text order here also runs left to
    // right, hence the equal results for 0 and 1.
    void textCharactersInConveyorOrder()
    {
        QFETCH(QString, ltoR);
        QFETCH(int, firstX);
        MarkTest::writeLineSettings({{QStringLiteral("LtoR"), ltoR}});
        MarkItemView text = rectangle();
        text.shapeId = 9;
        text.textType = 1;
        text.charPolygons = {{QPolygonF({QPointF(-500, 0), QPointF(-400, 0)})},
                             {QPolygonF({QPointF(300, 0), QPointF(400, 0)})}};
        DataGeneration gen;
        const QList<quint64> words = gen.genPreviewWords({text}, 1, false);
        QCOMPARE(MarkWord::xOf(words.at(5)), firstX);
    }

    void croppedImageFramesItsCropOutline()
    {
        MarkItemView image = rectangle();
        image.shapeId = 12;
        // The corner polygon covers the full 1000-unit image while the crop covers only the middle
        // 500, so the first corner shows which was framed: 26214 or 29491.
        image.image.mappedCornerPolygon = image.polygons.first();
        QPainterPath crop;
        crop.addRect(QRectF(-250, -250, 500, 500));
        image.image.cropPath = crop;
        image.image.transform = QTransform::fromTranslate(0, 0);
        DataGeneration gen;
        const QStringList lines = MarkWordDecoder::describe(gen.genPreviewWords({image}, 1, true));
        QCOMPARE(lines.at(5), w("JUMP", 29491, 29491, 2464)); // the crop corner
        QCOMPARE(lines.count(w("MOVE", 36044, 29491, 2464)), 10);
        // With a second item the frame is the rectangle around both.
        const QStringList both =
            MarkWordDecoder::describe(gen.genPreviewWords({image, rectangle(Centre + QPointF(100, 0))}, 1, true));
        // Two sets of parameters put the jump at index 10. The corner at 26214 comes from the
        // uncropped image: the crop would start at -250 and the second rectangle starts at -400.
        QCOMPARE(both.at(10), w("JUMP", 26214, 26214, 2464));
    }

    // The preview's generator is new and does not read "$CF07": its axis
    // speed uses the reference scale S as the last mark-data run read it,
    // 1 before any run.
    void axisSpeedUsesTheScaleOfTheLastMarkRun()
    {
        // Builds a new generator on each call, so a changed result can only come from state kept
        // outside the instance.
        const auto axisWord = [] {
            DataGeneration preview;
            return MarkWordDecoder::describe(preview.genPreviewWords({rectangle()}, 1, true)).at(2);
        };
        QMap<QString, QVariant> device = pointerDevice();
        device.insert(QStringLiteral("$CF07"), 2.0);
        GenerationTestEnvironment::reset(device);
        // Must be checked before genMarkWords() runs: the device already holds scale 2, yet the
        // preview still uses 1.
        QCOMPARE(axisWord(), QStringLiteral("AXIS_SPEED 206155"));

        DataGeneration mark;
        QList<MarkItemView> items{rectangle()};
        QJsonArray segments;
        QVERIFY(!mark.genMarkWords(items, segments).isEmpty());
        // Twice the scale doubles the axis speed: 2 * 206155 = 412310.
        const quint64 doubled = DataGeneration::speedValue(30.0, 2.0, 100);
        QCOMPARE(doubled, quint64(412310));
        QCOMPARE(axisWord(), QStringLiteral("AXIS_SPEED %1").arg(doubled));
    }

    void noFrequencyNoPeriodWord()
    {
        GenerationTestEnvironment::reset(pointerDevice(2, 0));
        DataGeneration gen;
        const QStringList lines = MarkWordDecoder::describe(gen.genPreviewWords({rectangle()}, 1, true));
        for (const QString &l : lines)
            QVERIFY2(!l.startsWith(QLatin1String("PERIOD")), qPrintable(l));
        // Without the period word only four parameters remain, so the speed moves up to index 3
        // and the opening jump to index 4. The power is still computed, with 0 kHz counted as 1.
        QCOMPARE(lines.at(3), QStringLiteral("SPEED 2748737"));
        QCOMPARE(lines.at(4), w("JUMP", 26214, 26214, (7 << 10) | 390));
    }

    // An empty frame yields no words at all, not even parameters or an ending, and leaves the
    // segment array empty. An empty outline still yields its closing pair, so callers can't treat
    // the two modes alike.
    void emptyJobs()
    {
        DataGeneration gen;
        QJsonArray segments;
        QVERIFY(gen.genPreviewProjectWords({}, segments, 1, true).isEmpty());
        QVERIFY(segments.isEmpty());
        // Outline mode with nothing to trace: closing jump and end at the centre.
        COMPARE_WORDS(gen.genPreviewWords({}, 1, false),
                      (QStringList{w("JUMP", 32768, 32768, 0), w("END", 32768, 32768, 0)}));
        // Frame mode with only unprintable items: nothing to frame.
        MarkItemView hidden = rectangle();
        hidden.print = false;
        QVERIFY(gen.genPreviewWords({hidden}, 1, true).isEmpty());
    }
};

// The .moc include that follows is needed because a Q_OBJECT class defined in a .cpp file has its
// meta-object code compiled into that same file.
VELTRANE_TEST(TestPreviewWords)
#include "tst_PreviewWords.moc"
