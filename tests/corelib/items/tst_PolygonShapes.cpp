/*
 * Checks shapes made of points: polygons, polylines, Bezier curves and lines. Points arrive
 * through addPoint, endPoint closes the input and may drop the last one, and updateCoordinate then
 * centres the points on the item's origin while moving its position to match. The tests follow
 * that order, and then stretch, edit, load or copy the result. Handle numbers tie the parts
 * together: the vertex at index i answers to handle 10 + i, and lower numbers belong to the
 * bounding box.
 */
#include "ItemTestSupport.h"
#include "canvas/items/GraphicsBezier.h"
#include "canvas/items/GraphicsLineItem.h"

#include <QGraphicsScene>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// One letter per path element: M move, L line, C curve start, d curve data.
QString elementKinds(const QPainterPath &path)
{
    QString kinds;
    for (int i = 0; i < path.elementCount(); ++i) {
        switch (path.elementAt(i).type) {
        case QPainterPath::MoveToElement: kinds += QLatin1Char('M'); break;
        case QPainterPath::LineToElement: kinds += QLatin1Char('L'); break;
        // QPainterPath stores a cubic as three elements: the first control point, then the second
        // control point and the end point as curve data. One curve therefore reads "Cdd".
        case QPainterPath::CurveToElement: kinds += QLatin1Char('C'); break;
        case QPainterPath::CurveToDataElement: kinds += QLatin1Char('d'); break;
        }
    }
    return kinds;
}

// Alternates between y 0 and y 50 in steps of 100: four points are (0, 0), (100, 50), (200, 0) and
// (300, 50). Neighbours are far enough apart for endPoint to keep them.
QList<QPointF> zigzag(int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(100 * i, (i % 2) * 50));
    return points;
}
} // namespace

class TestPolygonShapes : public QObject
{
    Q_OBJECT
private slots:
    void bezierOutline_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("bezier");
        QTest::addColumn<QString>("kinds");
        // The first point starts the path and every three after it make a cubic; what is left over
        // is joined by lines. So 7 is 1 + 3 + 3, 5 is 1 + 3 + 1, and 3 is 1 + 2 with no curve at
        // all.
        QTest::newRow("7 points: two cubics") << 7 << true << "MCddCdd";
        QTest::newRow("5 points: cubic and a line") << 5 << true << "MCddL";
        QTest::newRow("3 points: two lines") << 3 << true << "MLL";
        QTest::newRow("7 points as polyline") << 7 << false << "MLLLLLL";
        QTest::newRow("1 point") << 1 << true << "M";
    }

    void bezierOutline()
    {
        QFETCH(int, count);
        QFETCH(bool, bezier);
        QFETCH(QString, kinds);
        const QList<QPointF> points = zigzag(count);
        const QPainterPath path = GraphicsBezier::bezierOutline(points, bezier);
        QCOMPARE(elementKinds(path), kinds);
        // Both a line and a cubic use one path element per point, so element i must lie on point i
        // whatever the kind.
        for (int i = 0; i < count; ++i)
            QCOMPARE(QPointF(path.elementAt(i)), points.at(i));
    }

    void endPointDropsUnmovedRubberPoint_data()
    {
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<int>("points");
        // Distances are measured against the point before, (100, 100). One unit away counts as
        // unmoved and is dropped, two units away is kept.
        QTest::newRow("rubber point 1 unit right") << QPointF(101, 100) << 3;
        QTest::newRow("repeated point") << QPointF(100, 100) << 3;
        QTest::newRow("moved point stays") << QPointF(150, 120) << 4;
        QTest::newRow("2 units right stays") << QPointF(102, 100) << 4;
    }

    void endPointDropsUnmovedRubberPoint()
    {
        QFETCH(QPointF, last);
        QFETCH(int, points);
        GraphicsBezier polyline(false);
        for (const QPointF &p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), last})
            polyline.addPoint(p);
        polyline.endPoint(last);
        QCOMPARE(polyline.points().size(), points);
        QCOMPARE(polyline.savedPoints(), polyline.points());
        // Nine box handles come before the vertex handles, and numbering starts at 1. With three
        // points left there are 12 handles and the last is number 12, so a dropped point has to
        // take its handle with it.
        QCOMPARE(polyline.handles().size(), 9 + points);
        QCOMPARE(polyline.handles().last()->dir(), 9 + points);
    }

    void lineHitBand()
    {
        GraphicsLineItem line;
        line.addPoint(QPointF(0, 0));
        line.addPoint(QPointF(300, 0));
        QCOMPARE(line.handles().size(), 2);
        // A line keeps only its two end handles as objects, yet handleCount() still counts the
        // nine box numbers: 9 + 2 = 11.
        QCOMPARE(line.handleCount(), 11);
        QCOMPARE(line.handles().first()->kind(), 0);
        QVERIFY(line.handles().first()->isVisible());
        // The line can be hit up to 40 units to either side, but the band does not reach past its
        // ends. The probes at 39 and 41 straddle that edge.
        QCOMPARE(line.shape().boundingRect(), QRectF(0, -40, 300, 80));
        QVERIFY(line.shape().contains(QPointF(150, 39)));
        QVERIFY(!line.shape().contains(QPointF(150, 41)));
        line.updateHandles();
        QCOMPARE(line.opposite(1), QPointF(300, 0));
        QCOMPARE(line.opposite(5), QPointF(0, 0));
        QCOMPARE(line.opposite(8), QPointF(0, 0));
    }

    void stretchFlatPolygonOnlyChangesHeight()
    {
        GraphicsPolygonItem polygon;
        for (const QPointF &p : {QPointF(0, 0), QPointF(0, 100), QPointF(0, 200)})
            polygon.addPoint(p);
        polygon.endPoint(QPointF());
        polygon.updateCoordinate(false);
        QCOMPARE(polygon.width, 0.0);
        QCOMPARE(polygon.height, 200.0);
        // After centring, y runs from -100 to 100, so the origin is the top end. The height grows
        // from 200 to 600 by the factor 3, while a width of 0 stays 0 under any factor.
        polygon.stretch(5, 2, 3, QPointF(0, -100));
        QCOMPARE(polygon.width, 0.0);
        QCOMPARE(polygon.height, 600.0);
    }

    void keepRatioStretch()
    {
        GraphicsPolygonItem polygon;
        for (const QPointF &p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)})
            polygon.addPoint(p);
        polygon.endPoint(QPointF());
        polygon.keepRatio = true;
        // With the ratio kept, the factors 2 and 3 become 2 on both axes, so 100 by 50 grows to
        // 200 by 100. Without that the height would be 150, as for the line below.
        polygon.stretch(5, 2, 3, QPointF(0, 0));
        QCOMPARE(polygon.localRect, QRectF(0, 0, 200, 100));
        GraphicsLineItem line;
        line.addPoint(QPointF(0, 0));
        line.addPoint(QPointF(100, 50));
        line.endPoint(QPointF());
        line.keepRatio = true; // a line applies the factors as they are
        line.stretch(5, 2, 3, QPointF(0, 0));
        QCOMPARE(line.localRect, QRectF(0, 0, 200, 150));
    }

    void recentringKeepsOutlineInScene()
    {
        GraphicsPolygonItem polygon;
        polygon.setPos(1000, 1000);
        const QList<QPointF> scenePoints{QPointF(1000, 1000), QPointF(1400, 1000), QPointF(1200, 1300)};
        for (const QPointF &p : scenePoints)
            polygon.addPoint(p);
        polygon.endPoint(QPointF());
        polygon.updateCoordinate(false);
        QCOMPARE(QPolygonF(polygon.points()).boundingRect().center(), QPointF(0, 0));
        // The bounds run from 1000 to 1400 in x and from 1000 to 1300 in y, which puts the centre
        // at (1200, 1150). The first point becomes (-200, -150) in the item's own coordinates and
        // still maps to (1000, 1000) in the scene.
        QCOMPARE(polygon.pos(), QPointF(1200, 1150));
        for (int i = 0; i < scenePoints.size(); ++i)
            QCOMPARE(polygon.mapToScene(polygon.points().at(i)), scenePoints.at(i));
        // The marking outline is the open path through the points.
        QCOMPARE(polygon.polygons().size(), 1);
        QCOMPARE(polygon.polygons().first().size(), 3);
    }

    void vertexMove()
    {
        GraphicsPolygonItem polygon;
        for (const QPointF &p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)})
            polygon.addPoint(p);
        // Handle 11 is vertex 11 - 10 = 1. Handle 40 below would be vertex 30, which does not
        // exist, so the call must change nothing.
        polygon.control(11, QPointF(200, 0));
        QCOMPARE(polygon.points().at(1), QPointF(200, 0));
        QCOMPARE(polygon.width, 200.0);
        QCOMPARE(polygon.handlePos(11), QPointF(200, 0));
        polygon.control(40, QPointF(5, 5)); // no such vertex
        polygon.control(4, QPointF(5, 5)); // side handles do not move vertices
        QCOMPARE(polygon.points().size(), 3);
        QCOMPARE(polygon.points().at(0), QPointF(0, 0));
    }

    void lineElementSkipsUnknownChildren()
    {
        GraphicsLineItem line;
        QVERIFY(loadElement(QStringLiteral("<canvas><line x=\"500\" y=\"600\"><point x=\"0\" y=\"0\"/>"
                                           "<foo><point x=\"9\" y=\"9\"/></foo><point x=\"250\" y=\"0\"/></line>"
                                           "</canvas>"),
                            &line));
        QCOMPARE(line.points().size(), 2);
        QCOMPARE(line.handles().size(), 2);
        QVERIFY(!line.handles().first()->isVisible());
        // The point inside foo is not a direct child and must not count. The two that remain span
        // 0 to 250, so centring adds 125 to the stored x of 500. The second point is then at 125
        // locally and 750 in the scene.
        QCOMPARE(line.pos(), QPointF(625, 600));
        QCOMPARE(line.mapToScene(line.points().at(1)), QPointF(750, 600));
    }

    void duplicates()
    {
        GraphicsLineItem line;
        line.shapeId = LineShapeId;
        line.addPoint(QPointF(0, 0));
        line.addPoint(QPointF(300, 100));
        line.endPoint(QPointF());
        line.updateCoordinate(true);
        MARK_PARAM param;
        param.SPEED = 777;
        line.setBaseParam(param);
        // The copy belongs to the caller. It takes over points, position, shape id and marking
        // parameters, and its handles are visible, unlike those of a line read from XML.
        std::unique_ptr<QGraphicsItem> lineCopy(line.duplicate());
        auto *copiedLine = static_cast<GraphicsLineItem *>(lineCopy.get());
        QCOMPARE(copiedLine->points(), line.points());
        QCOMPARE(copiedLine->pos(), line.pos());
        QCOMPARE(copiedLine->shapeId, int(LineShapeId));
        QCOMPARE(copiedLine->baseParam().SPEED, 777.0);
        QCOMPARE(copiedLine->handles().size(), 2);
        QVERIFY(copiedLine->handles().first()->isVisible());

        GraphicsBezier bezier(true);
        for (const QPointF &p : zigzag(4))
            bezier.addPoint(p);
        bezier.endPoint(QPointF());
        bezier.updateCoordinate(false);
        std::unique_ptr<QGraphicsItem> bezierCopy(bezier.duplicate());
        auto *copiedBezier = static_cast<GraphicsBezier *>(bezierCopy.get());
        QVERIFY(copiedBezier->isBezier());
        QCOMPARE(copiedBezier->points(), bezier.points());
        QCOMPARE(copiedBezier->pos(), bezier.pos());
        QCOMPARE(copiedBezier->handles().size(), 13);
        // The copy is raised by 0.1 so that it lies just above its original; its 13 handles are
        // the nine of the box plus four vertices.
        QCOMPARE(copiedBezier->zValue(), bezier.zValue() + 0.1);
    }
};

VELTRANE_TEST(TestPolygonShapes)
#include "tst_PolygonShapes.moc"
