/*
 * Checks how a BakedShape turns a path and its edits into geometry: the centred outline, the
 * polygons, the position and the handles. The cases build a shape from a rectangle, a triangle or
 * a line, apply an edit and compare the result with fixed numbers. Stretching and dragging the
 * rotation handle work in two steps, a preview and then a commit through updateCoordinate() or
 * rotateTo(), so the tests look at the state on both sides of that step. The remaining cases cover
 * the free function lineTransform() and the area in which a shape can be hit.
 */
#include "ItemTestSupport.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Starts from a null rectangle, which QRectF ignores when uniting, so the origin is not pulled
// into the result. An item without polygons gives a null rectangle.
QRectF polygonsBounds(const GraphicsItem &item)
{
    QRectF bounds;
    for (const QPolygonF &polygon : item.polygons())
        bounds |= polygon.boundingRect();
    return bounds;
}

// The tolerance is absolute, so a coordinate expected to be 0 still passes with a rounding residue
// such as 1e-12.
bool fuzzyPoint(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

// The legs are unequal, 300 and 100, so a mirrored copy cannot pass for the original. Centring
// moves the right-angle corner from (0, 0) to (-150, -50).
QPainterPath triangle()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(0, 0), QPointF(300, 0), QPointF(0, 100), QPointF(0, 0)}));
    return path;
}
} // namespace

// Qt Test runs each private slot as a test case, except that a slot ending in _data only fills the
// table for the slot of the same name, which then runs once per row. Renaming one of a pair breaks
// the link.
class TestBaseShapeGeometry : public QObject
{
    Q_OBJECT
private slots:
    void setPathCentresAndBakes()
    {
        QPainterPath path;
        // The centre of this rectangle is (600, 450). Subtracting it from the top-left corner
        // (100, 200) gives the (-500, -250) expected below.
        path.addRect(QRectF(100, 200, 1000, 500));
        BakedShape shape(path);
        QCOMPARE(shape.outline.boundingRect(), QRectF(-500, -250, 1000, 500));
        QCOMPARE(shape.cornerPolygon,
                 QPolygonF({QPointF(-500, -250), QPointF(500, -250), QPointF(500, 250), QPointF(-500, 250)}));
        QCOMPARE(shape.width, 1000.0);
        QCOMPARE(shape.height, 500.0);
        QCOMPARE(polygonsBounds(shape), QRectF(-500, -250, 1000, 500));
        QCOMPARE(shape.matrix[0], 1.0);
        QCOMPARE(shape.matrix[8], 1.0);
    }

    void rotateToKeepsPivotFixed_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<QPointF>("newPos");
        QTest::newRow("about the origin") << 0.0 << 0.0 << QPointF(100, 100);
        // The new position is the old one plus the pivot minus the turned pivot. A quarter turn
        // takes (500, 0) to (0, 500), so (100, 100) becomes (100 + 500 - 0, 100 + 0 - 500) = (600,
        // -400).
        QTest::newRow("about the right edge") << 500.0 << 0.0 << QPointF(600, -400);
        QTest::newRow("about a corner") << 500.0 << 250.0 << QPointF(850, -150);
    }

    void rotateToKeepsPivotFixed()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(QPointF, newPos);
        BakedShape shape(BakedShape::rectPath(1000, 500));
        shape.setPos(100, 100);
        // Must be read before the turn, because rotateTo() moves the item as well as its outline.
        const QPointF pivotBefore = shape.mapToScene(QPointF(cx, cy));
        shape.rotateTo(90, cx, cy);
        QVERIFY2(fuzzyPoint(shape.pos(), newPos), qPrintable(QStringLiteral("pos %1,%2").arg(shape.pos().x()).arg(shape.pos().y())));
        // The pivot, turned with the outline about the item origin, lands where it was.
        QTransform turn;
        turn.rotate(90);
        QVERIFY(fuzzyPoint(shape.mapToScene(turn.map(QPointF(cx, cy))), pivotBefore));
        // A quarter turn swaps the sides, 1000 x 500 becoming 500 x 1000. Rounding absorbs what
        // the trigonometry leaves behind.
        QCOMPARE(qRound(shape.width), 500);
        QCOMPARE(qRound(shape.height), 1000);
        QCOMPARE(shape.angle, 90.0);
        QCOMPARE(shape.dx, cx);
        QCOMPARE(shape.dy, cy);
    }

    void rotatingTwiceToTheSameAngleChangesNothing()
    {
        BakedShape shape(triangle());
        shape.setPos(10, 20);
        shape.rotateTo(30, 100, 50);
        const QList<QPolygonF> polygons = shape.polygons();
        const QPointF pos = shape.pos();
        // The angle is a target and not an increment, so this call has nothing left to turn. Were
        // it added on, the outline would end at 60 degrees and the position would shift again.
        shape.rotateTo(30, 100, 50);
        QCOMPARE(shape.pos(), pos);
        QCOMPARE(shape.polygons(), polygons);
    }

    void stretchScale_data()
    {
        QTest::addColumn<bool>("keepRatio");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QRectF>("expected");
        const QRectF base(-500, -250, 1000, 500);
        // With the ratio kept, a corner takes the horizontal factor 2 for both directions, so the
        // height is 500 * 2 = 1000 and the factor 3 is dropped. Handle -1 in the next row uses
        // both factors even so.
        QTest::newRow("keep ratio corner") << true << 5 << QRectF(-500, -250, 2000, 1000);
        QTest::newRow("keep ratio handle -1") << true << -1 << QRectF(-500, -250, 2000, 1500);
        QTest::newRow("free corner") << false << 5 << QRectF(-500, -250, 2000, 1500);
        // A side handle applies only the factor across that side: top and bottom change the height
        // alone, right and left the width alone.
        QTest::newRow("top side") << false << 2 << QRectF(-500, -250, 1000, 1500);
        QTest::newRow("bottom side") << false << 6 << QRectF(-500, -250, 1000, 1500);
        QTest::newRow("right side") << false << 4 << QRectF(-500, -250, 2000, 500);
        QTest::newRow("left side") << false << 9 << QRectF(-500, -250, 2000, 500);
    }

    void stretchScale()
    {
        QFETCH(bool, keepRatio);
        QFETCH(int, handle);
        QFETCH(QRectF, expected);
        BakedShape shape(BakedShape::rectPath(1000, 500));
        shape.keepRatio = keepRatio;
        const QList<QPolygonF> before = shape.polygons();
        // The last argument is the point that stays fixed. It is the top-left corner here, which
        // is why every expected rectangle starts at (-500, -250).
        shape.stretch(handle, 2, 3, QPointF(-500, -250));
        QVERIFY(shape.stretched);
        QCOMPARE(shape.displayPath.boundingRect(), expected);
        QCOMPARE(shape.localRect, expected);
        // Nothing is marked differently until the stretch is committed.
        QCOMPARE(shape.polygons(), before);
        QCOMPARE(shape.bakedPath.boundingRect(), QRectF(-500, -250, 1000, 500));
    }

    void zeroFactorStretchIsRefused()
    {
        BakedShape shape(BakedShape::rectPath(1000, 500));
        shape.stretch(5, 0, 2, QPointF(-500, -250));
        QVERIFY(!shape.stretched);
        QCOMPARE(shape.displayPath.boundingRect(), QRectF(-500, -250, 1000, 500));
        // With the stretch refused there is nothing to commit, so the size must stay and the
        // transform must remain finite.
        shape.updateCoordinate(false);
        QVERIFY(std::isfinite(shape.m_transform.m11()));
        QCOMPARE(shape.width, 1000.0);
    }

    void commitStretch()
    {
        BakedShape shape(BakedShape::rectPath(1000, 500));
        shape.setPos(1000, 1000);
        // The preview now covers (-500, -250, 2000, 1000), whose centre is (500, 250). Committing
        // centres the outline on the item origin again and adds that offset to the position,
        // giving (1500, 1250).
        shape.stretch(5, 2, 2, QPointF(-500, -250));
        shape.updateCoordinate(false);
        QCOMPARE(shape.width, 2000.0);
        QCOMPARE(shape.height, 1000.0);
        QCOMPARE(polygonsBounds(shape), QRectF(-1000, -500, 2000, 1000));
        // The stretch grew away from the fixed top-left corner.
        QCOMPARE(shape.pos(), QPointF(1500, 1250));
        QCOMPARE(shape.m_transform.m11(), 2.0);
    }

    void rotationHandlePlacement()
    {
        BakedShape shape(BakedShape::rectPath(1000, 500));
        // The rotation handle stands 200 units beyond the right edge: 500 + 200 = 700. After the
        // quarter turn is committed the half width is 250, so it ends at 450.
        QCOMPARE(shape.handlePos(8), QPointF(700, 0));
        // Seeds the preview with the unturned outline; control() turns it, as the width of 500
        // checked below shows.
        shape.rotationPreview = shape.bakedPath;
        shape.control(8, QPointF(0, 300)); // straight below the origin: 90 degrees
        QVERIFY(shape.rotating);
        QCOMPARE(shape.handleAngle, 90.0);
        QVERIFY(fuzzyPoint(shape.handlePos(8), QPointF(0, 700)));
        QCOMPARE(qRound(shape.rotationPreview.boundingRect().width()), 500);
        // rotateTo() expects the whole angle, so the dragged part is added to the one already
        // committed. The commit also ends the rotating state and resets the handle angle.
        shape.rotateTo(shape.angle + shape.handleAngle, 0, 0);
        QVERIFY(!shape.rotating);
        QCOMPARE(shape.handleAngle, 0.0);
        QVERIFY(fuzzyPoint(shape.handlePos(8), QPointF(450, 0)));
    }

    void mirrorTwiceRestores_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("horizontal") << true;
        QTest::newRow("vertical") << false;
    }

    void mirrorTwiceRestores()
    {
        QFETCH(bool, horizontal);
        BakedShape shape(triangle());
        shape.setPos(100, 100);
        const QList<QPolygonF> before = shape.polygons();
        const QPointF corner = before.first().first(); // the right angle, top-left
        if (horizontal)
            shape.setHMirror(true, 50, 0);
        else
            shape.setVMirror(true, 0, 50);
        QVERIFY(horizontal ? shape.hMirror : shape.vMirror);
        const QPointF mirrored = horizontal ? QPointF(-corner.x(), corner.y()) : QPointF(corner.x(), -corner.y());
        const QPolygonF after = shape.polygons().first();
        // Looks through all points, so the check does not depend on where the mirrored corner ends
        // up in the polygon.
        QVERIFY(std::any_of(after.begin(), after.end(), [&](const QPointF &p) { return fuzzyPoint(p, mirrored); }));
        // The outline flips about its own origin and the position takes up the offset of the axis
        // twice: 100 + 2 * 50 = 200.
        QCOMPARE(shape.pos(), horizontal ? QPointF(200, 100) : QPointF(100, 200));
        // Passing true again flips once more instead of setting a state, which is what brings the
        // first polygons back. The axis through the origin leaves the position alone.
        if (horizontal)
            shape.setHMirror(true, 0, 0);
        else
            shape.setVMirror(true, 0, 0);
        QCOMPARE(shape.polygons(), before);
    }

    void shearSlantsTheOutline()
    {
        BakedShape shape(BakedShape::rectPath(100, 100));
        // A shear of 1 shifts each point sideways by its own height, so 100 units of height add
        // 100 to the width. The value is absolute: setting 0 later restores the width.
        shape.setShear(1.0);
        QCOMPARE(shape.shear, 1.0);
        QCOMPARE(qRound(shape.width), 200);
        QCOMPARE(qRound(shape.height), 100);
        shape.setShear(0.0);
        QCOMPARE(qRound(shape.width), 100);
    }

    void textShapesRebuildFromParameters_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("rebuiltAfterShear");
        // Text is rebuilt after both a turn and a shear, an image only after a turn, and a vector
        // file after neither.
        QTest::newRow("text") << int(TextShapeId) << true;
        QTest::newRow("image") << int(ImageShapeId) << false;
        QTest::newRow("vector file") << int(VectorFileShapeId) << false;
    }

    void textShapesRebuildFromParameters()
    {
        // Counts rebuilds and bakes separately.
        struct CountingShape : BakedShape
        {
            using BakedShape::BakedShape;
            int rebuilds = 0;
            int bakes = 0;
            // Only counts and leaves the outline alone, while bakeTransform() below still does the
            // real work after counting.
            void rebuild() override { ++rebuilds; }
            void bakeTransform() override
            {
                ++bakes;
                BakedShape::bakeTransform();
            }
        };
        QFETCH(int, id);
        QFETCH(bool, rebuiltAfterShear);
        CountingShape shape(BakedShape::rectPath(100, 50), id);
        shape.bakes = 0;
        shape.rotateTo(45, 0, 0);
        const bool fromParameters = id != VectorFileShapeId;
        QCOMPARE(shape.rebuilds, fromParameters ? 1 : 0);
        shape.rebuilds = 0;
        shape.bakes = 0;
        shape.setShear(0.5);
        QCOMPARE(shape.rebuilds, rebuiltAfterShear ? 1 : 0);
        // A shear takes exactly one of the two routes, a rebuild or a bake, never both.
        QCOMPARE(shape.bakes, rebuiltAfterShear ? 0 : 1);
    }

    void lineTransform_data()
    {
        QTest::addColumn<QPolygonF>("from");
        QTest::addColumn<QPolygonF>("to");
        QTest::addColumn<QPointF>("probe");
        QTest::addColumn<QPointF>("expected");
        // The third and fourth points repeat the second and first, so the quad encloses no area
        // and its corners alone do not fix a unique transform.
        const QPolygonF flat({QPointF(-100, 0), QPointF(100, 0), QPointF(100, 0), QPointF(-100, 0)});
        const QPolygonF turned({QPointF(0, -100), QPointF(0, 100), QPointF(0, 100), QPointF(0, -100)});
        QTest::newRow("turn a flat quad") << flat << turned << QPointF(100, 0) << QPointF(0, 100);
        QTest::newRow("scale a flat quad") << flat << QTransform::fromScale(2, 2).map(flat) << QPointF(50, 0)
                                           << QPointF(100, 0);
        // With two points only the first pair counts: (0, 0) to (5, 5) moves the probe by (5, 5),
        // although the second pair would ask for a turn.
        QTest::newRow("two points: translation") << QPolygonF({QPointF(0, 0), QPointF(10, 0)})
                                                 << QPolygonF({QPointF(5, 5), QPointF(5, 15)}) << QPointF(1, 1)
                                                 << QPointF(6, 6);
    }

    void lineTransform()
    {
        QFETCH(QPolygonF, from);
        QFETCH(QPolygonF, to);
        QFETCH(QPointF, probe);
        QFETCH(QPointF, expected);
        // The leading colons are needed, since the slot of the same name hides the free function
        // inside this class.
        const QPointF mapped = ::lineTransform(from, to).map(probe);
        QVERIFY2(fuzzyPoint(mapped, expected), qPrintable(QStringLiteral("%1,%2").arg(mapped.x()).arg(mapped.y())));
    }

    void boundingRectAndHitShape()
    {
        BakedShape shape(BakedShape::rectPath(100, 50));
        // The bounds add 10 units on each side of the outline, while the hit shape does not: (55,
        // 0) lies inside these bounds but misses the shape.
        QCOMPARE(shape.boundingRect(), QRectF(-60, -35, 120, 70));
        QVERIFY(shape.shape().contains(QPointF(49, 24)));
        QVERIFY(!shape.shape().contains(QPointF(55, 0)));
        QPainterPath line;
        line.moveTo(-100, 0);
        line.lineTo(100, 0);
        BakedShape flat(line);
        // A degenerate outline gets a wide margin so it can still be grabbed.
        QCOMPARE(flat.boundingRect(), QRectF(-200, -100, 400, 200));
        // The hit shape includes the margin of 100 here, so a point 90 units off the line still
        // counts.
        QVERIFY(flat.shape().contains(QPointF(0, 90)));
    }
};

VELTRANE_TEST(TestBaseShapeGeometry)
#include "tst_BaseShapeGeometry.moc"
