/*
 * Checks how the points of one layer become a path: dense layers as a serpentine, sparse ones as a
 * nearest-neighbour chain, along with the tree search for the nearest unvisited point. Expected
 * paths are written out by hand or built by two slow references, a quadratic scan and a chain with
 * one tree query per step. Each data function fills the table that the test of the same name reads
 * with QFETCH. The ordering functions return an empty path while the global stop flag is set, so
 * the flag is cleared before each test and raised only through a scope guard.
 */
#include "algo/AlgoStop.h"
#include "slicing/LayerOrdering.h"
#include "slicing/LayerPointTree.h"

#include "TestWait.h"

#include "PointFixtures.h"
#include "TestRegistry.h"

#include <algorithm>
#include <limits>
#include <vector>

using PointFixtures::at;

namespace {
const QVector3D axisX(1, 0, 0);
const QVector3D axisY(0, 1, 0);

// The chain a quadratic scan gives: start nearest the reference, then always
// the nearest point not yet taken.
QList<Vertex> bruteForceChain(const QList<Vertex> &points, const QVector3D &reference)
{
    // Taken points are flagged rather than removed, so indexes into points stay valid for the
    // whole scan.
    std::vector<bool> taken(size_t(points.size()), false);
    QList<Vertex> chain;
    QVector3D from = reference;
    for (qsizetype step = 0; step < points.size(); ++step) {
        qsizetype best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const float d = (points[i].position - from).lengthSquared();
            // The strict comparison lets the lowest index win a tie. The points must be finite: a
            // NaN distance never passes it, and best would stay at -1.
            if (!taken[size_t(i)] && d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        taken[size_t(best)] = true;
        chain.append(points[best]);
        from = points[best].position;
    }
    return chain;
}

// The chain the cycling tree alone gives, one nearest search per step: how
// every sparse layer was ordered before the faster search.
std::vector<int> cyclingTreeChain(const std::vector<QVector3D> &points, const QVector3D &reference)
{
    const LayerPointTree tree(points);
    std::vector<unsigned char> visited(points.size(), 0);
    std::vector<int> chain;
    QVector3D from = reference;
    for (size_t step = 0; step < points.size(); ++step) {
        // With k = 1 the result holds at most one pair of squared distance and index.
        const auto nearest = tree.findNearest(from, visited, 1);
        int next = nearest.empty() ? -1 : nearest.front().second;
        // When the search finds nothing, the first unvisited index is taken, so the chain still
        // holds each point once. One is always left, because each of the points.size() steps marks
        // exactly one.
        if (next < 0)
            next = int(std::find(visited.begin(), visited.end(), 0) - visited.begin());
        visited[size_t(next)] = 1;
        chain.push_back(next);
        from = points[size_t(next)];
    }
    return chain;
}

// Reduces vertices to their positions, so a comparison looks at nothing else a Vertex carries.
QList<QVector3D> positions(const QList<Vertex> &points)
{
    QList<QVector3D> result;
    for (const Vertex &vertex : points)
        result.append(vertex.position);
    return result;
}

// Holds the stop request for one scope. A failing QVERIFY returns from the test at once, and the
// destructor still clears the flag then.
struct StopGuard
{
    StopGuard() { algoStopRequested.store(true); }
    ~StopGuard() { algoStopRequested.store(false); }
};
} // namespace

class TestLayerOrdering : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no row starts with a stop
    // left over from another.
    void init() { algoStopRequested.store(false); }

    void occupancy_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("dense");
        QTest::addColumn<float>("minFraction");
        QTest::addColumn<float>("maxFraction");

        // Below the minimum count a layer is sparse whatever it covers.
        QTest::newRow("49 points of a full grid") << "grid7" << false << 0.0f << 0.0f;
        // 9 × 9 extent over 100 points: cells of 1.35, six per side, all hit.
        QTest::newRow("10 x 10 unit grid") << "grid10" << true << 1.0f << 1.0f;
        // The points run from (0, 0) to (99, 49.5) and cross that rectangle only once, so most
        // cells stay empty and the layer counts as sparse despite its 100 points.
        QTest::newRow("diagonal line") << "diagonal" << false << 0.0f << 0.45f;
        // A flat extent still gets five rows of cells, of which one is hit.
        QTest::newRow("line along one axis") << "line" << false << 0.0f << 0.2f;
    }

    void occupancy()
    {
        QFETCH(QString, shape);
        QFETCH(bool, dense);
        QFETCH(float, minFraction);
        QFETCH(float, maxFraction);
        QList<Vertex> points;
        if (shape == "grid7")
            points = PointFixtures::grid(7, 7);
        else if (shape == "grid10")
            points = PointFixtures::grid(10, 10);
        // The shape test sits in the loop condition, so the loop ends before its first pass for
        // the other shapes.
        for (int i = 0; shape == "diagonal" && i < 100; ++i)
            points.append(at(float(i), 0.5f * float(i), 0.0f));
        for (int i = 0; shape == "line" && i < 100; ++i)
            points.append(at(float(i), 0.0f, 0.0f));
        const LayerOccupancy result
            = analyseLayerOccupancy(points, axisX, axisY, LayerOccupancyParams());
        QCOMPARE(result.dense, dense);
        // The fraction is checked as a range because it depends on how the cells fall. Rows with
        // equal bounds demand an exact value.
        QVERIFY2(result.occupiedFraction >= minFraction && result.occupiedFraction <= maxFraction,
                 qPrintable(QString::number(result.occupiedFraction)));
    }

    // Two points of a dense grid get a NaN or an infinity in one coordinate and a huge finite
    // value in the other. Such values have no valid integer cell index by plain conversion. The
    // fraction must still lie between 0 and 1, and both orderings must return as many points as
    // they were given; which order they choose is left open.
    void nonFiniteCoordinatesStayInTheGrid()
    {
        QList<Vertex> points = PointFixtures::grid(10, 10);
        points[3].position = QVector3D(std::numeric_limits<float>::quiet_NaN(), 1e30f, 0.0f);
        points[7].position = QVector3D(-1e30f, std::numeric_limits<float>::infinity(), 0.0f);
        const LayerOccupancy result
            = analyseLayerOccupancy(points, axisX, axisY, LayerOccupancyParams());
        QVERIFY(result.occupiedFraction >= 0.0f && result.occupiedFraction <= 1.0f);
        QCOMPARE(orderDenseLayer(points, axisY, axisX, QVector3D(1, 1, 1)).size(), points.size());
        QCOMPARE(orderSparseLayer(points, QVector3D(1, 1, 1)).size(), points.size());
    }

    // The unreversed path runs from (0, 0) to (3, 6). Seen from (10, 10) the squared distance is
    // 200 to its start and 65 to its end, so the path is turned round. From (-1, -1) it is 2
    // against 65, so the path stays as it is.
    void denseSerpentine_data()
    {
        QTest::addColumn<QVector3D>("reference");
        QTest::addColumn<bool>("reversed");

        QTest::newRow("origin never reverses") << QVector3D(0, 0, 0) << false;
        QTest::newRow("reference at the start") << QVector3D(-1, -1, 0) << false;
        QTest::newRow("reference nearer the end") << QVector3D(10, 10, 0) << true;
    }

    void denseSerpentine()
    {
        QFETCH(QVector3D, reference);
        QFETCH(bool, reversed);
        // Four points along x in each of three rows far apart along y: the
        // bands run across the first axis (y) and are scanned along x.
        QList<Vertex> points;
        // Columns are added from 3 down to 0, so the input order differs from the expected path
        // already in the first row.
        for (int row = 0; row < 3; ++row)
            for (int column = 3; column >= 0; --column)
                points.append(at(float(column), float(row * 3), 0.0f));
        QList<QVector3D> expected;
        // Even rows run forwards and odd rows backwards: x goes 0 1 2 3 at y = 0, then 3 2 1 0 at
        // y = 3, then 0 1 2 3 at y = 6.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i)
                expected.append(QVector3D(float(row % 2 == 0 ? i : 3 - i), float(row * 3), 0.0f));
        if (reversed)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(positions(orderDenseLayer(points, axisX, axisY, reference)), expected);
    }

    // The seeds are fixed, so a failing row fails the same way on the next run.
    void sparseChainMatchesBruteForce_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector3D>("reference");

        QTest::newRow("2 points") << 1u << 2 << QVector3D(0, 0, 0);
        QTest::newRow("17 points") << 7u << 17 << QVector3D(5, 5, 0);
        QTest::newRow("300 points") << 42u << 300 << QVector3D(-3, 2, 1);
        QTest::newRow("1000 points, far reference") << 99u << 1000 << QVector3D(100, -40, 7);
    }

    void sparseChainMatchesBruteForce()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        QFETCH(QVector3D, reference);
        const QList<Vertex> points = PointFixtures::randomPoints(seed, count, 10.0f, 2.0f);
        // Positions are compared, not indexes, so two points at the same place could swap without
        // failing the test.
        QCOMPARE(positions(orderSparseLayer(points, reference)),
                 positions(bruteForceChain(points, reference)));
    }

    // Raster-like layers are full of equally near points; the fast search
    // must break every such tie exactly as the cycling tree did.
    void sparseChainMatchesTheCyclingTree_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QVector3D>("reference");

        // The reference lies in the middle of a grid cell, so the very first step already has four
        // equally near points to choose from.
        QTest::newRow("flat grid") << "grid" << QVector3D(4.5f, 4.5f, 0);
        QTest::newRow("flat grid, reference on a point") << "grid" << QVector3D(3, 0, 0);
        QTest::newRow("two stacked grids") << "stacked" << QVector3D(-1, -1, 0);
        QTest::newRow("random lattice points") << "lattice" << QVector3D(2, 2, 1);
        QTest::newRow("random points") << "random" << QVector3D(5, 5, 1);
        QTest::newRow("NaN and infinite points") << "nonfinite" << QVector3D(1, 1, 0);
        QTest::newRow("NaN reference") << "grid"
                                       << QVector3D(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    }

    void sparseChainMatchesTheCyclingTree()
    {
        QFETCH(QString, shape);
        QFETCH(QVector3D, reference);
        QList<Vertex> points;
        if (shape == "grid" || shape == "nonfinite")
            points = PointFixtures::grid(23, 17);
        if (shape == "stacked")
            points = PointFixtures::grid(12, 9, 0.0f) + PointFixtures::grid(12, 9, 1.0f);
        if (shape == "random")
            points = PointFixtures::randomPoints(3, 800, 10.0f, 2.0f);
        QRandomGenerator random(11);
        // 800 points fall on 12 × 12 × 3 = 432 lattice sites, so at least 368 of them repeat a
        // position and tie at distance 0.
        for (int i = 0; shape == "lattice" && i < 800; ++i)
            points.append(at(float(random.bounded(12)) * 0.5f, float(random.bounded(12)) * 0.5f,
                             float(random.bounded(3)) * 0.5f));
        // The grid has 23 × 17 = 391 points, so both indexes are valid and the bad points sit
        // among ordinary neighbours.
        if (shape == "nonfinite") {
            points[40].position.setX(std::numeric_limits<float>::quiet_NaN());
            points[90].position.setY(std::numeric_limits<float>::infinity());
        }
        std::vector<QVector3D> bare;
        for (const Vertex &vertex : points)
            bare.push_back(vertex.position);

        // Comparing indexes is stricter than comparing positions: coincident points must also come
        // in the same order. It works for the non-finite rows too, where a NaN position would not
        // even equal itself.
        QCOMPARE(sparseLayerOrder(bare, reference), cyclingTreeChain(bare, reference));
    }

    // Both ways of splitting the tree must find the same ties, since the set of nearest points
    // does not depend on how the tree is cut.
    void treeFindsEveryTie_data()
    {
        QTest::addColumn<bool>("widest");
        QTest::newRow("cycling axes") << false;
        QTest::newRow("widest axis") << true;
    }

    void treeFindsEveryTie()
    {
        QFETCH(bool, widest);
        // Four points at distance 2 around the query, on the axes, and
        // farther points around them; one of the four already visited.
        std::vector<QVector3D> points;
        // Of the 81 lattice points the nine closer than 2 are left out, which leaves 72 with (-2,
        // 0), (0, -2), (0, 2) and (2, 0) as the nearest.
        for (int x = -4; x <= 4; ++x)
            for (int y = -4; y <= 4; ++y)
                if (x * x + y * y >= 4)
                    points.emplace_back(float(x), float(y), 0.0f);
        const LayerPointTree tree(points, widest ? LayerPointTree::Split::WidestAxis
                                                 : LayerPointTree::Split::CycleAxes);
        std::vector<unsigned char> visited(points.size(), 0);
        std::vector<int> ring;
        // Small whole numbers are exact in a float, so testing the squared length for equality
        // with 4 is reliable. The indexes are gathered in ascending order, which the comparison
        // with the sorted ties relies on.
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].lengthSquared() == 4.0f)
                ring.push_back(int(i));
        QCOMPARE(ring.size(), size_t(4));
        // The visited point is exactly as near as the other three, so a search that ignored the
        // flags would return four ties.
        visited[size_t(ring[0])] = 1;
        ring.erase(ring.begin());

        std::vector<int> ties;
        tree.nearestTies(QVector3D(0, 0, 0), visited, ties);
        std::sort(ties.begin(), ties.end());
        QCOMPARE(ties, ring);
        // The tie the tree's own search meets first is the one it returns.
        QCOMPARE(tree.firstFound(ties, QVector3D(0, 0, 0)),
                 tree.nearestUnvisited(QVector3D(0, 0, 0), visited));
    }

    void treeFindsNearestUnvisited_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("k = 1") << 1;
        QTest::newRow("k = 4") << 4;
        QTest::newRow("k above the unvisited count") << 80;
    }

    // Every even index is visited, which leaves 75 of the 150 points. For k = 80 the tree must
    // return just those 75, and the expected list is cut to min(75, 80) to match.
    void treeFindsNearestUnvisited()
    {
        QFETCH(int, k);
        const QList<Vertex> points = PointFixtures::randomPoints(5, 150, 4.0f, 4.0f);
        const LayerPointTree tree(points);
        std::vector<unsigned char> visited(size_t(points.size()), 0);
        for (size_t i = 0; i < visited.size(); i += 2)
            visited[i] = 1;
        const QVector3D query(1.5f, 2.0f, 0.5f);

        std::vector<float> expected;
        for (qsizetype i = 0; i < points.size(); ++i)
            if (!visited[size_t(i)])
                expected.push_back((points[i].position - query).lengthSquared());
        std::sort(expected.begin(), expected.end());
        expected.resize(std::min(expected.size(), size_t(k)));

        std::vector<float> found;
        // The first member of each pair is a squared distance, so it compares directly with the
        // lengthSquared values above. Both lists are sorted first, so the order of the results
        // does not matter here.
        for (const auto &[distance, index] : tree.findNearest(query, visited, k)) {
            QVERIFY(!visited[size_t(index)]);
            found.push_back(distance);
        }
        std::sort(found.begin(), found.end());
        QCOMPARE(found, expected);

        // Told which points were visited, the tree skips emptied subtrees
        // and still finds the very same points.
        LayerPointTree marked(points);
        // The marks come on top of the visited array, which is still passed to the search, and
        // both must name the same points. The results are compared unsorted, so marking may not
        // change their order either.
        for (size_t i = 0; i < visited.size(); ++i)
            if (visited[i])
                marked.markVisited(int(i));
        QCOMPARE(marked.findNearest(query, visited, k), tree.findNearest(query, visited, k));
    }

    void shortGroupsComeBackUnchanged()
    {
        QVERIFY(orderSparseLayer({}, QVector3D()).isEmpty());
        QVERIFY(orderDenseLayer({}, axisX, axisY, QVector3D(1, 0, 0)).isEmpty());
        const QList<Vertex> one{at(3, 4, 5)};
        QCOMPARE(positions(orderSparseLayer(one, QVector3D(9, 9, 9))), positions(one));
    }

    // An empty path for 100 points can only mean a stop. Code that calls the orderings has to tell
    // this apart from an empty layer, which gives the same result.
    void stopGivesAnEmptyPath()
    {
        const QList<Vertex> points = PointFixtures::grid(10, 10);
        const StopGuard stop;
        QVERIFY(orderDenseLayer(points, axisX, axisY, QVector3D()).isEmpty());
        QVERIFY(orderSparseLayer(points, QVector3D()).isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it or the
// meta-object code would be missing.
VELTRANE_TEST(TestLayerOrdering)
#include "tst_LayerOrdering.moc"
