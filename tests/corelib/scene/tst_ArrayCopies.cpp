#include "../items/ItemTestSupport.h"

#include <QTest>

#include <limits>
#include <memory>

#include "TestRegistry.h"

namespace {

// A 100 x 100 square shape whose cell is saved the way the rebuilds save it.
std::unique_ptr<BakedShape> arrayShape(int cols, int rows, int mode, const QPainterPath &path = BakedShape::rectPath(100, 100))
{
    auto shape = std::make_unique<BakedShape>(path);
    shape->arrayCols = cols;
    shape->arrayRows = rows;
    shape->arrayMode = mode;
    shape->arrayOffsetX = QList<QList<double>>(cols, QList<double>(rows, 0.0));
    shape->arrayOffsetY = shape->arrayOffsetX;
    shape->cellPolygons = shape->polygons();
    shape->cellFillPoints = shape->fillPoints;
    shape->cellLayers = shape->subPathLayers();
    return shape;
}

QList<QPointF> centres(const QList<QPolygonF> &polygons)
{
    QList<QPointF> result;
    for (const QPolygonF &polygon : polygons)
        result.append(polygon.boundingRect().center());
    return result;
}

} // namespace

class TestArrayCopies : public QObject
{
    Q_OBJECT
private slots:
    void cellOrder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::newRow("mode 0 serpentine") << 0 << QList<QPointF>{{0, 0}, {0, 400}, {400, 400}, {400, 0}};
        QTest::newRow("mode 1 right to left") << 1 << QList<QPointF>{{400, 0}, {400, 400}, {0, 400}, {0, 0}};
    }

    void cellOrder()
    {
        QFETCH(int, mode);
        QFETCH(QList<QPointF>, expected);
        auto shape = arrayShape(2, 2, mode);
        shape->buildArray();
        QCOMPARE(centres(shape->polygons()), expected);
        QCOMPARE(shape->boundingRect(), QRectF(-50, -50, 500, 500));
    }

    void modeOneReversesEachCellsPolygons()
    {
        QPainterPath path = BakedShape::rectPath(100, 100);
        path.addRect(QRectF(-10, -10, 20, 20));
        auto shape = arrayShape(2, 1, 1, path);
        const QList<QPolygonF> cell = shape->polygons();
        QCOMPARE(cell.size(), 2);
        shape->buildArray();
        const QList<QPolygonF> result = shape->polygons();
        QCOMPARE(result.size(), 4);
        QCOMPARE(result.at(0), cell.at(1).translated(400, 0));
        QCOMPARE(result.at(1), cell.at(0).translated(400, 0));
        QCOMPARE(result.at(2), cell.at(1));
        QCOMPARE(result.at(3), cell.at(0));
    }

    void offsetMovesOnlyItsCell()
    {
        auto shape = arrayShape(2, 2, 0);
        shape->arrayOffsetX[1][0] = 10;
        shape->arrayOffsetY[1][0] = -5;
        shape->buildArray();
        QCOMPARE(centres(shape->polygons()), (QList<QPointF>{{0, 0}, {0, 400}, {400, 400}, {410, -5}}));
    }

    void shortOffsetListsCountAsZero()
    {
        auto shape = arrayShape(2, 2, 0);
        shape->arrayOffsetX = {{0.0}};
        shape->arrayOffsetY.clear();
        shape->buildArray();
        QCOMPARE(centres(shape->polygons()), (QList<QPointF>{{0, 0}, {0, 400}, {400, 400}, {400, 0}}));
    }

    void hatchOnlyShapeFramesItsPoints()
    {
        auto shape = arrayShape(2, 1, 0);
        shape->cellPolygons.clear();
        shape->cellFillPoints = {{-20, -10}, {20, 10}};
        shape->buildArray();
        QCOMPARE(shape->fillPoints, (QList<QPointF>{{-20, -10}, {20, 10}, {380, -10}, {420, 10}}));
        QCOMPARE(shape->arrayPath.boundingRect(), QRectF(-20, -10, 440, 20));
    }

    void emptyCellFallsBackToBakedPath()
    {
        auto shape = arrayShape(2, 1, 0);
        shape->cellPolygons.clear();
        shape->buildArray();
        QCOMPARE(shape->arrayPath, shape->bakedPath);
    }

    void layerKeysShiftPerCell()
    {
        auto shape = arrayShape(1, 3, 0);
        shape->cellFillPoints = {{0, 0}, {10, 0}, {0, 5}, {10, 5}};
        shape->cellLayers = {{4, QStringLiteral("3")}};
        shape->buildArray();
        const QMap<int, QString> expected{{4, QStringLiteral("3")}, {8, QStringLiteral("3")}, {12, QStringLiteral("3")}};
        QCOMPARE(shape->subPathLayers(), expected);
        QCOMPARE(shape->fillPoints.size(), 12);
        QCOMPARE(shape->fillPoints.at(4), QPointF(0, 400));
    }

    void buildingTwiceGivesTheSameResult()
    {
        auto shape = arrayShape(3, 2, 1);
        shape->cellFillPoints = {{0, 0}, {10, 0}};
        shape->cellLayers = {{2, QStringLiteral("1")}};
        shape->buildArray();
        const QList<QPolygonF> polygons = shape->polygons();
        const QList<QPointF> points = shape->fillPoints;
        const QMap<int, QString> layers = shape->subPathLayers();
        shape->buildArray();
        QCOMPARE(shape->polygons(), polygons);
        QCOMPARE(shape->fillPoints, points);
        QCOMPARE(shape->subPathLayers(), layers);
        QCOMPARE(polygons.size(), 6);
    }

    // A grid past the limits, or whose cell count overflows an int, is not
    // built: the shape keeps its single cell instead of crashing or hanging.
    void oversizedGridKeepsTheSavedCell_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cellPoints");
        QTest::newRow("product wraps to zero") << 65536 << 65536 << 5;
        QTest::newRow("product wraps negative") << 46341 << 46341 << 5;
        QTest::newRow("largest int squared") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 5;
        QTest::newRow("twenty thousand squared") << 20000 << 20000 << 5;
        QTest::newRow("just past the cell limit") << 1000 << 1001 << 5;
        QTest::newRow("too many points in all") << 100 << 100 << 2001;
    }

    void oversizedGridKeepsTheSavedCell()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, cellPoints);
        QPolygonF polygon;
        for (int i = 0; i < cellPoints; ++i)
            polygon << QPointF(i, i % 2);
        auto shape = arrayShape(1, 1, 0);
        shape->cellPolygons = {polygon};
        shape->arrayCols = cols;
        shape->arrayRows = rows;
        QVERIFY(shape->arrayCellOrder().isEmpty() || qint64(cols) * rows <= GraphicsBaseShape::maxArrayCells);
        shape->buildArray();
        QCOMPARE(shape->polygons(), QList<QPolygonF>{polygon});
        QCOMPARE(shape->arrayPath, shape->bakedPath);
    }

    void gridAtTheCellLimitIsBuilt()
    {
        auto shape = arrayShape(1, 1, 0);
        shape->cellPolygons = {QPolygonF({{0, 0}, {1, 0}})};
        shape->arrayCols = 1000;
        shape->arrayRows = 1000;
        const QList<QPoint> cells = shape->arrayCellOrder();
        QCOMPARE(cells.size(), qsizetype(GraphicsBaseShape::maxArrayCells));
        QCOMPARE(cells.constLast(), QPoint(999, 0));
    }

    void noCellsRestoresTheSavedCell()
    {
        auto shape = arrayShape(0, 2, 0);
        const QList<QPolygonF> cell = shape->cellPolygons;
        shape->buildArray();
        QCOMPARE(shape->polygons(), cell);
        QCOMPARE(shape->arrayPath, shape->bakedPath);
    }

    void cellPathGroupsComeBackPerCell()
    {
        auto shape = arrayShape(2, 1, 1);
        const QPolygonF a(QRectF(0, 0, 10, 10));
        const QPolygonF b(QRectF(20, 0, 10, 10));
        QList<QList<QPolygonF>> groups{{a}, {b}};
        QList<QList<QPointF>> points{{{0, 0}, {5, 0}}, {{20, 0}, {25, 0}}};
        QList<QMap<int, QString>> maps{{{2, QStringLiteral("1")}}, {{4, QStringLiteral("2")}}};
        shape->buildArrayFromCellPaths(groups, points, maps);

        // Mode 1: right column first, last group first.
        const QList<QList<QPolygonF>> expectedGroups{{b.translated(400, 0)}, {a.translated(400, 0)}, {b}, {a}};
        QCOMPARE(groups, expectedGroups);
        QCOMPARE(points.size(), 4);
        QCOMPARE(points.first(), (QList<QPointF>{{420, 0}, {425, 0}}));
        QCOMPARE(shape->polygons().size(), 4);
        QCOMPARE(shape->fillPoints.size(), 8);
        // Two points in the first group: keys move by 2 per cell.
        const QList<QMap<int, QString>> expectedMaps{{{2, QStringLiteral("1")}}, {{4, QStringLiteral("2")}},
                                                     {{4, QStringLiteral("1")}}, {{6, QStringLiteral("2")}}};
        QCOMPARE(maps, expectedMaps);
        QCOMPARE(shape->arrayPath.boundingRect(), QRectF(0, 0, 430, 10));
    }
};

VELTRANE_TEST(TestArrayCopies)
#include "tst_ArrayCopies.moc"
