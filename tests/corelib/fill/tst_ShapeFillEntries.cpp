/*
 * Checks the scan-line and ring fills of FillPolygonDry on squares small and simple enough to work
 * the results out by hand. Both calls write into lists the caller passes in, so several tests hand
 * over lists that already hold something and look at what is left of it. The scan fill is also
 * compared point for point with the engine's listScanLineGetPoints. The bool of ringFill tells a
 * distance it can't use, which gives false, from an empty polygon list, which gives true.
 */
#include "geometry/FillPolygonDry.h"
#include "FillTestSupport.h"

#include <QObject>
#include "TestWait.h"

#include "TestRegistry.h"

#include <cmath>

// The two calls a shape's fill settings make: scan-line fill and ring fill.
class TestShapeFillEntries : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the function of the same name without _data once for each row, and its QFETCH
    // lines must repeat these column names and types.
    void angleTruncatedTowardZero_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("expected");
        QTest::newRow("45.9") << 45.9 << 45;
        QTest::newRow("-45.9") << -45.9 << -45;
        QTest::newRow("0.99") << 0.99 << 0;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("NaN") << double(NAN) << 0;
        // A double this large doesn't fit an int, and converting it directly is undefined, so the
        // remainder by 360 comes first: 1e10 leaves 280, plus 45 makes 325.
        QTest::newRow("beyond int") << 1e10 + 45.0 << int(std::fmod(1e10 + 45.0, 360.0));
    }

    void angleTruncatedTowardZero()
    {
        QFETCH(double, angle);
        QFETCH(int, expected);
        QCOMPARE(FillPolygonDry::truncateAngle(angle), expected);

        // NaN and the huge angle test the conversion alone; the four small angles go on to be
        // drawn.
        if (!std::isfinite(angle) || std::fabs(angle) > 1000)
            return;
        // The hatch is the engine's hatch at the truncated angle.
        const QList<QPolygonF> polygons{closedSquare(0, 0, 40, 30)};
        QList<QPointF> points, direct;
        QList<QPolygonF> outlines, directOutlines;
        // Takes the raw angle, while the direct call below takes the expected whole one: 45.9 here
        // against 45 there.
        FillPolygonDry::scanFill(polygons, 1.5f, angle, 1, 0.0, true, points, outlines);
        FillPolygonDry(0.0).listScanLineGetPoints(polygons, direct, directOutlines, 1.5f, expected,
                                                  1, true);
        QVERIFY(!points.isEmpty());
        // With a tolerance of 0.0 even the slight turn between 45.9 and 45 degrees would show as a
        // difference.
        const QString diff = pointListDifference(points, direct, 0.0);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(outlines.isEmpty());
    }

    void scanFillReplacesOutputs()
    {
        // Both lists start with one entry, so a fill that appended would end with 17 points and 2
        // outlines.
        QList<QPointF> points{{1, 1}};
        QList<QPolygonF> outlines{QPolygonF({{2, 2}})};
        FillPolygonDry::scanFill({closedSquare(0, 0, 10, 10)}, 1.0f, 0.0, 0, 1.0, false, points, outlines);
        QCOMPARE(points.size(), 16);
        QCOMPARE(outlines.size(), 1);
        // The indent of 1.0 moves each side of the 10 x 10 square inwards by 1, which leaves 1 to
        // 9.
        QCOMPARE(outlines.first().boundingRect(), QRectF(1, 1, 8, 8));

        // No indent: no outlines, whatever was passed in.
        FillPolygonDry::scanFill({closedSquare(0, 0, 10, 10)}, 1.0f, 0.0, 0, 0.0, false, points, outlines);
        // The list came in with the outline of the first call, so it has to be emptied even when
        // there is nothing to put in it.
        QVERIFY(outlines.isEmpty());
        // A shape lower than the first line: an empty fill.
        FillPolygonDry::scanFill({closedSquare(0, 0, 10, 0.0005)}, 1.0f, 0.0, 0, 0.0, false, points,
                                 outlines);
        QVERIFY(points.isEmpty());
    }

    void ringsOfSquare()
    {
        QList<QPolygonF> rings;
        QVERIFY(FillPolygonDry::ringFill({closedSquare(0, 0, 500, 500)}, 50.0f, 5000, rings));
        // Offsets 0, 50, 100, 150 and 200; 250 leaves nothing.
        QCOMPARE(rings.size(), 5);
        for (int k = 0; k < 5; ++k) {
            const QPolygonF &ring = rings.at(k);
            QVERIFY2(ring.isClosed(), qPrintable(QStringLiteral("ring %1").arg(k)));
            const double inset = 50.0 * k;
            // At k = 4 the inset is 200 and the ring runs from 200 to 300; one step more would
            // shrink the width to zero.
            QCOMPARE(ring.boundingRect(), QRectF(QPointF(inset, inset), QPointF(500 - inset, 500 - inset)));
        }
    }

    void ringCoordinatesAreWholeUnits()
    {
        QList<QPolygonF> rings;
        // Corners and distance are all fractional, so whole coordinates can't come out by chance.
        QVERIFY(FillPolygonDry::ringFill({closedSquare(0.7, 0.7, 100.9, 60.9)}, 7.3f, 5000, rings));
        QVERIFY(rings.size() > 1);
        // Rounding would give 1, 101 and 61 here; dropping the fraction gives 0, 100 and 60.
        QCOMPARE(rings.first().boundingRect(), QRectF(QPointF(0, 0), QPointF(100, 60)));
        for (const QPolygonF &ring : rings) {
            for (const QPointF &p : ring)
                QVERIFY(p.x() == std::trunc(p.x()) && p.y() == std::trunc(p.y()));
        }
        // Equal widths are accepted; what must not happen is that a later ring is wider than the
        // one before it.
        for (qsizetype i = 1; i < rings.size(); ++i)
            QVERIFY(rings.at(i - 1).boundingRect().width() >= rings.at(i).boundingRect().width());
    }

    void ringCountBoundedByWorkArea()
    {
        QList<QPolygonF> rings;
        // A distance of 0.5 leaves room for far more than 12 rings in a 500 wide square, so the
        // third argument is what ends the fill.
        QVERIFY(FillPolygonDry::ringFill({closedSquare(0, 0, 500, 500)}, 0.5f, 12, rings));
        QCOMPARE(rings.size(), 12);
    }

    void ringHoleGrowsAsOutlineShrinks()
    {
        // Square with a square hole: the hole ring widens into the solid part
        // until both meet; every ring is a closed polygon.
        QList<QPolygonF> rings;
        QVERIFY(FillPolygonDry::ringFill({closedSquare(0, 0, 300, 300), closedSquare(100, 100, 200, 200)}, 20.0f,
                                         5000, rings));
        // Offsets 0, 20 and 40 each give an outer ring and a hole ring; at 60
        // the band of width 100 would need 120.
        QCOMPARE(rings.size(), 6);
        QCOMPARE(rings.first().boundingRect().width(), 300.0);
    }

    void noRingsWithoutDistance_data()
    {
        QTest::addColumn<float>("distance");
        QTest::newRow("0") << 0.0f;
        QTest::newRow("negative") << -50.0f;
        QTest::newRow("NaN") << float(NAN);
    }

    void noRingsWithoutDistance()
    {
        QFETCH(float, distance);
        // Kept apart from the list passed in, so the comparison shows that a refused distance
        // leaves the caller's rings as they were.
        const QList<QPolygonF> untouched{QPolygonF({{1, 1}})};
        QList<QPolygonF> rings = untouched;
        QVERIFY(!FillPolygonDry::ringFill({closedSquare(0, 0, 500, 500)}, distance, 5000, rings));
        QCOMPARE(rings, untouched);
    }

    void noRingsWithoutPolygons()
    {
        QList<QPolygonF> rings{QPolygonF({{1, 1}})};
        // Unlike a bad distance, having nothing to fill counts as success, and the old rings are
        // cleared.
        QVERIFY(FillPolygonDry::ringFill({}, 50.0f, 5000, rings));
        QVERIFY(rings.isEmpty());
    }
};

VELTRANE_TEST(TestShapeFillEntries)
#include "tst_ShapeFillEntries.moc"
