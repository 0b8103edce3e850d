// Restacking on a canvas that keeps changing between adds: after every
// restack the stacking order must be the one the plain rule gives, each
// overlapping item tried in turn against the whole scene, whatever moved,
// turned, changed shape, changed z, was hidden, grouped, released or deleted
// before.

#include "FacadeTestSupport.h"
#include "StackingOrder.h"
#include "TestRegistry.h"
#include "canvas/items/GraphicsBaseShape.h"

#include <QGraphicsScene>
#include <QPainterPath>
#include <QRandomGenerator>
#include "TestWait.h"

#include <algorithm>

namespace {

using ItemList = QList<QGraphicsItem *>;
using StackingOrder::byZ;
using StackingOrder::stackBefore;

// The rule, on a copy of the sibling order taken before the restack: of
// every item whose bounds meet the item's and whose outline meets its
// outline, topmost first, the taller one goes behind the other, the item on
// equal heights. Every move is made, one after the other.
ItemList ruleApplied(QGraphicsScene *scene, QGraphicsItem *item, ItemList order)
{
    const ItemList painted = byZ(order);
    const ItemList meeting = scene->items(item->sceneBoundingRect(), Qt::IntersectsItemBoundingRect);
    const QPainterPath outline = item->sceneTransform().map(item->shape());
    ItemList colliding;
    for (auto it = painted.crbegin(); it != painted.crend(); ++it) {
        QGraphicsItem *other = *it;
        if (other != item && meeting.contains(other)
            && other->sceneTransform().map(other->shape()).intersects(outline))
            colliding.append(other);
    }
    const double height = item->boundingRect().height();
    for (QGraphicsItem *other : std::as_const(colliding)) {
        if (other->boundingRect().height() > height)
            stackBefore(order, other, item);
        else
            stackBefore(order, item, other);
    }
    return order;
}

QString names(const ItemList &order, const QHash<QGraphicsItem *, int> &ids)
{
    QStringList list;
    for (QGraphicsItem *item : order)
        list << QString::number(ids.value(item, -1));
    return list.join(u' ');
}

} // namespace

class TestFacadeRestack : public QObject
{
    Q_OBJECT

private slots:
    void restackFollowsTheRuleOnChangingScenes_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<double>("spread");
        // spread: the side of the square around the canvas centre the items
        // are moved within, in scene units (50 a millimetre); the items are
        // 1 to 40 mm.
        QTest::newRow("crowded") << 11u << 2500.0;
        QTest::newRow("crowded, another seed") << 12u << 2500.0;
        QTest::newRow("across many cells") << 31u << 9000.0;
        QTest::newRow("sparse") << 21u << 40000.0;
    }

    void restackFollowsTheRuleOnChangingScenes()
    {
        QFETCH(quint32, seed);
        QFETCH(double, spread);
        FacadeTest::Canvas c;
        QRandomGenerator random(seed);
        const auto offset = [&random, spread] { return (random.generateDouble() - 0.5) * spread; };
        // Heights repeat, so equal heights meet too.
        const QList<double> sides {50, 400, 400, 1000, 2000, 2000};
        const QList<qreal> zValues {0, 0, 0, 0, 1, -1};
        ItemList live;
        QHash<QGraphicsItem *, int> ids;
        int restacks = 0;
        int reordered = 0;

        const auto check = [&](QGraphicsItem *item, const ItemList &before, const ItemList &expected, int step) {
            ++restacks;
            const ItemList actual = StackingOrder::siblings(c.scene);
            if (actual != before)
                ++reordered;
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("step %1, item %2: got %3, expected %4")
                                                        .arg(step)
                                                        .arg(ids.value(item))
                                                        .arg(names(actual, ids), names(expected, ids))));
            // Qt paints by file z, then by that order.
            QCOMPARE(StackingOrder::painted(c.scene), StackingOrder::shown(c.scene, actual));
        };

        for (int step = 0; step < 220; ++step) {
            const int what = live.size() < 6 ? 0 : int(random.bounded(12));
            QGraphicsItem *some = live.isEmpty() ? nullptr : live.at(random.bounded(int(live.size())));
            switch (what) {
            case 0:
            case 1:
            case 2:
            case 3: {
                // Added at the canvas centre and restacked there, then often
                // moved away unrestacked, as the host places pattern items.
                QPainterPath path;
                path.addEllipse(QRectF(0, 0, sides.at(random.bounded(int(sides.size()))),
                                       sides.at(random.bounded(int(sides.size())))));
                ItemList before = StackingOrder::siblings(c.scene);
                QGraphicsItem *item = c.facade->addScenePathItem(path, true);
                QVERIFY(item);
                ids.insert(item, step);
                // The add puts it on top; the restack starts from there.
                before.append(item);
                check(item, before, ruleApplied(c.scene, item, before), step);
                item->setSelected(false);
                live.append(item);
                if (random.bounded(2))
                    item->moveBy(offset(), offset());
                break;
            }
            case 4:
                some->moveBy(offset() / 4, offset() / 4);
                break;
            case 5: {
                // A move, a turn or a new outline, then the restack that
                // ends a resize.
                if (const int how = int(random.bounded(3)); how == 0) {
                    some->moveBy(offset() / 8, offset() / 8);
                } else if (how == 1) {
                    some->setRotation(some->rotation() + 30);
                } else if (auto *shape = dynamic_cast<GraphicsBaseShape *>(some)) {
                    QPainterPath wide;
                    wide.addRect(QRectF(0, 0, 3000, sides.at(random.bounded(int(sides.size())))));
                    shape->setPath(wide);
                    shape->bakeTransform();
                }
                const ItemList before = StackingOrder::siblings(c.scene);
                const ItemList expected = ruleApplied(c.scene, some, before);
                emit c.scene->itemResize(some, 0, 1.0, 1.0);
                check(some, before, expected, step);
                break;
            }
            case 6:
                live.removeOne(some);
                delete some;
                break;
            case 7:
                // Taken out and put back, as undo and redo of an add do.
                c.scene->removeItem(some);
                if (random.bounded(3)) {
                    c.scene->addItem(some);
                } else {
                    live.removeOne(some);
                    delete some;
                }
                break;
            case 8:
                if (random.bounded(2))
                    some->setVisible(!some->isVisible());
                else
                    some->setOpacity(some->opacity() > 0 ? 0 : 1);
                break;
            case 9:
                some->setZValue(zValues.at(random.bounded(int(zValues.size()))));
                break;
            case 10: {
                ItemList members {some, live.at(random.bounded(int(live.size())))};
                if (members.first() == members.last())
                    members.removeLast();
                GraphicsItemGroup *group = c.scene->createGroup(members);
                ids.insert(group, 1000 + step);
                group->moveBy(offset() / 8, 0);
                for (QGraphicsItem *member : std::as_const(members))
                    live.removeOne(member);
                live.append(group);
                break;
            }
            default:
                if (auto *group = dynamic_cast<GraphicsItemGroup *>(some)) {
                    const ItemList members = group->members();
                    if (random.bounded(2)) {
                        // Released: the members come back on top.
                        c.scene->destroyGroup(group);
                        live.removeOne(group);
                        delete group;
                        live.append(members);
                    } else {
                        // A member restacks among its fellow members only.
                        const ItemList before = StackingOrder::siblings(c.scene);
                        emit c.scene->itemResize(members.constFirst(), 0, 1.0, 1.0);
                        QCOMPARE(StackingOrder::siblings(c.scene), before);
                    }
                }
                break;
            }
            // Whatever the step changed, the scene paints the canvas's order.
            QVERIFY2(StackingOrder::painted(c.scene) == StackingOrder::shown(c.scene, StackingOrder::siblings(c.scene)),
                     qPrintable(QStringLiteral("step %1").arg(step)));
        }
        QVERIFY(restacks > 80);
        // The scenes must put the rule to work.
        QVERIFY2(reordered > 10 || spread > 20000, qPrintable(QString::number(reordered)));
    }
};

VELTRANE_TEST(TestFacadeRestack)
#include "tst_FacadeRestack.moc"
