/*
 * Checks how a group created by the scene measures, selects, stretches, saves, releases and copies
 * its members. Each test slot builds its own scene from squares 100 units wide around the given
 * points, so the expected rectangles can be worked out by hand. Several slots put one group inside
 * another, because bounds, selection, saving and copying have to work through a nested group too.
 * The slots share no state and do not depend on their order.
 */
#include "SceneTestSupport.h"

#include "TestWait.h"
#include <QXmlStreamReader>

#include <memory>

#include "TestRegistry.h"

namespace {

// Counts the handles that are shown rather than those that exist, so a group may hold on to its
// handles while unselected and still give 0.
int visibleHandles(const GraphicsItemGroup *group)
{
    int count = 0;
    for (const SizeHandleRect *handle : group->handles())
        count += handle->isVisible() ? 1 : 0;
    return count;
}

} // namespace

class TestItemGroup : public QObject
{
    Q_OBJECT
private slots:
    void boundingRectIsTheMembersUnion()
    {
        DrawScene scene;
        BakedShape *a = addSquare(scene, {0, 0});
        BakedShape *b = addSquare(scene, {300, 0});
        GraphicsItemGroup *group = scene.createGroup({a, b});
        // The squares span -50 to 50 and 250 to 350 in x, so the union is 400 wide and stays 100
        // high.
        QCOMPARE(group->boundingRect(), QRectF(-50, -50, 400, 100));
        QCOMPARE(group->rect(), QRectF(-50, -50, 400, 100));
        QCOMPARE(group->type(), int(GroupItemType));
        QCOMPARE(group->shapeId, int(GroupShapeId));
    }

    void nestedGroupMembersCountThroughTheirGroup()
    {
        DrawScene scene;
        GraphicsItemGroup *inner = scene.createGroup({addSquare(scene, {0, 0}), addSquare(scene, {0, 300})});
        GraphicsItemGroup *outer = scene.createGroup({inner, addSquare(scene, {300, 0})});
        QCOMPARE(inner->parentItem(), outer);
        // The inner group covers 100 by 400 and the single square adds x from 250 to 350, which
        // makes 400 by 400.
        QCOMPARE(outer->boundingRect(), QRectF(-50, -50, 400, 400));
    }

    void selectingShowsEightHandles()
    {
        DrawScene scene;
        GraphicsItemGroup *group = scene.createGroup({addSquare(scene, {0, 0}), addSquare(scene, {300, 0})});
        QCOMPARE(visibleHandles(group), 0);
        group->setSelected(true);
        QVERIFY(group->isSelected());
        // Polled, as the handles may appear only once the event loop has run. The count after
        // deselecting is compared at once, so hiding must not wait for an event.
        QTRY_COMPARE(visibleHandles(group), 8);
        QCOMPARE(group->handlePos(SizeHandleRect::RightBottom), QPointF(350, 50));
        group->setSelected(false);
        QCOMPARE(visibleHandles(group), 0);
    }

    void nestedGroupNeverStaysSelected()
    {
        DrawScene scene;
        GraphicsItemGroup *inner = scene.createGroup({addSquare(scene, {0, 0}), addSquare(scene, {0, 300})});
        GraphicsItemGroup *outer = scene.createGroup({inner, addSquare(scene, {300, 0})});
        // The request must leave no trace in the inner group or in the scene's selection, while
        // the outer group still accepts one.
        inner->setSelected(true);
        QVERIFY(!inner->isSelected());
        QVERIFY(!scene.selectedItems().contains(inner));
        outer->setSelected(true);
        QVERIFY(outer->isSelected());
    }

    void stretchDoublesMembersAboutTheOrigin()
    {
        DrawScene scene;
        BakedShape *a = addSquare(scene, {0, 0});
        BakedShape *b = addSquare(scene, {300, 0});
        GraphicsItemGroup *group = scene.createGroup({a, b});
        // The fixed point is the group's top left corner, so x goes to -50 + (x + 50) * 2. The
        // right edge at 350 lands on 750, hence the 800 by 200 bounds below.
        group->stretch(SizeHandleRect::RightBottom, 2, 2, QPointF(-50, -50));
        QVERIFY(group->stretched);
        // The stretch goes into the members' paths and leaves their positions alone. Square b ends
        // up at 550 to 750 in the scene, which is 250 to 450 from its own position at 300.
        QCOMPARE(a->pos(), QPointF(0, 0));
        QCOMPARE(b->pos(), QPointF(300, 0));
        QCOMPARE(a->displayPath.boundingRect(), QRectF(-50, -50, 200, 200));
        QCOMPARE(b->displayPath.boundingRect(), QRectF(250, -50, 200, 200));
        QCOMPARE(group->boundingRect(), QRectF(-50, -50, 800, 200));
    }

    void saveWritesKeepAndNestedMembers()
    {
        DrawScene scene;
        GraphicsItemGroup *inner = scene.createGroup({addSquare(scene, {0, 0}), addSquare(scene, {0, 300})});
        GraphicsItemGroup *outer = scene.createGroup({inner, addSquare(scene, {300, 0})});
        outer->setProperty("keep", true);
        QXmlStreamReader reader(saveElement(outer));
        QStringList elements;
        QStringList keeps;
        // A parse error makes atEnd true as well, so broken XML ends the loop instead of hanging
        // it.
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            elements << reader.name().toString();
            if (reader.name() == QLatin1String("group")) {
                QVERIFY(reader.attributes().hasAttribute(QStringLiteral("x")));
                QVERIFY(reader.attributes().hasAttribute(QStringLiteral("rotate")));
                keeps << reader.attributes().value(QStringLiteral("keep")).toString();
            }
        }
        // The larger nested group sorts before the single square.
        QCOMPARE(elements, (QStringList{"canvas", "group", "group", "rect", "rect", "rect"}));
        // The inner group was given no keep property but still writes the attribute, as 0.
        QCOMPARE(keeps, (QStringList{"1", "0"}));
    }

    // Members leave with the scene geometry Qt's own group removal gives them.
    void removeMembersMatchesQtRemoval()
    {
        DrawScene scene;
        QList<QGraphicsItem *> ours;
        QList<QGraphicsItem *> qts;
        // Builds the same group twice; the first releases its members through removeMembers, the
        // second through removeFromGroup. Group and member b are both turned and scaled, so
        // transforms combined in the wrong order would show.
        for (int i = 0; i < 2; ++i) {
            BakedShape *a = addSquare(scene, {0, 0});
            BakedShape *b = addSquare(scene, {300, 100});
            b->setRotation(15);
            b->setScale(0.5);
            GraphicsItemGroup *group = scene.createGroup({a, b});
            group->setTransformOriginPoint(100, 50);
            group->setRotation(30);
            group->setScale(1.5);
            group->setPos(40, -20);
            if (i == 0) {
                group->removeMembers({a, b});
                ours = {a, b};
            } else {
                group->removeFromGroup(a);
                group->removeFromGroup(b);
                qts = {a, b};
            }
        }
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(ours.at(k)->parentItem(), nullptr);
            const QTransform t1 = ours.at(k)->sceneTransform();
            const QTransform t2 = qts.at(k)->sceneTransform();
            const QPointF probe(37, -11);
            // A probe off the origin tests rotation and scale along with the offset; the tolerance
            // allows for rounding.
            QVERIFY2((t1.map(probe) - t2.map(probe)).manhattanLength() < 1e-9, qPrintable(QString::number(k)));
            QCOMPARE(ours.at(k)->pos(), qts.at(k)->pos());
        }
    }

    void duplicateCopiesMembersAndKeep()
    {
        DrawScene scene;
        GraphicsItemGroup *inner = scene.createGroup({addSquare(scene, {0, 0}), addSquare(scene, {0, 300})});
        GraphicsItemGroup *group = scene.createGroup({inner, addSquare(scene, {300, 0})});
        group->setProperty("keep", true);
        group->setZValue(2);
        // The copy is in no scene, so no scene will delete it and the test has to own it.
        std::unique_ptr<QGraphicsItem> copyItem(group->duplicate());
        QCOMPARE(copyItem->type(), int(GroupItemType));
        auto *copy = static_cast<GraphicsItemGroup *>(copyItem.get());
        QCOMPARE(copy->members().size(), 2);
        QCOMPARE(copy->members().first()->type(), int(GroupItemType));
        QCOMPARE(static_cast<GraphicsItemGroup *>(copy->members().first())->members().size(), 2);
        // The copy goes slightly above its source in z: 2 becomes 2.1.
        QCOMPARE(copy->zValue(), 2.1);
        QVERIFY(copy->property("keep").toBool());
        QCOMPARE(copy->scene(), nullptr);
        QCOMPARE(copy->boundingRect(), group->boundingRect());
        QCOMPARE(group->members().size(), 2);
    }
};

VELTRANE_TEST(TestItemGroup)
#include "tst_ItemGroup.moc"
