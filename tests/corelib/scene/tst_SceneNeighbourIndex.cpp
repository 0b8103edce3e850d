// The canvas's index of neighbours against the scene's own answers: the
// same neighbours in the same order for every item; and its order of
// siblings against a plain list edited the way Qt orders siblings, through
// adds, removals, groups, moves down the stack and z changes, with the scene
// painting by z and then by that order.

#include "SceneTestSupport.h"
#include "StackingOrder.h"
#include "canvas/scene/SceneNeighbourIndex.h"

#include <QRandomGenerator>
#include <QXmlStreamWriter>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

using ItemList = QList<QGraphicsItem *>;

// What the scene finds around the item: its top-level siblings whose
// bounds meet its own, topmost first.
ItemList sceneNeighbours(QGraphicsScene &scene, QGraphicsItem *item)
{
    ItemList found = StackingOrder::topLevel(
        scene.items(item->sceneBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder));
    found.removeOne(item);
    return found;
}

enum Layout { Touching, HiddenAndClear, ZValues, Turned, Large, FarOut, CellBorders, Grouped };

// The scene of a layout; shapes are 100 x 100 (120 x 120 bounds) unless
// said otherwise.
void build(DrawScene &scene, Layout layout)
{
    switch (layout) {
    case Touching:
        // Bounds that only touch do not meet; a hair further they do.
        addSquare(scene, {0, 0});
        addSquare(scene, {120, 0});
        addSquare(scene, {0, 120});
        addSquare(scene, {119.99, 119.99});
        break;
    case HiddenAndClear:
        addSquare(scene, {0, 0});
        addSquare(scene, {30, 0})->setVisible(false);
        addSquare(scene, {0, 30})->setOpacity(0);
        addSquare(scene, {30, 30})->setOpacity(0.0005);
        addSquare(scene, {-30, 0})->setOpacity(0.002);
        break;
    case ZValues:
        for (int i = 0; i < 6; ++i)
            addSquare(scene, {i * 20.0, 0})->setZValue(i % 3 - 1);
        break;
    case Turned:
        for (int i = 0; i < 5; ++i)
            addSquare(scene, {i * 300.0, 0}, 1500, 40)->setRotation(i * 35);
        break;
    case Large:
        // Over far more cells than one item keeps a place in.
        addSquare(scene, {0, 0}, 40000, 30000);
        for (int i = 0; i < 6; ++i)
            addSquare(scene, {i * 4000.0 - 12000, i * 2500.0 - 8000});
        addSquare(scene, {30000, 0});
        break;
    case FarOut:
        addSquare(scene, {1e12, 1e12});
        addSquare(scene, {1e12 + 50, 1e12});
        addSquare(scene, {0, 0});
        break;
    case CellBorders:
        for (int y = -2; y <= 2; ++y) {
            for (int x = -2; x <= 2; ++x)
                addSquare(scene, {x * 256.0 + (x + y) % 3 * 40, y * 256.0 - 60}, 140, 200);
        }
        break;
    case Grouped: {
        QGraphicsItem *a = addSquare(scene, {0, 0});
        QGraphicsItem *b = addSquare(scene, {300, 0});
        addSquare(scene, {150, 0});
        addSquare(scene, {600, 0});
        // As the group command leaves it: without geometry reports.
        scene.createGroup({a, b})->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        break;
    }
    }
}

// The canvas keeps the expected order of siblings and paints by z, then by
// that order.
void compareOrders(DrawScene &scene, const ItemList &expected, const QString &when)
{
    const ItemList kept = scene.neighbourIndex()->siblingOrder();
    QVERIFY2(kept == expected, qPrintable(when + QStringLiteral(": order of siblings")));
    QVERIFY2(StackingOrder::painted(&scene) == StackingOrder::shown(&scene, expected),
             qPrintable(when + QStringLiteral(": painted order")));
}

void compareNeighbours(DrawScene &scene, const char *when)
{
    SceneNeighbourIndex *index = scene.neighbourIndex();
    const ItemList items = StackingOrder::topLevel(scene.items());
    QCOMPARE(index->count(), items.size());
    for (QGraphicsItem *item : items) {
        QVERIFY2(index->neighbours(item) == sceneNeighbours(scene, item),
                 qPrintable(QStringLiteral("%1, item at (%2, %3)").arg(when).arg(item->x()).arg(item->y())));
    }
}

} // namespace

class TestSceneNeighbourIndex : public QObject
{
    Q_OBJECT

private slots:
    void neighboursAreTheScenes_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("touching bounds") << int(Touching);
        QTest::newRow("hidden and transparent items") << int(HiddenAndClear);
        QTest::newRow("z values") << int(ZValues);
        QTest::newRow("turned items") << int(Turned);
        QTest::newRow("an item over many cells") << int(Large);
        QTest::newRow("far out") << int(FarOut);
        QTest::newRow("cell borders") << int(CellBorders);
        QTest::newRow("a group") << int(Grouped);
    }

    // Then again after every item moved, turned and changed shape, which the
    // index only hears of, and after one item moved alone.
    void neighboursAreTheScenes()
    {
        QFETCH(int, layout);
        DrawScene scene;
        build(scene, Layout(layout));
        compareNeighbours(scene, "as built");

        const ItemList items = StackingOrder::topLevel(scene.items());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QGraphicsItem *item = items.at(i);
            item->moveBy(i % 2 ? 170 : -90, i % 3 ? -260 : 40);
            item->setRotation(item->rotation() + 20 * (i % 2));
            if (auto *shape = dynamic_cast<BakedShape *>(item)) {
                shape->setPath(BakedShape::rectPath(60 + 90 * (i % 4), 300));
                shape->bakeTransform();
            }
        }
        compareNeighbours(scene, "after the changes");

        // One item moved alone is noted alone, not with all the others.
        items.constFirst()->moveBy(310, 0);
        compareNeighbours(scene, "after one more move");
    }

    // An item taken from one canvas to another leaves the first one's index
    // and joins the second one's; what the first one marked on it while
    // searching (whatever the count of searches either made) does not hide
    // it from the second one's searches.
    void itemMovesBetweenCanvases()
    {
        for (int before = 0; before < 6; ++before) {
            DrawScene first;
            DrawScene second;
            BakedShape *item = addSquare(first, {0, 0});
            QGraphicsItem *stay = addSquare(first, {40, 0});
            QGraphicsItem *there = addSquare(second, {40, 0});
            for (int i = 0; i < 3; ++i)
                QCOMPARE(first.neighbourIndex()->neighbours(stay), ItemList({item}));
            for (int i = 0; i < before; ++i)
                QVERIFY(second.neighbourIndex()->neighbours(there).isEmpty());

            second.addItem(item);
            QVERIFY(!first.neighbourIndex()->contains(item));
            QVERIFY(second.neighbourIndex()->contains(item));
            QVERIFY2(second.neighbourIndex()->neighbours(there) == ItemList({item}),
                     qPrintable(QStringLiteral("after %1 searches").arg(before)));
            compareNeighbours(first, "left behind");
            compareNeighbours(second, "joined");

            second.removeItem(item);
            QVERIFY(!second.neighbourIndex()->contains(item));
            first.addItem(item);
            compareNeighbours(first, "back");
            compareNeighbours(second, "left again");
            QCOMPARE(StackingOrder::siblings(&first), ItemList({stay, item}));
        }
    }

    // The z of the project file stays with an item on the canvas, whatever
    // z value the scene paints it by, and is its z value again once it
    // leaves the top level: group members and items outside a canvas are
    // stacked and written by it.
    void fileZGoesWithTheItem_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("taken out of the scene") << 0;
        QTest::newRow("grouped") << 1;
        QTest::newRow("grouped and released") << 2;
    }

    void fileZGoesWithTheItem()
    {
        QFETCH(int, way);
        DrawScene scene;
        BakedShape *item = addSquare(scene, {0, 0});
        QGraphicsItem *other = addSquare(scene, {50, 0});
        item->setZValue(2.5);
        QCOMPARE(DrawOrder::fileZ(item), 2.5);
        QCOMPARE(StackingOrder::painted(&scene), ItemList({other, item}));
        if (way == 0) {
            scene.removeItem(item);
            QCOMPARE(item->zValue(), 2.5);
            scene.addItem(item);
        } else {
            GraphicsItemGroup *group = scene.createGroup({item, other});
            QCOMPARE(item->zValue(), 2.5);
            QCOMPARE(other->zValue(), 0.0);
            if (way == 2) {
                scene.destroyGroup(group);
                delete group;
            }
        }
        QCOMPARE(DrawOrder::fileZ(item), 2.5);
        QString element;
        QXmlStreamWriter xml(&element);
        xml.writeStartElement(QStringLiteral("shape"));
        QVERIFY(item->writeGeometryXml(&xml));
        xml.writeEndElement();
        QVERIFY2(element.contains(QStringLiteral(" z=\"2.5\"")), qPrintable(element));
    }

    // The canvas's order of siblings follows the edits as Qt's would, and
    // the scene paints by it, through a seeded run of edits; a seed that once
    // failed stays in the table.
    void siblingOrderFollowsTheEdits_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 3") << 3u;
    }

    // Every new item moved under the same two, as adds restacked at one
    // place are: the order runs out of room between its keys there again and
    // again. With a lid above in z, every new item is also painted at one
    // place, just under the lid. Under the topmost item or to the bottom, the
    // room runs out at an end of the order, where new items go on top.
    void manyMovesIntoOnePlace_data()
    {
        QTest::addColumn<int>("place");
        QTest::newRow("equal z values") << 0;
        QTest::newRow("under an item of higher z") << 1;
        QTest::newRow("under the topmost item") << 2;
        QTest::newRow("to the bottom") << 3;
    }

    void manyMovesIntoOnePlace()
    {
        QFETCH(int, place);
        DrawScene scene;
        ItemList expected;
        if (place == 1) {
            expected.append(addSquare(scene, {0, 0}));
            expected.constLast()->setZValue(1);
        }
        QGraphicsItem *bottom = addSquare(scene, {0, 0});
        QGraphicsItem *next = addSquare(scene, {0, 0});
        expected << bottom << next;
        for (int i = 0; i < 300; ++i) {
            QGraphicsItem *item = addSquare(scene, {0, 0});
            expected.append(item);
            QGraphicsItem *under = i % 2 ? bottom : next;
            if (place == 2)
                under = next;
            else if (place == 3)
                under = expected.constFirst();
            SceneNeighbourIndex::stackBefore(item, under);
            StackingOrder::stackBefore(expected, item, under);
            if (place < 2 && i % 7 == 0) {
                SceneNeighbourIndex::stackBefore(next, item);
                StackingOrder::stackBefore(expected, next, item);
            }
        }
        compareOrders(scene, expected, QStringLiteral("after the moves"));
        // New items still go on top.
        for (int i = 0; i < 40; ++i)
            expected.append(addSquare(scene, {0, 0}));
        compareOrders(scene, expected, QStringLiteral("after adds on top"));
    }

    void siblingOrderFollowsTheEdits()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        DrawScene scene;
        // Top-level items, bottom first, as Qt would order them.
        ItemList expected;
        for (int step = 0; step < 400; ++step) {
            const int what = expected.size() < 4 ? 0 : int(random.bounded(8));
            QGraphicsItem *some = expected.isEmpty() ? nullptr : expected.at(random.bounded(int(expected.size())));
            QGraphicsItem *other = expected.isEmpty() ? nullptr : expected.at(random.bounded(int(expected.size())));
            switch (what) {
            case 0:
            case 1:
                expected.append(addSquare(scene, {random.bounded(1000.0), random.bounded(1000.0)}));
                break;
            case 2:
                expected.removeOne(some);
                delete some;
                break;
            case 3:
                // Taken out and put back, as undo and redo of an add do: on top.
                scene.removeItem(some);
                scene.addItem(some);
                expected.removeOne(some);
                expected.append(some);
                break;
            case 4:
            case 5:
                SceneNeighbourIndex::stackBefore(some, other);
                StackingOrder::stackBefore(expected, some, other);
                break;
            case 6:
                // The new group goes on top; its members leave the top level.
                if (some != other) {
                    scene.createGroup({some, other});
                    expected.removeOne(some);
                    expected.removeOne(other);
                    expected.append(some->parentItem());
                }
                break;
            default:
                if (auto *group = dynamic_cast<GraphicsItemGroup *>(some)) {
                    // Released members come back on top, as they were stacked
                    // in the group.
                    const ItemList members = group->members();
                    scene.destroyGroup(group);
                    delete group;
                    expected.removeOne(some);
                    expected.append(members);
                } else {
                    some->setZValue(random.bounded(3) - 1);
                }
                break;
            }
            compareOrders(scene, expected, QStringLiteral("step %1").arg(step));
            if (QTest::currentTestFailed())
                return;
        }
    }
};

VELTRANE_TEST(TestSceneNeighbourIndex)
#include "tst_SceneNeighbourIndex.moc"
