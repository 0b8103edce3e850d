#include "SceneTestSupport.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/tools/DrawTool.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

namespace {

const QColor Background(243, 244, 248);

// A tool under a shape id no real tool uses, counting what the scene hands it.
class CountingTool : public DrawTool
{
public:
    CountingTool() : DrawTool(77) {}
    void mousePressEvent(QGraphicsSceneMouseEvent *, DrawScene *) override { ++presses; }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *, DrawScene *) override { ++moves; }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *, DrawScene *) override { ++releases; }
    int presses = 0;
    int moves = 0;
    int releases = 0;
};
CountingTool countingTool;

void prepare(DrawScene &scene)
{
    scene.setSceneRect(0, 0, sceneRectSize, sceneRectSize);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setBackgroundBrush(Background);
}

// The source rectangle of the scene rendered 1:100 into a 500 x 500 image.
QImage renderWhole(DrawScene &scene)
{
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    return image;
}

void sendKey(DrawScene &scene, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &event);
}

} // namespace

class TestDrawScene : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QGraphicsItem *>(); }

    void freshSceneShowsOnlyTheWhiteWorkArea()
    {
        DrawScene scene;
        prepare(scene);
        QCOMPARE(scene.workAreaRect(), QRectF(22500, 22500, 5000, 5000));
        const QImage image = renderWhole(scene);
        // The work area covers pixels 225 ... 274 of the 1:100 picture.
        QCOMPARE(image.pixelColor(250, 250), QColor(Qt::white));
        QCOMPARE(image.pixelColor(226, 273), QColor(Qt::white));
        QCOMPARE(image.pixelColor(220, 250), Background);
        QCOMPARE(image.pixelColor(10, 10), Background);
        QVERIFY(scene.items().isEmpty());
    }

    void rotaryLayout_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSizeF>("area");
        QTest::newRow("mode 1: rotary width") << 100 * M_PI << 1 << QSizeF(15707.963, 5000);
        QTest::newRow("mode 2: rotary height") << 100 * M_PI << 2 << QSizeF(5000, 15707.963);
        QTest::newRow("size 0 mode 0: square") << 0.0 << 0 << QSizeF(5000, 5000);
    }

    void rotaryLayout()
    {
        QFETCH(double, size);
        QFETCH(int, mode);
        QFETCH(QSizeF, area);
        DrawScene scene;
        prepare(scene);
        scene.setRotateSceneSize(size, mode);
        const QRectF r = scene.workAreaRect();
        QVERIFY2(std::abs(r.width() - area.width()) < 0.01 && std::abs(r.height() - area.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height())));
        QCOMPARE(r.center(), QPointF(25000, 25000));
        const QImage image = renderWhole(scene);
        // 70 pixels right of the centre lies inside only a 157 mm wide area.
        QCOMPARE(image.pixelColor(320, 250) == QColor(Qt::white), mode == 1);
        QCOMPARE(image.pixelColor(250, 320) == QColor(Qt::white), mode == 2);
    }

    void gridOfOneMillimetre()
    {
        DrawScene scene;
        prepare(scene);
        scene.setGridSize(QSizeF(1, 1));
        QCOMPARE(scene.gridSize(), QSizeF(50, 50));
        // 200 x 200 units around the centre, 1:1: lines through the centre
        // and every 50 units.
        const auto darkCyanIn = [&scene](int column) {
            QImage image(200, 200, QImage::Format_RGB32);
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(24900, 24900, 200, 200));
            painter.end();
            int count = 0;
            for (int y = 0; y < 200; ++y)
                count += image.pixelColor(column, y) == QColor(Qt::darkCyan) ? 1 : 0;
            return count;
        };
        // An aliased one-unit line on x lands in pixel column x - 1; the
        // horizontal dashes leave a few pixels in every column.
        QCOMPARE(darkCyanIn(99), 0);
        scene.setGrid(true);
        QVERIFY(darkCyanIn(99) > 50);
        QVERIFY(darkCyanIn(149) > 50);
        QVERIFY(darkCyanIn(49) > 50);
        QVERIFY(darkCyanIn(74) < 10);
    }

    void arrowKeysNudgeAndReportEachRelease()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {100, 100});
        BakedShape *b = addSquare(scene, {500, 100});
        a->setSelected(true);
        b->setSelected(true);
        QSignalSpy moved(&scene, &DrawScene::itemMoved);
        for (int i = 0; i < 3; ++i) {
            sendKey(scene, QEvent::KeyPress, Qt::Key_Left);
            sendKey(scene, QEvent::KeyRelease, Qt::Key_Left);
        }
        QCOMPARE(a->pos(), QPointF(97, 100));
        QCOMPARE(b->pos(), QPointF(497, 100));
        QCOMPARE(moved.size(), 3);
        for (const QList<QVariant> &report : std::as_const(moved)) {
            QCOMPARE(report.at(0).value<QGraphicsItem *>(), nullptr);
            QCOMPARE(report.at(1).toPointF(), QPointF(-1, 0));
        }
        sendKey(scene, QEvent::KeyPress, Qt::Key_Down);
        sendKey(scene, QEvent::KeyPress, Qt::Key_Down);
        sendKey(scene, QEvent::KeyRelease, Qt::Key_Down);
        QCOMPARE(moved.last().at(1).toPointF(), QPointF(0, 2));
    }

    void nudgesFollowTheSelectionBetweenPresses_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QPointF>("aAt");
        QTest::addColumn<QPointF>("bAt");
        QTest::addColumn<QPointF>("cAt");
        QTest::addColumn<int>("reports");
        QTest::newRow("selected item deleted") << QStringLiteral("delete")
                                            << QPointF(99, 99) << QPointF(499, 100) << QPointF(900, 100) << 2;
        QTest::newRow("selected item removed") << QStringLiteral("remove")
                                            << QPointF(99, 99) << QPointF(499, 100) << QPointF(900, 100) << 2;
        QTest::newRow("item deselected") << QStringLiteral("deselect")
                                            << QPointF(99, 99) << QPointF(499, 100) << QPointF(900, 100) << 2;
        QTest::newRow("other item selected") << QStringLiteral("select")
                                            << QPointF(99, 99) << QPointF(499, 99) << QPointF(900, 99) << 2;
        // No selection, no move and no report.
        QTest::newRow("selection cleared") << QStringLiteral("clear")
                                            << QPointF(99, 100) << QPointF(499, 100) << QPointF(900, 100) << 1;
    }

    // The keys keep the selection from one press to the next; whatever
    // happens to it in between, the next press moves what is selected then.
    void nudgesFollowTheSelectionBetweenPresses()
    {
        QFETCH(QString, change);
        QFETCH(QPointF, aAt);
        QFETCH(QPointF, bAt);
        QFETCH(QPointF, cAt);
        QFETCH(int, reports);
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {100, 100});
        std::unique_ptr<BakedShape> b(addSquare(scene, {500, 100}));
        BakedShape *c = addSquare(scene, {900, 100});
        a->setSelected(true);
        b->setSelected(true);
        QSignalSpy moved(&scene, &DrawScene::itemMoved);
        sendKey(scene, QEvent::KeyPress, Qt::Key_Left);
        sendKey(scene, QEvent::KeyRelease, Qt::Key_Left);

        if (change == QLatin1String("delete"))
            b.reset();
        else if (change == QLatin1String("remove"))
            scene.removeItem(b.get());
        else if (change == QLatin1String("deselect"))
            b->setSelected(false);
        else if (change == QLatin1String("select"))
            c->setSelected(true);
        else
            scene.clearSelection();
        sendKey(scene, QEvent::KeyPress, Qt::Key_Up);
        sendKey(scene, QEvent::KeyRelease, Qt::Key_Up);
        QCOMPARE(a->pos(), aAt);
        QCOMPARE(c->pos(), cAt);
        if (b)
            QCOMPARE(b->pos(), bAt);
        QCOMPARE(moved.size(), reports);
    }

    void handlesShowOnlyOnAnItemSelectedAlone()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {1000, 1000});
        BakedShape *b = addSquare(scene, {2000, 1000});
        GraphicsItemGroup *group = scene.createGroup({addSquare(scene, {3000, 1000}), addSquare(scene, {3500, 1000})});
        const auto shown = [](const auto *item) {
            int n = 0;
            for (const SizeHandleRect *handle : item->handles())
                n += handle->isVisible() ? 1 : 0;
            return n;
        };
        const QPointF corner = a->mapToScene(a->handlePos(SizeHandleRect::RightBottom));
        // Hidden handles are not in the scene: its walks and paints never meet them.
        const qsizetype shapes = scene.items().size();
        QCOMPARE(shapes, 5);

        // Selected and let go within one turn of the event loop, as a job
        // adding items one by one selects each new one, an item's handles
        // never join the scene.
        a->setSelected(true);
        QCOMPARE(scene.items().size(), shapes);
        a->setSelected(false);
        QCoreApplication::processEvents();
        QCOMPARE(shown(a), 0);
        QCOMPARE(scene.items().size(), shapes);

        // Nor do the handles of an item selected before it joins the canvas,
        // as the facade makes its new items, join with it; the canvas's look
        // shows them once it finds the item selected alone.
        auto *late = new BakedShape(BakedShape::rectPath(100, 100), VectorFileShapeId);
        late->setPos(4000, 1000);
        late->setSelected(true);
        scene.addItem(late);
        QCOMPARE(scene.items().size(), shapes + 1);
        QTRY_COMPARE(shown(late), 9);
        QCOMPARE(scene.items().size(), shapes + 10);
        delete late;
        QCOMPARE(scene.items().size(), shapes);

        // Selected alone, it shows them before the view paints again.
        a->setSelected(true);
        QTRY_COMPARE(shown(a), 9);
        QCOMPARE(scene.items().size(), shapes + 9);
        QCOMPARE(a->collidesWithHandle(corner), int(SizeHandleRect::RightBottom));

        // Among several selected items the select tool takes no handle.
        b->setSelected(true);
        group->setSelected(true);
        QTRY_COMPARE(shown(a) + shown(b) + shown(group), 0);
        QCOMPARE(a->collidesWithHandle(corner), 0);
        QCOMPARE(scene.items().size(), shapes);

        b->setSelected(false);
        group->setSelected(false);
        QTRY_COMPARE(shown(a), 9);
        QCOMPARE(a->collidesWithHandle(corner), int(SizeHandleRect::RightBottom));

        // A group once hidden in a crowd shows its handles when selected
        // alone, all but its rotation handle.
        a->setSelected(false);
        group->setSelected(true);
        QTRY_COMPARE(shown(group), 8);
        QCOMPARE(shown(a) + shown(b), 0);
        QCOMPARE(scene.items().size(), shapes + 8);
        QCOMPARE(strayHandles(scene), 0);
        // Shown handles lie under the members, as they always did.
        const QList<QGraphicsItem *> stack = group->childItems();
        QVERIFY(group->isHandle(stack.first()));
        QVERIFY(!group->isHandle(stack.last()));
    }

    // Handles are made on first use: a job of thousands of items makes none
    // for items never selected alone, and an item asked for its handle
    // places gets them where eager ones would be.
    void handlesAreMadeOnFirstUse()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {1000, 1000});
        BakedShape *b = addSquare(scene, {2000, 1000});
        const qsizetype shapes = scene.items().size();
        QVERIFY(!a->handlesMade());

        // In a crowd, none are made.
        a->setSelected(true);
        b->setSelected(true);
        QCoreApplication::processEvents();
        QVERIFY(!a->handlesMade());
        QVERIFY(!b->handlesMade());

        // Selected alone, an item gets them and shows them.
        b->setSelected(false);
        QTRY_VERIFY(a->handlesMade());
        int shown = 0;
        for (const SizeHandleRect *handle : a->handles())
            shown += handle->isVisible() ? 1 : 0;
        QCOMPARE(shown, 9);
        QCOMPARE(scene.items().size(), shapes + 9);

        // Asked for a handle's place, an unselected item makes them hidden,
        // placed on its bounding rectangle.
        QVERIFY(!b->handlesMade());
        QCOMPARE(b->handlePos(SizeHandleRect::RightBottom), b->boundingRect().bottomRight());
        QVERIFY(b->handlesMade());
        QCOMPARE(scene.items().size(), shapes + 9);

        // Made for an item of a crowd, they wait with the others' until it is
        // selected alone.
        BakedShape *c = addSquare(scene, {3000, 1000});
        c->setSelected(true);
        QCoreApplication::processEvents();
        QVERIFY(!c->handlesMade());
        QCOMPARE(c->handleCount(), 9);
        QCOMPARE(scene.items().size(), shapes + 1);
        a->setSelected(false);
        QTRY_COMPARE(scene.items().size(), shapes + 1 + 9);
        for (const SizeHandleRect *handle : c->handles())
            QVERIFY(handle->isVisible());

        // Outside a canvas a selected item shows its handles at once, made
        // when it joins the scene.
        QGraphicsScene plain;
        auto *loose = new BakedShape(BakedShape::rectPath(100, 100), VectorFileShapeId);
        loose->setSelected(true);
        QVERIFY(!loose->handlesMade());
        plain.addItem(loose);
        QVERIFY(loose->handlesMade());
        QCOMPARE(plain.items().size(), 10);
    }

    void otherKeysOrNoSelectionReportNothing()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {100, 100});
        QSignalSpy moved(&scene, &DrawScene::itemMoved);
        sendKey(scene, QEvent::KeyPress, Qt::Key_Left);
        sendKey(scene, QEvent::KeyRelease, Qt::Key_Left);
        a->setSelected(true);
        sendKey(scene, QEvent::KeyPress, Qt::Key_A);
        sendKey(scene, QEvent::KeyRelease, Qt::Key_A);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(a->pos(), QPointF(100, 100));
    }

    void mouseEventsGoToTheCurrentTool()
    {
        DrawScene scene;
        prepare(scene);
        QSignalSpy released(&scene, &DrawScene::mouseRelease);
        const int saved = DrawTool::currentShapeId;
        const auto send = [&scene](QEvent::Type type) {
            QGraphicsSceneMouseEvent event(type);
            event.setButton(Qt::LeftButton);
            QCoreApplication::sendEvent(&scene, &event);
        };
        DrawTool::currentShapeId = 77;
        send(QEvent::GraphicsSceneMousePress);
        send(QEvent::GraphicsSceneMouseMove);
        send(QEvent::GraphicsSceneMouseRelease);
        QCOMPARE(countingTool.presses, 1);
        QCOMPARE(countingTool.moves, 1);
        QCOMPARE(countingTool.releases, 1);
        // No tool for 17: the release is still reported.
        DrawTool::currentShapeId = 17;
        send(QEvent::GraphicsSceneMousePress);
        send(QEvent::GraphicsSceneMouseRelease);
        QCOMPARE(countingTool.presses, 1);
        QCOMPARE(released.size(), 2);
        DrawTool::currentShapeId = saved;
    }

    void createGroupPutsImagesFirst()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *text = addSquare(scene, {0, 0}, 400, 200, TextShapeId);
        BakedShape *small = addSquare(scene, {0, 500}, 50, 50);
        BakedShape *image = addSquare(scene, {500, 0}, 100, 100, ImageShapeId);
        text->setSelected(true);
        GraphicsItemGroup *group = scene.createGroup({small, text, image});
        QCOMPARE(group->members(), (QList<QGraphicsItem *>{image, text, small}));
        QCOMPARE(group->scene(), &scene);
        QVERIFY(!text->isSelected());
        QCOMPARE(text->scenePos(), QPointF(0, 0));
    }

    void createGroupLeavesGroupedItemsAlone()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {0, 0});
        BakedShape *b = addSquare(scene, {300, 0});
        BakedShape *c = addSquare(scene, {600, 0});
        GraphicsItemGroup *first = scene.createGroup({a, b});
        GraphicsItemGroup *second = scene.createGroup({a, c});
        QCOMPARE(a->parentItem(), first);
        QCOMPARE(second->members(), (QList<QGraphicsItem *>{c}));
    }

    void destroyGroupReleasesMembersInPlace()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {0, 0});
        BakedShape *b = addSquare(scene, {300, 0});
        GraphicsItemGroup *group = scene.createGroup({a, b});
        group->setSelected(true);
        group->moveBy(10, 20);
        scene.destroyGroup(group);
        std::unique_ptr<GraphicsItemGroup> kept(group);
        QCOMPARE(group->scene(), nullptr);
        QCOMPARE(a->parentItem(), nullptr);
        QCOMPARE(a->scenePos(), QPointF(10, 20));
        QCOMPARE(b->scenePos(), QPointF(310, 20));
        QCOMPARE(strayHandles(scene), 0);
        QCOMPARE(group->handles().size(), 9);
        // The group keeps its handles (hidden ones are no children) and no
        // member.
        const QList<QGraphicsItem *> children = group->childItems();
        for (const QGraphicsItem *child : children)
            QVERIFY(group->isHandle(child));
        for (const SizeHandleRect *handle : std::as_const(group->handles())) {
            QCOMPARE(handle->owner(), group);
            QVERIFY(handle->scene() == nullptr || handle->parentItem() == group);
        }
    }

    void removeAddItemsResetsTheGroupTransform()
    {
        DrawScene scene;
        prepare(scene);
        BakedShape *a = addSquare(scene, {0, 0});
        BakedShape *b = addSquare(scene, {300, 0});
        GraphicsItemGroup *inner = scene.createGroup({addSquare(scene, {0, 300}), addSquare(scene, {300, 300})});
        GraphicsItemGroup *group = scene.createGroup({a, b, inner});
        group->setTransformOriginPoint(150, 150);
        group->setRotation(30);
        group->setScale(1.5);
        group->setPos(40, 0);
        const QPointF aScene = a->scenePos();
        scene.removeAddItems(group);
        QCOMPARE(group->pos(), QPointF(0, 0));
        QCOMPARE(group->rotation(), 0.0);
        QCOMPARE(group->scale(), 1.0);
        QVERIFY(group->transform().isIdentity());
        QVERIFY(group->isSelected());
        QCOMPARE(group->members().size(), 3);
        QCOMPARE(inner->parentItem(), group);
        QCOMPARE(inner->members().size(), 2);
        QCOMPARE(a->scenePos(), aScene);
        QCOMPARE(strayHandles(scene), 0);
        QCOMPARE(group->handles().size(), 9);
        scene.removeAddItems(nullptr);
    }
};

VELTRANE_TEST(TestDrawScene)
#include "tst_DrawScene.moc"
