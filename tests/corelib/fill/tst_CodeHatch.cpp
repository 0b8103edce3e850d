#include "geometry/FillPolygonDry.h"
#include "FillTestSupport.h"

#include <QObject>
#include <QTest>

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
