/*
 * Checks the shapes defined by a rectangle: plain and rounded rectangles and ellipses. A stretch
 * first changes only the local rectangle and the displayed path; updateCoordinate then centres the
 * shape on its origin, moves the position to match and fills the polygons used for marking. Tests
 * that look at polygons() therefore call it first. What is displayed and what is marked can
 * differ, as the ellipse cases show.
 */
#include "ItemTestSupport.h"
#include "canvas/items/GraphicsShapeEllipseItem.h"
#include "canvas/items/GraphicsShapeRectItem.h"

#include "TestWait.h"

#include "TestRegistry.h"

class TestRectShapes : public QObject
{
    Q_OBJECT
private slots:
    void roundedCornerRadii_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        // The radius is the ratio times the side plus 0.5: 0.2 * 1000 + 0.5 = 200.5 and 0.2 * 500
        // + 0.5 = 100.5. A ratio of zero or less skips the 0.5 as well and gives exactly 0.
        QTest::newRow("0.2") << 0.2 << 200.5 << 100.5;
        QTest::newRow("0 gives square corners") << 0.0 << 0.0 << 0.0;
        QTest::newRow("negative gives square corners") << -0.1 << 0.0 << 0.0;
    }

    void roundedCornerRadii()
    {
        QFETCH(double, ratio);
        QFETCH(double, rx);
        QFETCH(double, ry);
        GraphicsShapeRectItem item(QRect(-500, -250, 1000, 500), true);
        item.rxRatio = ratio;
        item.ryRatio = ratio;
        QCOMPARE(item.width, 1000.0);
        QCOMPARE(item.height, 500.0);
        QCOMPARE(item.radiusX(), rx);
        QCOMPARE(item.radiusY(), ry);
    }

    void rubberBandDefaults()
    {
        // A band of 1 by 1 is enough to see the defaults. The corner ratio is also readable as the
        // dynamic property "round", which has to agree with rxRatio.
        GraphicsShapeRectItem item(QRect(0, 0, 1, 1), false);
        QCOMPARE(item.shapeId, int(RectShapeId));
        QVERIFY(!item.keepRatio);
        QCOMPARE(item.property("round").toDouble(), 0.2);
        QCOMPARE(item.rxRatio, 0.2);
        GraphicsShapeEllipseItem ellipse(QRect(0, 0, 1, 1));
        QCOMPARE(ellipse.shapeId, int(EllipseShapeId));
        QCOMPARE(ellipse.sweep(), 360);
    }

    void ellipseMarksFullOutline_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("drawsPie");
        // The rows treat spanAngle as a second angle, not as a length: 40 to 400 covers 360
        // degrees, and 90 to 0 covers the same quarter as 0 to 90.
        QTest::newRow("40/400 full") << 40 << 400 << false;
        QTest::newRow("0/90 quarter") << 0 << 90 << true;
        QTest::newRow("90/0 quarter") << 90 << 0 << true;
        QTest::newRow("0/720 full") << 0 << 720 << false;
    }

    void ellipseMarksFullOutline()
    {
        QFETCH(int, start);
        QFETCH(int, span);
        QFETCH(bool, drawsPie);
        GraphicsShapeEllipseItem item(QRect(-500, -250, 1000, 500));
        item.startAngle = start;
        item.spanAngle = span;
        // Qt's angles turn counter-clockwise: 0 to 90 is the upper right quarter.
        QVERIFY(item.shape().contains(QPointF(200, -100)));
        // Both probes lie inside the full ellipse, since 0.4² + 0.4² = 0.32 is below 1. The lower
        // left one is outside a displayed quarter, yet the marked outline further down must
        // contain it in every row.
        QCOMPARE(item.shape().contains(QPointF(-200, 100)), !drawsPie);
        item.updateCoordinate(true);
        QCOMPARE(item.polygons().size(), 1);
        const QPolygonF marked = item.polygons().first();
        QCOMPARE(marked.boundingRect(), QRectF(-500, -250, 1000, 500));
        QVERIFY(marked.containsPoint(QPointF(-200, 100), Qt::OddEvenFill));
        QVERIFY(marked.containsPoint(QPointF(200, -100), Qt::OddEvenFill));
    }

    void rubberBandStretch_data()
    {
        QTest::addColumn<QRect>("band");
        QTest::addColumn<bool>("keepRatio");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QRectF>("expected");
        const QRect square(-50, -50, 100, 100);
        // Every row applies the factors 2 and 3 from the top left corner (-50, -50). A corner
        // handle uses both, giving 200 by 300; a top or left handle uses only the factor for its
        // own direction.
        QTest::newRow("corner") << square << false << 5 << QRectF(-50, -50, 200, 300);
        QTest::newRow("top side") << square << false << 2 << QRectF(-50, -50, 100, 300);
        QTest::newRow("left side") << square << false << 9 << QRectF(-50, -50, 200, 100);
        QTest::newRow("keep ratio, corner") << square << true << 5 << QRectF(-50, -50, 200, 200);
        // Unlike a marking shape, the band keeps its ratio without a handle too.
        QTest::newRow("keep ratio, no handle") << square << true << -1 << QRectF(-50, -50, 200, 200);
        // No width to keep a ratio with: the height scales on its own.
        QTest::newRow("keep ratio, upright band") << QRect(-50, -50, 0, 100) << true << 5 << QRectF(-50, -50, 0, 300);
    }

    void rubberBandStretch()
    {
        QFETCH(QRect, band);
        QFETCH(bool, keepRatio);
        QFETCH(int, handle);
        QFETCH(QRectF, expected);
        GraphicsShapeRectItem item(band, false);
        item.keepRatio = keepRatio;
        item.stretch(handle, 2, 3, QPointF(-50, -50));
        QCOMPARE(item.localRect, expected);
        QCOMPARE(item.displayPath.boundingRect(), expected);
        QCOMPARE(item.stretchOrigin, QPointF(-50, -50));
        // The commit recentres the rubber band on its origin and bakes it.
        item.updateCoordinate(false);
        QCOMPARE(item.localRect.center(), QPointF(0, 0));
        // The item starts at the origin, so its new position is the centre of the stretched band.
        // In the corner row that is (50, 100).
        QCOMPARE(item.pos(), expected.center());
        QCOMPARE(item.polygons().first().boundingRect().size(), expected.size());
    }

    void duplicateRoundedRect()
    {
        GraphicsShapeRectItem item(QRect(-500, -250, 1000, 500), true);
        item.shapeId = RoundRectShapeId;
        item.rxRatio = 0.25;
        item.ryRatio = 0.1;
        item.setPos(300, 400);
        item.setRotation(30);
        item.setZValue(2);
        item.layerIndex = QStringLiteral("3");
        std::unique_ptr<QGraphicsItem> copyItem(item.duplicate());
        QCOMPARE(copyItem->type(), int(ShapeItemType));
        auto *copy = static_cast<GraphicsShapeRectItem *>(copyItem.get());
        QVERIFY(copy->round);
        QCOMPARE(copy->width, 1000.0);
        QCOMPARE(copy->height, 500.0);
        QCOMPARE(copy->rxRatio, 0.25);
        QCOMPARE(copy->ryRatio, 0.1);
        QCOMPARE(copy->pos(), QPointF(300, 400));
        QCOMPARE(copy->rotation(), 30.0);
        QCOMPARE(copy->zValue(), 2.1);
        // The copy keeps its rounding, ratios and placement, but not the shape id or the layer: it
        // comes back as a plain rect id on layer "1". A caller that needs the original's values
        // has to set them, and has to add the copy to a scene.
        QCOMPARE(copy->shapeId, int(RectShapeId));
        QCOMPARE(copy->indexLayer(), QStringLiteral("1"));
        QVERIFY(!copy->scene());
    }
};

VELTRANE_TEST(TestRectShapes)
#include "tst_RectShapes.moc"
