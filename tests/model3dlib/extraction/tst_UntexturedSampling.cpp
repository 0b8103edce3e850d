/*
 * Checks surface sampling, point thickening, the neighbour grid and the large-block allocator,
 * mostly against slow full scans or numbers worked out by hand. The helpers before the test class
 * build small meshes and clouds and hold the brute-force answers. Sampling and thickening are
 * expected to keep the order of their input, so results are paired by index: a sample with its
 * shell copies, a position with its vertex. A slot with rows takes them from the function of the
 * same name ending in _data. The stop flag is shared by the whole process and is therefore lowered
 * around each run.
 */
#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "extraction/NeighbourGrid.h"
#include "extraction/PointThickening.h"
#include "extraction/SurfaceSampling.h"

#include "TestWait.h"

#include "PointFixtures.h"
#include "TestRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using PointFixtures::at;

namespace {
// The normal follows the right-hand rule over p0, p1, p2. Corners on one line give a zero cross
// product, which normalized() leaves as the zero vector, so a degenerate face can be built without
// a NaN.
Triangle triangle(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2)
{
    Triangle face;
    face.vertex1 = p0;
    face.vertex2 = p1;
    face.vertex3 = p2;
    face.normal = QVector3D::crossProduct(p1 - p0, p2 - p0).normalized();
    return face;
}

// A right triangle of area 0.5 per unit in the z = 0 plane, n of them in a row.
QList<Triangle> rowOfTriangles(int count, float size)
{
    QList<Triangle> faces;
    // Triangles start 3 units apart, so for sizes below 3 they do not overlap and a sample's x
    // modulo 3 is its place within its own triangle.
    for (int i = 0; i < count; ++i)
        faces.append(triangle(QVector3D(3.0f * float(i), 0, 0), QVector3D(3.0f * float(i) + size, 0, 0),
                              QVector3D(3.0f * float(i), size, 0)));
    return faces;
}

// Weighted neighbour direction by a full scan of the cloud.
QVector3D bruteForceDirection(const QList<Vertex> &cloud, const QVector3D &position, int k)
{
    std::vector<std::pair<float, QVector3D>> byDistance;
    for (const Vertex &vertex : cloud)
        byDistance.emplace_back((vertex.position - position).lengthSquared(), vertex.position);
    // Sorts by distance alone, since QVector3D has no ordering that the default pair comparison
    // could fall back on.
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    // Each offset is divided by its squared distance, so nearer points pull harder: one at
    // distance 2 adds a vector of length 2/4 = 0.5. A query taken from the cloud finds itself too;
    // it adds nothing but uses one of the k places, and the 1e-6 keeps that term from being 0/0.
    QVector3D sum;
    for (size_t i = 0; i < std::min(byDistance.size(), size_t(k)); ++i)
        sum += (byDistance[i].second - position) / (byDistance[i].first + 1e-6f);
    // Neighbours spread evenly cancel out. Below a length of 1e-6 the rest is rounding noise, so a
    // fixed +z stands in for a direction.
    return sum.lengthSquared() < 1e-12f ? QVector3D(0, 0, 1) : sum.normalized();
}

std::vector<QVector3D> positionsOf(const QList<Vertex> &cloud)
{
    std::vector<QVector3D> positions;
    for (const Vertex &vertex : cloud)
        positions.push_back(vertex.position);
    return positions;
}

// The samples of an axis-aligned box's six faces: whole faces share one
// coordinate, which is where a k-d tree degrades and cell faces are met.
QList<Vertex> boxSurface(quint32 seed, int count, float edge)
{
    QRandomGenerator random(seed);
    QList<Vertex> points;
    for (int i = 0; i < count; ++i) {
        const float a = float(random.generateDouble()) * edge;
        const float b = float(random.generateDouble()) * edge;
        // The parity of i picks the near or far face and i % 6 / 2 the axis: i = 5 gives the face
        // x = edge. Six points in a row touch all six faces, so 3000 points put 500 on each.
        const float side = (i % 2) ? edge : 0.0f;
        switch (i % 6 / 2) {
        case 0: points.append(at(a, b, side)); break;
        case 1: points.append(at(a, side, b)); break;
        default: points.append(at(side, a, b)); break;
        }
    }
    return points;
}

// The k smallest squared distances from the point to the cloud, ascending.
std::vector<float> bruteForceDistances(const std::vector<QVector3D> &cloud, const QVector3D &point, int k)
{
    std::vector<float> distances;
    for (const QVector3D &other : cloud)
        distances.push_back((other - point).lengthSquared());
    std::sort(distances.begin(), distances.end());
    // Without the minimum, a cloud smaller than k would be padded with zeros that look like real
    // distances.
    distances.resize(std::min(distances.size(), size_t(k)));
    return distances;
}
} // namespace

class TestUntexturedSampling : public QObject
{
    Q_OBJECT

private slots:
    void init() { algoStopRequested.store(false); }
    // Runs after a failed slot as well, so the flag raised in stopEndsBothStages does not outlive
    // it.
    void cleanup() { algoStopRequested.store(false); }

    void samplesAreRepeatableAndOnTheSurface()
    {
        // A spacing s stands for 1/s² samples per unit area, so 0.1 means 100. The legs of 2 give
        // each triangle an area of 2.
        const QList<Triangle> faces = rowOfTriangles(5, 2.0f);
        const QList<Vertex> first = sampleMeshSurface(faces, 0.1f);
        const QList<Vertex> second = sampleMeshSurface(faces, 0.1f);
        // 5 × area 2 at 100 samples per unit area.
        QVERIFY2(qAbs(first.size() - 1000) <= 5, qPrintable(QString::number(first.size())));
        QCOMPARE(first.size(), second.size());
        for (qsizetype i = 0; i < first.size(); ++i) {
            QCOMPARE(first[i].position, second[i].position);
            const QVector3D p = first[i].position;
            // Takes the sample back to its own triangle: x = 7.5 lies in the third one, 7.5 - 3 *
            // 2 = 1.5. The long side is where local x plus y equals 2, with a little room for
            // rounding.
            const float local = p.x() - 3.0f * std::floor(p.x() / 3.0f);
            QVERIFY(p.z() == 0.0f && local >= 0.0f && p.y() >= 0.0f && local + p.y() <= 2.0001f);
            QCOMPARE(first[i].normal, QVector3D(0, 0, 1));
            QCOMPARE(first[i].color, QVector4D());
        }
    }

    void fractionalCounts_data()
    {
        QTest::addColumn<float>("spacing");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // 1000 triangles of area 0.5: expected 0.3 each at spacing² = 5/3.
        QTest::newRow("0.3 per triangle") << std::sqrt(0.5f / 0.3f) << 250 << 350;
        QTest::newRow("zero density") << std::numeric_limits<float>::infinity() << 0 << 0;
        // The root of a negative number is NaN, which fails ordinary comparisons, so a test such
        // as spacing <= 0 would let it through.
        QTest::newRow("negative density") << std::sqrt(-1.0f) << 0 << 0;
        QTest::newRow("zero spacing") << 0.0f << 0 << 0;
    }

    void fractionalCounts()
    {
        QFETCH(float, spacing);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        // Rounding each triangle's 0.3 on its own would give 0 samples in total, or 1000 if
        // rounded up; the band of 250 to 350 rules out both.
        const qsizetype count = sampleMeshSurface(rowOfTriangles(1000, 1.0f), spacing).size();
        QVERIFY2(count >= minimum && count <= maximum, qPrintable(QString::number(count)));
    }

    void degenerateTrianglesGiveNothing()
    {
        // All three corners lie on the line x = y = z, so the area is zero.
        const QList<Triangle> faces{triangle(QVector3D(0, 0, 0), QVector3D(1, 1, 1), QVector3D(2, 2, 2))};
        QVERIFY(sampleMeshSurface(faces, 0.01f).isEmpty());
        QVERIFY(sampleMeshSurface({}, 0.01f).isEmpty());
    }

    void thickeningLayers_data()
    {
        QTest::addColumn<int>("layers");
        QTest::addColumn<QList<float>>("offsets");
        // Offsets are in units of M and in the order the copies come out. The single layer sits at
        // -1, on the side facing away from the neighbours, because a copy's normal points towards
        // them.
        QTest::newRow("0") << 0 << QList<float>{};
        QTest::newRow("1") << 1 << QList<float>{-1.0f};
        QTest::newRow("2") << 2 << QList<float>{0.0f, -1.0f};
        QTest::newRow("3") << 3 << QList<float>{1.0f, 0.0f, -1.0f};
        QTest::newRow("5 as 3") << 5 << QList<float>{1.0f, 0.0f, -1.0f};
        QTest::newRow("negative") << -2 << QList<float>{};
    }

    void thickeningLayers()
    {
        QFETCH(int, layers);
        QFETCH(QList<float>, offsets);
        // A 10 × 10 × 4 box of points: smallest extent 3, so M = 0.003.
        QList<Vertex> cloud;
        for (int z = 0; z < 4; ++z)
            cloud.append(PointFixtures::grid(10, 10, float(z)));
        const QList<Vertex> shell = thickenPointCloud(cloud, 12, layers);
        QCOMPARE(shell.size(), cloud.size() * offsets.size());
        // With no offsets the shell is empty, as just checked, so the loop never divides by zero.
        for (qsizetype i = 0; i < shell.size(); ++i) {
            // Copies of one sample are adjacent. With three layers shell[7] belongs to sample 7 /
            // 3 = 2 and is its copy 7 % 3 = 1, the one at offset 0.
            const Vertex &sample = cloud[i / offsets.size()];
            const Vertex &copy = shell[i];
            const QVector3D expected
                = sample.position + 0.003f * offsets[i % offsets.size()] * copy.normal;
            QVERIFY2((copy.position - expected).length() < 1e-5f, qPrintable(QString::number(i)));
            QVERIFY(qAbs(copy.normal.length() - 1.0f) < 1e-4f);
        }
    }

    void flatCloudUsesTheSmallestOffset()
    {
        // Small coordinates, so a shift of 1e-6 is not lost to rounding.
        QList<Vertex> cloud;
        for (const Vertex &vertex : PointFixtures::grid(6, 6))
            cloud.append(at(vertex.position.x() * 0.01f, vertex.position.y() * 0.01f, 0.0f));
        // A flat cloud has an extent of zero, and a thousandth of that would leave copies on their
        // samples; 1e-6 is the least shift. Neighbours in a plane pull within it, so the shift
        // lands in x and y. Floats near 5 are about 5e-7 apart, near 0.05 about 4e-9.
        const QList<Vertex> shell = thickenPointCloud(cloud, 12, 1);
        QCOMPARE(shell.size(), cloud.size());
        for (qsizetype i = 0; i < shell.size(); ++i)
            QVERIFY(qAbs((shell[i].position - cloud[i].position).length() - 1e-6f) < 1e-8f);
    }

    void directionMatchesBruteForce_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("fewer samples than k") << 5;
        QTest::newRow("400 samples") << 400;
    }

    void directionMatchesBruteForce()
    {
        QFETCH(int, count);
        const QList<Vertex> cloud = PointFixtures::randomPoints(11, count, 5.0f, 1.0f);
        const QList<Vertex> shell = thickenPointCloud(cloud, 12, 1);
        QCOMPARE(shell.size(), cloud.size());
        for (qsizetype i = 0; i < cloud.size(); ++i) {
            const QVector3D expected = bruteForceDirection(cloud, cloud[i].position, 12);
            QVERIFY2((shell[i].normal - expected).length() < 1e-3f, qPrintable(QString::number(i)));
        }
    }

    // The grid's searches are exact whatever the cell edge: too small an
    // edge walks more rings, too large a one reads more points.
    void gridMatchesBruteForce_data()
    {
        QTest::addColumn<QList<Vertex>>("cloud");
        QTest::addColumn<float>("cellEdge");
        QTest::addColumn<int>("k");
        const QList<Vertex> box = boxSurface(3, 3000, 10.0f);
        // An edge of 0 leaves the cell size to the grid. The 100 is ten times the box, so the
        // whole cloud falls into a single cell.
        QTest::newRow("box faces, fitted cells") << box << 0.0f << 12;
        QTest::newRow("box faces, tiny cells") << box << 0.01f << 12;
        QTest::newRow("box faces, one cell") << box << 100.0f << 12;
        QTest::newRow("random cloud") << PointFixtures::randomPoints(5, 2000, 5.0f, 5.0f) << 0.0f << 12;
        QTest::newRow("fewer points than k") << PointFixtures::randomPoints(7, 5, 5.0f, 1.0f) << 0.3f << 12;
        QTest::newRow("one flat row") << PointFixtures::grid(40, 1) << 0.0f << 12;
        QList<Vertex> outlier = PointFixtures::randomPoints(9, 500, 1.0f, 1.0f);
        // At a cell edge of 0.05 a stretch of 400 is 8000 cells along x alone, nearly all of them
        // empty.
        outlier.append(at(400.0f, 0.0f, 0.0f));
        QTest::newRow("far outlier") << outlier << 0.05f << 12;
        QList<Vertex> twice = PointFixtures::grid(6, 6);
        twice.append(PointFixtures::grid(6, 6));
        QTest::newRow("every point twice") << twice << 0.0f << 5;
    }

    void gridMatchesBruteForce()
    {
        QFETCH(QList<Vertex>, cloud);
        QFETCH(float, cellEdge);
        QFETCH(int, k);
        const std::vector<QVector3D> positions = positionsOf(cloud);
        NeighbourGrid grid;
        QVERIFY(grid.build(positions, cellEdge));
        std::vector<NeighbourGrid::Neighbour> found;
        // Every point once through the batched search, and through the
        // single one, which also takes points that are not in the cloud.
        std::vector<int> batched(positions.size(), 0);
        // Mismatches are collected because QVERIFY inside the lambda would return from the lambda
        // only, not from the test.
        QStringList wrong;
        grid.nearestOfSlots(0, grid.size(), k, [&](size_t slot, const std::vector<NeighbourGrid::Neighbour> &near) {
            // Slots follow the grid's own order; indexAt leads back to the index in positions.
            const uint32_t index = grid.indexAt(slot);
            ++batched[index];
            const std::vector<float> expected = bruteForceDistances(positions, positions[index], k);
            bool same = near.size() == expected.size();
            // Points at equal distance may come in either order, so indices are not compared
            // directly. Each index is checked by recomputing its distance, and equality is exact,
            // with no tolerance for another formula.
            for (size_t n = 0; same && n < near.size(); ++n)
                same = near[n].distanceSquared == expected[n]
                       && (positions[near[n].index] - positions[index]).lengthSquared() == expected[n];
            if (!same)
                wrong.append(QString::number(index));
            return true;
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char(' '))));
        QVERIFY(std::all_of(batched.begin(), batched.end(), [](int count) { return count == 1; }));
        // Near (1e6, 1e6, 1e6) the squared distances are about 3e12, where floats are 262144
        // apart, so points a little apart can tie.
        const QList<QVector3D> queries{positions.front() + QVector3D(0.01f, -0.02f, 0.03f), QVector3D(-50, 3, 2),
                                       QVector3D(1e6f, 1e6f, 1e6f)};
        for (const QVector3D &query : queries) {
            grid.nearest(query, k, found);
            const std::vector<float> expected = bruteForceDistances(positions, query, k);
            QCOMPARE(found.size(), expected.size());
            for (size_t n = 0; n < found.size(); ++n)
                QCOMPARE(found[n].distanceSquared, expected[n]);
        }
    }

    // The extraction's bare positions are the samples and shell of the
    // vertex functions, point for point.
    void positionsMatchTheVertexPath()
    {
        const QList<Triangle> faces = rowOfTriangles(4, 2.0f);
        const QList<Vertex> samples = sampleMeshSurface(faces, 0.05f);
        const std::vector<QVector3D> positions = sampleSurfacePositions(faces, 0.05f);
        QCOMPARE(positionsOf(samples), positions);
        for (int layers : {1, 2, 3}) {
            const QList<Vertex> shell = thickenPointCloud(samples, 12, layers);
            // The vertex function takes no counterpart to the last argument, yet the positions
            // must be equal, so that value may not influence the result.
            QCOMPARE(positionsOf(shell), thickenPositions(positions, 12, layers, 0.1f));
        }
    }

    // A large list given back within a run lends its memory to the next
    // one that fits, in whole large pages; a released run keeps none.
    void largeBlocksAreReusedWithinARun()
    {
        // Drops blocks kept from earlier work, which could otherwise be lent out as the first one
        // here.
        releaseLargeBlocks();
        const size_t large = size_t(16) << 20;
        void *first = allocateLargeBlock(large);
        QVERIFY(first);
        QCOMPARE(reinterpret_cast<uintptr_t>(first) % (uintptr_t(2) << 20), uintptr_t(0));
        // Writing the last byte proves that the block reaches its full requested length.
        static_cast<char *>(first)[large - 1] = 1;
        freeLargeBlock(first, large);
        // 12 MiB fits the 16 MiB block just given back without wasting much of it.
        void *smaller = allocateLargeBlock(large - (size_t(4) << 20));
        QCOMPARE(smaller, first);
        // Twice as large as asked for is too wasteful to lend.
        void *small = allocateLargeBlock(size_t(5) << 20);
        QVERIFY(small != first);
        freeLargeBlock(small, size_t(5) << 20);
        // A block goes back with the size that was asked for, here 12 MiB, although the memory
        // behind it is the 16 MiB block.
        freeLargeBlock(smaller, large - (size_t(4) << 20));
        releaseLargeBlocks();
        {
            // About a million vectors of 12 bytes make 12 MiB. The inner scope returns them before
            // the final release.
            LargeList<QVector3D> list(size_t(1) << 20, QVector3D(1, 2, 3));
            QCOMPARE(list.back(), QVector3D(1, 2, 3));
        }
        // Lists under a few megabytes come from the ordinary heap.
        LargeList<int> few(10, 7);
        QCOMPARE(few.size(), size_t(10));
        releaseLargeBlocks();
    }

    void stopEndsBothStages()
    {
        // An empty list also comes from empty input, so the result alone does not tell a stop from
        // nothing to do; the grid reports it by returning false from build.
        algoStopRequested.store(true);
        QVERIFY(sampleMeshSurface(rowOfTriangles(3, 1.0f), 0.1f).isEmpty());
        QVERIFY(thickenPointCloud(PointFixtures::grid(5, 5), 12, 3).isEmpty());
        QVERIFY(thickenPositions(positionsOf(PointFixtures::grid(5, 5)), 12, 3).empty());
        NeighbourGrid grid;
        QVERIFY(!grid.build(positionsOf(PointFixtures::grid(5, 5)), 0.0f));
    }
};

VELTRANE_TEST(TestUntexturedSampling)
#include "tst_UntexturedSampling.moc"
