#include "geometry/FillPolygonDry.h"
#include "FillTestSupport.h"

#include <QLineF>
#include <QObject>
#include <QPainterPath>
#include "TestWait.h"

#include <algorithm>
#include <cmath>

#include "TestRegistry.h"

namespace {

QList<QPointF> codeHatch(const QList<QPolygonF> &polygons, float distance, int angle, int method,
                         bool shiftStart)
{
    QList<QPointF> points;
    FillPolygonDry engine;
    engine.hatchPolygons(polygons, points, distance, angle, method, shiftStart);
    return points;
}

QList<QPointF> rows(const QList<double> &ys, double x0, double x1, bool alternate)
{
    QList<QPointF> points;
    for (qsizetype r = 0; r < ys.size(); ++r) {
        if (alternate && r % 2 != 0)
            points << QPointF(x1, ys.at(r)) << QPointF(x0, ys.at(r));
        else
            points << QPointF(x0, ys.at(r)) << QPointF(x1, ys.at(r));
    }
    return points;
}

// The hatch the code shapes give their bars and modules.
QList<QPointF> cellHatch(const QList<QPolygonF> &polygons, float distance, int angle)
{
    QList<QPointF> points;
    QList<QPolygonF> outlines;
    FillPolygonDry::scanFill(polygons, distance, angle, 0, 0.0, false, points, outlines, nullptr,
                             FillPolygonDry::LinePlacement::CentredInCells);
    return points;
}

// Whether a hatch burnt width wide, each line with square ends, burns p:
// within width / 2 of a line across it and along it.
bool burns(const QList<QPointF> &points, double width, const QPointF &p)
{
    const double half = width / 2;
    for (qsizetype k = 0; k + 1 < points.size(); k += 2) {
        const QLineF line(points.at(k), points.at(k + 1));
        const QPointF d = p - line.p1();
        if (line.length() == 0.0) {
            if (std::abs(d.x()) <= half && std::abs(d.y()) <= half)
                return true;
            continue;
        }
        const QPointF unit = (line.p2() - line.p1()) / line.length();
        const double along = d.x() * unit.x() + d.y() * unit.y();
        const double across = d.x() * unit.y() - d.y() * unit.x();
        if (along >= -half && along <= line.length() + half && std::abs(across) <= half)
            return true;
    }
    return false;
}

// Code cells: bars 0.6, 1.6 and 2.6 modules of 16 units wide with 1.4 and
// 2.4 module spaces, off any grid of the line distance.
QList<QPolygonF> bars()
{
    return {closedSquare(3.7, 0, 13.3, 100), closedSquare(35.7, 0, 61.3, 100), closedSquare(99.7, 0, 141.3, 100)};
}

// 2D modules of 1000/21 units: an L of three and one module apart.
QList<QPolygonF> modules()
{
    const double m = 1000.0 / 21.0;
    return {QPolygonF({{0, 0}, {2 * m, 0}, {2 * m, m}, {m, m}, {m, 2 * m}, {0, 2 * m}, {0, 0}}),
            closedSquare(3 * m, 3 * m, 4 * m, 4 * m)};
}

} // namespace

class TestCodeHatch : public QObject
{
    Q_OBJECT
private slots:
    void square_data()
    {
        QTest::addColumn<QPolygonF>("polygon");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("shiftStart");
        QTest::addColumn<QList<QPointF>>("expected");

        const QPolygonF square = closedSquare(0, 0, 10, 10);
        // At y = 0 the bottom edge lies on the line: the row 0, 0, 10 pairs
        // its degenerate first pair past the coinciding crossing.
        QTest::newRow("on-line bottom edge")
            << square << 0 << 0 << false << rows({0, 2, 4, 6, 8}, 0, 10, false);
        QTest::newRow("shiftStart") << square << 0 << 0 << true << rows({2, 4, 6, 8}, 0, 10, false);
        QTest::newRow("method 6 alternates")
            << square << 6 << 0 << false << rows({0, 2, 4, 6, 8}, 0, 10, true);
        QTest::newRow("method 5 ascending")
            << square << 5 << 0 << false << rows({0, 2, 4, 6, 8}, 0, 10, false);
        QTest::newRow("negative method ascending")
            << square << -1 << 0 << false << rows({0, 2, 4, 6, 8}, 0, 10, false);

        QList<QPointF> vertical;
        for (double x : {2.0, 4.0, 6.0, 8.0})
            vertical << QPointF(x, 10) << QPointF(x, 0);
        QTest::newRow("angle 90") << square << 0 << 90 << true << vertical;

        // Without the closing side the rows hold one crossing each.
        QTest::newRow("open polygon")
            << QPolygonF({{0, 0}, {10, 0}, {10, 10}, {0, 10}}) << 0 << 0 << true
            << QList<QPointF>();
    }

    void square()
    {
        QFETCH(QPolygonF, polygon);
        QFETCH(int, method);
        QFETCH(int, angle);
        QFETCH(bool, shiftStart);
        QFETCH(QList<QPointF>, expected);
        const QString diff =
            pointListDifference(codeHatch({polygon}, 2.0f, angle, method, shiftStart), expected, 1e-5);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Lines spread over each bar and module, half a distance inside every
    // edge, burn exactly the cells when each burns as wide as the distance:
    // every sample point inside a cell is burnt, none outside.
    void cellHatchBurnsTheCellsAsDrawn_data()
    {
        QTest::addColumn<QList<QPolygonF>>("cells");
        QTest::addColumn<int>("angle");
        QTest::newRow("bars, lines along them") << bars() << 90;
        QTest::newRow("bars, lines along them the other way") << bars() << 270;
        QTest::newRow("bars, lines across them") << bars() << 0;
        QList<QPolygonF> reversed = bars();
        reversed.prepend(closedSquare(-80, -20, 220, 120));
        QTest::newRow("quiet zone and spaces of a reversed barcode") << reversed << 90;
        QTest::newRow("modules, lines down the columns") << modules() << 90;
        QTest::newRow("modules, lines along the rows") << modules() << 0;
    }
    void cellHatchBurnsTheCellsAsDrawn()
    {
        QFETCH(QList<QPolygonF>, cells);
        QFETCH(int, angle);
        constexpr float distance = 5.0f;
        const QList<QPointF> points = cellHatch(cells, distance, angle);
        QVERIFY(!points.isEmpty());

        QPainterPath inside;
        inside.setFillRule(Qt::OddEvenFill);
        QList<double> edgesX, edgesY;
        for (const QPolygonF &cell : std::as_const(cells)) {
            inside.addPolygon(cell);
            for (const QPointF &corner : cell) {
                edgesX << corner.x();
                edgesY << corner.y();
            }
        }
        const auto onEdge = [](const QList<double> &edges, double v) {
            return std::any_of(edges.cbegin(), edges.cend(), [v](double e) { return std::abs(e - v) < 1e-3; });
        };
        const QRectF box = inside.boundingRect().adjusted(-distance, -distance, distance, distance);
        for (double y = box.top() + 0.137; y < box.bottom(); y += distance / 5) {
            for (double x = box.left() + 0.137; x < box.right(); x += distance / 5) {
                if (onEdge(edgesX, x) || onEdge(edgesY, y))
                    continue;
                const bool in = inside.contains(QPointF(x, y));
                QVERIFY2(burns(points, distance, QPointF(x, y)) == in,
                         qPrintable(QStringLiteral("(%1, %2) lies %3 the cells but is %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(in ? "inside" : "outside")
                                        .arg(in ? "not burnt" : "burnt")));
            }
        }
    }

    // A bar narrower than the distance gets one line through its middle;
    // lines across it shrink to its middle.
    void narrowBarGetsItsMiddle()
    {
        const QList<QPolygonF> bar{closedSquare(0, 0, 3, 100)};
        const QList<QPointF> along = cellHatch(bar, 5.0f, 90);
        QCOMPARE(along.size(), 2);
        for (const QPointF &p : along)
            QVERIFY2(std::abs(p.x() - 1.5) < 1e-9, qPrintable(QString::number(p.x())));
        QCOMPARE(std::minmax(along.at(0).y(), along.at(1).y()), std::minmax(2.5, 97.5));

        const QList<QPointF> across = cellHatch(bar, 5.0f, 0);
        QCOMPARE(across.size(), 2 * 20);
        for (qsizetype k = 0; k < across.size(); k += 2) {
            QVERIFY(std::abs(across.at(k).x() - 1.5) < 1e-9);
            QCOMPARE(across.at(k), across.at(k + 1));
        }
    }

    void nearestEndReordering_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("reordered");
        QTest::newRow("method 0") << 0 << false;
        QTest::newRow("method 3") << 3 << true;
        QTest::newRow("method 4") << 4 << true;
        QTest::newRow("method 6") << 6 << false;
        QTest::newRow("method 7") << 7 << true;
    }

    // Two squares side by side give four pairs P0 to P3 (rows y = 2, 4).
    // Reordered: after P0 the pair whose right end is nearest P0's right end
    // (P2), then the pair whose left end is nearest P2's left end (P3), then
    // the rest (P1).
    void nearestEndReordering()
    {
        QFETCH(int, method);
        QFETCH(bool, reordered);
        const QList<QPointF> points = codeHatch(
            {closedSquare(0, 0, 4, 6), closedSquare(6, 0, 10, 6)}, 2.0f, 0, method, true);
        const QPointF p0a(0, 2), p0b(4, 2), p1a(6, 2), p1b(10, 2);
        const QPointF p2a(0, 4), p2b(4, 4), p3a(6, 4), p3b(10, 4);
        QList<QPointF> expected;
        if (method >= 7) // rows alternate too: y = 4 runs (10, 4)-(6, 4), (4, 4)-(0, 4)
            expected = {p0a, p0b, p3b, p3a, p1a, p1b, p2b, p2a};
        else if (reordered)
            expected = {p0a, p0b, p2a, p2b, p3a, p3b, p1a, p1b};
        else if (method == 6)
            expected = {p0a, p0b, p1a, p1b, p3b, p3a, p2b, p2a};
        else
            expected = {p0a, p0b, p1a, p1b, p2a, p2b, p3a, p3b};
        const QString diff = pointListDifference(points, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
};

VELTRANE_TEST(TestCodeHatch)
#include "tst_CodeHatch.moc"
