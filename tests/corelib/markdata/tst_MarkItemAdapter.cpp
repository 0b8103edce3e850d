/*
 * Checks that marking canvas items gives the same words, segments and time as marking hand-built
 * generator views of the same shapes. generate() drives both through the overloads of wordsOf():
 * views go straight to DataGeneration, items pass through MarkItemAdapter first. Contours are
 * compared likewise, contourOf() going through an item and contourAt() passing position and power
 * word directly. Device parameters and line settings live outside the test objects, so init()
 * resets them before a test, and a test that needs other settings writes them before it generates.
 */
#include "MarkTestSupport.h"

#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "markdata/DataGeneration.h"
#include "markdata/GCode.h"
#include "facade/MarkItemAdapter.h"
#include "markdata/MarkWord.h"

#include <QGraphicsRectItem>
#include <QJsonDocument>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

using StringMap = QMap<QString, QString>;

namespace {
// Maps to the field centre, 32767.5 in both axes, where the pen starts; 50 scene units are 1 mm.
const QPointF AdapterCentre(25000, 25000);

// A drawn rectangle of 1000 x 1000 scene units (20 mm), baked.
std::unique_ptr<GraphicsShapeRectItem> rectangleItem(const QPointF &pos, double repeat = 1.0)
{
    auto item = std::make_unique<GraphicsShapeRectItem>(QRect(-500, -500, 1000, 1000), false);
    // baseParam() is changed in a copy, so the repeat count takes effect through setBaseParam().
    MARK_PARAM param = item->baseParam();
    param.REPEAT = repeat;
    item->setBaseParam(param);
    item->bakeTransform();
    item->setPos(pos);
    return item;
}

// The same rectangle as the generator's own view, built by hand.
MarkItemView rectangleView(const QPointF &pos, double repeat = 1.0)
{
    MarkItemView view;
    view.shapeId = RectShapeId;
    view.pos = pos;
    view.width = 1000;
    view.height = 1000;
    view.repeat = repeat;
    // Five points for four corners: the first is repeated at the end to close the outline. They
    // are relative to pos and have to match what the baked item yields, or the two jobs differ.
    view.polygons = {QPolygonF({QPointF(-500, -500), QPointF(500, -500), QPointF(500, 500), QPointF(-500, 500),
                                QPointF(-500, -500)})};
    return view;
}

// Segments are kept as JSON text so that they can be compared with a literal; compact output lists
// the keys alphabetically, hence len, start, times.
struct Job
{
    QList<quint64> words;
    QByteArray segments;
    double time = 0.0;
};

// Takes the views by value because genMarkWords() writes the computed power word back into them;
// the caller's list stays as it was built.
QList<quint64> wordsOf(DataGeneration &gen, QList<MarkItemView> views, QJsonArray &segments)
{
    return gen.genMarkWords(views, segments);
}

// Here the list holds pointers, so the power word lands in the caller's own items, where the tests
// read it back through baseParam().
QList<quint64> wordsOf(DataGeneration &gen, const QList<QGraphicsItem *> &items, QJsonArray &segments)
{
    return MarkItemAdapter::genMarkWords(gen, items, segments);
}

// Items are canvas items or the generator's own views.
template<typename Items>
Job generate(Items items)
{
    // A new generator for each job keeps two compared jobs independent of each other.
    DataGeneration gen;
    QJsonArray segments;
    Job job;
    job.words = wordsOf(gen, items, segments);
    job.segments = QJsonDocument(segments).toJson(QJsonDocument::Compact);
    job.time = gen.estimatedTime();
    return job;
}
// One polyline through the contour generator, from a fresh pen.
struct Contour
{
    QList<quint64> words;
    QPointF current;
    // 65535 / 2, the field centre. genContourData() gets it by reference, so a changed value shows
    // that the pen has moved.
    QPointF previous{32767.5, 32767.5};
    double time = 0.0;
    quint32 corner = 0;
};

Contour contourOf(const QPolygonF &polyline, const QGraphicsItem *item)
{
    Contour c;
    DataGeneration gen;
    // The arguments 1, 39 and the two false flags repeat those in contourAt(). The helpers must
    // stay in step, or contourOfAnItem() would compare different requests.
    MarkItemAdapter::genContourData(gen, polyline, item, 1, 39, c.current, c.previous, false, false, c.words,
                                    c.time, c.corner);
    return c;
}

Contour contourAt(const QPolygonF &polyline, const QPointF &pos, double powerWord)
{
    Contour c;
    // The generator is a temporary that ends with this statement; the results outlive it because
    // they are written into c by reference.
    DataGeneration().genContourData(polyline, pos, powerWord, 1, 39, c.current, c.previous, false, false, c.words,
                                    c.time, c.corner);
    return c;
}
} // namespace

// Canvas items into mark data: the adapter and the item entry points of the
// generator.
class TestMarkItemAdapter : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first init(), so the standard paths already lead to the
    // test locations when settings are first written.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Runs before each test function and each data row, so a LineSpeed written by one
        // delayItem() row does not reach the next test.
        GenerationTestEnvironment::reset(MarkTest::flatDevice());
        MarkTest::writeLineSettings({});
    }
    void cleanupTestCase() { MarkTest::writeLineSettings({}); }

    void twoRectangleItemsAsTheirViews()
    {
        auto first = rectangleItem(AdapterCentre);
        auto second = rectangleItem(AdapterCentre + QPointF(1000, 0), 2.0);
        const Job real = generate(QList<QGraphicsItem *>{first.get(), second.get()});
        const Job expected =
            generate(QList<MarkItemView>{rectangleView(AdapterCentre), rectangleView(AdapterCentre + QPointF(1000, 0), 2.0)});
        COMPARE_WORDS(real.words, MarkWordDecoder::describe(expected.words));
        QCOMPARE(real.segments, expected.segments);
        // Offsets and lengths are in bytes, 8 to a word. An item has 7 parameter words (56 bytes)
        // and 9 geometry words (72 bytes), so the second one starts at 128. Its repeat of 2 adds
        // no words: it shows as times 2 on its geometry at 184, while its parameters at 128 stay
        // at 1. The last 16 bytes are the jump home and END.
        QCOMPARE(real.segments,
                 QByteArray(R"([{"len":56,"start":0,"times":1},{"len":72,"start":56,"times":1},)"
                            R"({"len":56,"start":128,"times":1},{"len":72,"start":184,"times":2},)"
                            R"({"len":16,"start":256,"times":1}])"));
        QCOMPARE(real.time, expected.time);
        // The computed power word goes back into the laser parameters.
        QCOMPARE(first->baseParam().LASER_POWER, 153.0);
        QCOMPARE(second->baseParam().LASER_POWER, 153.0);
    }

    // The four entries to skip stand in front of the marked one, so even a single word left by any
    // of them would shift the rest and break the comparison with the job that holds the marked
    // item alone.
    void entriesTheGeneratorSkips()
    {
        auto marked = rectangleItem(AdapterCentre);
        auto unprinted = rectangleItem(AdapterCentre);
        unprinted->print = false;
        // A kind whose own data the adapter cannot read yet.
        auto text = rectangleItem(AdapterCentre);
        text->shapeId = TextShapeId;
        QGraphicsRectItem foreign(0, 0, 10, 10);

        const Job alone = generate(QList<QGraphicsItem *>{marked.get()});
        const Job mixed =
            generate(QList<QGraphicsItem *>{nullptr, &foreign, unprinted.get(), text.get(), marked.get()});
        COMPARE_WORDS(mixed.words, MarkWordDecoder::describe(alone.words));
        QCOMPARE(mixed.segments, alone.segments);
        // Only the marked item learns its power word.
        QCOMPARE(marked->baseParam().LASER_POWER, 153.0);
        QCOMPARE(unprinted->baseParam().LASER_POWER, 50.0);
        QCOMPARE(text->baseParam().LASER_POWER, 50.0);
    }

    void viewOfAShape()
    {
        auto item = rectangleItem(AdapterCentre);
        item->setIndexLayer(QStringLiteral("7"));
        item->arrayCols = 2;
        // Names change on the way into the view: LASER_POWER arrives as powerWord, BLUE_LIGHT as
        // source, PLUSE as pulse. The layer text "7" becomes the number 7, and two array columns
        // are enough to set isArray.
        MARK_PARAM param;
        param.SPEED = 800;
        param.POWER_MIN = 45;
        param.REPEAT = 3;
        param.DDELAY = 90;
        param.LASER_POWER = 12;
        param.BLUE_LIGHT = 0;
        param.FREQ = 25;
        param.PLUSE = 150;
        param.MSPEED = 12;
        item->setBaseParam(param);
        item->fillParam1.enableOutline = false;
        item->fillParams[1].speed = 1500;
        item->fillParams[1].power = 35;
        item->fillParams[1].freq = 45;
        item->fillParams[1].pulse = 120;

        const MarkItemView view = MarkItemAdapter::view(item.get());
        QVERIFY(view.canvasItem);
        QCOMPARE(view.shapeId, int(RectShapeId));
        QCOMPARE(view.layerIndex, 7);
        QCOMPARE(view.pos, AdapterCentre);
        QCOMPARE(view.width, 1000.0);
        QCOMPARE(view.height, 1000.0);
        QCOMPARE(view.speed, 800.0);
        QCOMPARE(view.powerMin, 45.0);
        QCOMPARE(view.repeat, 3.0);
        QCOMPARE(view.ddelay, 90.0);
        QCOMPARE(view.powerWord, 12.0);
        QCOMPARE(view.source, 0);
        QCOMPARE(view.freq, 25.0);
        QCOMPARE(view.pulse, 150.0);
        QCOMPARE(view.mspeed, 12.0);
        QCOMPARE(view.polygons, item->polygons());
        QVERIFY(!view.enableOutline);
        QVERIFY(view.isArray);
        QCOMPARE(view.fillParams.size(), 3);
        QCOMPARE(view.fillParams.at(1).speed, 1500.0);
        QCOMPARE(view.fillParams.at(1).power, 35.0);
        QCOMPARE(view.fillParams.at(1).freq, 45.0);
        QCOMPARE(view.fillParams.at(1).pulse, 120.0);
    }

    void memberOfAMovedParentIsPlacedWhereItIsShown()
    {
        QGraphicsRectItem parent(0, 0, 10, 10);
        parent.setPos(300, 40);
        auto item = rectangleItem(QPointF(100, 0));
        item->setParentItem(&parent);
        // 300 + 100 and 40 + 0: the view holds the position in the scene. The item's own pos() is
        // relative to its parent and would give (100, 0).
        QCOMPARE(MarkItemAdapter::view(item.get()).pos, QPointF(400, 40));
        // A parent item deletes its children, and the unique_ptr owns this one too; detaching it
        // leaves a single owner.
        item->setParentItem(nullptr);
    }

    void filledItemSwitchesToItsFillLayer()
    {
        // Fill only, with the custom laser values of fill setting 1.
        auto item = rectangleItem(AdapterCentre);
        fillParam &fill = item->fillParams[0];
        fill.enableFill = true;
        fill.dist = 400.0f;
        fill.angle = 0.0;
        fill.index = 0;
        fill.useCustom = true;
        fill.freq = 20.0;
        fill.speed = 500.0;
        // Without the outline each MOVE belongs to a hatch line, which the count at the end relies
        // on.
        item->fillParam1.enableOutline = false;
        // rectangleItem() baked the item before the fill was set up, so it is baked again to get
        // its fill points.
        item->bakeTransform();
        QVERIFY(!item->fillPoints.isEmpty());
        // The key is one past the last fill point, so this one entry covers the whole fill; 100009
        // is the layer of fill setting 1.
        QCOMPARE(item->subPathLayers(), (QMap<int, QString>{{int(item->fillPoints.size()), QStringLiteral("100009")}}));

        const MarkItemView view = MarkItemAdapter::view(item.get());
        QCOMPARE(QList<QPointF>(view.fillPoints.begin(), view.fillPoints.end()), item->fillPoints);
        QCOMPARE(view.subPathLayers, item->subPathLayers());

        const QStringList lines = MarkWordDecoder::describe(generate(QList<QGraphicsItem *>{item.get()}).words);
        // Item header and tail, then the fill layer's period and speed
        // before the first hatch line.
        const qsizetype firstJump = lines.indexOf(QRegularExpression(QStringLiteral("JUMP .* v=[1-9][0-9]*")));
        QVERIFY2(firstJump >= 2, qPrintable(lines.join(QLatin1Char('\n'))));
        // 20 kHz is a period of 50 us, or 5000 steps of 10 ns, written less one.
        QCOMPARE(lines.at(firstJump - 2), QStringLiteral("PERIOD 4999"));
        QCOMPARE(lines.at(firstJump - 1),
                 MarkWordDecoder::describe(MarkWord::operand(MarkWord::MarkSpeed, DataGeneration().speedValue(500.0))));
        QCOMPARE(lines.count(QStringLiteral("PERIOD 4999")), 1);
        // One move per hatch line: lines 400 units apart are never joined.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^MOVE"))).size(), item->fillPoints.size() / 2);
    }

    void delayItem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<StringMap>("line");
        QTest::addColumn<QString>("wait");
        QTest::newRow("50 ms") << int(GraphicsDelayShape::TimeDelay) << 50 << StringMap()
                               << QStringLiteral("WAIT 99999");
        // 600 mm/min is 10 mm/s, so 10 mm take 1 s, which the word carries as 1024. Unlike the
        // timed wait, this one has bit 31 set.
        QTest::newRow("conveyor 10 mm at 600 mm/min")
            << int(GraphicsDelayShape::ConveyorDelay) << 10
            << StringMap{{QStringLiteral("LineSpeed"), QStringLiteral("600")}} << QStringLiteral("WAIT 1024 bit31");
    }

    void delayItem()
    {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(StringMap, line);
        QFETCH(QString, wait);
        MarkTest::writeLineSettings(line);
        GraphicsDelayShape delay(value, true);
        delay.setDelayType(kind);
        const QStringList lines = MarkWordDecoder::describe(generate(QList<QGraphicsItem *>{&delay}).words);
        // The pen has not moved yet: the jump goes to the truncated centre.
        const qsizetype jump = lines.indexOf(QStringLiteral("JUMP 32767,32767 v=0"));
        QVERIFY2(jump >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
        // value() gives an empty string past the end of the list, so a missing wait fails the
        // comparison and does not stop the program.
        QCOMPARE(lines.value(jump + 1), wait);
    }

    void contourOfAnItem()
    {
        auto item = rectangleItem(AdapterCentre + QPointF(500, 0));
        MARK_PARAM param = item->baseParam();
        // The item's LASER_POWER is used unchanged as the power word, so it has to equal the 77.0
        // given to contourAt().
        param.LASER_POWER = 77;
        item->setBaseParam(param);
        const QPolygonF polyline({QPointF(-500, -500), QPointF(500, -500), QPointF(500, 500)});

        const Contour viaItem = contourOf(polyline, item.get());
        const Contour direct = contourAt(polyline, AdapterCentre + QPointF(500, 0), 77.0);
        // Two empty lists would also compare equal.
        QVERIFY(!direct.words.isEmpty());
        COMPARE_WORDS(viaItem.words, MarkWordDecoder::describe(direct.words));
        QCOMPARE(viaItem.current, direct.current);
        QCOMPARE(viaItem.previous, direct.previous);
        QCOMPARE(viaItem.time, direct.time);
        QCOMPARE(viaItem.corner, direct.corner);

        // Anything but a shape writes nothing and leaves the pen alone.
        QGraphicsRectItem foreign(0, 0, 10, 10);
        // The casts give both entries one type, without which the braced list cannot be deduced.
        for (const QGraphicsItem *notAShape : {static_cast<const QGraphicsItem *>(nullptr),
                                               static_cast<const QGraphicsItem *>(&foreign)}) {
            const Contour none = contourOf(polyline, notAShape);
            QVERIFY(none.words.isEmpty());
            QCOMPARE(none.previous, Contour().previous);
        }
    }
};

VELTRANE_TEST(TestMarkItemAdapter)
#include "tst_MarkItemAdapter.moc"
