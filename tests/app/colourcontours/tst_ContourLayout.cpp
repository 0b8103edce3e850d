/*
 * Checks the geometry behind laying out contours: the area a rotated image covers, the filter that
 * drops small, edge-bound or four-point groups, the reading order of contours, and the places of
 * their number labels. The small builders at the top turn plain numbers into polygons, sort
 * entries and paths, so the expected values can be worked out by hand. Sort results are compared
 * as lists of original indexes, and label points are checked against the path at the same
 * position.
 */
#include "MarkColours/ColourGrouping.h"
#include "MarkColours/ContourLayout.h"

#include "TestWait.h"

#include <algorithm>

#include "TestRegistry.h"

using namespace ContourLayout;
using ColourGrouping::Polygon;

namespace {

// The fifth point lies halfway down the left edge, so it changes neither the box nor the area, w *
// h. It is there because the rotated filter drops a group of four points even when its size and
// place are fine.
Polygon rect(double left, double top, double w, double h)
{
    return {{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}, {left, top + h / 2}};
}

// A square of four points only.
Polygon square4(double left, double top, double side)
{
    return {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
}

// The index records the place in the input list, so after sorting the indexes show where each
// centre came from.
QList<OrderEntry> entriesAt(const QList<QPointF> &centres)
{
    QList<OrderEntry> entries;
    for (int i = 0; i < centres.size(); ++i)
        entries.append({i, centres.at(i).x(), centres.at(i).y()});
    return entries;
}

QList<int> indexesOf(const QList<OrderEntry> &entries)
{
    QList<int> out;
    for (const OrderEntry &e : entries)
        out << e.index;
    return out;
}

QPainterPath ring(const QPointF &centre, double outer, double inner)
{
    QPainterPath path;
    path.addEllipse(centre, outer, outer);
    path.addEllipse(centre, inner, inner);
    return path;
}

} // namespace

class tst_ContourLayout : public QObject
{
    Q_OBJECT
private slots:
    void effectiveArea_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QRectF>("area");
        QTest::newRow("0") << 0.0 << QRectF(0, 0, 200, 100);
        // The area turns about the image centre (100, 50) and its sides swap to 100 x 200, so it
        // starts at 100 - 50 = 50 and 50 - 100 = -50.
        QTest::newRow("90") << 90.0 << QRectF(50, -50, 100, 200);
        QTest::newRow("180") << 180.0 << QRectF(0, 0, 200, 100);
        QTest::newRow("-90") << -90.0 << QRectF(50, -50, 100, 200);
    }
    void effectiveArea()
    {
        QFETCH(double, angle);
        QFETCH(QRectF, area);
        const QRectF got = calculateEffectiveArea(angle, QSize(200, 100));
        QVERIFY2(std::abs(got.left() - area.left()) < 1e-9 && std::abs(got.top() - area.top()) < 1e-9
                     && std::abs(got.width() - area.width()) < 1e-9 && std::abs(got.height() - area.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.left()).arg(got.top()).arg(got.width()).arg(got.height())));
        const QRectF at45 = calculateEffectiveArea(45, QSize(100, 100));
        QVERIFY(std::abs(at45.width() - 100 * std::sqrt(2.0)) < 1e-9);
    }

    void groupArea()
    {
        QCOMPARE(contourGroupArea({square4(0, 0, 10)}), 100.0);
        // Holes add; polygons under three points count nothing; the winding
        // does not matter.
        Polygon reversed = square4(0, 0, 4);
        std::reverse(reversed.begin(), reversed.end());
        // 100 for the first square, 16 for the reversed one and 0 for the two-point polygon.
        QCOMPARE(contourGroupArea({square4(0, 0, 10), reversed, {{0, 0}, {5, 5}}}), 116.0);
    }

    // A 400 x 400 image at 30 degrees: area 546.4 square, margin 27.3.
    void rotatedFilter_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<Group>("group");
        QTest::addColumn<bool>("kept");
        QTest::newRow("large, central, 5 points") << 30.0 << Group{rect(150, 150, 100, 100)} << true;
        QTest::newRow("large, central, 4 points") << 30.0 << Group{square4(150, 150, 100)} << false;
        // 4.99 x 10 is just under the limit and 5 x 10 is exactly on it, so the limit itself is
        // kept.
        QTest::newRow("area 49.9") << 30.0 << Group{rect(195, 195, 4.99, 10)} << false;
        QTest::newRow("area 50") << 30.0 << Group{rect(195, 195, 5, 10)} << true;
        // Effective area starts at x = -73.2; the safe area at -45.9.
        QTest::newRow("centre within 5 % of the edge") << 30.0 << Group{rect(-60, 180, 20, 20)} << false;
        // This box is centred on x = -40, inside the safe area from -45.9; the one above is
        // centred on -50, outside it. The box edge at -50 does not matter.
        QTest::newRow("centre just inside") << 30.0 << Group{rect(-50, 180, 20, 20)} << true;
    }
    void rotatedFilter()
    {
        QFETCH(double, angle);
        QFETCH(Group, group);
        QFETCH(bool, kept);
        const Groups result = filterRotatedContours({group}, angle, QSize(400, 400));
        QCOMPARE(result.size(), kept ? 1 : 0);
    }

    void filterKeepsTheOrder()
    {
        // The middle group has four points and an area of 25, so it falls to the point rule and to
        // the area limit.
        const Groups groups{{rect(100, 100, 50, 50)}, {square4(0, 0, 5)}, {rect(200, 200, 50, 50)}};
        const Groups kept = filterRotatedContours(groups, 10, QSize(400, 400));
        QCOMPARE(kept, (Groups{groups.at(0), groups.at(2)}));
    }

    void readingOrder_data()
    {
        QTest::addColumn<QList<QPointF>>("centres");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("dy 8: one row, left to right") << QList<QPointF>{{50, 8}, {10, 0}} << QList<int>{1, 0};
        QTest::newRow("dy 10: still one row") << QList<QPointF>{{50, 10}, {10, 0}} << QList<int>{1, 0};
        // Index 0 is further left, but 12 is more than the 10 that still counts as one row, so the
        // upper entry comes first.
        QTest::newRow("dy 12: top to bottom") << QList<QPointF>{{10, 12}, {50, 0}} << QList<int>{1, 0};
        // Within a row the heights differ by 3 and by 2, so x decides there: 20 before 80, then 10
        // before 90.
        QTest::newRow("two rows of two")
            << QList<QPointF>{{90, 52}, {10, 50}, {80, 3}, {20, 0}} << QList<int>{3, 2, 1, 0};
        QTest::newRow("equal keys keep their order") << QList<QPointF>{{5, 5}, {5, 5}, {5, 5}} << QList<int>{0, 1, 2};
    }
    void readingOrder()
    {
        QFETCH(QList<QPointF>, centres);
        QFETCH(QList<int>, order);
        QList<OrderEntry> entries = entriesAt(centres);
        sortReadingOrder(entries);
        QCOMPARE(indexesOf(entries), order);
    }

    // Centres 10 apart in y, each further left: each neighbour pair is one
    // row, the chain is not. A library sort may run off the range with such
    // a comparison; the insertion sort gives a permutation, pairs swapped.
    void chainOfSmallStepsSortsSafely()
    {
        QList<QPointF> centres;
        for (int i = 0; i < 41; ++i)
            centres << QPointF(-i, 10.0 * i);
        QList<OrderEntry> entries = entriesAt(centres);
        sortReadingOrder(entries);
        // Entry 1 moves ahead of 0, being 10 lower and further left. Entry 2 is 20 below 0 and
        // stays behind it; 3 passes 2 but stops at 0, giving 1, 0, 3, 2. Entry 40 has no partner
        // and stays last.
        QList<int> expected;
        for (int i = 0; i + 1 < 41; i += 2)
            expected << i + 1 << i;
        expected << 40;
        QCOMPARE(indexesOf(entries), expected);
    }

    void readingOrderOfGroups()
    {
        // Group 1 has no polygons and drops out; group centres use 1 x 1
        // squares at each point.
        const Groups groups{{rect(100, 0, 10, 10)}, {}, {rect(0, 5, 10, 10)}, {rect(0, 40, 10, 10)}};
        // Groups 0 and 2 are 5 apart in y and so form one row, with 2 on the left. The numbers are
        // indexes into the input, so the dropped group leaves a gap.
        QCOMPARE(ContourLayout::readingOrder(groups), (QList<int>{2, 0, 3}));
        // The square at (9, 4) reaches to (10, 5), which makes the box one wider and higher than
        // the points alone.
        QCOMPARE(pointBox({{{0, 0}, {9, 4}}}), QRectF(0, 0, 10, 5));
    }

    void ringLabelLandsInTheRing()
    {
        // The centre of the ring's box lies in the hole, so a label put there would fail the
        // contains check.
        const QPainterPath r = ring(QPointF(100, 100), 60, 40);
        const QList<QPointF> points = placeLabels({r});
        QCOMPARE(points.size(), 1);
        QPainterPath oddEven = r;
        oddEven.setFillRule(Qt::OddEvenFill);
        QVERIFY(oddEven.contains(points.first()));
        // Above the middle is preferred.
        QVERIFY(points.first().y() < 100);
    }

    void labelsOfNeighboursKeepApartInsideTheirPaths()
    {
        // Two touching wide strips: their first candidates lie close; the
        // second label must move off, and no label leaves its path.
        QList<QPainterPath> paths;
        for (int i = 0; i < 4; ++i) {
            QPainterPath p;
            p.addRect(0, 30.0 * i, 300, 30);
            paths << p;
        }
        const QList<QPointF> points = placeLabels(paths);
        QCOMPARE(points.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Point i belongs to path i. The inner loop compares it with the points before it, so
            // the four labels give six pairs, neighbours or not.
            QVERIFY2(paths.at(i).contains(points.at(i)), qPrintable(QString::number(i)));
            for (int j = 0; j < i; ++j)
                QVERIFY(QLineF(points.at(i), points.at(j)).length() > 20);
        }
    }

    void labelWithoutInsideCandidateStaysAtTheCentre()
    {
        // A thin ring: none of the candidate points is inside it.
        const QPainterPath thin = ring(QPointF(0, 0), 50, 49.9);
        // The fallback is the middle of the bounding box, here inside the hole: a label still gets
        // a position when no candidate fits.
        QCOMPARE(placeLabels({thin}).first(), thin.boundingRect().center());
    }
};

VELTRANE_TEST(tst_ContourLayout)
#include "tst_ContourLayout.moc"
