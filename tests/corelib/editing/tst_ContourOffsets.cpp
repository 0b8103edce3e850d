/*
 * Checks the contours that DrawSceneModule::itemOffset lays around or inside an outline, through
 * their widths, corner shape and stacking. A CanvasFixture has to exist before each call, because
 * itemOffset is given no scene and its item is expected in the one the fixture registers. The
 * tables state widths worked out for an offset distance of 1.0, which is 50 scene units. Cases
 * where no contour can remain must return null and leave the canvas empty.
 */
#include "EditingTestSupport.h"
#include "canvas/scene/DrawSceneModule.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {

QPainterPath square(double side, const QPointF &at = QPointF())
{
    QPainterPath path;
    path.addRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side));
    return path;
}

// Widths of the item's contours, in the order the item holds them.
QList<double> contourWidths(QGraphicsItem *item)
{
    QList<double> widths;
    // The cast is not checked at run time, so the item passed in must be a GraphicsItem, as the
    // one made by itemOffset is.
    const auto *shape = static_cast<GraphicsItem *>(item);
    // Rounded to two decimals, so that small calculation errors do not spoil the comparison with
    // round figures such as 1100.
    for (const QPolygonF &polygon : shape->polygons())
        widths.append(std::round(polygon.boundingRect().width() * 100) / 100);
    return widths;
}

} // namespace

class TestContourOffsets : public QObject
{
    Q_OBJECT
private slots:
    void offsets_data()
    {
        QTest::addColumn<QPainterPath>("outline");
        QTest::addColumn<int>("join");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("extra");
        QTest::addColumn<QList<double>>("widths");
        // A QPainterPath fills by the odd-even rule unless told otherwise, which makes the inner
        // square a hole.
        QPainterPath ring = square(1000);
        ring.addPath(square(400));
        // The squares are centred on these points, so they reach from -1000 to 0 and from 0 to
        // 1000 and meet at the origin only.
        QPainterPath touching = square(1000, {-500, -500});
        touching.addPath(square(1000, {500, 500}));
        // The circles span -600 to 0 and -200 to 400 in x. Merged they are 1000 wide, and 50 more
        // on each side gives 1100.
        QPainterPath overlapping;
        overlapping.addEllipse(QRectF(-600, -300, 600, 600));
        overlapping.addEllipse(QRectF(-200, -300, 600, 600));

        // Joins 0 and 1 move each side by 50, so 1000 becomes 1100 outwards (mode 1) or 900
        // inwards (mode 0). Mode 2 makes both, and mode 3 makes two outer contours, the second at
        // the distance plus extra: 1.0 + 0.5 moves each side by 75, giving 1150.
        QTest::newRow("square out") << square(1000) << 0 << 1 << 0.0 << QList<double>{1100};
        QTest::newRow("round out") << square(1000) << 1 << 1 << 0.0 << QList<double>{1100};
        QTest::newRow("square in") << square(1000) << 0 << 0 << 0.0 << QList<double>{900};
        QTest::newRow("inner then outer") << square(1000) << 0 << 2 << 0.0 << QList<double>{900, 1100};
        QTest::newRow("two outer") << square(1000) << 0 << 3 << 0.5 << QList<double>{1100, 1150};
        // Join 2 changes the whole width by 50, half as much as the other joins, and by 75 for the
        // second contour of mode 3. Its mode 2 also lists the outer contour first, where join 0
        // lists the inner one first.
        QTest::newRow("rectangle out") << square(1000) << 2 << 1 << 0.0 << QList<double>{1050};
        QTest::newRow("rectangle outer then inner") << square(1000) << 2 << 2 << 0.0 << QList<double>{1050, 950};
        QTest::newRow("rectangle two outer") << square(1000) << 2 << 3 << 0.5 << QList<double>{1050, 1075};
        // The hole grows while the outline shrinks.
        QTest::newRow("ring in") << ring << 0 << 0 << 0.0 << QList<double>{900, 500};
        // Touching squares stay apart: each shrinks on its own.
        QTest::newRow("touching in") << touching << 0 << 0 << 0.0 << QList<double>{900, 900};
        // Overlapping circles are merged first: one contour around both.
        QTest::newRow("overlapping out") << overlapping << 1 << 1 << 0.0 << QList<double>{1100};
    }

    void offsets()
    {
        QFETCH(QPainterPath, outline);
        QFETCH(int, join);
        QFETCH(int, mode);
        QFETCH(double, extra);
        QFETCH(QList<double>, widths);
        CanvasFixture canvas;
        QGraphicsItem *item = DrawSceneModule::itemOffset(outline, {5000, 5000}, 1.0, join, nullptr, mode, extra);
        QVERIFY(item);
        QCOMPARE(item->scene(), canvas.scene.get());
        QCOMPARE(item->pos(), QPointF(5000, 5000));
        QList<double> actual = contourWidths(item);
        // Within one offset set the offsetter promises no order.
        if (join != 2 && mode != 2 && mode != 3) {
            // Both lists are sorted, so "ring in" compares 500, 900 on either side. For join 2 and
            // for modes 2 and 3 the order of the contours is itself under test.
            std::sort(actual.begin(), actual.end());
            std::sort(widths.begin(), widths.end());
        }
        QCOMPARE(actual, widths);
    }

    void roundCornersAreQuarterCircles()
    {
        CanvasFixture canvas;
        QGraphicsItem *item = DrawSceneModule::itemOffset(square(1000), {}, 1.0, 1, nullptr, 1, 0);
        // value(0) gives an empty polygon if there is no contour; the loop then checks nothing,
        // and the point count at the end fails.
        const QPolygonF contour = static_cast<GraphicsItem *>(item)->polygons().value(0);
        // Every point of a corner lies 50 from the square's corner.
        const QRectF r = contour.boundingRect();
        for (const QPointF &p : contour) {
            // Clamping to half the side gives the nearest point of the square. A contour point
            // (550, 0) maps to (500, 0), and (535.36, 535.36) maps to the corner (500, 500); both
            // are 50 away.
            const QPointF corner(std::clamp(p.x() - r.center().x(), -500.0, 500.0) + r.center().x(),
                                 std::clamp(p.y() - r.center().y(), -500.0, 500.0) + r.center().y());
            QVERIFY(std::abs(QLineF(p, corner).length() - 50) < 0.01);
        }
        // The distance check would also pass for arcs with few points, so the count asks for more
        // than ten per corner on average.
        QVERIFY(contour.size() > 40);
    }

    void nothingResults_data()
    {
        QTest::addColumn<QPainterPath>("outline");
        QTest::addColumn<int>("join");
        QTest::addColumn<int>("mode");
        QPainterPath tiny;
        tiny.moveTo(0, 0);
        tiny.lineTo(0.0005, 0);
        tiny.lineTo(0, 0.0005);
        QPainterPath flat;
        flat.addRect(QRectF(-500, -20, 1000, 40));
        // Joins 0 and 1 take 100 off the width going inwards, more than a side of 80 has.
        QTest::newRow("inner wider than the shape") << square(80) << 0 << 0;
        QTest::newRow("unknown mode") << square(1000) << 0 << 4;
        QTest::newRow("points too close") << tiny << 0 << 1;
        QTest::newRow("empty") << QPainterPath() << 0 << 1;
        // An inward offset that leaves nothing gives nothing, not a box
        // turned inside out, nor the outer frame of a pair alone.
        QTest::newRow("inner then outer without the inner") << square(80) << 0 << 2;
        // Join 2 takes 50 off each dimension: a side of 40 would end at -10 and one of 50 at
        // exactly 0. The flat shape would keep a width of 950 but have a height of -10, and one
        // such dimension is enough to give nothing.
        QTest::newRow("rectangle inner wider than the shape") << square(40) << 2 << 0;
        QTest::newRow("rectangle inner as wide as the shape") << square(50) << 2 << 0;
        QTest::newRow("rectangle inner of a flat shape") << flat << 2 << 0;
        QTest::newRow("rectangle outer then inner without the inner") << square(40) << 2 << 2;
    }

    void nothingResults()
    {
        QFETCH(QPainterPath, outline);
        QFETCH(int, join);
        QFETCH(int, mode);
        CanvasFixture canvas;
        QVERIFY(!DrawSceneModule::itemOffset(outline, {}, 1.0, join, nullptr, mode, 0));
        // Besides returning null, the call must not leave a partly made item in the scene.
        QVERIFY(canvas.topItems().isEmpty());
    }

    void smallItemsStayOnTop()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {5000, 5000}, 1000, 1000);
        // Qt draws a later item above an earlier one of equal z value, so the new contour would
        // cover the shape unless its stacking is set. If it were missing from the list, indexOf
        // would give -1 and the check would fail as well.
        QGraphicsItem *outer = DrawSceneModule::itemOffset(shape->bakedPath, shape->pos(), 1.0, 0, nullptr, 1, 0);
        const QList<QGraphicsItem *> order = canvas.scene->items(Qt::DescendingOrder); // topmost first
        QVERIFY2(order.indexOf(shape) < order.indexOf(outer), "the larger contour must lie below the shape");
    }
};

VELTRANE_TEST(TestContourOffsets)
#include "tst_ContourOffsets.moc"
