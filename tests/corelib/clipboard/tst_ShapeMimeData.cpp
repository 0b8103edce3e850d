/*
 * Checks that clipboard data built from scene items holds detached deep copies of the shapes and
 * groups among them and drops everything else. Guards set on the copies, group members included,
 * must turn null once the data is destroyed, while the source scene stays as it was. A copy
 * outlives the data only by being taken out of it first, which the last test shows.
 */
#include "../scene/SceneTestSupport.h"
#include "canvas/scene/ShapeMimeData.h"

#include <QPointer>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

namespace {

// Guards on every shape object a held copy consists of (groups included).
QList<QPointer<QObject>> guards(const QList<QGraphicsItem *> &items)
{
    QList<QPointer<QObject>> result;
    for (QGraphicsItem *item : items) {
        if (item->type() == ShapeItemType) {
            // QGraphicsItem is no QObject, so the guard needs this cast, and the type check above
            // is what makes the cast valid.
            result.append(static_cast<GraphicsItem *>(item));
        } else if (item->type() == GroupItemType) {
            auto *group = static_cast<GraphicsItemGroup *>(item);
            result.append(group);
            // Recursion reaches shapes in nested groups too; a group of two shapes yields three
            // guards.
            result += guards(group->members());
        }
    }
    return result;
}

} // namespace

class TestShapeMimeData : public QObject
{
    Q_OBJECT
private slots:
    void holdsCopiesOfShapesAndGroupsOnly()
    {
        DrawScene scene;
        BakedShape *shape = addSquare(scene, {0, 0});
        GraphicsItemGroup *group = scene.createGroup({addSquare(scene, {300, 0}), addSquare(scene, {600, 0})});
        group->setProperty("keep", true);
        SizeHandleRect *handle = shape->handles().first();

        // The handle is a graphics item but neither shape nor group, and the last entry is null;
        // both must be skipped.
        auto data = std::make_unique<ShapeMimeData>(QList<QGraphicsItem *>{shape, group, handle, nullptr});
        const QList<QGraphicsItem *> held = data->items();
        QCOMPARE(held.size(), 2);
        QCOMPARE(held.at(0)->type(), int(ShapeItemType));
        QCOMPARE(held.at(1)->type(), int(GroupItemType));
        QVERIFY(held.at(0) != shape && held.at(1) != group);
        QCOMPARE(held.at(0)->scene(), nullptr);
        QCOMPARE(held.at(1)->scene(), nullptr);
        QCOMPARE(static_cast<GraphicsItemGroup *>(held.at(1))->members().size(), 2);
        QVERIFY(data->formats().isEmpty());

        const QList<QPointer<QObject>> copies = guards(held);
        // One square, the group and its two members.
        QCOMPARE(copies.size(), 4);
        data.reset();
        for (const QPointer<QObject> &copy : copies)
            QVERIFY(copy.isNull());

        // The sources are untouched and still usable.
        QCOMPARE(shape->scene(), &scene);
        QCOMPARE(group->members().size(), 2);
        QCOMPARE(group->boundingRect(), QRectF(250, -50, 400, 100));
        QVERIFY(group->property("keep").toBool());
        // Three shapes and the group; their hidden handles are no scene items.
        QCOMPARE(scene.items().size(), 3 + 1);
    }

    void emptyListHoldsNothing()
    {
        ShapeMimeData data({});
        QVERIFY(data.items().isEmpty());
    }

    void takenItemOutlivesTheData()
    {
        DrawScene scene;
        BakedShape *shape = addSquare(scene, {0, 0});
        // A source listed twice is copied twice, so one item stays behind after the other is
        // taken.
        auto data = std::make_unique<ShapeMimeData>(QList<QGraphicsItem *>{shape, shape});
        QGraphicsItem *copy = data->items().first();
        QCOMPARE(data->takeItem(copy), copy);
        QCOMPARE(data->takeItem(copy), nullptr);
        QCOMPARE(data->items().size(), 1);
        // The scene becomes the owner here, so the copy must survive the reset below and still be
        // freed at the end.
        scene.addItem(copy);
        QPointer<QObject> guard(static_cast<GraphicsItem *>(copy));
        data.reset();
        QVERIFY(!guard.isNull());
        QCOMPARE(copy->scene(), &scene);
    }
};

VELTRANE_TEST(TestShapeMimeData)
#include "tst_ShapeMimeData.moc"
