/*
 * Checks how a point cloud is cut along a normal into ordered layers, either by comparing each
 * depth with a layer's running mean or by sorting depths into bins of fixed thickness. Further
 * tests cover scaling before the cut, the chaining of paths from layer to layer, projection onto a
 * plane and flattening. The slicing functions rewrite the layer stack and the gap list they are
 * given, so many tests put a dummy gap in first, to see it replaced on success or kept on refusal.
 * The global stop flag is cleared around each test.
 */
#include "algo/AlgoStop.h"
#include "slicing/LayerOrdering.h"
#include "slicing/LayerSlicing.h"

#include <QRandomGenerator>
#include "TestWait.h"
#include <QVector2D>

#include "PointFixtures.h"
#include "TestRegistry.h"

#include <algorithm>
#include <limits>
#include <vector>

using PointFixtures::at;

namespace {
// Depth is the z coordinate in the slicing tests, while x and y span the plane in which each
// layer's path is laid.
const QVector3D normalZ(0, 0, 1);
const QVector3D sliceAxisX(1, 0, 0);
const QVector3D sliceAxisY(0, 1, 0);

// One layer of one group, as the callers hand the cloud over; the points
// sit on a line along x, one per depth, so each keeps its own position.
LayerStack cloudAtDepths(const QList<float> &depths)
{
    LayerGroup group;
    for (qsizetype i = 0; i < depths.size(); ++i)
        group.append(at(float(i), 0.0f, depths[i]));
    return LayerStack{LayerGroups{group}};
}

// Counts the points of each layer over all its groups, so a wrong split into groups does not show
// here.
QList<int> layerSizes(const LayerStack &layers)
{
    QList<int> sizes;
    for (const LayerGroups &layer : layers) {
        int count = 0;
        for (const LayerGroup &group : layer)
            count += int(group.size());
        sizes.append(count);
    }
    return sizes;
}

// Compares gaps with an absolute tolerance of 1e-5, because they are differences of averaged
// floats. A failing check returns only from this helper; the caller runs on, but the test is still
// recorded as failed.
void compareSpaces(const QList<float> &actual, const QList<float> &expected)
{
    // The sizes have to match first, since the loop indexes both lists with the same i.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        QVERIFY2(qAbs(actual[i] - expected[i]) < 1e-5f,
                 qPrintable(QStringLiteral("gap %1: %2 != %3").arg(i).arg(actual[i]).arg(expected[i])));
}
} // namespace

class TestLayerSlicing : public QObject
{
    Q_OBJECT

private slots:
    void init() { algoStopRequested.store(false); }
    // Clears the flag after a test as well, because a check that fails while a stop is set leaves
    // the function early.
    void cleanup() { algoStopRequested.store(false); }

    // Gaps are measured from mean to mean. For depths 0, 1, 1.5 and 2.7 the first three average
    // 2.5 / 3 = 0.833; 2.7 lies 1.867 above that, more than the tolerance of 1, so it opens a
    // second layer with that gap.
    void mergedLayers_data()
    {
        QTest::addColumn<QList<float>>("depths");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<float>>("spaces");

        // 1 joins 0 (mean 0.5); 1.5 is within 1 of that mean though the
        // layer then spans 1.5.
        QTest::newRow("running mean drifts") << QList<float>{1.5f, 0.0f, 1.0f} << 1.0f
                                             << QList<int>{3} << QList<float>{};
        // Compared with the first point 1.5 would have opened a layer.
        QTest::newRow("mean, not first point") << QList<float>{0.0f, 1.0f, 1.5f, 2.7f} << 1.0f
                                               << QList<int>{3, 1} << QList<float>{2.7f - 2.5f / 3.0f};
        // Equal depths share a layer even without any tolerance: the two points at 0 merge,
        // although they are not neighbours in the input.
        QTest::newRow("tolerance 0") << QList<float>{2.0f, 0.0f, 1.0f, 0.0f} << 0.0f
                                     << QList<int>{2, 1, 1} << QList<float>{1.0f, 1.0f};
        // There is one gap fewer than there are layers, so a single layer gives an empty list.
        QTest::newRow("one point") << QList<float>{4.0f} << 0.5f << QList<int>{1} << QList<float>{};
    }

    void mergedLayers()
    {
        QFETCH(QList<float>, depths);
        QFETCH(float, tolerance);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<float>, spaces);
        LayerStack layers = cloudAtDepths(depths);
        // The dummy entry must be gone afterwards: the gaps are replaced, not appended.
        QList<float> gaps{99.0f};
        sliceIntoLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, tolerance);
        QCOMPARE(layerSizes(layers), sizes);
        for (const LayerGroups &layer : layers)
            QCOMPARE(layer.size(), 1);
        compareSpaces(gaps, spaces);
    }

    // Bins are counted from the lowest depth, not from zero, and empty bins give no layer. In the
    // first row the depths are 3.6, 2 and 2.25 with a thickness of 0.5: the offsets 0 and 0.25
    // share bin 0, whose mean is 2.125, and 1.6 falls into bin 3. The gap is 3.6 - 2.125 = 1.475.
    void quantizedLayers_data()
    {
        QTest::addColumn<QList<float>>("depths");
        QTest::addColumn<float>("thickness");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<float>>("spaces");

        QTest::newRow("lo, lo + 0.5t, lo + 3.2t")
            << QList<float>{2.0f + 3.2f * 0.5f, 2.0f, 2.25f} << 0.5f << QList<int>{2, 1}
            << QList<float>{3.6f - 2.125f};
        QTest::newRow("depth on a boundary opens the next bin")
            << QList<float>{0.0f, 1.0f, 2.0f} << 1.0f << QList<int>{1, 1, 1}
            << QList<float>{1.0f, 1.0f};
        // 0.999 is still in bin 0, whose mean is 0.4995, and 2.5 is in bin 2. The gap is therefore
        // 2.0005 across the empty bin 1.
        QTest::newRow("just below a boundary stays") << QList<float>{0.0f, 0.999f, 2.5f} << 1.0f
                                                     << QList<int>{2, 1} << QList<float>{2.0005f};
        QTest::newRow("all in one bin") << QList<float>{5.0f, 5.1f, 5.2f} << 1.0f << QList<int>{3}
                                        << QList<float>{};
        // Far below the resolution of the depths: the walk has to end.
        QTest::newRow("thickness below one ulp") << QList<float>{1000.0f, 1000.5f} << 1e-6f
                                                 << QList<int>{1, 1} << QList<float>{0.5f};
        // The span covers a million bins of which two are occupied, yet only two layers and a
        // single gap may come out.
        QTest::newRow("many empty bins") << QList<float>{0.0f, 1000.0f} << 1e-3f
                                         << QList<int>{1, 1} << QList<float>{1000.0f};
    }

    void quantizedLayers()
    {
        QFETCH(QList<float>, depths);
        QFETCH(float, thickness);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<float>, spaces);
        LayerStack layers = cloudAtDepths(depths);
        QList<float> gaps{99.0f};
        // True is expected even when the thickness vanishes in rounding: floats near 1000 are
        // about 6e-5 apart, so 1000 + 1e-6 is 1000 again, and an edge advanced that way would
        // never move.
        QVERIFY(sliceIntoQuantizedLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, thickness));
        QCOMPARE(layerSizes(layers), sizes);
        compareSpaces(gaps, spaces);
    }

    void quantizedRefusesBadThickness_data()
    {
        QTest::addColumn<float>("thickness");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("negative") << -0.1f;
        // NaN needs its own row because it compares false with everything, so a check for
        // thickness <= 0 alone would let it pass.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
    }

    void quantizedRefusesBadThickness()
    {
        QFETCH(float, thickness);
        LayerStack layers = cloudAtDepths({0.0f, 1.0f});
        QList<float> gaps{7.0f};
        // A refusal returns false and leaves both arguments as they were: one layer of two points
        // and the old gap.
        QVERIFY(!sliceIntoQuantizedLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, thickness));
        QCOMPARE(layerSizes(layers), QList<int>{2});
        QCOMPARE(gaps, QList<float>{7.0f});
    }

    // The two cuts treat a cloud without points differently. The clustering one keeps the single
    // layer with its empty group, while the quantized one empties the stack and still returns
    // true. Both clear the gaps.
    void emptyInput()
    {
        LayerStack layers{LayerGroups{LayerGroup{}}};
        QList<float> gaps{1.0f};
        sliceIntoLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, 0.1f);
        QCOMPARE(layers.size(), 1);
        QCOMPARE(layers.first().size(), 1);
        QVERIFY(gaps.isEmpty());

        // The gap list is filled again because the call above emptied it, and otherwise the last
        // check would prove nothing.
        gaps = {1.0f};
        QVERIFY(sliceIntoQuantizedLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, 0.1f));
        QVERIFY(layers.isEmpty());
        QVERIFY(gaps.isEmpty());
    }

    // A stop must not leave a half-cut stack: the three points stay in one layer and the gap stays
    // 3. The quantized cut returns false here just as it does for a bad thickness, so false means
    // that nothing was changed.
    void stopLeavesStackUntouched()
    {
        const LayerStack input = cloudAtDepths({0.0f, 1.0f, 2.0f});
        algoStopRequested.store(true);
        LayerStack layers = input;
        QList<float> gaps{3.0f};
        sliceIntoLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, 0.1f);
        QCOMPARE(layerSizes(layers), QList<int>{3});
        QCOMPARE(gaps, QList<float>{3.0f});
        QVERIFY(!sliceIntoQuantizedLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, 0.1f));
        QCOMPARE(layerSizes(layers), QList<int>{3});
        QCOMPARE(gaps, QList<float>{3.0f});
    }

    // Factors at or below 1e-6, and those within 1e-6 of 1, leave the points unscaled. Note that
    // 1e-6 itself counts as no scale here, whereas ModelAlgoManager::effectiveScale keeps it.
    void scale_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("applied");
        QTest::newRow("double") << 2.0f << 2.0f;
        QTest::newRow("exactly 1") << 1.0f << 1.0f;
        QTest::newRow("within 1e-6 of 1") << 1.0000005f << 1.0f;
        QTest::newRow("at most 1e-6") << 1e-6f << 1.0f;
        QTest::newRow("negative") << -2.0f << 1.0f;
    }

    void scale()
    {
        QFETCH(float, scale);
        QFETCH(float, applied);
        // The points come in two groups at the same depth and are expected in one: the check reads
        // both from the first group of the only layer. With a factor of 2 they become (2, 4, 0)
        // and (6, -2, 0).
        LayerStack layers{LayerGroups{LayerGroup{at(1.0f, 2.0f, 0.0f)}, LayerGroup{at(3.0f, -1.0f, 0.0f)}}};
        QList<float> gaps;
        scaleAndSlice(layers, normalZ, gaps, sliceAxisX, sliceAxisY, scale, 0.5f);
        QCOMPARE(layers.size(), 1);
        QList<QVector3D> points;
        for (const Vertex &vertex : layers.first().first())
            points.append(vertex.position);
        // The sparse chain starts at the first input point.
        QCOMPARE(points, (QList<QVector3D>{QVector3D(1, 2, 0) * applied, QVector3D(3, -1, 0) * applied}));
    }

    void consecutiveLayersJoinNearby()
    {
        // Two dense grids: the second path starts at the corner where the
        // first one ended.
        LayerGroup cloud = PointFixtures::grid(10, 10, 0.0f);
        cloud.append(PointFixtures::grid(10, 10, 5.0f));
        LayerStack layers{LayerGroups{cloud}};
        QList<float> gaps;
        sliceIntoLayers(layers, normalZ, gaps, sliceAxisX, sliceAxisY, 0.5f);
        QCOMPARE(layerSizes(layers), (QList<int>{100, 100}));
        // Only x and y are compared, since the layers lie 5 apart in z. The grids line up, so the
        // corner where the first path ends exists in the second as well.
        const QVector3D end = layers[0][0].last().position;
        const QVector3D start = layers[1][0].first().position;
        QCOMPARE(QVector2D(start.x(), start.y()), QVector2D(end.x(), end.y()));
        compareSpaces(gaps, {5.0f});
    }

    // Layers are ordered ahead on other threads; the paths are still the
    // ones a layer-by-layer order gives, each starting where the one
    // before ended. Dense grids and sparse rings in over a hundred layers.
    void preparedLayersChainAsOneByOne_data()
    {
        QTest::addColumn<bool>("quantized");
        QTest::newRow("clustered") << false;
        QTest::newRow("quantized") << true;
    }

    void preparedLayersChainAsOneByOne()
    {
        QFETCH(bool, quantized);
        // The fixed seed gives the same cloud on each run, so the layer count and the dense count
        // below are repeatable.
        QRandomGenerator random(94);
        std::vector<QVector3D> positions;
        // The walls of a 10 x 10 box, 0.5 deep, and a dense floor and lid.
        for (int i = 0; i < 60000; ++i) {
            const float along = float(random.generateDouble()) * 40.0f;
            const float depth = float(random.generateDouble()) * 0.5f + 0.25f;
            // One number walks round the box: along = 25 gives wall 2 and at = 5, hence (10, 10) +
            // (-1, 0) * 5 = (5, 10). Rounding to float can make along exactly 40 and wall 4, which
            // % 4 maps back to the first corner.
            const int wall = int(along / 10.0f);
            const float at = along - 10.0f * float(wall);
            const QVector2D corner[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
            const QVector2D step[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            const QVector2D p = corner[wall % 4] + step[wall % 4] * at;
            positions.emplace_back(p.x(), p.y(), depth);
        }
        // The walls fill depths 0.25 to 0.75, so the floor at 0 and the lid at 1 form layers of
        // their own, 3600 points each.
        for (const float depth : {0.0f, 1.0f})
            for (int row = 0; row < 60; ++row)
                for (int column = 0; column < 60; ++column)
                    positions.emplace_back(float(column) / 6.0f, float(row) / 6.0f, depth);
        const QVector3D reference = positions.front();
        LayerPaths paths;
        // The 0.5 deep walls divided by 0.004 give about 125 bins, enough for the check on more
        // than 100 layers.
        if (quantized)
            QVERIFY(quantizedLayerPaths(positions, normalZ, sliceAxisX, sliceAxisY, 0.004f,
                                        reference, paths));
        else
            QVERIFY(clusteredLayerPaths(positions, normalZ, sliceAxisX, sliceAxisY, 0.002f,
                                        reference, paths));
        QVERIFY2(paths.layers.size() > 100, qPrintable(QString::number(paths.layers.size())));

        QVector3D start = reference;
        std::vector<int> seen(positions.size(), 0);
        int dense = 0;
        for (size_t layer = 0; layer < paths.layers.size(); ++layer) {
            // The layer's points as the slicing hands them over: by depth,
            // equal depths in input order.
            std::vector<int> points = paths.layers[layer];
            for (const int point : points)
                ++seen[size_t(point)];
            // The returned layer is already in path order, so the order before it was laid is
            // rebuilt here. Ties between equally near points can depend on that order, which is
            // why equal depths fall back to the index.
            std::sort(points.begin(), points.end(), [&positions](int a, int b) {
                const float da = positions[size_t(a)].z();
                const float db = positions[size_t(b)].z();
                return da < db || (da == db && a < b);
            });
            std::vector<QVector3D> plane;
            for (const int point : points)
                plane.push_back(positions[size_t(point)]);
            // Whether a layer is dense is worked out again from its points, because the returned
            // paths hold only indexes.
            const bool isDense = analyseLayerOccupancy(plane, sliceAxisX, sliceAxisY,
                                                       LayerOccupancyParams())
                                     .dense;
            dense += isDense ? 1 : 0;
            // The dense order takes the y axis first and then x; swapping them would turn the
            // serpentine and no longer match.
            const std::vector<int> local = isDense
                                               ? denseLayerOrder(plane, sliceAxisY, sliceAxisX, start)
                                               : sparseLayerOrder(plane, start);
            // The orderings return indexes into plane, which has to be mapped through points to
            // get back to indexes into the whole cloud.
            std::vector<int> expected;
            for (const int i : local)
                expected.push_back(points[size_t(i)]);
            QVERIFY2(paths.layers[layer] == expected, qPrintable(QString::number(layer)));
            // The last point of this layer is the start for the next, so the layers have to be
            // checked in sequence.
            start = positions[size_t(expected.back())];
        }
        // The floor and the lid; the walls are rings.
        QCOMPARE(dense, 2);
        // Each input point must appear in exactly one layer, once: a lost point would count 0, a
        // repeated one 2.
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](int count) { return count == 1; }));
    }

    // Each coordinate is a plain dot product with an axis that is not normalised: (1, 2, 3) gives
    // 2 + 3 = 5 along (0, 1, 1) and 2 along (2, 0, 0). Empty groups and layers stay in place, so
    // indexes still match the stack.
    void projectionAndFlattening()
    {
        const LayerStack layers{
            LayerGroups{LayerGroup{at(1, 2, 3), at(4, 5, 6)}, LayerGroup{}},
            LayerGroups{},
            LayerGroups{LayerGroup{at(-1, 0, 2)}},
        };
        const QVector3D first(0, 1, 1);
        const QVector3D second(2, 0, 0);
        const PlaneLayers plane = projectLayersToPlane(layers, first, second);
        const PlaneLayers expected{
            {{QPointF(5, 2), QPointF(11, 8)}, {}},
            {},
            {{QPointF(2, -2)}},
        };
        QCOMPARE(plane, expected);

        const FlatLayerPoints flat = flattenLayers(layers);
        QCOMPARE(flat.points.size(), 3);
        QCOMPARE(flat.points[2].position, QVector3D(-1, 0, 2));
        // An empty layer or group starts where the next one does. Layer 1 has no groups and shares
        // start 2 with layer 2; the empty second group shares start 2 with the third. The counts
        // include empty entries: 3 layers, and 2 + 0 + 1 = 3 groups.
        QCOMPARE(flat.layerStarts, (QList<int>{0, 2, 2}));
        QCOMPARE(flat.groupStarts, (QList<int>{0, 2, 2}));
        QCOMPARE(flat.layerCount, 3);
        QCOMPARE(flat.groupCount, 3);
        QCOMPARE(flattenLayers({}).layerCount, 0);
    }
};

VELTRANE_TEST(TestLayerSlicing)
#include "tst_LayerSlicing.moc"
