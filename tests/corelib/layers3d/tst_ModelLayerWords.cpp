#include "../markdata/MarkTestSupport.h"

#include "markdata/DataGeneration.h"
#include "markdata/MarkWord.h"
#include "markdata/ModelLayerWords.h"

#include <QJsonArray>
#include <QTest>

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
        QTest::newRow("per-layer 1.1, 1.1 x 1.5: back from the sum")
            << 3 << QList<double>{1.1, 1.1} << 1.5 << StepList{2, 2} << 3u;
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
        QVERIFY(out.error.contains(QLatin1String("2 layer values for 3 layer steps")));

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
