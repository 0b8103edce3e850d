/*
 * Exercises the joining of loose DXF lines, arcs and splines into contours, and the leaving out of
 * outlines too far away to use. Entities built in millimetres go through
 * dx_iface::addWeldedContours, and the path it fills is split into subpaths whose number, points
 * and closedness are compared. Two tests call DxfWelder directly: one wants its grid search to
 * make the same joins as comparing all pairs, the other checks the directions at contour ends. The
 * reader's paths are in scene units, 50 to the millimetre, so expected values are 50 times the
 * drawn ones unless the input was scaled down.
 */
#include "DxfFixtures.h"
#include "UnitHelpers.h"
#include "imported/DxfWelder.h"
#include "imported/dx_iface.h"
#include "imported/dx_ifaceData.h"

#include <QRandomGenerator>
#include "TestWait.h"

#include <algorithm>
#include <memory>

#include "TestRegistry.h"

using namespace DxfFixtures;


namespace {

// Welds entities given in scene units (drawing units of 1/50 mm).
QPainterPath weld(const std::vector<DxfEntity> &entities)
{
    dx_iface iface;
    iface.setData(std::make_unique<dx_ifaceData>());
    QPainterPath out;
    iface.addWeldedContours(entities, out);
    return out;
}

constexpr double Unit = 1.0 / 50.0; // one scene unit in millimetres

// Divides by 50 so that the reader's scaling brings the numbers back: x = 10.4 becomes 0.208 mm
// and is 10.4 again in the path. Expected points can then be written with the same numbers as the
// input.
DxfEntity sceneLine(double x1, double y1, double x2, double y2)
{
    return line(QPointF(x1, y1) * Unit, QPointF(x2, y2) * Unit);
}

} // namespace

// Loose lines, arcs and splines of the model space joined into contours.
class TestDxfWelding : public QObject
{
    Q_OBJECT

private slots:
    void init() { setUnitName(QStringLiteral("mm")); }

    // order lists the sides in the sequence they are handed over, and bit k of reversedMask flips
    // the side at position k of that list, not side number k. With {3, 1, 0, 2} and 0b0101,
    // positions 0 and 2 are flipped, which are sides 3 and 0.
    void rectangleClosesInAnyOrder_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("reversedMask");
        QTest::newRow("in order") << QList<int>{0, 1, 2, 3} << 0;
        QTest::newRow("shuffled") << QList<int>{2, 0, 3, 1} << 0;
        QTest::newRow("shuffled, some reversed") << QList<int>{3, 1, 0, 2} << 0b0101;
        QTest::newRow("all reversed") << QList<int>{1, 3, 2, 0} << 0b1111;
    }
    void rectangleClosesInAnyOrder()
    {
        QFETCH(QList<int>, order);
        QFETCH(int, reversedMask);
        const QList<QPointF> corners{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
        std::vector<DxfEntity> entities;
        for (int k = 0; k < 4; ++k) {
            const int side = order[k];
            // Side s runs from corner s to the next; the modulo brings side 3 from (0, 2) back to
            // (0, 0).
            QPointF a = corners[side], b = corners[(side + 1) % 4];
            if (reversedMask & (1 << k))
                std::swap(a, b);
            entities.push_back(line(a, b));
        }
        const QList<Subpath> parts = subpaths(weld(entities));
        QCOMPARE(parts.size(), 1);
        QVERIFY(parts[0].closed());
        // Four corners and the start repeated at the end. The box is compared instead of the
        // points, because the start corner and the direction of travel may differ with the order.
        QCOMPARE(parts[0].points.size(), 5);
        QCOMPARE(QPolygonF(parts[0].points).boundingRect(), QRectF(0, 0, 200, 100));
    }

    // The points column counts the first subpath only. Going by the rows, direction decides how
    // far an end may reach: collinear ends join across 5 units but not 11, ends at a right angle
    // join across 0.8 but not 2, and at 0.4 even a line doubling back is joined.
    void endsJoin_data()
    {
        QTest::addColumn<std::vector<DxfEntity>>("entities");
        QTest::addColumn<int>("subpaths");
        QTest::addColumn<int>("points");
        // A joined contour enters without its first point, so a gap becomes
        // the straight piece to its second point.
        QTest::newRow("0.4 apart") << std::vector<DxfEntity>{sceneLine(0, 0, 10, 0), sceneLine(10.4, 0, 20, 5)} << 1 << 3;
        QTest::newRow("collinear, 5 apart") << std::vector<DxfEntity>{sceneLine(0, 0, 10, 0), sceneLine(15, 0, 30, 0)} << 1 << 3;
        QTest::newRow("collinear, 11 apart") << std::vector<DxfEntity>{sceneLine(0, 0, 10, 0), sceneLine(21, 0, 30, 0)} << 2 << 2;
        QTest::newRow("right angle, 2 apart") << std::vector<DxfEntity>{sceneLine(0, 0, 10, 0), sceneLine(12, 0, 12, 10)} << 2 << 2;
        QTest::newRow("right angle, 0.8 apart") << std::vector<DxfEntity>{sceneLine(0, 0, 10, 0), sceneLine(10.8, 0, 10.8, 10)} << 1 << 3;
        QTest::newRow("doubling back, 0.4 apart") << std::vector<DxfEntity>{sceneLine(0, 0, 10, 0), sceneLine(10.4, 0, 3, 5)} << 1 << 3;
    }
    void endsJoin()
    {
        QFETCH(std::vector<DxfEntity>, entities);
        QFETCH(int, subpaths);
        QFETCH(int, points);
        // The fetched int named subpaths hides the function of that name, hence the qualified
        // call.
        const QList<Subpath> parts = DxfFixtures::subpaths(weld(entities));
        QCOMPARE(parts.size(), subpaths);
        QCOMPARE(parts[0].points.size(), points);
    }

    void threeEndsJoinTheBestPair()
    {
        // Two lines continue each other through (10, 0); the third meets
        // them at a right angle and stays on its own.
        const std::vector<DxfEntity> entities{sceneLine(10, 10, 10, 0), sceneLine(0, 0, 10, 0), sceneLine(10, 0, 20, 0)};
        // The line at a right angle comes first in the list, so pairing ends in the order they
        // arrive would join the wrong two.
        const QList<Subpath> parts = subpaths(weld(entities));
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].points, (QList<QPointF>{QPointF(10, 10), QPointF(10, 0)}));
        QCOMPARE(parts[1].points, (QList<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)}));
    }

    void splinesAndArcs_data()
    {
        QTest::addColumn<std::vector<DxfEntity>>("entities");
        QTest::addColumn<int>("subpaths");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("closed");
        DxfEntity closedSpline;
        closedSpline.kind = DxfEntity::Spline;
        closedSpline.degree = 1;
        closedSpline.flags = 1;
        closedSpline.controlPoints = {{0, 0}, {1, 0}, {1, 1}};
        // A spline needs control points + degree + 1 knots, here 3 + 1 + 1 = 5. The variants below
        // copy this spline and change only flags and control points, so the three rows differ in
        // how the ends come together.
        closedSpline.knots = {0, 0, 0.5, 1, 1};
        QTest::newRow("closed spline") << std::vector<DxfEntity>{closedSpline} << 1 << 66 << true;
        DxfEntity periodic = closedSpline;
        periodic.flags = 2;
        QTest::newRow("periodic spline") << std::vector<DxfEntity>{periodic} << 1 << 66 << true;
        DxfEntity touching = closedSpline;
        touching.flags = 0;
        // The ends lie 0.001 mm apart, 0.05 scene units, and with no flag set the curve still has
        // to come out closed.
        touching.controlPoints = {{0, 0}, {1, 0}, {0, 0.001}};
        QTest::newRow("open spline whose ends touch") << std::vector<DxfEntity>{touching} << 1 << 66 << true;
        // Arcs are cut into one-degree steps: 360 steps give 361 points with the start repeated,
        // and 350 to 10 crosses zero and gives 20 steps and 21 points. A whole turn is taken off
        // 370, leaving 10 steps and 11 points, while equal angles give no arc at all. One degree
        // would be a single step, but at least 4 parts are made, hence 5 points.
        QTest::newRow("full circle arc") << std::vector<DxfEntity>{arc(QPointF(0, 0), 1, 0, 360)} << 1 << 361 << true;
        QTest::newRow("arc ending where it starts") << std::vector<DxfEntity>{arc(QPointF(0, 0), 1, 30, 30)} << 0 << 0 << false;
        QTest::newRow("350 to 10 degrees") << std::vector<DxfEntity>{arc(QPointF(0, 0), 1, 350, 10)} << 1 << 21 << false;
        QTest::newRow("a turn and 10 degrees") << std::vector<DxfEntity>{arc(QPointF(0, 0), 1, 0, 370)} << 1 << 11 << false;
        QTest::newRow("small arc takes 4 parts") << std::vector<DxfEntity>{arc(QPointF(0, 0), 1, 0, 1)} << 1 << 5 << false;
    }
    void splinesAndArcs()
    {
        QFETCH(std::vector<DxfEntity>, entities);
        QFETCH(int, subpaths);
        QFETCH(int, points);
        QFETCH(bool, closed);
        const QList<Subpath> parts = DxfFixtures::subpaths(weld(entities));
        QCOMPARE(parts.size(), subpaths);
        // No part exists to look at, and indexing the empty list would be out of range.
        if (subpaths == 0)
            return;
        QCOMPARE(parts[0].points.size(), points);
        QCOMPARE(parts[0].closed(), closed);
    }

    void insertedLinesAreDrawnNotWelded()
    {
        // The block's two lines meet the loose line's end, yet stay apart.
        auto data = std::make_unique<dx_ifaceData>();
        dx_ifaceBlock block;
        block.name = QStringLiteral("B");
        block.ent = {line(QPointF(0, 0), QPointF(1, 0)), line(QPointF(1, 0.5), QPointF(1, 1))};
        data->blocks.push_back(block);
        dx_iface iface;
        iface.setData(std::move(data));
        QPainterPath out;
        iface.addWeldedContours({insert("B", QPointF(0, 0)), line(QPointF(1, 0), QPointF(1, 0.5))}, out);
        // Two block lines and the loose one make three; welding across the insert would leave
        // fewer.
        QCOMPARE(subpaths(out).size(), 3);
    }

    void gridBridgingMatchesAllPairs_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 20261214") << 20261214u;
        QTest::newRow("seed 77") << 77u;
    }
    void gridBridgingMatchesAllPairs()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Short loose lines and arcs on a 400-unit field, dense enough that
        // many free ends have several candidates within 10 units, with some
        // ends snapped onto a coarse lattice so that scores and distances tie.
        std::vector<QPolygonF> contours;
        // One point in four on average is rounded to multiples of 5, so (13.2, 7.6) becomes (15,
        // 10). The generator is captured by reference so that these draws and those in the loop
        // share one sequence.
        auto point = [&random]() {
            QPointF p(random.bounded(400.0), random.bounded(400.0));
            if (random.bounded(4) == 0)
                p = QPointF(std::round(p.x() / 5) * 5, std::round(p.y() / 5) * 5);
            return p;
        };
        for (int i = 0; i < 3000; ++i) {
            const QPointF a = point();
            if (random.bounded(3) == 0) {
                const double r = 1 + random.bounded(8.0);
                const double a0 = random.bounded(2 * M_PI);
                const double sweep = 0.3 + random.bounded(3.0);
                QPolygonF arc;
                for (int j = 0; j <= 8; ++j)
                    arc << a + r * QPointF(std::cos(a0 + sweep * j / 8), std::sin(a0 + sweep * j / 8));
                contours.push_back(arc);
            } else {
                // About half the lines keep the y of their first point, which gives many ends with
                // exactly parallel directions.
                const QPointF b = random.bounded(2) ? QPointF(a.x() + random.bounded(12.0) - 6, a.y())
                                                    : a + QPointF(random.bounded(12.0) - 6, random.bounded(12.0) - 6);
                contours.push_back(QPolygonF{a, b});
            }
        }
        DxfWelder grid(contours);
        DxfWelder allPairs(contours);
        QPainterPath gridPath, allPairsPath;
        grid.weld(gridPath, DxfWelder::Bridging::Grid);
        allPairs.weld(allPairsPath, DxfWelder::Bridging::AllPairs);
        // Equality has to be exact, ties included: however the grid narrows the candidates, it
        // must settle on the same partner as the full comparison.
        QCOMPARE(grid.matches(), allPairs.matches());
        QCOMPARE(gridPath, allPairsPath);
        // Bridging did happen on this drawing.
        const auto joined = std::count_if(grid.matches().begin(), grid.matches().end(), [](int m) { return m >= 0; });
        // Two searches that joined nothing would agree as well; the count rules out such an empty
        // success. Entries below zero are not counted as joined.
        QVERIFY(joined > 500);
    }

    // An entity reaching beyond the coordinates the canvas can fill and
    // mark, or overflowing on its way to scene units, is left out on its
    // own before anything is welded: the good entities it touches stay, and
    // the counts name only what was left out.
    void farEntityIsLeftOutAlone_data()
    {
        QTest::addColumn<std::vector<DxfEntity>>("entities");
        QTest::addColumn<std::vector<dx_ifaceBlock>>("blocks");
        QTest::addColumn<QList<QPolygonF>>("kept"); // scene units
        QTest::addColumn<int>("beyond");
        QTest::addColumn<int>("nonFinite");
        const DxfEntity good = line(QPointF(0, 0), QPointF(30, 0));
        // 1e300 mm is 5e301 scene units, still below the double limit of about 1.8e308, so this
        // line counts as beyond the extent and not as non-finite.
        const DxfEntity far = line(QPointF(0, 0), QPointF(1e300, 1e300));
        const QPolygonF goodKept{QPointF(0, 0), QPointF(1500, 0)};
        QTest::newRow("a line sharing its end with a far line")
            << std::vector<DxfEntity>{good, far} << std::vector<dx_ifaceBlock>{} << QList<QPolygonF>{goodKept} << 1
            << 0;
        QTest::newRow("the far line first") << std::vector<DxfEntity>{far, good} << std::vector<dx_ifaceBlock>{}
                                            << QList<QPolygonF>{goodKept} << 1 << 0;
        // 1e308 mm is finite; in scene units it is not.
        QTest::newRow("a line sharing its end with an overflowing line")
            << std::vector<DxfEntity>{good, line(QPointF(0, 0), QPointF(1e308, 0))} << std::vector<dx_ifaceBlock>{}
            << QList<QPolygonF>{goodKept} << 0 << 1;
        // An arc of a huge circle leaves the corner it starts at; the two
        // lines of the corner still weld.
        QTest::newRow("a far arc from the corner of two lines")
            << std::vector<DxfEntity>{good, line(QPointF(30, 0), QPointF(30, 20)),
                                      arc(QPointF(30, -1e12), 1e12, 90, 91)}
            << std::vector<dx_ifaceBlock>{} << QList<QPolygonF>{{QPointF(0, 0), QPointF(1500, 0), QPointF(1500, 1000)}}
            << 1 << 0;
        DxfEntity farCircle;
        farCircle.kind = DxfEntity::Circle;
        farCircle.basePoint = QPointF(0, 1e12);
        farCircle.radius = 1;
        QTest::newRow("a far circle beside a line")
            << std::vector<DxfEntity>{farCircle, good} << std::vector<dx_ifaceBlock>{} << QList<QPolygonF>{goodKept}
            << 1 << 0;
        // A block's lines are joined end to end as they are drawn, not welded.
        dx_ifaceBlock block;
        block.name = QStringLiteral("B");
        block.ent = {good, line(QPointF(30, 0), QPointF(1e300, 0))};
        QTest::newRow("a far line joined to a good one in a block")
            << std::vector<DxfEntity>{insert("B", QPointF(0, 0))} << std::vector<dx_ifaceBlock>{block}
            << QList<QPolygonF>{goodKept} << 1 << 0;
        // Both are counted because the check sees single entities; welded first at (0, 0), they
        // would count as one.
        QTest::newRow("two far lines meeting at a point")
            << std::vector<DxfEntity>{good, far, line(QPointF(0, 0), QPointF(-1e300, -1e300))}
            << std::vector<dx_ifaceBlock>{} << QList<QPolygonF>{goodKept} << 2 << 0;
        QTest::newRow("nothing far") << std::vector<DxfEntity>{good} << std::vector<dx_ifaceBlock>{}
                                     << QList<QPolygonF>{goodKept} << 0 << 0;
    }
    void farEntityIsLeftOutAlone()
    {
        QFETCH(std::vector<DxfEntity>, entities);
        QFETCH(std::vector<dx_ifaceBlock>, blocks);
        QFETCH(QList<QPolygonF>, kept);
        QFETCH(int, beyond);
        QFETCH(int, nonFinite);
        auto data = std::make_unique<dx_ifaceData>();
        data->blocks = blocks;
        dx_iface iface;
        iface.setData(std::move(data));
        // Has to be set before the call that warns, and it works as a check too: Qt Test fails
        // when an ignored message never arrives.
        if (nonFinite > 0)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("DXF: outlines with coordinates out of "
                                                           "range are left out: %1")
                                                .arg(nonFinite)));
        QPainterPath out;
        iface.addWeldedContours(entities, out);
        const QList<Subpath> parts = subpaths(out);
        QCOMPARE(parts.size(), kept.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            QCOMPARE(parts[i].points.size(), kept[i].size());
            for (qsizetype j = 0; j < kept[i].size(); ++j)
                QVERIFY2(near(parts[i].points[j], kept[i][j], 1e-3),
                         qPrintable(QStringLiteral("point %1 of outline %2: %3,%4")
                                        .arg(j)
                                        .arg(i)
                                        .arg(parts[i].points[j].x())
                                        .arg(parts[i].points[j].y())));
        }
        QCOMPARE(iface.leftOutBeyondExtent(), beyond);
        QCOMPARE(iface.leftOutNonFinite(), nonFinite);
    }

    void endpointDirections()
    {
        // Ends are numbered 2 * contour for the start and 2 * contour + 1 for the end, and the
        // direction points out of the contour with length 1. At end 0 that is (0, 0) - (3, 4) over
        // 5, or (-0.6, -0.8); at end 1 it is (3, 8) - (3, 4) over 4, or (0, 1). Two equal points
        // have no direction and give (0, 0) in place of a division by zero.
        const std::vector<QPolygonF> contours{{QPointF(0, 0), QPointF(3, 4), QPointF(3, 8)}, {QPointF(1, 1), QPointF(1, 1)}};
        QCOMPARE(DxfWelder::endpointDirection(contours, 0), QPointF(-0.6, -0.8));
        QCOMPARE(DxfWelder::endpointDirection(contours, 1), QPointF(0, 1));
        QCOMPARE(DxfWelder::endpointDirection(contours, 2), QPointF(0, 0));
    }
};

VELTRANE_TEST(TestDxfWelding)
#include "tst_DxfWelding.moc"
