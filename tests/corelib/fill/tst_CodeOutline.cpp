/*
 * Checks how FillPolygonDry turns bars and module corners into closed outlines. Data slots supply
 * corners and the expected sub-paths, the test slots trace them into an empty path, and
 * subpathDifference compares the result point by point. Sub-path order, starting corner and
 * direction therefore all count, not just the enclosed shape. Expected outlines are written
 * without their closing point, which is added just before comparing.
 */
#include "geometry/FillPolygonDry.h"
#include "FillTestSupport.h"

#include <QObject>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Leaves the polygon open, unlike closedSquare: in moduleCorners a repeated first corner would be
// toggled twice and cancel itself.
QPolygonF bar(double x0, double y0, double x1, double y1)
{
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Corners of a union of unit modules given by their top-left cells: those
// that belong to an odd number of modules.
QList<QPointF> moduleCorners(const QList<QPoint> &cells)
{
    QList<QPointF> corners;
    for (const QPoint &cell : cells) {
        for (const QPointF &p : bar(cell.x(), cell.y(), cell.x() + 1, cell.y() + 1)) {
            // Toggles the corner: a second occurrence removes it, a third adds it again. Cells (0,
            // 0) and (1, 0) share (1, 0) and (1, 1), which drop out and leave the four corners of
            // a 2 by 1 rectangle.
            const qsizetype at = corners.indexOf(p);
            if (at >= 0)
                corners.remove(at);
            else
                corners.append(p);
        }
    }
    return corners;
}

// Repeats the first point, as toSubpathPolygons does for a closed sub-path. The list must not be
// empty.
QList<QPointF> closed(QList<QPointF> points)
{
    points.append(points.first());
    return points;
}

QString subpathDifference(const QPainterPath &path, const QList<QList<QPointF>> &expected)
{
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    // Comparing the counts first keeps expected.at(i) in range below.
    if (polygons.size() != expected.size())
        return QStringLiteral("%1 sub-paths, expected %2").arg(polygons.size()).arg(expected.size());
    for (qsizetype i = 0; i < polygons.size(); ++i) {
        const QString diff = pointListDifference(polygonPoints(polygons.at(i)), closed(expected.at(i)));
        if (!diff.isEmpty())
            return QStringLiteral("sub-path %1: ").arg(i) + diff;
    }
    return QString();
}

} // namespace

class TestCodeOutline : public QObject
{
    Q_OBJECT
private slots:
    void bars_data()
    {
        QTest::addColumn<QList<QPolygonF>>("bars");
        QTest::addColumn<QList<QList<QPointF>>>("expected");
        QTest::newRow("one bar") << QList<QPolygonF>{bar(0, 0, 10, 5)}
                                 << QList<QList<QPointF>>{{{0, 0}, {0, 5}, {10, 5}, {10, 0}}};
        // The shared corners (1, 0) and (1, 5) occur twice and must vanish, leaving one rectangle
        // from x = 0 to 3.
        QTest::newRow("two bars sharing a side")
            << QList<QPolygonF>{bar(0, 0, 1, 5), bar(1, 0, 3, 5)}
            << QList<QList<QPointF>>{{{0, 0}, {0, 5}, {3, 5}, {3, 0}}};
        // Key "10,0" sorts before "3,0": the right bar is traced first.
        QTest::newRow("key text order")
            << QList<QPolygonF>{bar(3, 0, 4, 1), bar(10, 0, 11, 1)}
            << QList<QList<QPointF>>{{{10, 0}, {10, 1}, {11, 1}, {11, 0}},
                                     {{3, 0}, {3, 1}, {4, 1}, {4, 0}}};
        // The rounded 1234.57 is about 0.002 away from the input, far beyond the 1e-9 tolerance,
        // so an unrounded outline would fail.
        QTest::newRow("six significant digits")
            << QList<QPolygonF>{bar(0, 0, 1234.56789, 2)}
            << QList<QList<QPointF>>{{{0, 0}, {0, 2}, {1234.57, 2}, {1234.57, 0}}};
        // The corner repeated at the end cancels itself; what is left is no
        // closed boundary, so nothing is traced.
        QTest::newRow("bar given closed")
            << QList<QPolygonF>{QPolygonF({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}})}
            << QList<QList<QPointF>>{};
        QTest::newRow("no bars") << QList<QPolygonF>{} << QList<QList<QPointF>>{};
    }

    void bars()
    {
        QFETCH(QList<QPolygonF>, bars);
        QFETCH(QList<QList<QPointF>>, expected);
        QPainterPath path;
        FillPolygonDry::barsToOutline(bars, path);
        const QString diff = subpathDifference(path, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void moduleGrid_data()
    {
        QTest::addColumn<QList<QPointF>>("corners");
        QTest::addColumn<QList<QList<QPointF>>>("expected");
        // The hole is a sub-path of its own. Its corner (1, 1) belongs to three modules and stays,
        // while (1, 0) on the outer side belongs to two and cancels.
        QTest::newRow("ring of eight modules")
            << moduleCorners({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
            << QList<QList<QPointF>>{{{0, 0}, {0, 3}, {3, 3}, {3, 0}},
                                     {{1, 1}, {1, 2}, {2, 2}, {2, 1}}};
        // The shared corner (1, 1) cancels, so both squares form one outline of six corners that
        // crosses itself there.
        QTest::newRow("modules touching at a corner")
            << moduleCorners({{0, 0}, {1, 1}})
            << QList<QList<QPointF>>{{{0, 0}, {0, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 0}}};
        // Listed by hand because moduleCorners cannot yield it: a module toggles two corners in
        // each row it touches, keeping row counts even, whereas y = 1 holds a single corner here.
        QTest::newRow("missing corner")
            << QList<QPointF>{{0, 0}, {1, 0}, {0, 1}} << QList<QList<QPointF>>{};
        // One well-formed square does not save a malformed rest.
        QTest::newRow("well-formed square beside a stray corner")
            << (moduleCorners({{10, 0}}) << QPointF(3, 3)) << QList<QList<QPointF>>{};
    }

    void moduleGrid()
    {
        QFETCH(QList<QPointF>, corners);
        QFETCH(QList<QList<QPointF>>, expected);
        QPainterPath path;
        FillPolygonDry::moduleGridToOutline(corners, path);
        const QString diff = subpathDifference(path, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void modulesSortedByTop_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::newRow("ascending") << true;
        QTest::newRow("descending") << false;
    }

    void modulesSortedByTop()
    {
        QFETCH(bool, ascending);
        // Three separate modules; the key order would trace y = 10 first.
        const QList<QPointF> corners = moduleCorners({{0, 5}, {4, 10}, {8, 0}});
        // The modules are given with tops 5, 10, 0, which is neither order, so keeping the input
        // order would fail both rows.
        QList<QPainterPath> paths;
        FillPolygonDry::modulesToOutline(corners, paths, ascending);
        QCOMPARE(paths.size(), 3);
        QList<double> tops;
        for (const QPainterPath &path : paths) {
            // Each module must arrive as its own closed path, not as a sub-path of a shared one.
            QCOMPARE(path.toSubpathPolygons().size(), 1);
            QVERIFY(path.toSubpathPolygons().first().isClosed());
            tops << path.boundingRect().top();
        }
        const QList<double> expected = ascending ? QList<double>{0, 5, 10} : QList<double>{10, 5, 0};
        QCOMPARE(tops, expected);
    }

    void malformedModulesGiveNoPaths()
    {
        QList<QPainterPath> paths;
        // Three corners of a unit square leave y = 1 with one corner, so no boundary closes and
        // the list must stay empty.
        FillPolygonDry::modulesToOutline({{0, 0}, {1, 0}, {1, 1}}, paths, true);
        QVERIFY(paths.isEmpty());
    }
};

VELTRANE_TEST(TestCodeOutline)
#include "tst_CodeOutline.moc"
