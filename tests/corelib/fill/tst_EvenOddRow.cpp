#include "geometry/EvenOddRow.h"

#include <QObject>
#include <QRandomGenerator>
#include "TestWait.h"

#include "TestRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The per-point test the row replaces: odd over the polygons.
bool insideByPoint(const QList<QPolygonF> &polygons, const QPointF &point)
{
    bool inside = false;
    for (const QPolygonF &polygon : polygons)
        if (polygon.containsPoint(point, Qt::OddEvenFill))
            inside = !inside;
    return inside;
}

// Vertices on a half-unit grid put vertices, horizontal edges and crossings
// exactly on the rows and points tested.
QPolygonF gridPolygon(QRandomGenerator &random, bool closed)
{
    QPolygonF polygon;
    const int count = 3 + int(random.bounded(12));
    for (int k = 0; k < count; ++k)
        polygon << QPointF(random.bounded(40) * 0.5, random.bounded(40) * 0.5);
    if (closed)
        polygon << polygon.first();
    return polygon;
}

// One to four grid polygons, open or closed.
QList<QPolygonF> gridPolygons(QRandomGenerator &random)
{
    QList<QPolygonF> polygons;
    const int count = 1 + int(random.bounded(4));
    for (int p = 0; p < count; ++p)
        polygons << gridPolygon(random, random.bounded(2) == 0);
    return polygons;
}

} // namespace

class TestEvenOddRow : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithPointTest_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 20261213u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void agreesWithPointTest()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        for (int round = 0; round < 50; ++round) {
            QList<QPolygonF> polygons = gridPolygons(random);
            if (round % 5 == 0)
                polygons << QPolygonF(); // an empty polygon holds nothing
            for (int row = -2; row <= 42; ++row) {
                const double y = row % 3 == 0 ? row * 0.5 : row * 0.5 + random.bounded(0.5);
                const EvenOddRow r(polygons, y);
                for (int column = -2; column <= 42; ++column) {
                    const double x = column % 2 == 0 ? column * 0.5 : column * 0.5 + random.bounded(0.5);
                    QVERIFY2(r.contains(x) == insideByPoint(polygons, QPointF(x, y)),
                             qPrintable(QStringLiteral("round %1 at (%2, %3)").arg(round).arg(x).arg(y)));
                }
            }
        }
    }

    // The changes along a row, walked by parity, say inside exactly where
    // the point test does, also where several points share one x and where
    // crossings fall on points, before the first or past the last.
    void changesAgreeWithContains_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {5u, 6u, 7u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void changesAgreeWithContains()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        for (int round = 0; round < 50; ++round) {
            const QList<QPolygonF> polygons = gridPolygons(random);
            // Points from x -2 to 22 in quarter steps, every second one
            // repeated.
            const int points = 2 + int(random.bounded(190));
            const auto pointX = [](int i) { return (i / 2) * 0.25 - 2.0; };
            for (int row = -2; row <= 42; ++row) {
                const EvenOddRow r(polygons, row * 0.5);
                const std::vector<int> changes = r.changes(points, pointX);
                QVERIFY(std::is_sorted(changes.begin(), changes.end()));
                std::size_t passed = 0;
                for (int i = 0; i < points; ++i) {
                    while (passed < changes.size() && changes[passed] <= i)
                        ++passed;
                    QVERIFY2((passed % 2 == 1) == r.contains(pointX(i)),
                             qPrintable(QStringLiteral("round %1, row %2, point %3").arg(round).arg(row).arg(i)));
                }
            }
        }
    }

    void nonFinitePointsAreOutside()
    {
        const QList<QPolygonF> square{QPolygonF(QRectF(0, 0, 10, 10))};
        const EvenOddRow row(square, 5.0);
        QVERIFY(row.contains(5.0));
        QVERIFY(!row.contains(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(!row.contains(-std::numeric_limits<double>::infinity()));
        QVERIFY(!row.contains(std::numeric_limits<double>::infinity()));
        QVERIFY(!EvenOddRow(square, std::numeric_limits<double>::quiet_NaN()).contains(5.0));
    }
};

VELTRANE_TEST(TestEvenOddRow)
#include "tst_EvenOddRow.moc"
