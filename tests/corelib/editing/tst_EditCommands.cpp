/*
 * Runs the editing commands one at a time against a real scene and undo stack, checking what the
 * push does, what undo restores and what redo repeats. A case usually builds a CanvasFixture, puts
 * rectangles into its scene, pushes a command and then compares positions, sizes, parents and the
 * step count. Pushing on a QUndoStack calls the command's redo at once, so several cases check how
 * that first redo treats a change the scene already shows. Slots ending in _data fill the rows
 * that Qt Test feeds to the slot of the same name. The last pair checks ownership: destroying the
 * history must delete just the items it still holds.
 */
#include "EditingTestSupport.h"
#include "canvas/commands/AddShapeCommand.h"
#include "canvas/commands/AlignItemsCommand.h"
#include "canvas/scene/DrawSceneModule.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/commands/GroupCommand.h"
#include "canvas/commands/MoveShapeCommand.h"
#include "canvas/commands/PasteCommand.h"
#include "canvas/commands/ResizeShapeCommandScale.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include "TestWait.h"

#include "TestRegistry.h"

class TestEditCommands : public QObject
{
    Q_OBJECT
private slots:
    void addShapeCommandAddsOnceAndDeletesWhenUndone()
    {
        CanvasFixture canvas;
        QList<QGraphicsItem *> list;
        // The guarded pointer turns null when the shape is destroyed, which lets the last check
        // see the deletion without touching freed memory.
        QPointer<GraphicsPLTShape> shape = addRect(*canvas.scene, {500, 500}, 100, 100);
        // addRect has already put the shape into the scene, so the first redo finds nothing to add
        // and leaves the list empty. The list gets its entry only from the redo after an undo.
        canvas.stack->push(new AddShapeCommand(shape, canvas.scene.get(), &list));
        QCOMPARE(canvas.topItems().size(), 1);
        QVERIFY(list.isEmpty()); // already in the scene: not added twice
        canvas.stack->undo();
        QVERIFY(canvas.topItems().isEmpty());
        // Moving the shape while it is out of the scene shows that redo puts back the recorded
        // position and does not take whatever the shape holds now.
        shape->setPos(0, 0);
        canvas.stack->redo();
        QCOMPARE(shape->pos(), QPointF(500, 500));
        QCOMPARE(list.size(), 1);
        canvas.stack->undo();
        QVERIFY(list.isEmpty());
        // The add is undone at this point, so the shape is in no scene and the command is its last
        // holder. Clearing the stack destroys the command and the shape with it.
        canvas.stack->clear();
        QVERIFY(shape.isNull());
    }

    void moveCommandWithSkipLeavesTheFirstRedo()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {500, 500}, 100, 100);
        // The final 1 tells the command that the move has already happened. The push leaves x at
        // 500, undo subtracts the offset to give 400, and the next redo adds it again to give 500.
        canvas.stack->push(new MoveShapeCommand(shape, {100, 0}, 1));
        QCOMPARE(shape->pos(), QPointF(500, 500));
        canvas.stack->undo();
        QCOMPARE(shape->pos(), QPointF(400, 500));
        canvas.stack->redo();
        QCOMPARE(shape->pos(), QPointF(500, 500));
    }

    void alignTopMovesToTheReference()
    {
        CanvasFixture canvas;
        // addRect takes the centre, so this shape of height 200 spans y 1400 to 1600 and the next
        // one, of height 100, spans 1150 to 1250. With both tops at 1000 the centres come to 1100
        // and 1050.
        GraphicsPLTShape *a = addRect(*canvas.scene, {500, 1500}, 100, 200);
        GraphicsPLTShape *b = addRect(*canvas.scene, {900, 1200}, 100, 100);
        const QRectF r(0, 1000, 2000, 1000);
        canvas.stack->push(new AlignItemsCommand({a, b}, 0, r.center(), r, r.top(), r.bottom(), r.left(), r.right(),
                                                 nullptr, canvas.stack.get(), canvas.scene.get()));
        QCOMPARE(a->pos(), QPointF(500, 1100)); // moved by (0, -400)
        QCOMPARE(b->pos(), QPointF(900, 1050));
        canvas.stack->undo();
        QCOMPARE(a->pos(), QPointF(500, 1500));
        QCOMPARE(b->pos(), QPointF(900, 1200));
    }

    void distribute_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<double>>("xs"); // centres, unsorted
        QTest::addColumn<QList<double>>("expected"); // centres after, same order
        // Widths 100: left edges 0, 600, 150 -> the middle one to 300.
        QTest::newRow("equal gaps") << 7 << QList<double>{50, 650, 200} << QList<double>{50, 650, 350};
        // Sorted, the centres are 0, 10, 20 and 90. The outer two stay and the span of 90 is cut
        // into three steps of 30, so 10 becomes 30 and 20 becomes 60. Results are listed in the
        // input order, not the sorted one.
        QTest::newRow("even centres") << 9 << QList<double>{0, 90, 10, 20} << QList<double>{0, 90, 30, 60};
        // With two items both are outer ones, so there is nothing between them to move.
        QTest::newRow("two items stay") << 7 << QList<double>{0, 500} << QList<double>{0, 500};
    }

    void distribute()
    {
        QFETCH(int, kind);
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, expected);
        CanvasFixture canvas;
        QList<QGraphicsItem *> items;
        for (double x : xs)
            items.append(addRect(*canvas.scene, {x, 1000}, 100, 100));
        // The reference rectangle and the four edges are all zero, so the expected places can come
        // only from the items' own positions.
        const QRectF r;
        canvas.stack->push(new AlignItemsCommand(items, kind, r.center(), r, 0, 0, 0, 0, nullptr, canvas.stack.get(),
                                                 canvas.scene.get()));
        // However many items move, the user gets a single undo step.
        QCOMPARE(canvas.stack->count(), 1);
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i)->x(), expected.at(i));
        canvas.stack->undo();
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i)->x(), xs.at(i));
    }

    void resizeFlippedHandle_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<int>("flipped");
        // The result 0 means that the drag stays on the handle it began with.
        QTest::newRow("no flip") << 1 << QPointF(2, 3) << 0;
        // Each row holds a corner handle, then the handle it turns into when both axes flip, when
        // only y flips and when only x flips. For handle 1 these are 5, 7 and 3: a y flip swaps 1
        // with 7 and 3 with 5, an x flip swaps 1 with 3 and 5 with 7, and both together lead to
        // the opposite corner.
        const int corners[4][4] = {{1, 5, 7, 3}, {3, 7, 5, 1}, {5, 1, 3, 7}, {7, 3, 1, 5}};
        for (const auto &row : corners) {
            const QByteArray h = QByteArray::number(row[0]);
            QTest::newRow("both " + h) << row[0] << QPointF(-1, -1) << row[1];
            QTest::newRow("y only " + h) << row[0] << QPointF(1, -1) << row[2];
            QTest::newRow("x only " + h) << row[0] << QPointF(-1, 1) << row[3];
        }
        QTest::newRow("top") << 2 << QPointF(1, -1) << 6;
        QTest::newRow("bottom") << 6 << QPointF(1, -1) << 2;
        // An edge handle reacts only to the axis it drags, so a negative x factor means nothing to
        // the bottom handle.
        QTest::newRow("bottom, x flip") << 6 << QPointF(-1, 1) << 0;
        // Only the sign of the factor counts, not its size: -0.5 flips as -1 does. The left handle
        // is 9 because 8 is the rotation handle, which never flips in these rows.
        QTest::newRow("right") << 4 << QPointF(-0.5, 1) << 9;
        QTest::newRow("left") << 9 << QPointF(-1, 1) << 4;
        QTest::newRow("rotation") << 8 << QPointF(-1, -1) << 0;
    }

    void resizeFlippedHandle()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, scale);
        QFETCH(int, flipped);
        QCOMPARE(ResizeShapeCommandScale::flippedHandleFor(handle, scale.x(), scale.y()), flipped);
    }

    void resizeCommandsMerge()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 100, 50);
        canvas.stack->push(new ResizeShapeCommandScale(shape, 4, {1.2, 1}));
        canvas.stack->push(new ResizeShapeCommandScale(shape, 4, {-0.5, 1}));
        QCOMPARE(canvas.stack->count(), 1);
        // The cast is unchecked and holds because only resize commands have been pushed on this
        // stack.
        const auto *merged = static_cast<const ResizeShapeCommandScale *>(canvas.stack->command(0));
        // Merging keeps the later factor and does not multiply the two, which would give 1.2 *
        // -0.5 = -0.6. Factors are therefore measured from the size at the start of the drag.
        QCOMPARE(merged->scale(), QPointF(-0.5, 1));
        QCOMPARE(merged->flippedHandle(), 9);
        // Another handle starts a new command; the first redo only names it.
        canvas.stack->push(new ResizeShapeCommandScale(shape, 5, {2, 2}));
        QCOMPARE(canvas.stack->count(), 2);
        // The text is compared to the character: each factor fills eight places with two decimals.
        QCOMPARE(canvas.stack->command(1)->text(), QStringLiteral("Redo Resize     2.00,    2.00 ,handle:5"));
        // The width is still 100 after three pushes, because the first redo leaves the stretching
        // to whoever dragged the handle.
        QCOMPARE(shape->width, 100.0);
    }

    void resizeUndoRedoRestoresTheSize()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 100, 50);
        // As the select tool does: stretch first, then record.
        shape->stretch(5, 2, 2, shape->opposite(5));
        shape->updateCoordinate(true);
        // The shape is already at twice its size here. If the push scaled it as well, the width
        // would be 400 and not 200, and a single undo would no longer lead back to 100.
        canvas.stack->push(new ResizeShapeCommandScale(shape, 5, {2, 2}));
        QCOMPARE(shape->width, 200.0);
        canvas.stack->undo();
        QCOMPARE(shape->width, 100.0);
        QCOMPARE(shape->height, 50.0);
        canvas.stack->redo();
        QCOMPARE(shape->width, 200.0);
    }

    void zeroScaleIsRefused()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 100, 50);
        // A zero factor has no inverse, so an undo that divided by it would leave infinite or
        // undefined coordinates. Undo and redo must both leave the shape as it was.
        canvas.stack->push(new ResizeShapeCommandScale(shape, 5, {0, 2}));
        canvas.stack->undo();
        canvas.stack->redo();
        QCOMPARE(shape->width, 100.0);
        QCOMPARE(shape->height, 50.0);
        // The size checks alone would miss a position spoiled by a division by zero.
        QVERIFY(std::isfinite(shape->pos().x()));
    }

    void pasteUndoRedoReaddsTheSameCopies()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 200, 100);
        shape->setSelected(true);
        DrawSceneModule::copySelected();
        DrawSceneModule::paste(nullptr);
        QCOMPARE(canvas.stack->count(), 1);
        const auto *command = static_cast<const PasteCommand *>(canvas.stack->command(0));
        // The pointers are kept to compare identity later: redo has to bring back these very
        // items, not equal new ones.
        const QList<QGraphicsItem *> copies = command->copies();
        QCOMPARE(copies.size(), 1);
        const QPointF placed = copies.constFirst()->pos();
        // To the right by the clipboard items' width (bounds with margins) + 20.
        QCOMPARE(placed.y(), 1000.0);
        QCOMPARE(placed.x(), 1000.0 + shape->boundingRect().width() + 20);
        QCOMPARE(canvas.topItems().size(), 2);
        canvas.stack->undo();
        QCOMPARE(canvas.topItems().size(), 1);
        canvas.stack->redo();
        QCOMPARE(canvas.topItems().size(), 2);
        QVERIFY(canvas.topItems().contains(copies.constFirst()));
        QCOMPARE(copies.constFirst()->pos(), placed);
        // A second paste makes new copies.
        DrawSceneModule::paste(nullptr);
        QCOMPARE(canvas.stack->count(), 2);
        QCOMPARE(canvas.topItems().size(), 3);
    }

    void copyOfAShapeUnderConstructionIsRefused()
    {
        CanvasFixture canvas;
        // The clipboard outlives a single test. Without this, a shape copied by an earlier case
        // could be pasted below and count as a step.
        QGuiApplication::clipboard()->clear();
        GraphicsPLTShape *shape = addRect(*canvas.scene, {1000, 1000}, 200, 100);
        // This data entry marks the shape as still being drawn. The copy then leaves the clipboard
        // empty, and the paste has nothing to record.
        shape->setData(10000, 10000);
        shape->setSelected(true);
        DrawSceneModule::copySelected();
        DrawSceneModule::paste(nullptr);
        QCOMPARE(canvas.stack->count(), 0);
    }

    void groupModes()
    {
        CanvasFixture canvas;
        GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 100, 100);
        GraphicsPLTShape *b = addRect(*canvas.scene, {1500, 1000}, 100, 100);

        // Mode 0: create, undo leaves the items in place, redo reuses the group.
        auto *create = new GroupCommand(canvas.scene.get(), true, GroupCommand::Create, nullptr, {a, b});
        canvas.stack->push(create);
        // The group exists only once the push has run the first redo, so it is read after that.
        GraphicsItemGroup *group = create->group();
        QVERIFY(group);
        QCOMPARE(group->property("keep").toBool(), true);
        QCOMPARE(a->parentItem(), group);
        QVERIFY(group->isSelected());
        canvas.stack->undo();
        QVERIFY(!a->parentItem());
        // The undone group has left the scene but stays alive in the command, which is why its
        // pointer may still be used here and compared after the redo.
        QVERIFY(!group->scene());
        // Scene positions are compared because pos() is relative to the parent, and the parent
        // changes with every grouping step.
        QCOMPARE(a->scenePos(), QPointF(1000, 1000));
        canvas.stack->redo();
        QCOMPARE(create->group(), group);
        QCOMPARE(b->parentItem(), group);
        QCOMPARE(b->scenePos(), QPointF(1500, 1000));

        // Mode 2: keep flag and back.
        canvas.stack->push(new GroupCommand(canvas.scene.get(), false, GroupCommand::SetKeep, group, {}));
        QCOMPARE(group->property("keep").toBool(), false);
        canvas.stack->undo();
        QCOMPARE(group->property("keep").toBool(), true);

        // Mode 1: dissolve and back.
        canvas.stack->push(new GroupCommand(canvas.scene.get(), true, GroupCommand::Dissolve, group, {}));
        QVERIFY(!a->parentItem());
        QVERIFY(!group->scene());
        canvas.stack->undo();
        QCOMPARE(a->parentItem(), group);
        QCOMPARE(group->scene(), canvas.scene.get());
        QCOMPARE(a->scenePos(), QPointF(1000, 1000));
    }

    // Who deletes an item out of the scene when the history goes: the
    // command holding it, once (the sanitizer run catches a second delete).
    void historyDeletesWhatItHoldsOnce_data()
    {
        // Each row is a way for an item to end up in or out of the scene. It must be deleted with
        // the history when it is out, and survive when it is in.
        QTest::addColumn<int>("scenario");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deletion done") << 0 << true;
        QTest::newRow("deletion undone") << 1 << false;
        QTest::newRow("added, then deleted") << 2 << true;
        QTest::newRow("added, taken out outside the history") << 3 << true;
        QTest::newRow("paste undone") << 4 << true;
        QTest::newRow("paste done, copy deleted") << 5 << true;
        QTest::newRow("group made, undone") << 6 << true;
        QTest::newRow("group made, dissolved") << 7 << true;
        QTest::newRow("group made, dissolve undone") << 8 << false;
    }

    void historyDeletesWhatItHoldsOnce()
    {
        QFETCH(int, scenario);
        QFETCH(bool, deleted);
        CanvasFixture canvas;
        QUndoStack &stack = *canvas.stack;
        const auto selectOnly = [&canvas](QGraphicsItem *item) {
            canvas.scene->clearSelection();
            item->setSelected(true);
        };
        QPointer<QObject> watched;
        if (scenario <= 3) {
            // makeRect gives a shape outside any scene. Scenarios 2 and 3 let the command add it,
            // while 0 and 1 add it directly, so that no add command knows of it.
            GraphicsPLTShape *shape = makeRect({1000, 1000}, 200, 100);
            watched = shape;
            if (scenario >= 2)
                stack.push(new AddShapeCommand(shape, canvas.scene.get()));
            else
                canvas.scene->addItem(shape);
            selectOnly(shape);
            // removeItem takes the shape out without recording a step, so the add command has to
            // notice that the shape has no scene although the add itself was never undone.
            if (scenario == 3)
                DrawSceneModule::removeItem(shape);
            else
                DrawSceneModule::deleteSelected();
            if (scenario == 1)
                stack.undo();
        } else if (scenario <= 5) {
            selectOnly(addRect(*canvas.scene, {1000, 1000}, 200, 100));
            DrawSceneModule::copySelected();
            DrawSceneModule::paste(nullptr);
            QGraphicsItem *copy = static_cast<const PasteCommand *>(stack.command(0))->copies().constFirst();
            watched = static_cast<GraphicsPLTShape *>(copy);
            if (scenario == 4) {
                stack.undo();
            } else {
                // The copy is now known to two commands, the paste and the deletion, and only one
                // of them may delete it.
                selectOnly(copy);
                DrawSceneModule::deleteSelected();
            }
        } else {
            GraphicsPLTShape *a = addRect(*canvas.scene, {1000, 1000}, 100, 100);
            GraphicsPLTShape *b = addRect(*canvas.scene, {1500, 1000}, 100, 100);
            auto *create = new GroupCommand(canvas.scene.get(), true, GroupCommand::Create, nullptr, {a, b});
            stack.push(create);
            watched = create->group();
            if (scenario == 6) {
                stack.undo();
            } else {
                // Two commands refer to the same group here as well. While the dissolve stands,
                // the group is out of the scene and goes with the history; once undone, it belongs
                // to the scene again.
                stack.push(new GroupCommand(canvas.scene.get(), true, GroupCommand::Dissolve, create->group(), {}));
                if (scenario == 8)
                    stack.undo();
            }
        }
        QVERIFY(watched);
        // The global pointer is cleared before the stack is destroyed, so that nothing running
        // during or after the destruction reaches the stack through it. The scene stays alive,
        // which is what separates items it owns from items the history owns.
        canvasUndoStack = nullptr;
        canvas.stack.reset();
        QCOMPARE(watched.isNull(), deleted);
    }
};

VELTRANE_TEST(TestEditCommands)
#include "tst_EditCommands.moc"
