/*
 * Pins down the scan-line hatch: which lines are laid, how segments are ordered and joined for
 * each method number, and what indent, rotation and thread count do to the result. Most tests pass
 * polygons through the hatch helper, which runs listScanLineGetPoints on a fresh engine, and
 * compare the flat list of point pairs with one built by hand or by a simpler scan. Others call
 * the engine's single-line scan, row scan, rotation and y range directly. Order matters in most
 * comparisons, since the path is part of the result; segmentKeys is for the case where just the
 * set of segments must agree.
 */
#include "geometry/FillPolygonDry.h"
#include "FillTestSupport.h"

#include <QObject>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include "TestWait.h"

#include "TestRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

// y of scan line i when the band starts at 0: the engine accumulates the
// distance, so the expectation does too.
double lineY(int i, double start, double distance)
{
    // The first line lies 0.001 above the start, so lines miss vertices placed on whole units:
    // lineY(2, 0, 1) is 2.001.
    double y = start + 0.001;
    for (int k = 0; k < i; ++k)
        y += distance;
    return y;
}

// Expected hatch of a rectangle from x0 to x1, two points per line. With alternate set the even
// lines, the first included, run backwards from x1 to x0 and the odd ones forwards.
QList<QPointF> horizontalLines(int count, double start, double distance, double x0, double x1,
                               bool alternate)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double y = lineY(i, start, distance);
        if (alternate && i % 2 == 0)
            points << QPointF(x1, y) << QPointF(x0, y);
        else
            points << QPointF(x0, y) << QPointF(x1, y);
    }
    return points;
}

// Self-crossing polygons of 3 to 2 + moreVertices vertices in a square of
// the given side.
QList<QPolygonF> randomPolygons(QRandomGenerator &random, int count, int moreVertices, double side)
{
    QList<QPolygonF> polygons;
    for (int p = 0; p < count; ++p) {
        QPolygonF polygon;
        const int vertices = 3 + int(random.bounded(moreVertices));
        for (int k = 0; k < vertices; ++k)
            polygon << QPointF(random.bounded(side), random.bounded(side));
        polygons << polygon;
    }
    return polygons;
}

// What one hatch run yields: points holds two consecutive entries per segment, joins included, and
// indentOutlines the shrunken outlines, which stay empty when no indent is applied.
struct Hatch
{
    QList<QPointF> points;
    QList<QPolygonF> indentOutlines;
};

// Builds a new engine per call, so no state carries over between hatches; the indent goes in
// through the constructor, the rest through the call.
Hatch hatch(const QList<QPolygonF> &polygons, float distance, int angle, int method,
            bool shiftStart, double indent = 0.0)
{
    Hatch h;
    FillPolygonDry engine(indent);
    engine.listScanLineGetPoints(polygons, h.points, h.indentOutlines, distance, angle, method,
                                 shiftStart);
    return h;
}

// Pairs of a hatch as direction-free keys, to compare orderings.
QList<QString> segmentKeys(const QList<QPointF> &points)
{
    QList<QString> keys;
    for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
        QPointF a = points.at(i), b = points.at(i + 1);
        // The end with the smaller x, or the smaller y on a tie, goes first, so (10, 1)-(0, 1) and
        // (0, 1)-(10, 1) get the same key.
        if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y()))
            std::swap(a, b);
        keys << QStringLiteral("%1,%2-%3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
    }
    // Sorting removes the hatch order but keeps duplicates, so a segment drawn twice still shows
    // as a difference.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A U that opens towards larger y: full width up to base, then two arms of armWidth each.
// uShape(10, 3, 3, 10) is crossed at y = 5 at x = 0, 3, 7 and 10. The first vertex is not
// repeated, so the engine has to close the outline itself.
QPolygonF uShape(double width, double armWidth, double base, double height)
{
    return QPolygonF({{0, 0},
                      {width, 0},
                      {width, height},
                      {width - armWidth, height},
                      {width - armWidth, base},
                      {armWidth, base},
                      {armWidth, height},
                      {0, height}});
}

} // namespace

class TestScanLineFill : public QObject
{
    Q_OBJECT
private slots:
    void squareHatch_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("shiftStart");
        QTest::addColumn<QList<QPointF>>("expected");

        // Lines at 0.001 to 9.001 make ten; the next, 10.001, is past the top of the square.
        QTest::newRow("one-way") << 0 << 0 << false << horizontalLines(10, 0, 1, 0, 10, false);
        // Shifting the start moves the first line up by one distance, to 1.001, which leaves nine.
        QTest::newRow("shiftStart") << 0 << 0 << true << horizontalLines(9, 1, 1, 0, 10, false);
        QTest::newRow("two-way") << 1 << 0 << false << horizontalLines(10, 0, 1, 0, 10, true);
        QTest::newRow("unknown method as one-way")
            << 17 << 0 << false << horizontalLines(10, 0, 1, 0, 10, false);

        // Every line is joined to the previous one: the gap is 1 < 2.
        QList<QPointF> bow;
        const QList<QPointF> lines = horizontalLines(10, 0, 1, 0, 10, true);
        // Each join repeats the end of one line and the start of the next. The two-way order puts
        // both at the same x, as in (0, 0.001) to (0, 1.001), so ten lines and nine joins give 38
        // points.
        for (qsizetype i = 0; i < lines.size(); i += 2) {
            if (i > 0)
                bow << lines.at(i - 1) << lines.at(i);
            bow << lines.at(i) << lines.at(i + 1);
        }
        QTest::newRow("bow") << 2 << 0 << false << bow;

        // Rotated by 90 degrees the lines run vertically from y = 10 to 0.
        QList<QPointF> vertical;
        for (int i = 0; i < 10; ++i)
            vertical << QPointF(lineY(i, 0, 1), 10) << QPointF(lineY(i, 0, 1), 0);
        QTest::newRow("angle 90") << 0 << 90 << false << vertical;
    }

    void squareHatch()
    {
        QFETCH(int, method);
        QFETCH(int, angle);
        QFETCH(bool, shiftStart);
        QFETCH(QList<QPointF>, expected);
        const Hatch h = hatch({closedSquare(0, 0, 10, 10)}, 1.0f, angle, method, shiftStart);
        // An empty difference text means the lists agree, order and direction included.
        const QString diff = pointListDifference(h.points, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void indentShrinksOutlineBeforeHatching()
    {
        const Hatch h = hatch({closedSquare(0, 0, 10, 10)}, 1.0f, 0, 0, false, 1.0);
        QCOMPARE(h.indentOutlines.size(), 1);
        const QPolygonF outline = h.indentOutlines.first();
        QVERIFY(outline.isClosed());
        // One unit is taken off each side, so the square from 0 to 10 becomes 1 to 9.
        QCOMPARE(outline.boundingRect(), QRectF(QPointF(1, 1), QPointF(9, 9)));
        // Four corners and the repeated first point: a mitred corner stays a single vertex, where
        // a rounded one would add more.
        QCOMPARE(outline.size(), 5);
        // The hatch follows the shrunken outline: lines from 1.001 to 8.001, eight in all, as
        // 9.001 is above its top.
        const QString diff = pointListDifference(h.points, horizontalLines(8, 1, 1, 1, 9, false));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void smallIndentLeavesOutlinesAlone()
    {
        // A one-point polygon no indent would produce: finding it unchanged afterwards shows the
        // list was neither cleared nor added to.
        const QList<QPolygonF> sentinel{QPolygonF({{7, 7}})};
        Hatch h;
        h.indentOutlines = sentinel;
        FillPolygonDry engine(0.0049);
        engine.listScanLineGetPoints({closedSquare(0, 0, 10, 10)}, h.points, h.indentOutlines, 1.0f, 0, 0,
                                     false);
        QCOMPARE(h.indentOutlines, sentinel);
        // Ten lines of two points, the same count as without an indent.
        QCOMPARE(h.points.size(), 20);
    }

    void indentConsumingShapeLeavesNothing_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("indent");
        // One unit off both long sides needs a height of more than 2, and the strip has 1.
        QTest::newRow("thin strip") << 1.0 << 1.0;
        // The round corners of such an offset would need billions of points.
        QTest::newRow("indent read as 1e20") << 10.0 << 1e20;
    }

    void indentConsumingShapeLeavesNothing()
    {
        QFETCH(double, height);
        QFETCH(double, indent);
        // At a distance of 0.1 even the thin strip would take ten lines if left whole, so an empty
        // result comes from the indent and not from a shape slipping between lines.
        const Hatch h = hatch({closedSquare(0, 0, 10, height)}, 0.1f, 0, 0, false, indent);
        QVERIFY(h.indentOutlines.isEmpty());
        QVERIFY(h.points.isEmpty());
    }

    void bowJoinsOnlyFirstPairOfLine()
    {
        const Hatch h = hatch({uShape(10, 3, 3, 10)}, 4.0f, 0, 2, false);
        const QList<QPointF> expected{
            {10, 0.001}, {0, 0.001},                                     // line 0, reversed
            {0, 0.001},  {0, 4.001},                                     // join
            {0, 4.001},  {3, 4.001},  {7, 4.001}, {10, 4.001},           // line 1, both arms
            {10, 4.001}, {10, 8.001},                                    // join
            {10, 8.001}, {7, 8.001},  {3, 8.001}, {0, 8.001}};           // line 2, reversed
        const QString diff = pointListDifference(h.points, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void optimisedOrderStaysInOneArm_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("optimised two-way") << 3;
        QTest::newRow("optimised bow") << 4;
    }

    void optimisedOrderStaysInOneArm()
    {
        QFETCH(int, method);
        const QPolygonF u = uShape(20, 5, 5, 20);
        // Method 0 supplies the reference set of segments; the optimised methods may reorder and
        // reverse them but not lose, add or cut any.
        const Hatch plain = hatch({u}, 1.0f, 0, 0, false);
        const Hatch h = hatch({u}, 1.0f, 0, method, false);

        // Joins are the vertical pairs; the hatch lines are horizontal.
        QList<QPointF> lines;
        int joins = 0;
        for (qsizetype i = 0; i + 1 < h.points.size(); i += 2) {
            const QPointF a = h.points.at(i), b = h.points.at(i + 1);
            // Both ends of a hatch line carry the very same y at angle 0, so an exact comparison
            // tells lines from joins.
            if (a.y() != b.y()) {
                ++joins;
                QVERIFY2(QLineF(a, b).length() < 2.0, "a join longer than twice the distance");
                continue;
            }
            lines << a << b;
        }
        QCOMPARE(segmentKeys(lines), segmentKeys(plain.points));
        if (method == 3)
            QCOMPARE(joins, 0);
        else
            QVERIFY(joins > 0);

        // Once in the arms, the order changes arm only once.
        int armChanges = 0;
        int arm = -1;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            // Lines in the base span both arms and belong to neither, so they are left out.
            if (lines.at(i).y() < 5)
                continue;
            const int thisArm = lines.at(i).x() < 10 ? 0 : 1;
            if (arm >= 0 && thisArm != arm)
                ++armChanges;
            arm = thisArm;
        }
        // The arms hold 15 rows, 5.001 to 19.001. Plain one-way order would switch arms 29 times;
        // finishing one arm before the other switches once.
        QCOMPARE(armChanges, 1);
        // Each line is entered from its nearer end: consecutive lines of one
        // arm run in opposite directions.
        for (qsizetype i = 2; i + 1 < lines.size(); i += 2) {
            // The side is judged by where a line starts. The limit of 1.5 admits neighbouring
            // rows, 1 apart, and leaves out the long jump between arms, where the direction is
            // free.
            const bool sameArm = (lines.at(i).x() < 10) == (lines.at(i - 2).x() < 10);
            if (sameArm && std::fabs(lines.at(i).y() - lines.at(i - 2).y()) < 1.5)
                QVERIFY((lines.at(i).x() < lines.at(i + 1).x())
                        != (lines.at(i - 2).x() < lines.at(i - 1).x()));
        }
    }

    void nothingToHatch_data()
    {
        QTest::addColumn<QList<QPolygonF>>("polygons");
        QTest::addColumn<float>("distance");
        QTest::newRow("no polygons") << QList<QPolygonF>() << 1.0f;
        QTest::newRow("empty polygon") << QList<QPolygonF>{QPolygonF()} << 1.0f;
        QTest::newRow("distance 0") << QList<QPolygonF>{closedSquare(0, 0, 10, 10)} << 0.0f;
        QTest::newRow("negative distance") << QList<QPolygonF>{closedSquare(0, 0, 10, 10)} << -1.0f;
        // NaN compares false with everything, so a check for distance <= 0 alone would let it
        // through.
        QTest::newRow("NaN distance") << QList<QPolygonF>{closedSquare(0, 0, 10, 10)} << float(NAN);
    }

    void nothingToHatch()
    {
        QFETCH(QList<QPolygonF>, polygons);
        QFETCH(float, distance);
        // All three entry points, the outline hatch, the code hatch and the row scan, must leave
        // their list empty, whichever method number is asked for.
        for (int method = 0; method <= 5; ++method) {
            const Hatch h = hatch(polygons, distance, 30, method, false);
            QVERIFY2(h.points.isEmpty(), qPrintable(QStringLiteral("method %1").arg(method)));
            QList<QPointF> codePoints;
            FillPolygonDry().hatchPolygons(polygons, codePoints, distance, 30, method, false);
            QVERIFY(codePoints.isEmpty());
            QList<QPointF> rowPoints;
            FillPolygonDry().scanLineRows(polygons, rowPoints, distance, 30, 0, 1);
            QVERIFY(rowPoints.isEmpty());
        }
    }

    // The parallel scan keeps an active edge list; it must give exactly what
    // the per-line scan gives.
    void parallelScanMatchesPerLineScan()
    {
        QRandomGenerator random(20261213);
        for (int round = 0; round < 20; ++round) {
            QList<QPolygonF> polygons = randomPolygons(random, 3, 30, 100.0);
            // Shared vertex heights exercise the half-open crossing rule.
            polygons << QPolygonF({{10, 20}, {40, 20}, {40, 60}, {25, 40}, {10, 60}});
            // The rounds cycle through methods 0, 1 and 5, while the distance grows from 0.37 to
            // 19.37, from many lines per edge to edges that fall between two lines.
            const int method = QList<int>{0, 1, 5}.at(round % 3);
            const float distance = 0.37f + float(round);
            const Hatch h = hatch(polygons, distance, 0, method, false);

            FillPolygonDry engine;
            float maxY = -600000, minY = 600000;
            for (const QPolygonF &polygon : polygons) {
                float hi, lo;
                FillPolygonDry::getYRange(polygon, hi, lo);
                maxY = std::max(maxY, hi);
                minY = std::min(minY, lo);
            }
            QList<QPointF> expected;
            int index = 0;
            // Repeats the engine's stepping in the same order of additions. Computing minY + index
            // * distance would round differently and fail the exact comparison below. The index
            // tells the scan which lines to reverse.
            for (double y = double(minY) + 0.001; double(maxY) >= y; y += distance, ++index)
                expected << engine.scanLineIntersections(y, polygons, 0, method, index);
            // Tolerance 0: the two scans must agree to the last bit.
            const QString diff = pointListDifference(h.points, expected, 0.0);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("round %1\n").arg(round) + diff));
        }
    }

    void scanLineCrossingRules()
    {
        FillPolygonDry engine;
        // A vertex on the line counts once per edge whose other end lies
        // above: the apex of a V at y = 0 gives two coinciding crossings,
        // which form a zero-length pair and vanish.
        const QPolygonF vee({{0, 10}, {5, 0}, {10, 10}});
        QVERIFY(engine.scanLineIntersections(0.0, {vee}, 0, 0, 0).isEmpty());
        // A peak pointing up at y = 0 gives no crossing at all.
        const QPolygonF peak({{0, -10}, {5, 0}, {10, -10}});
        QVERIFY(engine.scanLineIntersections(0.0, {peak}, 0, 0, 0).isEmpty());
        // A vertex with one neighbour above and one below counts once.
        const QList<QPointF> row = engine.scanLineIntersections(5.0, {closedSquare(0, 5, 10, 15)}, 0, 0, 0);
        QCOMPARE(row, (QList<QPointF>{{0, 5}, {10, 5}}));
        // Two-way: even lines reversed whole, odd lines ascending.
        const QPolygonF two = uShape(10, 3, 3, 10);
        // The last argument is the line's index: 0 is even and gives the descending order, 1 the
        // ascending one.
        QCOMPARE(engine.scanLineIntersections(5.0, {two}, 0, 1, 0),
                 (QList<QPointF>{{10, 5}, {7, 5}, {3, 5}, {0, 5}}));
        QCOMPARE(engine.scanLineIntersections(5.0, {two}, 0, 1, 1),
                 (QList<QPointF>{{0, 5}, {3, 5}, {7, 5}, {10, 5}}));
    }

    void rowScanAlternatesOverRowsThatMeetPolygons()
    {
        // Rows 2.001 to 4.001 meet nothing and do not count.
        QList<QPointF> points;
        // The last argument, 1, turns alternation on. If the three empty rows counted, the row at
        // 5.001 would be the sixth and run backwards; here it is the third and runs forwards.
        // Unlike the two-way hatch, the first row goes forwards.
        FillPolygonDry().scanLineRows({closedSquare(0, 0, 10, 2), closedSquare(0, 5, 10, 7)}, points, 1.0f, 0,
                                      0, 1);
        const QList<QPointF> expected{{0, 0.001}, {10, 0.001}, {10, 1.001}, {0, 1.001},
                                      {0, 5.001}, {10, 5.001}, {10, 6.001}, {0, 6.001}};
        const QString diff = pointListDifference(points, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        QList<QPointF> plain;
        FillPolygonDry().scanLineRows({closedSquare(0, 0, 10, 2), closedSquare(0, 5, 10, 7)}, plain, 1.0f, 0,
                                      0, 0);
        // Without alternation the second row starts at x = 0 again instead of 10.
        QCOMPARE(plain.at(2), QPointF(0, 1.001));
    }

    void rowScanTakesBothEndsOfEdgeOnRow()
    {
        // The row at 1.001 runs along the edge from x = 10 to 5. Taking both its ends beside the
        // side walls gives 0, 5, 5 and 10, hence two touching segments that still cover the full
        // width.
        const QPolygonF step({{0, 0}, {10, 0}, {10, 1.001}, {5, 1.001}, {5, 3}, {0, 3}});
        QList<QPointF> points;
        FillPolygonDry().scanLineRows({step}, points, 1.0f, 0, 0, 0);
        const QList<QPointF> expected{{0, 0.001}, {10, 0.001}, {0, 1.001}, {5, 1.001},
                                      {5, 1.001}, {10, 1.001}, {0, 2.001}, {5, 2.001}};
        const QString diff = pointListDifference(points, expected, 1e-9);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void rotatePointDegrees()
    {
        double x, y;
        FillPolygonDry::rotatePointDegrees(1, 0, 90, x, y);
        // Pi / 2 has no exact double, so the cosine leaves a tiny remainder and x cannot be
        // compared with 0 itself.
        QVERIFY(std::fabs(x) < 1e-15);
        QCOMPARE(y, 1.0);
        FillPolygonDry::rotatePointDegrees(2, 1, -180, x, y);
        QVERIFY(std::fabs(x + 2) < 1e-12 && std::fabs(y + 1) < 1e-12);
    }

    void yRangeStartsFromFixedBounds()
    {
        float maxY, minY;
        FillPolygonDry::getYRange({}, maxY, minY);
        // Without points the maximum stays below the minimum, so a loop from the lowest to the
        // highest y runs no line, and merging the pair with other ranges by min and max changes
        // nothing.
        QCOMPARE(maxY, -10000000.0f);
        QCOMPARE(minY, 10000000.0f);
        FillPolygonDry::getYRange({{0, 3}, {1, -2}, {5, 7}}, maxY, minY);
        QCOMPARE(maxY, 7.0f);
        QCOMPARE(minY, -2.0f);
    }

    // Lines are scanned in chunks on several threads and the chunks merged;
    // the result must be the one of one thread, bow joins across chunk
    // boundaries and the rotation back included. (The optimised orders
    // start from the same merged list as method 1.)
    void threadCountDoesNotChangeHatch_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("angle");
        for (int method : {0, 1, 2, 5})
            for (int angle : {0, 37})
                QTest::addRow("method %d angle %d", method, angle) << method << angle;
    }

    void threadCountDoesNotChangeHatch()
    {
        QFETCH(int, method);
        QFETCH(int, angle);
        // The seed depends on the method alone, so both angles of a method hatch the same
        // polygons.
        QRandomGenerator random(7 + method);
        // Enough lines for several chunks per thread count.
        const QList<QPolygonF> polygons = randomPolygons(random, 4, 8, 1000.0);
        const auto hatchOn = [&](int threads) {
            FillPolygonDry engine;
            engine.setThreadCount(threads);
            QList<QPointF> points;
            QList<QPolygonF> outlines;
            engine.listScanLineGetPoints(polygons, points, outlines, 0.05f, angle, method, false);
            return points;
        };
        const QList<QPointF> single = hatchOn(1);
        // Keeps the test meaningful: a small hatch might fit in one chunk and never reach the
        // merging.
        QVERIFY(single.size() > 40000);
        for (int threads : {0, 3, 16}) {
            // Chunks must not restart the accumulated y in a way that rounds differently, hence
            // tolerance 0.
            const QString diff = pointListDifference(hatchOn(threads), single, 0.0);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1 threads\n").arg(threads) + diff));
        }
    }

    // Nested waits on the global pool must not starve it when every pool
    // thread is itself hatching.
    void hatchFromEveryPoolThread()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        // Twice as many tasks as threads, so the pool can be full while more hatches queue behind.
        const int tasks = pool->maxThreadCount() * 2;
        QList<QFuture<qsizetype>> futures;
        for (int i = 0; i < tasks; ++i) {
            futures << QtConcurrent::run(pool, []() {
                return hatch({closedSquare(0, 0, 100, 100)}, 0.5f, 15, 0, false).points.size();
            });
        }
        // The calling thread hatches too, while the pool may be fully busy, and its result serves
        // as the reference.
        const qsizetype expected = hatch({closedSquare(0, 0, 100, 100)}, 0.5f, 15, 0, false).points.size();
        // result() blocks until its task is done, so a starved pool would show as a hang here, not
        // as a wrong count.
        for (QFuture<qsizetype> &f : futures)
            QCOMPARE(f.result(), expected);
    }
};

VELTRANE_TEST(TestScanLineFill)
#include "tst_ScanLineFill.moc"
