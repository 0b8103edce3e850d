// The canvas's index of neighbours against the scene's own answers: the
// same neighbours in the same order for every item, and the same order of
// siblings after adds, removals, groups and moves down the stack.

#include "SceneTestSupport.h"
#include "StackingOrder.h"
#include "canvas/scene/SceneNeighbourIndex.h"

#include <QRandomGenerator>
#include <QTest>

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

    // The index's copy of the sibling order follows Qt's through a seeded
    // run of edits; a seed that once failed stays in the table.
    void siblingOrderFollowsQt_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 3") << 3u;
    }

    // Every new item moved under the same two, as adds restacked at one
    // place are: the index runs out of room between its keys there again
    // and again.
    void manyMovesIntoOnePlace()
    {
        DrawScene scene;
        QGraphicsItem *bottom = addSquare(scene, {0, 0});
        QGraphicsItem *next = addSquare(scene, {0, 0});
        for (int i = 0; i < 300; ++i) {
            QGraphicsItem *item = addSquare(scene, {0, 0});
            SceneNeighbourIndex::stackBefore(item, i % 2 ? bottom : next);
            if (i % 7 == 0)
                SceneNeighbourIndex::stackBefore(next, item);
        }
        QCOMPARE(scene.neighbourIndex()->siblingOrder(), StackingOrder::siblings(&scene));
    }

    void siblingOrderFollowsQt()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        DrawScene scene;
        SceneNeighbourIndex *index = scene.neighbourIndex();
        ItemList live;
        for (int step = 0; step < 400; ++step) {
            const int what = live.size() < 4 ? 0 : int(random.bounded(8));
            QGraphicsItem *some = live.isEmpty() ? nullptr : live.at(random.bounded(int(live.size())));
            QGraphicsItem *other = live.isEmpty() ? nullptr : live.at(random.bounded(int(live.size())));
            switch (what) {
            case 0:
            case 1:
                live.append(addSquare(scene, {random.bounded(1000.0), random.bounded(1000.0)}));
                break;
            case 2:
                live.removeOne(some);
                delete some;
                break;
            case 3:
                scene.removeItem(some);
                scene.addItem(some);
                break;
            case 4:
            case 5:
                SceneNeighbourIndex::stackBefore(some, other);
                break;
            case 6:
                if (some != other) {
                    scene.createGroup({some, other});
                    live.removeOne(some);
                    live.removeOne(other);
                    live.append(some->parentItem());
                }
                break;
            default:
                if (auto *group = dynamic_cast<GraphicsItemGroup *>(some)) {
                    const ItemList members = group->members();
                    scene.destroyGroup(group);
                    delete group;
                    live.removeOne(some);
                    live.append(members);
                } else {
                    some->setZValue(random.bounded(3) - 1);
                }
                break;
            }
            QVERIFY2(index->siblingOrder() == StackingOrder::siblings(&scene),
                     qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }
};

VELTRANE_TEST(TestSceneNeighbourIndex)
#include "tst_SceneNeighbourIndex.moc"
