/*
 * Turns editing requests for the canvas into changes of its items: copying, placing, sizing,
 * grouping, combining, cropping and outlining. A method typically reads the selection through
 * selection(), computes an offset or factor, and hands a command to push(), which executes it at
 * once. Some paths change items directly and leave no undo step, such as unGroupSelected,
 * convertToPathItem, setRectRoundRatio and itemOffset. The code shares the global canvasScene,
 * canvasView and canvasUndoStack, which it treats as possibly null. Typed positions go through
 * toSceneUnit and count from the centre of the work area. A group whose "keep" property is false
 * is a temporary one, and the grouping methods handle it differently from a kept group.
 */
#include "canvas/scene/DrawSceneModule.h"

#include "canvas/commands/AlignItemsCommand.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/SceneNeighbourIndex.h"
#include "canvas/commands/CombileShapeCommand.h"
#include "canvas/commands/CropImageCommand.h"
#include "canvas/commands/CommandSupport.h"
#include "geometry/ContourOffset.h"
#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/commands/GroupCommand.h"
#include "canvas/commands/GroupedMoveCommand.h"
#include "canvas/commands/GroupedRotateCommand.h"
#include "canvas/commands/GroupedWHCommand.h"
#include "canvas/commands/MirrorItemsCommand.h"
#include "canvas/commands/PasteCommand.h"
#include "canvas/commands/SelectionMoveCommand.h"
#include "canvas/scene/ShapeMimeData.h"
#include "UnitHelpers.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QUndoStack>

#include <cmath>
#include <limits>

using CanvasItemCast::isGroup;
using CanvasItemCast::isShape;

namespace {
// Integer half of the scene side: the work-area centre in both axes.
double centre()
{
    // Dividing before the cast drops the half of an odd integer side: 5001 would give 2500, not
    // 2500.5.
    return double(sceneRectSize / 2);
}

// Gives an empty list when there is no scene, so callers that test for an empty selection need no
// scene test of their own. The list is a copy, and items may be deselected while it is being
// walked. Qt promises no order for it, so the first entry need not be the item clicked first.
QList<QGraphicsItem *> selection()
{
    return canvasScene ? canvasScene->selectedItems() : QList<QGraphicsItem *>();
}

// Takes ownership of the command and applies it exactly once: QUndoStack::push calls redo()
// itself, and without a stack it is called here and the command deleted. Callers must not call
// redo() beforehand, nor touch the command afterwards, since the stack may merge and delete it.
void push(QUndoCommand *command)
{
    if (canvasUndoStack) {
        canvasUndoStack->push(command);
    } else {
        command->redo();
        delete command;
    }
}

// Several commands of one edit (the shapes of a selection moved or sized
// together) undo as one step.
class OneUndoStep
{
public:
    // Opens a macro only for several commands, as a single one is already one undo step. m_open
    // keeps the decision, so that beginMacro and endMacro stay paired.
    explicit OneUndoStep(bool several)
        : m_open(several && canvasUndoStack != nullptr)
    {
        if (m_open)
            canvasUndoStack->beginMacro(QString());
    }
    // Runs on every way out of the scope, so an early return cannot leave the macro open, which
    // would keep the stack from undoing.
    ~OneUndoStep()
    {
        if (m_open)
            canvasUndoStack->endMacro();
    }
    // A copy would end the same macro a second time.
    OneUndoStep(const OneUndoStep &) = delete;
    OneUndoStep &operator=(const OneUndoStep &) = delete;

private:
    bool m_open;
};

// The cast is unchecked, so callers test isGroup first. A group on which the property was never
// set reads as false and counts as temporary.
bool keepOf(const QGraphicsItem *group)
{
    return static_cast<const GraphicsItemGroup *>(group)->property("keep").toBool();
}

QList<QGraphicsItem *> *saveItemList()
{
    // The view hands out copies of its list; the commands do not use it.
    return nullptr;
}

// The new item is in no scene; the caller either adds it, returns it or gives it to a command. The
// path's own place is lost, because the item centres the path on position: to keep an outline
// where it is, pass the centre of its bounding box.
GraphicsPLTShape *pathItem(const QPainterPath &path, const QPointF &position)
{
    auto *item = new GraphicsPLTShape(QString(), true, path);
    item->setPos(position);
    return item;
}

// Outline polygons of a shape as combining and splitting take them: a
// barcode's outline, the marking polygons of every copy of any other shape.
QList<QPolygonF> outlinePolygons(GraphicsItem *shape)
{
    // Both results are relative to the shape's position, which is why the callers add pos() to get
    // scene coordinates.
    if (shape->shapeId == BarcodeShapeId)
        return shape->bakedPath.toSubpathPolygons();
    return shape->arrayPolygons();
}

// Walks nested groups down to their shapes, so a group within a group adds its shapes and not
// itself. Images are left out, as they have no outline to combine here.
void collectShapes(QGraphicsItem *item, QList<GraphicsItem *> &shapes)
{
    if (isGroup(item)) {
        // A side effect on the selection: the groups are deselected even if the caller then finds
        // too few shapes to go on.
        item->setSelected(false);
        const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(item)->members();
        for (QGraphicsItem *member : members)
            collectShapes(member, shapes);
    } else if (isShape(item) && static_cast<GraphicsItem *>(item)->shapeId != ImageShapeId) {
        shapes.append(static_cast<GraphicsItem *>(item));
    }
}

// The same descent as collectShapes, but it leaves the selection alone and includes images.
void collectSelectedShapes(QGraphicsItem *item, QList<GraphicsBaseShape *> &shapes)
{
    if (isGroup(item)) {
        const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(item)->members();
        for (QGraphicsItem *member : members)
            collectSelectedShapes(member, shapes);
    } else if (isShape(item)) {
        shapes.append(static_cast<GraphicsBaseShape *>(item));
    }
}

void updateViewport()
{
    if (canvasView)
        canvasView->viewport()->update();
}
} // namespace

// Created on the first call and not deleted here, so the pointer stays usable while the program
// shuts down.
DrawSceneModule *DrawSceneModule::instance()
{
    static DrawSceneModule *object = new DrawSceneModule;
    return object;
}

// Expands only the first selected item: a group yields the shapes of its whole tree, a lone shape
// yields itself. Further selected items do not appear in the result.
QList<GraphicsBaseShape *> DrawSceneModule::getSelectedItems()
{
    QList<GraphicsBaseShape *> shapes;
    const QList<QGraphicsItem *> selected = selection();
    if (!selected.isEmpty() && selected.constFirst()->isSelected())
        collectSelectedShapes(selected.constFirst(), shapes);
    qDebug() << "getSelectedItems size " << shapes.size();
    return shapes;
}

// Copies by way of the clipboard format, so an item that ShapeMimeData does not accept gives null.
// The data object is local and ends with this call, hence the result is obtained with takeItem
// rather than just read from items().
QGraphicsItem *DrawSceneModule::itemCopy(QGraphicsItem *item)
{
    ShapeMimeData data({item});
    if (data.items().isEmpty())
        return nullptr;
    return data.takeItem(data.items().constFirst());
}

void DrawSceneModule::copySelected()
{
    if (!canvasView || !canvasView->scene())
        return;
    const QList<QGraphicsItem *> selected = canvasView->scene()->selectedItems();
    if (selected.isEmpty())
        return;
    // An item the polygon tool is still drawing.
    if (selected.constFirst()->data(10000).toInt() == 10000)
        return;
    // The clipboard takes ownership of the data object, so it is not deleted here. Only the first
    // selected item is copied; several shapes have to be in one group to be copied together.
    QGuiApplication::clipboard()->setMimeData(new ShapeMimeData({selected.constFirst()}), QClipboard::Clipboard);
}

void DrawSceneModule::paste(QGraphicsItem *referenceItem)
{
    if (!canvasView || !canvasView->scene() || !canvasScene)
        return;
    // Null unless the clipboard hands back a ShapeMimeData object, so text or pictures copied
    // elsewhere paste nothing here.
    const auto *data = qobject_cast<const ShapeMimeData *>(QGuiApplication::clipboard()->mimeData());
    const QList<QGraphicsItem *> selected = selection();
    if (!selected.isEmpty())
        selected.constFirst()->setSelected(false);
    if (data && !data->items().isEmpty()) {
        // Cleared before the push because the push already runs the command.
        canvasScene->clearSelection();
        push(new PasteCommand(canvasScene, canvasView, referenceItem, data->items()));
    }
}

void DrawSceneModule::deleteSelected()
{
    // The command that swaps old items for new ones serves as a deletion when its list of new
    // items is empty.
    push(new CombileShapeCommand({}, selection(), canvasScene, saveItemList()));
}

void DrawSceneModule::centerSelected()
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    const double s = centre();
    for (QGraphicsItem *item : selected) {
        if (isGroup(item)) {
            // A group's box is used as scene coordinates without adding pos(), unlike the box of a
            // shape further down. The first group found is centred alone and ends the method.
            const QPointF c = item->boundingRect().center();
            push(new GroupedMoveCommand(canvasScene, canvasUndoStack, item, QPointF(s - c.x(), s - c.y())));
            return;
        }
    }
    // The limits start inverted, so the first shape counted replaces all four of them.
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = -left;
    double bottom = -left;
    bool counted = false;
    for (QGraphicsItem *item : selected) {
        // Delay shapes do not influence where the centre lies, but the second loop still moves
        // them along with the others.
        if (!isShape(item) || static_cast<GraphicsItem *>(item)->shapeId == DelayShapeId)
            continue;
        const QRectF r = item->boundingRect().translated(item->pos());
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
        counted = true;
    }
    // Without a counted shape the limits still hold their huge start values, and the offset would
    // be meaningless.
    if (!counted)
        return;
    // Half the extent is taken off the centre to get the target edge. With s at 50 and a box from
    // 10 to 30, the offset is 50 - 10 - 10 = 30, and the box ends up from 40 to 60.
    const QPointF offset(s - (right - left) / 2 - left, s - (bottom - top) / 2 - top);
    for (QGraphicsItem *item : selected) {
        if (isShape(item))
            push(new GroupedMoveCommand(canvasScene, canvasUndoStack, item, offset));
    }
}

// Places a group by the centre of its box, and a shape by its pos(). For a group the two flags
// work independently, and an axis without its flag gets an offset of 0. For shapes exactly one
// flag must be set; with both or neither nothing happens.
void DrawSceneModule::setSelectedXY(double x, double y, bool setX, bool setY)
{
    const double tx = toSceneUnit(x) + centre();
    const double ty = toSceneUnit(y) + centre();
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    for (QGraphicsItem *item : selected) {
        if (isGroup(item)) {
            const QPointF c = item->boundingRect().center();
            push(new GroupedMoveCommand(canvasScene, canvasUndoStack, item,
                                        QPointF(setX ? tx - c.x() : 0, setY ? ty - c.y() : 0)));
            return;
        }
    }
    QGraphicsItem *first = selected.constFirst();
    if (!isShape(first) || setX == setY)
        return;
    // One offset serves all the shapes: with the first at 100, another at 160 and a target of 130,
    // both move by 30 and end at 130 and 190.
    const QPointF offset = setX ? QPointF(tx - first->x(), 0) : QPointF(0, ty - first->y());
    // The further shapes keep their distance to the first one.
    const OneUndoStep step(selected.size() > 1);
    for (QGraphicsItem *item : selected) {
        if (isShape(item))
            push(new GroupedMoveCommand(canvasScene, canvasUndoStack, item, offset));
    }
}

// Turns the item first and places it afterwards, because turning changes the box by which a group
// is placed. The changes are made directly, with no undo command. For a group, angle is added to
// the angle of each shape; for a lone shape it is the new angle itself. setX and setY count only
// for a group, as a lone shape is placed on both axes.
void DrawSceneModule::itemLocateXYAngleChanged(QGraphicsItem *item, double x, double y, bool setX, bool setY,
                                               double angle)
{
    if (!CanvasItemCast::isShapeOrGroup(item))
        return;
    if (isGroup(item)) {
        const QPointF pivot = item->boundingRect().center();
        const QList<GraphicsItem *> shapes = CommandSupport::memberShapes(item);
        for (GraphicsItem *shape : shapes) {
            // The common pivot as seen from this shape: with the pivot at (100, 100) and the shape
            // at (80, 100) it is (20, 0). Passing 0, 0 as for a lone shape would turn the members
            // without carrying them around the group's centre.
            const QPointF c = pivot - shape->pos();
            shape->rotateTo(shape->angle + angle, c.x(), c.y());
        }
        // Has to come before the placing below, which reads the group's box again.
        CommandSupport::refreshGroup(canvasScene, item);
    } else {
        static_cast<GraphicsItem *>(item)->rotateTo(angle, 0, 0);
    }

    const double tx = toSceneUnit(x) + centre();
    const double ty = toSceneUnit(y) + centre();
    // An item in no scene belongs to its caller (objects made for marking
    // that never reach the canvas): the canvas selection says nothing about
    // it, so it is placed as asked and nobody is told.
    const bool onCanvas = item->scene() != nullptr;
    if (onCanvas && selection().isEmpty())
        return;
    QPointF offset;
    if (isGroup(item)) {
        const QPointF c = item->boundingRect().center();
        offset = QPointF(setX ? tx - c.x() : 0, setY ? ty - c.y() : 0);
    } else {
        offset = QPointF(tx - item->x(), ty - item->y());
    }
    const QList<GraphicsItem *> shapes = CommandSupport::memberShapes(item);
    for (GraphicsItem *shape : shapes)
        shape->moveBy(offset.x(), offset.y());
    CommandSupport::refreshGroup(canvasScene, item);
    if (onCanvas)
        CommandSupport::announce(canvasScene);
}

QGraphicsItem *DrawSceneModule::pushMove(QGraphicsItem *item, const QPointF &offset)
{
    if (!item)
        return nullptr;
    push(new GroupedMoveCommand(canvasScene, canvasUndoStack, item, offset, nullptr, true));
    return item;
}

// Records the move of the whole selection as a single command, whereas setSelectedXY pushes one
// per shape.
void DrawSceneModule::pushSelectionMove(const QPointF &offset, bool alreadyMoved)
{
    QList<QGraphicsItem *> items;
    // A nudge names the items it has moved; asking the scene for its
    // selection again would cost as much as the moves.
    const QList<QGraphicsItem *> selected =
        canvasScene && canvasScene->isReportingNudge() ? canvasScene->nudgedItems() : selection();
    items.reserve(selected.size());
    for (QGraphicsItem *item : selected) {
        // Members of a group are skipped, since the group stands for them; moving both would shift
        // a member twice. The parent of a top-level item is null and must count as no group.
        if (CanvasItemCast::isShapeOrGroup(item) && !isGroup(item->parentItem()))
            items.append(item);
    }
    if (items.isEmpty())
        return;
    auto *command = new SelectionMoveCommand(canvasScene, items, offset, alreadyMoved);
    // Equal sizes mean the filter dropped nothing, so the command's items are exactly the
    // selection.
    command->setItemsAreSelection(items.size() == selected.size());
    push(command);
}

// Only the first selected item reaches the command, as in mirrorH and mirrorV, so several shapes
// must be in one group to be covered.
void DrawSceneModule::rotateSelected(double angle)
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    push(new GroupedRotateCommand(canvasScene, selected.constFirst(), angle));
}

// Sizes the given item, or the selection if item is null. A negative w or h leaves that dimension
// as it is. A group takes precedence: the first one found is sized to the target and the rest of
// the list is left alone.
void DrawSceneModule::setSelectedWH(double w, double h, QGraphicsItem *item)
{
    // Refused before anything changes, as an infinite target would lead to an infinite scale
    // factor.
    if (std::isinf(w)) {
        qDebug() << "w inf";
        CommandSupport::announce(canvasScene);
        return;
    }
    if (std::isinf(h)) {
        qDebug() << "h inf";
        CommandSupport::announce(canvasScene);
        return;
    }
    const QList<QGraphicsItem *> items = item ? QList<QGraphicsItem *>{item} : selection();
    if (items.isEmpty())
        return;
    // An item in no scene belongs to its caller, who may delete it at any
    // time: its resize is no canvas edit and stays off the canvas's undo stack.
    const bool offCanvas = item && !item->scene();
    const auto apply = [offCanvas](QUndoCommand *command) {
        if (offCanvas) {
            command->redo();
            delete command;
        } else {
            push(command);
        }
    };
    // The sign is tested before the conversion, so that any negative input becomes exactly the -1
    // that factor looks for.
    w = w < 0 ? -1 : toSceneUnit(w);
    h = h < 0 ? -1 : toSceneUnit(h);
    // 1 keeps the dimension: no target (-1), a zero target or a zero size.
    const auto factor = [](double target, double size) {
        // A horizontal line, for instance, has height 0, and dividing by it would give no finite
        // factor. Otherwise a target of 300 for a size of 200 gives 1.5.
        if (std::trunc(target) == -1 || target == 0 || size == 0)
            return 1.0;
        return target / size;
    };
    for (QGraphicsItem *each : items) {
        if (isGroup(each)) {
            const QRectF r = each->boundingRect();
            apply(new GroupedWHCommand(canvasScene, canvasUndoStack, each, 1, factor(w, r.width()),
                                      factor(h, r.height())));
            return;
        }
    }
    double sx = 1;
    double sy = 1;
    // Not opened for an item off the canvas: its command bypasses the stack, and the macro would
    // remain as an empty undo step. It comes after the group case, which needs only one command.
    const OneUndoStep step(!offCanvas && items.size() > 1);
    QGraphicsItem *first = items.constFirst();
    if (isShape(first)) {
        const auto *shape = static_cast<GraphicsItem *>(first);
        if (shape->width >= 0 && shape->height >= 0 && !std::isnan(shape->width) && !std::isnan(shape->height)) {
            // The target applies to the first shape alone and the others take over its factors. If
            // the first goes from 100 to 150 wide, the factor is 1.5, and a second shape 40 wide
            // becomes 60, not 150.
            sx = factor(w, shape->width);
            sy = factor(h, shape->height);
            apply(new GroupedWHCommand(canvasScene, canvasUndoStack, first, 1, sx, sy));
        }
    }
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (items.at(i))
            apply(new GroupedWHCommand(canvasScene, canvasUndoStack, items.at(i), 1, sx, sy));
    }
}

void DrawSceneModule::mirrorH(bool mirrored)
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty() || !selected.constFirst())
        return;
    // The last argument selects the direction: 0 here, 1 in mirrorV.
    push(new MirrorItemsCommand(canvasScene, selected.constFirst(), mirrored, 0));
}

void DrawSceneModule::mirrorV(bool mirrored)
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty() || !selected.constFirst())
        return;
    push(new MirrorItemsCommand(canvasScene, selected.constFirst(), mirrored, 1));
}

// Aligns the members of a selected group with the box of that group. Shapes selected without a
// group are not collected, so they end at the size test below. If the first selected item is a
// kept group, nothing is aligned, which leaves its arrangement intact.
void DrawSceneModule::alignSelected(int kind)
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    if (isGroup(selected.constFirst()) && keepOf(selected.constFirst()))
        return;
    QList<QGraphicsItem *> items;
    QRectF reference;
    for (QGraphicsItem *item : selected) {
        if (!isGroup(item))
            continue;
        items += static_cast<GraphicsItemGroup *>(item)->members();
        reference = item->boundingRect();
    }
    if (items.size() < 2)
        return;
    push(new AlignItemsCommand(items, kind, reference.center(), reference, reference.top(), reference.bottom(),
                               reference.left(), reference.right(), selected.constFirst(), canvasUndoStack,
                               canvasScene));
}

// Groups the selection, or changes the state of a group that is selected alone. An empty selection
// dissolves the temporary group, a single shape changes nothing, and several items end in one
// Create command. The lists are taken before any command is pushed, so the decisions rest on the
// state at the start of the call.
void DrawSceneModule::groupSelected(bool keep)
{
    if (!canvasScene)
        return;
    GraphicsItemGroup *temporary = nullptr;
    // The whole scene is searched, not just the selection, because the temporary group may have
    // been deselected in the meantime and must still be found to be dissolved.
    const QList<QGraphicsItem *> all = canvasScene->items();
    for (QGraphicsItem *item : all) {
        if (isGroup(item) && !keepOf(item)) {
            temporary = static_cast<GraphicsItemGroup *>(item);
            break;
        }
    }
    const auto dissolve = [](GraphicsItemGroup *group) {
        push(new GroupCommand(canvasScene, false, GroupCommand::Dissolve, group, {}));
    };
    const QList<QGraphicsItem *> selected = selection();
    if (selected.size() == 1) {
        QGraphicsItem *item = selected.constFirst();
        if (!isGroup(item))
            return;
        auto *group = static_cast<GraphicsItemGroup *>(item);
        // The temporary group with keep set becomes a kept one; without keep it stays as it is. A
        // kept group with keep set is left alone too. A kept group selected with keep false is not
        // changed either, but a temporary group elsewhere is dissolved.
        if (group == temporary || (keepOf(group) && keep)) {
            if (keepOf(group) != keep)
                push(new GroupCommand(canvasScene, keep, GroupCommand::SetKeep, group, {}));
        } else if (temporary) {
            dissolve(temporary);
        }
        return;
    }
    if (selected.isEmpty()) {
        if (temporary)
            dissolve(temporary);
        canvasScene->clearSelection();
        return;
    }
    GraphicsItemGroup *existing = nullptr;
    for (QGraphicsItem *item : selected) {
        if (isGroup(item) && !keepOf(item)) {
            existing = static_cast<GraphicsItemGroup *>(item);
            break;
        }
    }
    // Done before the Create, so that the old temporary group does not remain beside the new one.
    // If it is itself among the selected items it is spared, since Create receives it as existing.
    if (temporary && temporary != existing)
        dissolve(temporary);
    push(new GroupCommand(canvasScene, keep, GroupCommand::Create, existing, selected));
}

// Dissolves the kept groups by commands, so this can be undone; unGroupSelected handles the
// temporary ones. Clearing the selection inside the loop is harmless, as the loop walks a copy.
void DrawSceneModule::unGroup()
{
    const QList<QGraphicsItem *> selected = selection();
    for (QGraphicsItem *item : selected) {
        if (isGroup(item) && keepOf(item)) {
            push(new GroupCommand(canvasScene, true, GroupCommand::Dissolve, static_cast<GraphicsItemGroup *>(item),
                                  {}));
            canvasScene->clearSelection();
        }
    }
}

// Dissolves the temporary groups directly, with no entry on the undo stack. The scene needs no
// null test in the loop, as selection() is empty without one.
void DrawSceneModule::unGroupSelected()
{
    const QList<QGraphicsItem *> selected = selection();
    for (QGraphicsItem *item : selected) {
        if (isGroup(item) && !keepOf(item)) {
            auto *group = static_cast<GraphicsItemGroup *>(item);
            canvasScene->destroyGroup(group);
            group->setSelected(false);
            // Commands on the stack may still refer to the group (its
            // creation can be undone), so it is not deleted here; the scene
            // frees it at the end.
            group->setParent(canvasScene);
        }
    }
}

void DrawSceneModule::itemToCombile()
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    QList<GraphicsItem *> shapes;
    for (QGraphicsItem *item : selected)
        collectShapes(item, shapes);
    if (shapes.size() >= 2) {
        // The vector item centres its path on its own position, so it is
        // placed at the centre of the outlines themselves: a box per shape
        // centred on its position misses an array, whose copies run from
        // the first cell to one side, and every piece would move.
        QPainterPath combined;
        for (GraphicsItem *shape : std::as_const(shapes)) {
            const QList<QPolygonF> polygons = outlinePolygons(shape);
            for (const QPolygonF &polygon : polygons)
                combined.addPolygon(polygon.translated(shape->pos()));
        }
        const QPointF c = combined.boundingRect().center();
        // Together with the position c this leaves each outline in place. Outlines from 0 to 10
        // and from 30 to 40 have their centre at 20; the path then runs from -20 to 20, and the
        // item sits at 20.
        combined.translate(-c);
        GraphicsPLTShape *item = pathItem(combined, c);
        // The command gets the items as they were selected, with groups as a whole, rather than
        // the flattened list of shapes.
        push(new CombileShapeCommand({item}, selected, canvasScene, saveItemList()));
        // Follows the push, because by then the command has run.
        item->setSelected(true);
    }
    updateViewport();
    CommandSupport::announce(canvasScene);
}

// Splits the first selected shape into one item per outline polygon and deselects the others. An
// inner contour becomes an item of its own as well, since polygons are not matched with each
// other.
void DrawSceneModule::unCombile()
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    for (qsizetype i = 1; i < selected.size(); ++i)
        selected.at(i)->setSelected(false);
    QGraphicsItem *first = selected.constFirst();
    if (!first) {
        CommandSupport::announce(canvasScene);
        return;
    }
    if (!isShape(first))
        return;
    auto *shape = static_cast<GraphicsItem *>(first);
    // Images are never split.
    if (shape->shapeId == ImageShapeId)
        return;
    const QList<QPolygonF> polygons = outlinePolygons(shape);
    if (polygons.isEmpty())
        return;
    QList<QGraphicsItem *> pieces;
    for (const QPolygonF &polygon : polygons) {
        const QRectF r = polygon.boundingRect();
        QPainterPath path;
        path.addPolygon(polygon);
        // The polygon is relative to the shape, and the new item centres it on its position. For a
        // polygon from 10 to 30 in a shape at 100 the item goes to 120, and the piece still covers
        // 110 to 130.
        pieces.append(pathItem(path, r.center() + shape->pos()));
    }
    push(new CombileShapeCommand(pieces, {first}, canvasScene, saveItemList()));
    CommandSupport::announce(canvasScene);
}

void DrawSceneModule::imageCrop(QGraphicsItem *first, QGraphicsItem *second)
{
    if (!isShape(first) || !isShape(second) || first == second)
        return;
    QGraphicsItem *imageItem = first;
    QGraphicsItem *cutterItem = second;
    // The two items may come in either order; if the first is no image, the second has to be one,
    // and they are swapped.
    if (static_cast<GraphicsItem *>(first)->shapeId != ImageShapeId) {
        if (static_cast<GraphicsItem *>(second)->shapeId != ImageShapeId)
            return;
        std::swap(imageItem, cutterItem);
    }
    auto *image = qobject_cast<GraphicsImgShape *>(static_cast<GraphicsItem *>(imageItem));
    if (!image)
        return;
    const auto *cutter = static_cast<GraphicsItem *>(cutterItem);
    // The cutter's outline in the image's frame, origin at its top-left corner.
    const QPointF offset(image->width / 2 + cutterItem->pos().x() - imageItem->pos().x(),
                         image->height / 2 + cutterItem->pos().y() - imageItem->pos().y());
    // Positions are centres, so half the image size leads from there to its corner. For an image
    // 200 wide at x = 500 and a cutter at 450 the shift is 100 + 450 - 500 = 50, the cutter's
    // distance from the left edge at 400.
    const QPainterPath cropPath = QTransform::fromTranslate(offset.x(), offset.y()).map(cutter->bakedPath);
    push(new CropImageCommand(image, QPainterPath(), cropPath, imageItem->pos(), cutterItem->pos(), cutterItem,
                              canvasScene));
}

// Replaces a vector shape by a new item made from its source polygons, at the same position. It
// works directly on the scene, without an undo step.
void DrawSceneModule::convertToPathItem(QGraphicsItem *item)
{
    if (!isShape(item) || !qobject_cast<GraphicsPLTShape *>(static_cast<GraphicsItem *>(item)) || !canvasScene)
        return;
    const auto *source = static_cast<GraphicsPLTShape *>(static_cast<GraphicsItem *>(item));
    QPainterPath path;
    const QList<QPolygonF> polygons = source->sourcePolygons();
    for (const QPolygonF &polygon : polygons)
        path.addPolygon(polygon);
    // Flips the outline vertically about the origin: (3, 4) becomes (3, -4).
    path = QTransform::fromScale(1, -1).map(path);
    canvasScene->addItem(pathItem(path, item->pos()));
    // Qt warns when asked to remove an item that is not in the scene. Removal gives up the scene's
    // ownership, and the old item is not deleted here.
    if (canvasScene->items().contains(item))
        canvasScene->removeItem(item);
    canvasScene->update();
}

// The outline lands in the middle of the work area, wherever its own coordinates lie;
// addScenePathItemInPlace keeps them. Neither calls addItem: with announce false the caller gets
// an item that is in no scene.
QGraphicsItem *DrawSceneModule::addScenePathItem(const QPainterPath &path, bool announce)
{
    return announced(pathItem(path, QPointF(centre(), centre())), announce);
}

QGraphicsItem *DrawSceneModule::addScenePathItemInPlace(const QPainterPath &scenePath, bool announce)
{
    // The vector item centres its path on its own position.
    const QPointF c = scenePath.boundingRect().center();
    return announced(pathItem(scenePath.translated(-c), c), announce);
}

// The old selection is cleared first and the item selected before itemAdded is emitted, so that
// receivers already find it marked as selected.
QGraphicsItem *DrawSceneModule::announced(QGraphicsItem *item, bool announce)
{
    if (announce && canvasScene) {
        canvasScene->clearSelection();
        item->setSelected(true);
        emit canvasScene->itemAdded(item);
        CommandSupport::announce(canvasScene);
    }
    return item;
}

// Builds the outline anew from the bounding box alone, so another call replaces the earlier
// rounding instead of adding to it. A ratio of 0 or less gives square corners.
void DrawSceneModule::setRectRoundRatio(QGraphicsItem *item, double ratio)
{
    if (!isShape(item))
        return;
    auto *shape = qobject_cast<GraphicsPLTShape *>(static_cast<GraphicsItem *>(item));
    if (!shape)
        return;
    const QRectF r = shape->bakedPath.boundingRect();
    // Takes the box back to its size before the transform. With an outline 100 wide that is scaled
    // to 200, this gives 100 again, and a ratio of 0.1 makes rx 10.5.
    const QRectF untransformed = shape->m_transform.inverted().mapRect(r);
    // The radii are taken in the outline's own frame, before its transform
    // scales it: a rectangle resized after it was drawn would otherwise get
    // its ratio of the new size scaled once more, a corner other than typed.
    const double rx = ratio > 0 ? ratio * untransformed.width() + 0.5 : 0;
    const double ry = ratio > 0 ? ratio * untransformed.height() + 0.5 : 0;
    QPainterPath rounded;
    rounded.addRoundedRect(untransformed, rx, ry, Qt::AbsoluteSize);
    shape->setSourcePolygons(rounded.toSubpathPolygons());
    shape->reloadSourceFile();
}

QGraphicsItem *DrawSceneModule::itemOffset(const QPainterPath &outline, const QPointF &position, double distance,
                                           int joinKind, QGraphicsItem *previous, int mode, double extraDistance)
{
    Q_UNUSED(previous)
    const double d = toSceneUnit(distance);
    // Only mode 3 uses a second distance, measured from the outline and not from the first offset.
    // At 50 units per millimetre, 2 mm with an extra 1 mm gives 100 and 150.
    const double second = mode == 3 ? toSceneUnit(distance + extraDistance) : 0;
    QPainterPath path;
    QString error;
    if (joinKind == ContourOffset::BoundingRectangle)
        path = ContourOffset::rectangleOffset(outline, d,
                                              mode == 3 ? d + toSceneUnit(extraDistance) : 0, mode);
    else
        path = ContourOffset::polygonOffset(outline, d, second, joinKind, mode, &error);
    if (!error.isEmpty())
        qWarning().noquote() << "No contour offset:" << error;
    if (path.isEmpty() || !canvasScene)
        return nullptr;

    GraphicsPLTShape *item = pathItem(path, position);
    canvasScene->addItem(item);
    // Small items stay on top of large ones.
    const QList<QGraphicsItem *> colliding = canvasScene->collidingItems(item);
    for (QGraphicsItem *other : colliding) {
        // Stacking order is defined among siblings, so items inside a group are passed over and
        // the group is compared in their place.
        if (other->parentItem() || !CanvasItemCast::isShapeOrGroup(other))
            continue;
        // Only heights are compared, and a tie puts the new item below. Around a shape 100 high,
        // an outer offset 120 high goes beneath it, while an inner one 80 high stays on top and
        // can still be clicked.
        if (item->boundingRect().height() >= other->boundingRect().height())
            SceneNeighbourIndex::stackBefore(item, other);
        else
            SceneNeighbourIndex::stackBefore(other, item);
    }
    return item;
}

// Takes the item out of the scene without an undo step and without deleting it. An item that is in
// no scene is tolerated.
void DrawSceneModule::removeItem(QGraphicsItem *item)
{
    if (!item || !canvasScene)
        return;
    if (canvasScene->items().contains(item))
        canvasScene->removeItem(item);
    canvasScene->update();
}

QRectF itemBoundingRect(QGraphicsItem *item)
{
    return item ? item->boundingRect() : QRectF();
}

// Looks at direct children only, not into nested groups. The result 0.0 may also mean a null item
// or no shape among the children.
double groupFirstShapeAngle(QGraphicsItem *item)
{
    if (!item)
        return 0.0;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (isShape(child))
            return static_cast<GraphicsItem *>(child)->angle;
    }
    return 0.0;
}
