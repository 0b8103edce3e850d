/*
 * Drives the operations behind the editor's menus and input fields through DrawSceneModule, which
 * works on the current selection and records its work on the undo stack. The cases select shapes
 * or pass one in, call an operation, and compare geometry, grouping and the number of recorded
 * steps, mostly followed by an undo. The step count matters as much as the geometry: one user
 * action should be one step, and an action that changes nothing should record none. Positions are
 * shape centres in scene units, whereas the sizes and positions handed to the setters are
 * converted with toSceneUnit.
 */
#include "EditingTestSupport.h"
#include "canvas/scene/DrawSceneModule.h"
#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/commands/GroupedWHCommand.h"
#include "UnitHelpers.h"

#include "TestWait.h"

#include "TestRegistry.h"

class TestSceneOperations : public QObject
{
    Q_OBJECT
private slots:
    void centerSelectedMovesTheBoundsToTheCentre()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {200, 150}, 200, 100); // (100, 100)-(300, 200)
        shape->setSelected(true);
        DrawSceneModule::centerSelected();
        // The offsets 24800 and 24850 take the centre from (200, 150) to (25000, 25000), the
        // middle of the working area.
        QCOMPARE(shape->pos(), QPointF(200 + 24800, 150 + 24850));
        QCOMPARE(canvas.stack->count(), 1);
        canvas.stack->undo();
        QCOMPARE(shape->pos(), QPointF(200, 150));
    }

    void centerSelectedIgnoresDelaysAlone()
    {
        CanvasFixture canvas;
        // A delay marker is an item without a place in the drawing. Selected alone it gives no
        // bounds to centre, so it must stay where it is and no step may be recorded.
        auto *delay = new GraphicsDelayShape(100, true);
        delay->setPos(-100000, -100000);
        canvas.scene->addItem(delay);
        delay->setSelected(true);
        DrawSceneModule::centerSelected();
        QCOMPARE(canvas.stack->count(), 0);
        QCOMPARE(delay->pos(), QPointF(-100000, -100000));
    }

    void setSelectedXYKeepsTheOffsetsOfFurtherShapes()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 100, 100);
        GraphicsPLTShape *b = addRect(*canvas.scene, {1300, 2000}, 100, 100);
        a->setSelected(true);
        b->setSelected(true);
        // Qt returns the selected items in no particular order, so the test asks which one comes
        // first. That item is set to the given coordinate and the other follows by the same
        // offset.
        QGraphicsItem *first = canvas.scene->selectedItems().constFirst();
        QGraphicsItem *other = first == a ? static_cast<QGraphicsItem *>(b) : a;
        const double distance = other->x() - first->x();
        DrawSceneModule::setSelectedXY(10, 0, true, false);
        // The x value counts from the middle of the area at 25000. The y value of 0 is ignored
        // since its flag is false, which the check on a->y() confirms.
        QCOMPARE(first->x(), toSceneUnit(10) + 25000);
        QCOMPARE(other->x() - first->x(), distance);
        QCOMPARE(a->y(), 1000.0);
        // Both axes at once move no single shape.
        const int steps = canvas.stack->count();
        DrawSceneModule::setSelectedXY(0, 0, true, true);
        QCOMPARE(canvas.stack->count(), steps);
    }

    void setSelectedWHScalesOnlyTheGivenDimension()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 80, 100);
        shape->setSelected(true);
        // A negative value means that this dimension is kept, so the x factor is 1. The y factor
        // is the wanted height over the present one, toSceneUnit(20) / 100.
        DrawSceneModule::setSelectedWH(-5, 20, nullptr);
        QCOMPARE(canvas.stack->count(), 1);
        const auto *command = static_cast<const GroupedWHCommand *>(canvas.stack->command(0));
        QCOMPARE(command->scaleX(), 1.0);
        QCOMPARE(command->scaleY(), toSceneUnit(20) / 100);
        QCOMPARE(shape->width, 80.0);
        QCOMPARE(shape->height, toSceneUnit(20));
        canvas.stack->undo();
        QCOMPARE(shape->height, 100.0);
        // Pushing after the undo drops the undone command, so index 0 is now this new one. Zero
        // sizes turn into factors of 1 and do not collapse the shape.
        DrawSceneModule::setSelectedWH(0, 0, nullptr);
        const auto *unit = static_cast<const GroupedWHCommand *>(canvas.stack->command(0));
        QCOMPARE(unit->scaleX(), 1.0);
        QCOMPARE(unit->scaleY(), 1.0);
    }

    void unCombileSplitsInOneStep()
    {
        CanvasFixture canvas;
        // Three separate outlines in one path, with gaps between them, give three pieces to split
        // into.
        QPainterPath path;
        path.addRect(0, 0, 100, 100);
        path.addRect(200, 0, 100, 100);
        path.addEllipse(QRectF(400, 0, 100, 100));
        auto *combined = new GraphicsPLTShape(QString(), true, path);
        combined->setPos(5000, 5000);
        canvas.scene->addItem(combined);
        // The outlines are read before the split, while the combined shape is still in the scene.
        // They are relative to its position, hence the translation by pos() in the loop.
        const QList<QPolygonF> outlines = combined->polygons();
        combined->setSelected(true);
        DrawSceneModule::unCombile();
        QCOMPARE(canvas.stack->count(), 1);
        const QList<QGraphicsItem *> pieces = canvas.topItems();
        QCOMPARE(pieces.size(), 3);
        QVERIFY(!canvas.scene->items().contains(combined));
        for (QGraphicsItem *piece : pieces) {
            // The order of the pieces is not fixed, so each piece is compared with every outline
            // and needs to match one of them.
            const QRectF r = sceneBounds(static_cast<GraphicsItem *>(piece));
            bool matched = false;
            for (const QPolygonF &outline : outlines) {
                const QRectF o = outline.boundingRect().translated(combined->pos());
                matched = matched || (std::abs(o.left() - r.left()) < 0.01 && std::abs(o.top() - r.top()) < 0.01
                                      && std::abs(o.width() - r.width()) < 0.01);
            }
            QVERIFY2(matched, "a piece left its outline's place");
        }
        canvas.stack->undo();
        // Comparing the whole list shows both that the original item itself is back and that no
        // piece was left behind.
        QCOMPARE(canvas.topItems(), QList<QGraphicsItem *>{combined});
    }

    void combineThenSplitKeepsTheOutlines()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 100, 100);
        GraphicsPLTShape *b = addRect(*canvas.scene, {1400, 1200}, 200, 100);
        a->setSelected(true);
        b->setSelected(true);
        DrawSceneModule::itemToCombile();
        QCOMPARE(canvas.topItems().size(), 1);
        auto *combined = static_cast<GraphicsItem *>(canvas.topItems().constFirst());
        QCOMPARE(combined->polygons().size(), 2);
        // The first rectangle covers 950 to 1050 on both axes, the second 1300 to 1500 by 1150 to
        // 1250. Together they span 550 by 300 from (950, 950), so combining has moved neither.
        QCOMPARE(sceneBounds(combined), QRectF(950, 950, 550, 300));
        canvas.stack->undo();
        QCOMPARE(canvas.topItems().size(), 2);
    }

    void imagesAreNeverSplit()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *image = addRect(*canvas.scene, {1000, 1000}, 100, 100);
        // The shape id alone decides here: the item is an ordinary rectangle in every other way,
        // and the split is still refused without a step.
        image->shapeId = ImageShapeId;
        image->setSelected(true);
        DrawSceneModule::unCombile();
        QCOMPARE(canvas.stack->count(), 0);
        QCOMPARE(canvas.topItems().size(), 1);
    }

    void groupSelectedAndAlign()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 100, 100);
        GraphicsPLTShape *b = addRect(*canvas.scene, {1500, 1300}, 100, 200);
        a->setSelected(true);
        b->setSelected(true);
        DrawSceneModule::groupSelected(false); // the temporary group of a selection
        QCOMPARE(canvas.topItems().size(), 1);
        auto *group = static_cast<GraphicsItemGroup *>(canvas.topItems().constFirst());
        QCOMPARE(group->property("keep").toBool(), false);
        QVERIFY(group->isSelected());

        // The group's top is 950, where the first shape already begins. The second is 200 high, so
        // its centre goes to 950 + 100 = 1050.
        DrawSceneModule::alignSelected(0); // tops to the group's top (950)
        QCOMPARE(a->scenePos().y(), 1000.0);
        QCOMPARE(b->scenePos().y(), 1050.0);

        DrawSceneModule::groupSelected(true); // becomes a user group, one step
        // The count is taken after the conversion to a user group, so that the refused alignment
        // below can be told from a recorded one.
        const int steps = canvas.stack->count();
        QCOMPARE(group->property("keep").toBool(), true);
        DrawSceneModule::alignSelected(1); // user groups are not aligned
        QCOMPARE(canvas.stack->count(), steps);
        canvas.stack->undo();
        QCOMPARE(group->property("keep").toBool(), false);
        // The flag has to be set again before the ungrouping, which is meant to act on a user
        // group.
        canvas.stack->redo();

        DrawSceneModule::unGroup();
        QVERIFY(!a->parentItem());
        QCOMPARE(canvas.topItems().size(), 2);
        canvas.stack->undo();
        QCOMPARE(a->parentItem(), group);
    }

    void temporaryGroupDissolvedDirectlyCanStillBeUndone()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 100, 100);
        GraphicsPLTShape *b = addRect(*canvas.scene, {1500, 1300}, 100, 200);
        a->setSelected(true);
        b->setSelected(true);
        DrawSceneModule::groupSelected(false);
        QCOMPARE(canvas.topItems().size(), 1);
        DrawSceneModule::unGroupSelected();
        QCOMPARE(canvas.topItems().size(), 2);
        // Grouping and dissolving together leave a single step. The undo that follows therefore
        // starts from shapes that are already free, and neither it nor the redo may move them.
        QCOMPARE(canvas.stack->count(), 1);
        canvas.stack->undo();
        canvas.stack->redo();
        QCOMPARE(a->scenePos(), QPointF(1000, 1000));
        QCOMPARE(b->scenePos(), QPointF(1500, 1300));
    }

    void getSelectedItemsFlattensTheFirstGroup()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 100, 100);
        GraphicsPLTShape *b = addRect(*canvas.scene, {1500, 1000}, 100, 100);
        GraphicsPLTShape *c = addRect(*canvas.scene, {2000, 1000}, 100, 100);
        GraphicsItemGroup *group = canvas.scene->createGroup({a, b, c});
        group->setSelected(true);
        // Only the group is selected, yet its three members are returned and not the group itself.
        QCOMPARE(DrawSceneModule::getSelectedItems().size(), 3);
    }

    void rotateAndMirrorAreUndone()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 200, 100);
        shape->setSelected(true);
        DrawSceneModule::rotateSelected(90);
        QCOMPARE(shape->angle, 90.0);
        // After a quarter turn the width is the former height. The comparison allows for rounding
        // because the size comes out of a rotation.
        QVERIFY(std::abs(shape->width - 100) < 1e-6);
        DrawSceneModule::mirrorH(true);
        QVERIFY(shape->hMirror);
        // The steps come off in reverse order, the mirror first and then the turn, and each undo
        // must leave the other change alone.
        canvas.stack->undo();
        QVERIFY(!shape->hMirror);
        canvas.stack->undo();
        QCOMPARE(shape->angle, 0.0);
        QVERIFY(std::abs(shape->width - 200) < 1e-6);
        QCOMPARE(shape->pos(), QPointF(1000, 1000));
    }

    void groupTurnIsUndoneExactly()
    {
        CanvasFixture canvas;
        // The members differ in size and direction, so the centre of their common bounds is not
        // the same after a turn of 30 degrees. Turning back about the new centre would leave both
        // shapes displaced, which the two distance checks would show.
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 400, 100);
        GraphicsPLTShape *b = addRect(*canvas.scene, {1800, 1300}, 100, 300);
        GraphicsItemGroup *group = canvas.scene->createGroup({a, b});
        group->setProperty("keep", true);
        group->setSelected(true);
        DrawSceneModule::rotateSelected(30);
        QCOMPARE(a->angle, 30.0);
        canvas.stack->undo();
        QCOMPARE(a->angle, 0.0);
        QVERIFY(QLineF(a->scenePos(), QPointF(1000, 1000)).length() < 1e-6);
        QVERIFY(QLineF(b->scenePos(), QPointF(1800, 1300)).length() < 1e-6);
    }

    void deleteIsUndone()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 200, 100);
        shape->setSelected(true);
        DrawSceneModule::deleteSelected();
        QVERIFY(canvas.topItems().isEmpty());
        canvas.stack->undo();
        QCOMPARE(canvas.topItems().size(), 1);
    }

    void convertAndRoundKeepTheOutline()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 200, 100);
        DrawSceneModule::convertToPathItem(shape);
        QCOMPARE(canvas.topItems().size(), 1);
        auto *converted = static_cast<GraphicsItem *>(canvas.topItems().constFirst());
        QVERIFY(converted != shape);
        // The new item covers the same area as the old: 1000 less half of 200 is 900, and 1000
        // less half of 100 is 950.
        QCOMPARE(sceneBounds(converted), QRectF(900, 950, 200, 100));
        // The replaced shape is no longer in the scene, so the test deletes it itself.
        delete shape;

        GraphicsPLTShape *rect = addRect(*canvas.scene, {3000, 3000}, 300, 150);
        DrawSceneModule::setRectRoundRatio(rect, 0.1);
        // Rounding cuts into the corners only, so the outer bounds stay at 3000 less half of each
        // side.
        QCOMPARE(sceneBounds(rect), QRectF(2850, 2925, 300, 150));
        QVERIFY(rect->polygons().value(0).size() > 8); // rounded corners
    }
};

VELTRANE_TEST(TestSceneOperations)
#include "tst_SceneOperations.moc"
