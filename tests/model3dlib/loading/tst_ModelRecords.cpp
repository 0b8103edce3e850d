/*
 * Checks the value records of the model library: tolerant float comparison, equality, ordering and
 * hashing of vertices, edges and triangles, default field values, and what copying and moving
 * leave behind. Slots ending in _data fill a table, and Qt Test runs the slot of the same name
 * once per row. The tests share no state: records are built locally, mostly through at(), and
 * expectedHash() gives a second, independent result to hold the vertex hash against.
 */
#include "types/Edge.h"
#include "types/FloatCompare.h"
#include "types/Layer.h"
#include "types/Light.h"
#include "types/Material.h"
#include "types/ReliefReconstructParams.h"
#include "types/SlicingSetting.h"
#include "types/Triangle.h"
#include "types/engraveParams.h"
#include "types/extractionParams.h"

#include <QHash>
#include <QSet>
#include "TestWait.h"

#include "TestRegistry.h"

#include <cstring>
#include <limits>

namespace {
// Copies the bits with memcpy because reading them through a cast pointer would break the aliasing
// rules. It reaches values that are awkward to write as literals, such as a NaN with a chosen
// payload or 1u, the smallest subnormal.
float fromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

Vertex at(float x, float y, float z)
{
    Vertex vertex;
    vertex.position = QVector3D(x, y, z);
    return vertex;
}

// The position hash computed another way: Qt's own hash of a 64-bit integer
// with seed 0 is the mixing step, combined as the records combine it.
uint expectedHash(const QVector3D &p)
{
    const auto axis = [](float value) {
        // Scales to hundred-thousandths and truncates, so 1.5 becomes 150000. The product must fit
        // 32 bits, which limits this helper to coordinates below about 21474 in magnitude.
        return uint(qHash(qint64(qint32(value * 100000.0f)), size_t(0)));
    };
    uint s = axis(p.x());
    // The shifts use the sum so far, which makes the axis order count: swapping y and z gives
    // another hash.
    s ^= axis(p.y()) + 0x9e3779b9u + (s << 6) + (s >> 2);
    s ^= axis(p.z()) + 0x9e3779b9u + (s << 6) + (s >> 2);
    return s;
}
} // namespace

class TestModelRecords : public QObject
{
    Q_OBJECT

private slots:
    void isEqualInUnitsInTheLastPlace_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<int>("ulps");
        QTest::addColumn<bool>("equal");
        const float nan = fromBits(0x7fc00001u);
        QTest::newRow("one step apart") << 1.0f << 1.0000001f << 84 << true;
        QTest::newRow("far apart") << 1.0f << 1.1f << 84 << false;
        // Opposite signs with the same magnitude are expected to match; the next row repeats it at
        // the tightest limit.
        QTest::newRow("sign dropped") << -2.5f << 2.5f << 84 << true;
        QTest::newRow("sign dropped at 1 ulp") << -1.0f << 1.0f << 1 << true;
        QTest::newRow("same NaN bits") << nan << nan << 84 << true;
        QTest::newRow("+0 and -0") << 0.0f << -0.0f << 1 << true;
        // These two are neighbouring bit patterns, yet must differ even with 84 steps allowed.
        QTest::newRow("+0 and smallest subnormal") << 0.0f << fromBits(1u) << 84 << false;
        // The factor is 2^-23, the float spacing just above 1, so this is exactly 83 steps. With
        // the next row it pins the limit as exclusive: 83 passes, 84 does not.
        QTest::newRow("83 steps") << 1.0f << 1.0f + 83 * 1.1920929e-7f << 84 << true;
        QTest::newRow("84 steps") << 1.0f << 1.0f + 84 * 1.1920929e-7f << 84 << false;
    }

    void isEqualInUnitsInTheLastPlace()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(int, ulps);
        QFETCH(bool, equal);
        QCOMPARE(IsEqual(a, b, ulps), equal);
        // Swapped arguments must give the same answer.
        QCOMPARE(IsEqual(b, a, ulps), equal);
    }

    void floatEqualsWithin_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("eps");
        QTest::addColumn<bool>("equal");
        const float inf = std::numeric_limits<float>::infinity();
        // Infinity minus infinity is NaN, so a bare difference test would fail this row.
        QTest::newRow("infinities") << inf << inf << 0.1f << true;
        QTest::newRow("infinity and 1e30") << inf << 1e30f << 1e31f << false;
        QTest::newRow("NaN") << float(qQNaN()) << float(qQNaN()) << 1.0f << false;
        QTest::newRow("within eps") << 1.0f << 1.05f << 0.1f << true;
        QTest::newRow("beyond eps") << 1.0f << 1.2f << 0.1f << false;
    }

    void floatEqualsWithin()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, eps);
        QFETCH(bool, equal);
        QCOMPARE(floatEquals(a, b, eps), equal);
    }

    void vertexComparesPositionOnly()
    {
        Vertex a = at(1.5f, -2.25f, 3.0f);
        Vertex b = a;
        b.color = QVector4D(1, 0, 0, 1);
        b.normal = QVector3D(0, 0, 1);
        QVERIFY(a == b);
        QVERIFY(!(a != b));
        QCOMPARE(a.hash(), b.hash());
        QCOMPARE(a.hash(), expectedHash(a.position));
        QCOMPARE(at(-0.00123f, 7.0f, 250.5f).hash(), expectedHash({-0.00123f, 7.0f, 250.5f}));
        QVERIFY(at(1.5f, -2.25f, 3.001f) != a);
        // The order is lexicographic: x decides here although y and z point the other way, and the
        // next check lets y decide once x ties.
        QVERIFY(at(1.0f, 9.0f, 9.0f) < at(2.0f, 0.0f, 0.0f));
        QVERIFY(at(1.0f, 0.0f, 9.0f) < at(1.0f, 1.0f, 0.0f));
        // Equal vertices must not sort before each other, or sorted containers would keep both.
        QVERIFY(!(a < b) && !(b < a));
        // Usable as a hash key.
        QSet<Vertex> set {a, b, at(4, 5, 6)};
        QCOMPARE(set.size(), 2);
    }

    void vertexHashOfOutOfRangeCoordinates()
    {
        // Far beyond the 32-bit range of the quantised value: a fixed hash
        // instead of an undefined conversion.
        const uint huge = at(1e30f, 0, 0).hash();
        QCOMPARE(at(-1e30f, 0, 0).hash(), huge);
        QCOMPARE(at(qQNaN(), 0, 0).hash(), huge);
        // The shared hash must not spill into equality.
        QVERIFY(at(1e30f, 0, 0) != at(0, 0, 0));
    }

    void edgesAreUndirected()
    {
        Edge forward;
        forward.first = at(0, 0, 0);
        forward.second = at(1, 2, 3);
        Edge backward;
        backward.first = forward.second;
        backward.second = forward.first;
        // A differing edgeVector must affect neither equality nor hash.
        backward.edgeVector = QVector3D(9, 9, 9);
        QVERIFY(forward == backward);
        // Equal edges need equal hashes, so the hash may not depend on which end comes first.
        QCOMPARE(forward.hash(), backward.hash());
        QCOMPARE(qHash(forward), qHash(backward));
        Edge other = forward;
        other.second = at(1, 2, 4);
        QVERIFY(!(other == forward));
        // Both edges start at the origin, so the other end decides: 3 is less than 4 in z.
        QVERIFY(forward < other);
    }

    void trianglesCompareCornersExactly()
    {
        Triangle a;
        a.vertex1 = QVector3D(0, 0, 0);
        a.vertex2 = QVector3D(1, 0, 0);
        a.vertex3 = QVector3D(0, 1, 0);
        Triangle b = a;
        b.color1 = QVector4D(0, 0, 0, 1);
        b.normal = QVector3D(0, 0, 1);
        QVERIFY(a == b);
        // One float step above 1, which qFuzzyCompare would accept.
        b.vertex3.setY(1.0000001f);
        QVERIFY(!(a == b));
        a.vertex1.setX(qQNaN());
        // NaN differs from itself, so a triangle with such a corner does not even equal itself.
        QVERIFY(!(a == a));
    }

    void defaults()
    {
        const extractionParams extraction;
        QCOMPARE(extraction.meshVertices.size(), 1);
        QVERIFY(extraction.meshVertices.first().vertices.isEmpty());
        QVERIFY(extraction.isMesh && !extraction.hasTexture);
        QCOMPARE(extraction.densityThreshold, qint16(19));

        const engraveParams engrave;
        // QCOMPARE allows floats a small relative error, but against zero that error is zero too.
        QCOMPARE(engrave.layerSpacing, 0.0f);
        QCOMPARE(engrave.untexturedDensity, 3238.67f);
        QCOMPARE(engrave.densityThreshold, 19.45f);
        QCOMPARE(SlicingSetting().slicingStride, 0.001f);
        QCOMPARE(ReliefReconstructParams().layerCount, 2);

        const Vertex vertex;
        // Unused slots hold -1 because 0 is a usable bone id.
        QCOMPARE(QList<int>(std::begin(vertex.boneIds), std::end(vertex.boneIds)), QList<int>({-1, -1, -1, -1}));
        QCOMPARE(vertex.boneWeights[0], 0.0f);
        QCOMPARE(vertex.hasBone, 0.0f);
        QCOMPARE(vertex.materialIndex, 0);
        QCOMPARE(vertex.color, QVector4D());
        QCOMPARE(Material().alpha, 1.0f);
        QCOMPARE(Material().shininess, 32.0f);
        QCOMPARE(Light().type, 0);
        QCOMPARE(Triangle().color2, QVector4D(1, 1, 1, 1));
    }

    void vertexHandlesShareAndMove()
    {
        Vertex source = at(1, 2, 3);
        source.sharedData1 = std::make_shared<int>(7);
        source.sharedData2 = std::make_shared<int>(8);
        const Vertex copy = source;
        QCOMPARE(copy.sharedData1.get(), source.sharedData1.get());
        QCOMPARE(source.sharedData1.use_count(), 2);

        Vertex moved = std::move(source);
        // A moved-from shared_ptr is empty, and the handover adds no owner: the count stays 2,
        // shared by copy and moved.
        QVERIFY(!source.sharedData1 && !source.sharedData2);
        QCOMPARE(moved.sharedData2.use_count(), 2);
        QCOMPARE(moved.position, QVector3D(1, 2, 3));

        Layer layer;
        layer.vertices << moved;
        Layer taken = std::move(layer);
        QVERIFY(layer.vertices.isEmpty());
        QCOMPARE(taken.vertices.size(), 1);
    }
};

VELTRANE_TEST(TestModelRecords)
#include "tst_ModelRecords.moc"
