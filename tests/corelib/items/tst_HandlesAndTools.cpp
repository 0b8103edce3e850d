/*
 * Checks the resize handles, the registry of drawing tools and the small canvas helpers for sizes,
 * units and point ordering. The handle cases go from a single handle, painted or switched between
 * states, to hit testing on a polygon in a scene. The registry cases depend on the tool objects
 * defined at namespace scope, which exist before any test runs. Work area size and screen provider
 * are global state, so the cases that change them put them back.
 */
#include "ItemTestSupport.h"
#include "UnitHelpers.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/items/GraphicsPolygonItem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include "TestWait.h"

#include <algorithm>

#include "TestRegistry.h"

namespace {
// Adds nothing but the inherited constructors, so that tools can be created here from a shape id
// alone.
struct TestTool : DrawTool
{
    using DrawTool::DrawTool;
};
// Tools register themselves when the program loads, as the library's do.
TestTool selectTool(SelectShapeId);
TestTool rectTool(RectShapeId);
TestTool roundRectTool(RoundRectShapeId);

// Makes the protected hover handler callable. It passes a null event, so this works only as long
// as the handler does not read the event.
struct HoverHandle : SizeHandleRect
{
    using SizeHandleRect::SizeHandleRect;
    void enter() { hoverEnterEvent(nullptr); }
};
} // namespace

class TestHandlesAndTools : public QObject
{
    Q_OBJECT
private slots:
    void handleKeepsScreenSize_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("400 %") << 4.0;
        QTest::newRow("25 %") << 0.25;
    }

    void handleKeepsScreenSize()
    {
        QFETCH(double, zoom);
        SizeHandleRect handle(nullptr, SizeHandleRect::RightBottom, 0);
        QImage image(200, 200, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        QStyleOptionGraphicsItem option;
        // Has to run before the bounds are read, because the painter is the only source of the
        // zoom. At 400 % the side becomes 10 / 4 = 2.5 units, which the painter maps back to 10
        // pixels.
        handle.paint(&painter, &option, nullptr);
        const double side = 10 / zoom;
        QCOMPARE(handle.boundingRect(), QRectF(-side / 2, -side / 2, side, side));
        QCOMPARE(painter.transform().mapRect(handle.boundingRect()).size(), QSizeF(10, 10));
    }

    void setStateTwiceChangesNothing()
    {
        HoverHandle handle(nullptr, SizeHandleRect::Top, 0);
        handle.setState(2);
        QVERIFY(handle.isVisible());
        handle.enter();
        QCOMPARE(handle.color(), QColor(Qt::blue));
        // Setting the state it already has must not wipe the hover colour. Only the change to
        // state 0 below turns the handle white again.
        handle.setState(2);
        QCOMPARE(handle.color(), QColor(Qt::blue));
        handle.setState(0);
        QVERIFY(!handle.isVisible());
        QCOMPARE(handle.color(), QColor(Qt::white));
        // From here on the handle refuses to be shown: the next setState(2) leaves both the
        // visibility and the state at 0.
        handle.lockHidden();
        handle.setState(2);
        QVERIFY(!handle.isVisible());
        QCOMPARE(handle.state(), 0);
    }

    void hitTestPrefersVertexHandles()
    {
        QGraphicsScene scene;
        auto *polygon = new GraphicsPolygonItem;
        // The scene takes ownership of the polygon and deletes it when it goes out of scope.
        scene.addItem(polygon);
        for (const QPointF &p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 100)})
            polygon->addPoint(p);
        polygon->endPoint(QPointF());
        polygon->updateCoordinate(false);
        // The third vertex sits on the bottom-right corner handle.
        const QPointF corner = polygon->mapToScene(polygon->handlePos(5));
        QCOMPARE(corner, QPointF(200, 100));
        QCOMPARE(polygon->collidesWithHandle(corner), 0); // hidden while not selected
        polygon->setSelected(true);
        // Both corner handle 5 and the third vertex, code 12, cover this point, and the vertex
        // wins.
        QCOMPARE(polygon->collidesWithHandle(corner), 12);
        // A handle reaches 5 units from its centre at this scale, so an offset of (4, 4) still
        // hits and one of 6 misses.
        QCOMPARE(polygon->collidesWithHandle(corner + QPointF(4, 4)), 12);
        QCOMPARE(polygon->collidesWithHandle(corner + QPointF(6, 0)), 0);
        QCOMPARE(polygon->collidesWithHandle(polygon->mapToScene(polygon->handlePos(2))), 2);
        QCOMPARE(polygon->collidesWithHandle(polygon->mapToScene(polygon->handlePos(8))), 8);
    }

    void toolRegistry()
    {
        QVERIFY(DrawTool::findTool(SelectShapeId) != nullptr);
        QCOMPARE(DrawTool::findTool(SelectShapeId)->shapeId(), 0);
        QVERIFY(DrawTool::findTool(RectShapeId) != nullptr);
        QVERIFY(DrawTool::findTool(RoundRectShapeId) != nullptr);
        QVERIFY(DrawTool::findTool(RectShapeId) != DrawTool::findTool(RoundRectShapeId));
        // No tool was created for this id or the two below, and the lookup answers null instead of
        // falling back to another tool.
        QCOMPARE(DrawTool::findTool(GroupShapeId), nullptr);
        QCOMPARE(DrawTool::findTool(1), nullptr);
        QCOMPARE(DrawTool::findTool(17), nullptr);
        QCOMPARE(DrawTool::currentShapeId, 0);
        QCOMPARE(DrawTool::selectMode, int(DrawTool::NoMode));
    }

    void canvasSizes()
    {
        QCOMPARE(workAreaSize, 100);
        QCOMPARE(workAreaUnits, 5000);
        QCOMPARE(sceneRectSize, 50000);
        // The work area is converted at 50 units per millimetre, 200 * 50 = 10000, while the scene
        // rectangle keeps its size.
        setWorkAreaSize(200);
        QCOMPARE(workAreaUnits, 10000);
        QCOMPARE(sceneRectSize, 50000);
        setWorkAreaSize(100);
    }

    void unitConversions_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<double>("units");
        QTest::newRow("1 mm") << 1.0 << 50.0;
        QTest::newRow("2.5 mm") << 2.5 << 125.0;
        QTest::newRow("negative") << -4.0 << -200.0;
    }

    void unitConversions()
    {
        QFETCH(double, mm);
        QFETCH(double, units);
        QCOMPARE(toSceneUnit(mm), units);
        QCOMPARE(toUserUnit(units), mm);
    }

    void screenSizeCanBeInjected()
    {
        setScreenSizeProvider([] { return QSize(1920, 1080); });
        QCOMPARE(screenSize(), QSize(1920, 1080));
        // An empty provider removes the injected size, and the real screen is asked again.
        setScreenSizeProvider({});
        QVERIFY(screenSize().isValid()); // the offscreen platform has a screen
    }

    void pointOrderings()
    {
        QList<QPointF> points{QPointF(10, 0), QPointF(3, 5), QPointF(3, 1), QPointF(10, -1)};
        // Equal x values are ordered by y, so (3, 1) comes before (3, 5). pointLessByY works the
        // other way round.
        std::sort(points.begin(), points.end(), pointLessByX);
        QCOMPARE(points, QList<QPointF>({QPointF(3, 1), QPointF(3, 5), QPointF(10, -1), QPointF(10, 0)}));
        std::sort(points.begin(), points.end(), pointLessByY);
        QCOMPARE(points, QList<QPointF>({QPointF(10, -1), QPointF(10, 0), QPointF(3, 1), QPointF(3, 5)}));
        // std::sort requires that no element is less than itself; breaking this makes its
        // behaviour undefined.
        QVERIFY(!pointLessByX(QPointF(1, 1), QPointF(1, 1)));
        QVERIFY(!pointLessByY(QPointF(1, 1), QPointF(1, 1)));
    }
};

VELTRANE_TEST(TestHandlesAndTools)
#include "tst_HandlesAndTools.moc"
