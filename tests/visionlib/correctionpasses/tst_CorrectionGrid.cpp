/*
 * Checks the plain arithmetic behind the correction windows by calling CorrectionGrid directly,
 * with no window, camera or file. Fixed inputs go in and the results are compared with values
 * worked out by hand: grids in millimetres, pixel conversion about a middle point, mirroring,
 * circle patterns, rotation angles and the work-area square. Pattern paths are judged by their
 * number of sub-paths and their bounding box. The tests share no state, so they can run in any
 * order.
 */
#include "correction/CorrectionGrid.h"

#include "TestWait.h"

#include "TestRegistry.h"

using CorrectionGrid::Points;

namespace {
// The centres of the ring sets of a pattern path: the first element of
// each ring's sub-path lies at (x + r, y).
int subPathCount(const QPainterPath &path)
{
    // Drawing one ring or line starts with one move element, and curve or line elements follow it.
    // Counting the moves therefore counts the rings or lines.
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo() ? 1 : 0;
    return count;
}
} // namespace

class TestCorrectionGrid : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row that its _data partner adds. The names and types in
    // QFETCH must match the columns declared here.
    void theoreticalGrids_data()
    {
        QTest::addColumn<int>("S");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QPointF>("last");
        // The step is the field divided by side - 1: 100 / 4 = 25, so the first row starts at -50
        // and goes on to -25.
        QTest::newRow("5x5 of 100") << 100 << 5 << QPointF(-50, -50) << QPointF(-25, -50) << QPointF(0, 0)
                                    << QPointF(50, 50);
        // An odd field keeps its half: 101 / 2 is 50.5, where whole-number division would give 50.
        QTest::newRow("3x3 of 101") << 101 << 3 << QPointF(-50.5, -50.5) << QPointF(0, -50.5) << QPointF(0, 0)
                                    << QPointF(50.5, 50.5);
        QTest::newRow("9x9 of 160") << 160 << 9 << QPointF(-80, -80) << QPointF(-60, -80) << QPointF(0, 0)
                                    << QPointF(80, 80);
    }
    void theoreticalGrids()
    {
        QFETCH(int, S);
        QFETCH(int, side);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(QPointF, centre);
        QFETCH(QPointF, last);
        const Points grid = CorrectionGrid::theoreticalGrid(S, side);
        QCOMPARE(int(grid.size()), side * side);
        auto at = [&](int i) { return QPointF(grid[size_t(i)].x, grid[size_t(i)].y); };
        QCOMPARE(at(0), first);
        QCOMPARE(at(1), second);
        QCOMPARE(at(CorrectionGrid::centreIndex(side)), centre);
        QCOMPARE(at(side * side - 1), last);
        // Rows run upwards in y, each row upwards in x.
        for (int r = 0; r < side; ++r) {
            // Points are stored row by row, so row r begins at r * side. With side 5, row 1
            // compares points 5 and 9.
            QCOMPARE(at(r * side).y(), at(r * side + side - 1).y());
            if (r > 0)
                QVERIFY(at(r * side).y() > at((r - 1) * side).y());
        }
        if (side == 3) {
            QCOMPARE(at(3).y(), 0.0);
            QCOMPARE(at(6).y(), 50.5);
        }
    }

    void gridCodes()
    {
        // The code is (side - 3) / 2, so 3, 5, 7 and 9 have the codes 0 to 3. A code past the last
        // grid gives side 0. The centre of a 9 x 9 grid is index (81 - 1) / 2 = 40.
        QCOMPARE(CorrectionGrid::sideOfCode(1), 5);
        QCOMPARE(CorrectionGrid::sideOfCode(3), 9);
        QCOMPARE(CorrectionGrid::sideOfCode(4), 0);
        QCOMPARE(CorrectionGrid::codeOfSide(7), 2);
        QCOMPARE(CorrectionGrid::codeOfSide(3), 0);
        QCOMPARE(CorrectionGrid::centreIndex(9), 40);
    }

    // Camera pixels become millimetres about the middle point, with the
    // absolute scales.
    void pixelsToMillimetres()
    {
        // The last point lies 10 pixels off the regular grid, which shows that each point is
        // converted from its own offset: (310 - 200) * 0.5 = 55, not 50.
        const QList<QPointF> sorted{{100, 100}, {200, 100}, {300, 100}, {100, 200}, {200, 200},
                                    {300, 200}, {100, 300}, {200, 300}, {310, 300}};
        // The negative x scale must not mirror the result: point 0 is (100 - 200) * 0.5 = -50 and
        // (100 - 200) * 0.25 = -25.
        const Points mm = CorrectionGrid::pixelsToMillimetres(sorted, -0.5, 0.25);
        QCOMPARE(mm.size(), size_t(9));
        QCOMPARE(mm[0], cv::Point2f(-50, -25));
        QCOMPARE(mm[4], cv::Point2f(0, 0));
        QCOMPARE(mm[8], cv::Point2f(55, 25));

        // The middle of three points is index 1, so (5, 7) is taken from each: (1, 1) becomes (-4,
        // -6).
        const Points typed = CorrectionGrid::centred({{1, 1}, {5, 7}, {9, 2}});
        QCOMPARE(typed[0], cv::Point2f(-4, -6));
        QCOMPARE(typed[1], cv::Point2f(0, 0));
    }

    void scalesUsable_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("usable");
        QTest::newRow("both set") << 0.2 << 0.2 << true;
        QTest::newRow("negative") << -0.2 << -0.1 << true;
        QTest::newRow("x zero") << 0.0 << 0.2 << false;
        QTest::newRow("y tiny") << 0.2 << 1e-13 << false;
        // The sign does not matter but the size must exceed 1e-12; a scale exactly at the limit is
        // already unusable.
        QTest::newRow("x at limit") << -1e-12 << 0.2 << false;
    }
    void scalesUsable()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, usable);
        QCOMPARE(CorrectionGrid::scalesUsable(x, y), usable);
    }

    void direction_data()
    {
        QTest::addColumn<int>("cX");
        QTest::addColumn<int>("cY");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<QPointF>("result");
        QTest::newRow("as is") << 1 << 1 << false << QPointF(10, 20);
        QTest::newRow("x mirrored") << -1 << 1 << false << QPointF(-10, 20);
        QTest::newRow("y mirrored") << 1 << -1 << false << QPointF(10, -20);
        QTest::newRow("exchanged") << 1 << 1 << true << QPointF(20, 10);
        // This row fixes the order of the steps: mirroring comes before the exchange. (10, 20)
        // becomes (-10, 20) and then (20, -10); exchanging first would give (-20, 10).
        QTest::newRow("exchanged, x mirrored") << -1 << 1 << true << QPointF(20, -10);
        QTest::newRow("exchanged, both mirrored") << -1 << -1 << true << QPointF(-20, -10);
    }
    void direction()
    {
        QFETCH(int, cX);
        QFETCH(int, cY);
        QFETCH(bool, swap);
        QFETCH(QPointF, result);
        Points points{{10, 20}};
        CorrectionGrid::applyDirection(points, cX, cY, swap);
        QCOMPARE(QPointF(points[0].x, points[0].y), result);
    }

    void circlePattern_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("perCircle");
        QTest::addColumn<double>("outermost");
        // One millimetre is 50 path units, so 4 mm is a radius of 200. Rings 3 units apart fit at
        // 3, 6 and so on up to 198, which makes 66.
        QTest::newRow("rings of 4 mm") << 4.0 << 2 << 66 << 198.0;
        QTest::newRow("rings of 0.06 mm") << 0.06 << 2 << 1 << 3.0;
        QTest::newRow("below one ring") << 0.05 << 2 << 0 << 0.0;
        QTest::newRow("outline") << 1.0 << 0 << 1 << 50.0;
        QTest::newRow("unknown mode") << 4.0 << 7 << 0 << 0.0;
    }
    void circlePattern()
    {
        QFETCH(double, radius);
        QFETCH(int, mode);
        QFETCH(int, perCircle);
        QFETCH(double, outermost);
        const Points centres{{0, 0}, {10, -2}};
        const QPainterPath path = CorrectionGrid::buildCircleArrayPath(centres, radius, mode, 3.0);
        QCOMPARE(subPathCount(path), perCircle * 2);
        // An empty path has no useful bounds, so the rows without rings end here.
        if (perCircle == 0) {
            QVERIFY(path.isEmpty());
            return;
        }
        // The second centre sits at (500, -100) units; its rings reach the
        // outermost radius and no further.
        const QRectF bounds = path.boundingRect();
        // The left edge comes from the circle at the origin, the right and top edges from the
        // second one.
        QCOMPARE(bounds.left(), -outermost);
        QCOMPARE(bounds.right(), 500 + outermost);
        QCOMPARE(bounds.top(), -100 - outermost);
    }

    void hatchLinesStayInsideTheCircle()
    {
        const QPainterPath path = CorrectionGrid::buildCircleArrayPath({{0, 0}}, 1.0, 1, 10.0);
        // R = 50 units, lines at -50 … 50 every 10; the two end chords are
        // points and are left out.
        QCOMPARE(subPathCount(path), 9);
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPointF p(path.elementAt(i).x, path.elementAt(i).y);
            // The small allowance covers rounding in the ends of the chords, which lie on the
            // circle itself.
            QVERIFY(std::hypot(p.x(), p.y()) <= 50.0 + 1e-9);
        }
        QVERIFY(CorrectionGrid::buildCircleArrayPath({}, 4.0, 2, 3.0).isEmpty());
        // A spacing that cannot advance adds nothing instead of looping.
        QVERIFY(CorrectionGrid::buildCircleArrayPath({{0, 0}}, 4.0, 2, 0.0).isEmpty());
    }

    void rotationAngles_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("upright");
        QTest::newRow("down right") << QPointF(100, 100) << QPointF(200, 200) << -45.0 << 45.0;
        // The upright angle is the level angle plus 90 degrees, brought back into the half-turn
        // range: 135 + 90 = 225 becomes -135.
        QTest::newRow("up left") << QPointF(200, 200) << QPointF(100, 100) << 135.0 << -135.0;
        QTest::newRow("already level") << QPointF(0, 5) << QPointF(10, 5) << 0.0 << 90.0;
    }
    void rotationAngles()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(double, level);
        QFETCH(double, upright);
        QCOMPARE(CorrectionGrid::rotationAngle(p1, p2, false), level);
        QCOMPARE(CorrectionGrid::rotationAngle(p1, p2, true), upright);
    }

    void workAreaSquare()
    {
        // 100 mm at 0.5 mm per pixel: 200 pixels around the centre.
        const QRect square = CorrectionGrid::workAreaSquare(QPointF(150, 120), 100, 0.5);
        QCOMPARE(square.left(), 50);
        QCOMPARE(square.top(), 20);
        // A QRect made from two corner points counts both edge pixels and is 201 wide, one made
        // from a size is 200; both are accepted.
        QVERIFY(std::abs(square.width() - 200) <= 1);
        QVERIFY(std::abs(square.height() - 200) <= 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
VELTRANE_TEST(TestCorrectionGrid)
#include "tst_CorrectionGrid.moc"
