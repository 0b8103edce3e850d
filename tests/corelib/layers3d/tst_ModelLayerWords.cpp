#include "../markdata/MarkTestSupport.h"

#include "markdata/DataGeneration.h"
#include "markdata/MarkWord.h"
#include "markdata/MarkWordDecoder.h"
#include "markdata/ModelLayerWords.h"

#include <QJsonArray>
#include <QRegularExpression>
#include "TestWait.h"

#include <cmath>
#include <map>

#include "DotDepths.h"
#include "TestRegistry.h"

namespace {
const QPointF Centre(25000, 25000);
using Slices = QList<QList<QList<QPointF>>>;

// One dot per layer, 100 scene units apart along x: layer k at x = 100 k.
MarkItemView modelItem(int layers)
{
    MarkItemView item;
    item.shapeId = 19;
    item.pos = Centre;
    item.powerWord = 153;
    for (int k = 0; k < layers; ++k)
        item.model.slices << QList<QList<QPointF>>{{QPointF(100.0 * k, 0)}};
    item.model.stepDeep = 10;
    return item;
}

struct Output
{
    QList<quint64> words;
    QJsonArray segments;
    double time = 0.0;
    QString error;
};

Output generate(const MarkItemView &item)
{
    DataGeneration gen;
    gen.applySourceParams(item.source);
    Output out;
    QPointF current, working(0, 0);
    gen.gen3DLayerWords(current, item, out.words, out.segments, working, 65535.0, gen.fieldWidth(), true, false,
                        false, out.time);
    out.error = gen.errorString();
    return out;
}

QString step(int count, int value)
{
    return value ? QStringLiteral("ZSTEP %1 high=0x%2").arg(count).arg(quint64(value) << 14, 0, 16)
                 : QStringLiteral("ZSTEP %1").arg(count);
}

QStringList dot(int x, int y, int v)
{
    return {QStringLiteral("JUMP %1,%2 v=%3").arg(x).arg(y).arg(v), QStringLiteral("MOVE2 %1,%2 v=%3").arg(x).arg(y).arg(v)};
}
} // namespace

using StepList = QList<quint32>;
Q_DECLARE_METATYPE(StepList)

class TestModelLayerWords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { GenerationTestEnvironment::reset(MarkTest::flatDevice()); }

    void layerSteps_data()
    {
        QTest::addColumn<int>("layers");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("refractive");
        QTest::addColumn<StepList>("steps");
        QTest::addColumn<quint32>("back");
        QTest::newRow("three layers, step_deep 10 x 0.65") << 3 << QList<double>{} << 0.65 << StepList{6, 6} << 12u;
        // 1.65 rounds to 2, the depth 3.3 to 3: the second step carries the
        // rounding, and the way back is what was stepped.
        QTest::newRow("per-layer 1.1, 1.1 x 1.5: steps carry the rounding")
            << 3 << QList<double>{1.1, 1.1} << 1.5 << StepList{2, 1} << 3u;
        QTest::newRow("per-layer 0.5 x 1: halves away from zero, one at a time")
            << 5 << QList<double>{0.5, 0.5, 0.5, 0.5} << 1.0 << StepList{1, 0, 1, 0} << 2u;
        // The last gap is crossed first. The axis cannot rise between
        // layers; the later steps make the depth up and the way back still
        // equals what was sent.
        QTest::newRow("a gap below 0 steps nothing")
            << 4 << QList<double>{3.0, -1.0, 2.0} << 1.0 << StepList{2, 0, 2} << 4u;
        QTest::newRow("one layer: no steps") << 1 << QList<double>{} << 0.65 << StepList{} << 0u;
    }
    void layerSteps()
    {
        QFETCH(int, layers);
        QFETCH(QList<double>, values);
        QFETCH(double, refractive);
        QFETCH(StepList, steps);
        QFETCH(quint32, back);
        MarkItemView item = modelItem(layers);
        item.model.layerValues = values;
        item.model.refractive = refractive;
        StepList s;
        quint32 b = 99;
        QVERIFY(ModelLayerWords::layerSteps(item.model, s, b));
        QCOMPARE(s, steps);
        QCOMPARE(b, back);
    }

    // Thousands of layers whose gaps do not come out whole: the job's steps
    // add up to the total depth rounded once, and the step back at the end
    // is exactly their sum, so the axis ends where it started.
    void stepsAddUpToTheDepth_data()
    {
        QTest::addColumn<int>("layers");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("refractive");
        // A 20 mm cube of 1,682 layers: 2,604 pulses of depth, where steps
        // rounded each on their own went down 3,362.
        QTest::newRow("20 mm cube, 1682 layers") << 1682 << 2604.0 / 1681 / 0.65 << 0.65;
        QTest::newRow("30 mm cube, 2522 layers") << 2522 << 3906.0 / 2521 / 0.65 << 0.65;
        QTest::newRow("9 mm hemisphere, 568 layers") << 568 << 1.3 << 0.65;
        QTest::newRow("gaps just under half a pulse") << 200 << 0.49 << 1.0;
        QTest::newRow("gaps just over half a pulse") << 200 << 0.51 << 1.0;
        QTest::newRow("two layers") << 2 << 7.3 << 0.65;
        QTest::newRow("whole gaps") << 50 << 20.0 << 1.0;
    }
    void stepsAddUpToTheDepth()
    {
        QFETCH(int, layers);
        QFETCH(double, gap);
        QFETCH(double, refractive);
        MarkItemView item = modelItem(layers);
        item.model.refractive = refractive;
        item.model.layerValues = QList<double>(layers - 1, gap);
        double depth = 0.0;
        for (double v : std::as_const(item.model.layerValues))
            depth += v;
        const quint64 expectedDepth = quint64(std::round(depth * refractive));

        const Output out = generate(item);
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        quint64 down = 0;
        QList<quint64> backs;
        int steps = 0;
        static const QRegularExpression stepLine(QStringLiteral("^ZSTEP (\\d+)( bit31)?"));
        for (const QString &line : MarkWordDecoder::describe(out.words)) {
            const QRegularExpressionMatch m = stepLine.match(line);
            if (!m.hasMatch())
                continue;
            if (m.capturedLength(2) > 0) {
                backs << m.captured(1).toULongLong();
            } else {
                down += m.captured(1).toULongLong();
                ++steps;
            }
        }
        QCOMPARE(steps, layers - 1);
        QCOMPARE(down, expectedDepth);
        QCOMPARE(backs, QList<quint64>{down});
    }

    // The values are the gaps between consecutive slices, and the slices
    // are marked from the last to the first: every slice's dots are marked
    // at its own depth below the last slice (the gaps between the two),
    // never at the depth of its mirror slice. `depths` is per slice, in
    // slice order.
    void eachSliceAtItsOwnDepth_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("refractive");
        QTest::addColumn<QList<quint64>>("depths");
        QTest::newRow("gaps growing toward the last slice")
            << QList<double>{1, 2, 4, 8} << 1.0 << QList<quint64>{15, 14, 12, 8, 0};
        QTest::newRow("one wide gap near the first slice")
            << QList<double>{1, 10, 1, 1} << 1.0 << QList<quint64>{13, 12, 2, 1, 0};
        QTest::newRow("two gaps through the refractive index")
            << QList<double>{3, 7} << 0.65 << QList<quint64>{7, 5, 0};
        // Rounded once per depth, from the last slice on.
        QTest::newRow("fractions of a pulse")
            << QList<double>{0.2, 0.2, 0.9, 0.6} << 1.0 << QList<quint64>{2, 2, 2, 1, 0};
        QTest::newRow("a gap below 0 keeps the depth reached")
            << QList<double>{2, -1, 5} << 1.0 << QList<quint64>{6, 5, 5, 0};
        QTest::newRow("values beyond the last gap are not used")
            << QList<double>{1, 2, 99} << 1.0 << QList<quint64>{3, 2, 0};
    }
    void eachSliceAtItsOwnDepth()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, refractive);
        QFETCH(QList<quint64>, depths);
        const int layers = int(depths.size());
        MarkItemView item = modelItem(layers);
        item.model.layerValues = values;
        item.model.refractive = refractive;

        const Output out = generate(item);
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        const DotDepths walk = DotDepths::of(MarkWordDecoder::describe(out.words));
        // Slice k is the one dot at x = 100 k: the slices by galvo x.
        std::map<int, quint64> depthAt;
        for (const DotDepths::Dot &d : walk.dots) {
            QVERIFY2(!depthAt.count(d.at.x()), "a slice marked twice");
            depthAt[d.at.x()] = d.depth;
        }
        QCOMPARE(int(depthAt.size()), layers);
        QList<quint64> marked;
        for (const auto &[x, depth] : depthAt)
            marked << depth;
        QCOMPARE(marked, depths);
        // The last slice is marked first, and the axis comes back from the
        // deepest point.
        QCOMPARE(walk.dots.first().depth, 0u);
        QCOMPARE(walk.backs, QList<quint64>{depths.first()});
    }

    // A job that cannot say where the axis goes is refused whole.
    void unusableLayerValuesEndTheJob_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a number") << QList<double>{1.0, qQNaN()} << "第 2 个层间距处的深度不是有限数值";
        QTest::newRow("infinite") << QList<double>{qInf(), 1.0} << "第 1 个层间距处的深度不是有限数值";
        QTest::newRow("beyond a step word") << QList<double>{2e9, 2e9} << "行程 4000000000 步超出了一个步进字的范围";
    }
    void unusableLayerValuesEndTheJob()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, reason);
        MarkItemView item = modelItem(3);
        item.model.refractive = 1.0;
        item.model.layerValues = values;
        QList<quint32> steps{1};
        quint32 back = 1;
        QString error;
        QVERIFY(!ModelLayerWords::layerSteps(item.model, steps, back, &error));
        QVERIFY(steps.isEmpty());
        QCOMPARE(back, 0u);
        QVERIFY2(error.contains(reason), qPrintable(error));
        const Output out = generate(item);
        QVERIFY(out.words.isEmpty());
        QVERIFY2(out.error.contains(reason), qPrintable(out.error));
    }

    // A single step beyond what a step word counts is refused, not cut
    // down to fit: the axis would go less deep than the model asks.
    void stepBeyondAWordEndsTheJob()
    {
        MarkItemView item = modelItem(2);
        item.model.stepDeep = 2000000000;
        item.model.scale3D = 2.0; // 2.6e9 pulses through the refractive 0.65
        const Output out = generate(item);
        QVERIFY(out.words.isEmpty());
        QVERIFY2(out.error.contains(QStringLiteral("（1 × 2600000000 步）超出了一个步进字的范围")),
                 qPrintable(out.error));
    }

    void lastLayerFirst()
    {
        MarkItemView item = modelItem(3);
        item.model.extraTime = 2.5;
        const Output out = generate(item);
        // Layer 2 (x = 200 scene units) first, a step before each further
        // layer carrying the item's power word, the way back at the end.
        const QStringList expected = dot(35389, 32768, 153) + QStringList{step(6, 153)} + dot(34078, 32768, 153)
            + QStringList{step(6, 153)} + dot(32768, 32768, 153)
            + QStringList{QStringLiteral("ZSTEP 12 bit31")};
        COMPARE_WORDS(out.words, expected);
        QCOMPARE(out.segments.size(), 1);
        QCOMPARE(out.segments[0].toObject().value(QStringLiteral("len")).toInteger(), qint64(expected.size()) * 8);
        QVERIFY(out.time > 2.5);
    }

    void oneLayerHasNoSteps()
    {
        const Output out = generate(modelItem(1));
        COMPARE_WORDS(out.words, dot(32768, 32768, 153));
    }

    void noLayersOnlyTheSegment()
    {
        const Output out = generate(modelItem(0));
        QVERIFY(out.words.isEmpty());
        QCOMPARE(out.segments.size(), 1);
        QCOMPARE(out.segments[0].toObject().value(QStringLiteral("len")).toInteger(), 0);
    }

    void dotsOnTheSameGalvoPointOnce()
    {
        MarkItemView item = modelItem(1);
        // 0.3 galvo units further: the same rounded point.
        item.model.slices[0][0] << QPointF(0.3 / 13.107, 0) << QPointF(100, 0) << QList<QPointF>{};
        item.model.slices[0] << QList<QPointF>{};
        const Output out = generate(item);
        COMPARE_WORDS(out.words, dot(32768, 32768, 153) + dot(34078, 32768, 153));
    }

    void firstDotAtThePenIsSkipped()
    {
        MarkItemView item = modelItem(1);
        DataGeneration gen;
        QList<quint64> words;
        QJsonArray segments;
        double time = 0.0;
        QPointF current, working(32767.5, 32767.5);
        gen.gen3DLayerWords(current, item, words, segments, working, 65535.0, gen.fieldWidth(), true, false, false,
                            time);
        QVERIFY(words.isEmpty());
        QCOMPARE(current, QPointF(32767.5, 32767.5));
    }

    void dotPower_data()
    {
        QTest::addColumn<double>("powerMin");
        QTest::addColumn<int>("value");
        QTest::newRow("60 %") << 60.0 << 153;
        QTest::newRow("90 %: used as it is") << 90.0 << 229;
        QTest::newRow("120 %: limited to 100") << 120.0 << 255;
        QTest::newRow("-5 %: limited to 0") << -5.0 << 0;
    }
    void dotPower()
    {
        QFETCH(double, powerMin);
        QFETCH(int, value);
        MarkItemView item = modelItem(1);
        item.powerMin = powerMin;
        COMPARE_WORDS(generate(item).words, dot(32768, 32768, value));
    }

    void tooFewLayerValuesEndTheJob()
    {
        MarkItemView item = modelItem(4);
        item.model.layerValues = {1.0, 1.0}; // three steps need three values
        const Output out = generate(item);
        QVERIFY(out.words.isEmpty());
        QVERIFY(out.segments.isEmpty());
        QVERIFY(out.error.contains(QStringLiteral("3D对象有 2 个层间距值，但有 3 个层间步进")));

        // The whole job ends without words.
        DataGeneration gen;
        QList<MarkItemView> items{item};
        QJsonArray segments;
        QVERIFY(gen.genMarkWords(items, segments).isEmpty());
        QVERIFY(segments.isEmpty());
        QVERIFY(!gen.errorString().isEmpty());
        QCOMPARE(gen.estimatedTime(), 0.0);
    }
};

VELTRANE_TEST(TestModelLayerWords)
#include "tst_ModelLayerWords.moc"
