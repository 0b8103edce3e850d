/*
 * Checks how a shape repeats its saved cell over a grid of columns and rows. Each shape test
 * starts from arrayShape, changes the saved cell, the grid or the offsets, and calls buildArray or
 * arrayCellOrder. It then reads the placed copies through arrayPolygons, arrayFillPoints,
 * arrayLayers and arrayPath. The cell fields have to be set before buildArray, which places the
 * copies from them. The last two tests call the ArrayPlacement functions directly, for grouped
 * content and for layer keys.
 */
#include "../items/ItemTestSupport.h"
#include "geometry/ArrayPlacement.h"

#include "TestWait.h"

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
    // Offsets are indexed by column first, then by row, and start at zero for each cell.
    shape->arrayOffsetX = QList<QList<double>>(cols, QList<double>(rows, 0.0));
    shape->arrayOffsetY = shape->arrayOffsetX;
    // These three fields are the source of the copies. Tests that want another cell overwrite them
    // after this call, leaving the shape's own outline as it is.
    shape->cellPolygons = shape->polygons();
    shape->cellFillPoints = shape->fillPoints;
    shape->cellLayers = shape->subPathLayers();
    return shape;
}

QList<QPointF> centres(const QList<QPolygonF> &polygons)
{
    // The square is centred on the origin, so the centre of a copy equals the position of its
    // cell.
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
        // Neighbouring cells lie 400 apart. Mode 0 goes down the left column and back up the right
        // one; mode 1 does the same starting from the right column.
        QTest::newRow("mode 0 serpentine") << 0 << QList<QPointF>{{0, 0}, {0, 400}, {400, 400}, {400, 0}};
        QTest::newRow("mode 1 right to left") << 1 << QList<QPointF>{{400, 0}, {400, 400}, {0, 400}, {0, 0}};
    }

    void cellOrder()
    {
        QFETCH(int, mode);
        QFETCH(QList<QPointF>, expected);
        auto shape = arrayShape(2, 2, mode);
        shape->buildArray();
        QCOMPARE(centres(shape->arrayPolygons()), expected);
        // Two cells each way reach from -50 to 400 + 50, hence 500.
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
        // The shape keeps the cell; the copies are placed from it.
        QCOMPARE(shape->polygons(), cell);
        const QList<QPolygonF> result = shape->arrayPolygons();
        QCOMPARE(result.size(), 4);
        // Mode 1 starts with the right column, at x = 400, and also runs through the polygons
        // inside each cell from last to first.
        QCOMPARE(result.at(0), cell.at(1).translated(400, 0));
        QCOMPARE(result.at(1), cell.at(0).translated(400, 0));
        QCOMPARE(result.at(2), cell.at(1));
        QCOMPARE(result.at(3), cell.at(0));
    }

    void offsetMovesOnlyItsCell()
    {
        auto shape = arrayShape(2, 2, 0);
        // Column 1, row 0 is the cell at (400, 0), which mode 0 visits last. Only the last centre
        // changes, to (410, -5).
        shape->arrayOffsetX[1][0] = 10;
        shape->arrayOffsetY[1][0] = -5;
        shape->buildArray();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(centres(shape->arrayPolygons()), (QList<QPointF>{{0, 0}, {0, 400}, {400, 400}, {410, -5}}));
    }

    void shortOffsetListsCountAsZero()
    {
        auto shape = arrayShape(2, 2, 0);
        // The X list covers only the first cell and the Y list is empty, so reading an offset must
        // check the list sizes first.
        shape->arrayOffsetX = {{0.0}};
        shape->arrayOffsetY.clear();
        shape->buildArray();
        QCOMPARE(centres(shape->arrayPolygons()), (QList<QPointF>{{0, 0}, {0, 400}, {400, 400}, {400, 0}}));
    }

    void hatchOnlyShapeFramesItsPoints()
    {
        auto shape = arrayShape(2, 1, 0);
        shape->cellPolygons.clear();
        shape->cellFillPoints = {{-20, -10}, {20, 10}};
        shape->buildArray();
        QCOMPARE(shape->arrayFillPoints(), (QList<QPointF>{{-20, -10}, {20, 10}, {380, -10}, {420, 10}}));
        // With no polygons, the path frames the placed points instead: from -20 in the first copy
        // to 400 + 20 in the second, 440 wide.
        QCOMPARE(shape->arrayPath.boundingRect(), QRectF(-20, -10, 440, 20));
    }

    void emptyCellFallsBackToBakedPath()
    {
        auto shape = arrayShape(2, 1, 0);
        // arrayShape adds no fill points of its own, so clearing the polygons leaves nothing to
        // repeat.
        shape->cellPolygons.clear();
        shape->buildArray();
        QCOMPARE(shape->arrayPath, shape->bakedPath);
    }

    void layerKeysShiftPerCell()
    {
        auto shape = arrayShape(1, 3, 0);
        shape->cellFillPoints = {{0, 0}, {10, 0}, {0, 5}, {10, 5}};
        // A key counts fill points up to the end of a run. Each copy adds the cell's 4 points to
        // it, so key 4 becomes 4, 8 and 12.
        shape->cellLayers = {{4, QStringLiteral("3")}};
        shape->buildArray();
        const QMap<int, QString> expected{{4, QStringLiteral("3")}, {8, QStringLiteral("3")}, {12, QStringLiteral("3")}};
        QCOMPARE(shape->arrayLayers(), expected);
        QCOMPARE(shape->arrayFillPoints().size(), 12);
        // Point 4 is the first one of the second copy: (0, 0) moved down by one cell.
        QCOMPARE(shape->arrayFillPoints().at(4), QPointF(0, 400));
        // The shape's own list holds the 4 points of one cell, while the 12 placed ones are
        // reached through arrayFillPoints.
        QCOMPARE(shape->fillPoints.size(), 4);
    }

    void buildingTwiceGivesTheSameResult()
    {
        auto shape = arrayShape(3, 2, 1);
        shape->cellFillPoints = {{0, 0}, {10, 0}};
        shape->cellLayers = {{2, QStringLiteral("1")}};
        shape->buildArray();
        const QList<QPolygonF> polygons = shape->arrayPolygons();
        const QList<QPointF> points = shape->arrayFillPoints();
        const QMap<int, QString> layers = shape->arrayLayers();
        // The second build has to start from the saved cell again. Starting from its own result
        // would turn 6 polygons into 36.
        shape->buildArray();
        QCOMPARE(shape->arrayPolygons(), polygons);
        QCOMPARE(shape->arrayFillPoints(), points);
        QCOMPARE(shape->arrayLayers(), layers);
        QCOMPARE(polygons.size(), 6);
    }

    // A grid past the limits, or whose cell count overflows an int, is not
    // built: the shape keeps its single cell instead of crashing or hanging.
    void oversizedGridKeepsTheSavedCell_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cellPoints");
        // 65536 * 65536 is 2^32, which leaves 0 in 32 bits and would slip under a limit checked in
        // int.
        QTest::newRow("product wraps to zero") << 65536 << 65536 << 5;
        // 46341 is the smallest number whose square no longer fits in an int.
        QTest::newRow("product wraps negative") << 46341 << 46341 << 5;
        QTest::newRow("largest int squared") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 5;
        // 400 million still fits in an int, so here the limit itself must stop the build, not an
        // overflow check.
        QTest::newRow("twenty thousand squared") << 20000 << 20000 << 5;
        QTest::newRow("just past the cell limit") << 1000 << 1001 << 5;
        // 10,000 cells are within the cell limit, but at 5001 points each they come to 50,010,000
        // points, so the total is limited too.
        QTest::newRow("too many points in all") << 100 << 100 << 5001;
    }

    void oversizedGridKeepsTheSavedCell()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, cellPoints);
        QPolygonF polygon;
        for (int i = 0; i < cellPoints; ++i)
            polygon << QPointF(i, i % 2);
        // The shape is made as 1 x 1 and enlarged afterwards, because arrayShape would otherwise
        // allocate offset lists for the whole huge grid.
        auto shape = arrayShape(1, 1, 0);
        shape->cellPolygons = {polygon};
        shape->arrayCols = cols;
        shape->arrayRows = rows;
        // The product is taken in 64 bits so that the check itself can't wrap. Only the row with
        // too many points may return an order here, as its cell count is allowed.
        QVERIFY(shape->arrayCellOrder().isEmpty() || qint64(cols) * rows <= GraphicsBaseShape::maxArrayCells);
        shape->buildArray();
        // An empty arrayCopies marks an array that was not built; the getters then return the
        // saved cell.
        QVERIFY(shape->arrayCopies.isEmpty());
        QCOMPARE(shape->arrayPolygons(), QList<QPolygonF>{polygon});
        QCOMPARE(shape->arrayPath, shape->bakedPath);
    }

    void gridAtTheCellLimitIsBuilt()
    {
        auto shape = arrayShape(1, 1, 0);
        shape->cellPolygons = {QPolygonF({{0, 0}, {1, 0}})};
        shape->arrayCols = 1000;
        shape->arrayRows = 1000;
        // Only the order is computed here, without placing a million copies.
        const QList<QPoint> cells = shape->arrayCellOrder();
        QCOMPARE(cells.size(), qsizetype(GraphicsBaseShape::maxArrayCells));
        // Mode 0 goes down even columns and up odd ones, so column 999 ends at row 0.
        QCOMPARE(cells.constLast(), QPoint(999, 0));
    }

    void noCellsRestoresTheSavedCell()
    {
        // Zero columns give no cells at all, yet the shape must not vanish: it falls back to its
        // single cell.
        auto shape = arrayShape(0, 2, 0);
        const QList<QPolygonF> cell = shape->cellPolygons;
        shape->buildArray();
        QCOMPARE(shape->arrayPolygons(), cell);
        QCOMPARE(shape->arrayPath, shape->bakedPath);
    }

    // Grouped content (a text's characters) is placed group by group: every
    // group in every copy, copy by copy; each group keeps its own layer runs.
    void cellGroupsArePlacedPerCopy()
    {
        auto shape = arrayShape(2, 1, 1);
        // This build is only needed for arrayCopies, which the ArrayPlacement calls below take as
        // their list of positions.
        shape->buildArray();
        const QPolygonF a(QRectF(0, 0, 10, 10));
        const QPolygonF b(QRectF(20, 0, 10, 10));
        const QList<QList<QPolygonF>> groups{{a}, {b}};
        const QList<QPolygonF> points{QPolygonF({{0, 0}, {5, 0}}), QPolygonF({{20, 0}, {25, 0}})};
        const QList<QMap<int, QString>> maps{{{2, QStringLiteral("1")}}, {{2, QStringLiteral("2")}}};
        const bool reversed = shape->arrayMode != 0;

        // Mode 1: right column first, last group first.
        const QList<QList<QPolygonF>> expectedGroups{{b.translated(400, 0)}, {a.translated(400, 0)}, {b}, {a}};
        QCOMPARE(ArrayPlacement::polygonGroups(groups, shape->arrayCopies, reversed), expectedGroups);
        const QList<QPolygonF> placedPoints = ArrayPlacement::pointGroups(points, shape->arrayCopies, reversed);
        QCOMPARE(placedPoints.size(), 4);
        // The first placed group is the last one of the cell, moved to the right column: 20 + 400
        // = 420.
        QCOMPARE(placedPoints.first(), QPolygonF({{420, 0}, {425, 0}}));
        const QList<QMap<int, QString>> expectedMaps{maps.at(1), maps.at(0), maps.at(1), maps.at(0)};
        // Unlike the keys of a single cell, these maps are repeated unchanged, since each group
        // counts its points from 0 in every copy.
        QCOMPARE(ArrayPlacement::repeated(maps, shape->arrayCopies.size(), reversed), expectedMaps);
    }

    // Where one copy's last run key meets the next copy's key 0 (a first
    // fill that made no line), the next copy's layer is kept; keys past the
    // cell's points (a ring fill between two hatches) move like the others.
    void sharedRunKeysKeepTheLaterCopy()
    {
        const QMap<int, QString> cell{{0, QStringLiteral("a")}, {3, QStringLiteral("b")}, {5, QStringLiteral("c")}};
        const QMap<int, QString> expected{{0, QStringLiteral("a")},
                                          {3, QStringLiteral("a")},
                                          {5, QStringLiteral("c")},
                                          {6, QStringLiteral("b")},
                                          {8, QStringLiteral("c")}};
        // With 3 points per copy the second copy's keys become 3, 6 and 8. Key 3 is then claimed
        // by "b" from the first copy and "a" from the second, and "a" stays.
        QCOMPARE(ArrayPlacement::layers(cell, 3, 2), expected);
    }
};

VELTRANE_TEST(TestArrayCopies)
#include "tst_ArrayCopies.moc"
