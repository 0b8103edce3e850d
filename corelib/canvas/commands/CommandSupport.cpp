/*
 * Supplies the steps that several undo commands share. Commands expand an item into its shapes
 * with memberShapes, and appendChildMoves turns each shape into a child move that runMoves later
 * plays in either direction. Ownership works through a mark in the item's data: setHeld writes it
 * and looseItems reads it when a command decides what to delete.
 */
#include "canvas/commands/CommandSupport.h"

#include "canvas/commands/MoveShapeCommand.h"

#include <QGraphicsView>

namespace CommandSupport {

QList<GraphicsItem *> memberShapes(QGraphicsItem *item)
{
    QList<GraphicsItem *> shapes;
    if (CanvasItemCast::isShape(item)) {
        shapes.append(static_cast<GraphicsItem *>(item));
    } else if (CanvasItemCast::isGroup(item)) {
        const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(item)->members();
        for (QGraphicsItem *member : members)
            shapes += memberShapes(member);
    }
    return shapes;
}

void refreshGroup(DrawScene *scene, QGraphicsItem *item)
{
    if (!scene || !CanvasItemCast::isGroup(item))
        return;
    auto *group = static_cast<GraphicsItemGroup *>(item);
    scene->removeAddItems(group, group->members());
}

namespace {
// Clear of the keys the tools and the callers use.
constexpr int HeldKey = 10001;
} // namespace

void setHeld(QGraphicsItem *item, bool held)
{
    // Clearing stores an invalid QVariant, which toBool reads as false, just like an item never
    // marked.
    if (item)
        item->setData(HeldKey, held ? QVariant(true) : QVariant());
}

QList<QGraphicsItem *> looseItems(const QList<QGraphicsItem *> &items, bool unheldOnly)
{
    QList<QGraphicsItem *> loose;
    for (QGraphicsItem *item : items) {
        // An item listed twice is gathered once, because callers hand the result to qDeleteAll and
        // a second delete of one pointer is undefined behaviour.
        if (item && !item->scene() && !item->parentItem() && !(unheldOnly && item->data(HeldKey).toBool())
            && !loose.contains(item))
            loose.append(item);
    }
    return loose;
}

void announce(DrawScene *scene)
{
    if (scene)
        emit scene->mouseRelease();
}

void appendChildMoves(QUndoCommand *parent, QList<MoveShapeCommand *> &moves, QGraphicsItem *item,
                      const QPointF &offset, bool alreadyMoved)
{
    const QList<GraphicsItem *> shapes = memberShapes(item);
    // The parent command owns each move; the list only borrows the pointers, so nobody may delete
    // through it.
    for (GraphicsItem *shape : shapes)
        moves.append(new MoveShapeCommand(shape, offset, alreadyMoved ? 1 : 0, parent));
}

void runMoves(const QList<MoveShapeCommand *> &moves, bool redo, DrawScene *scene, QGraphicsItem *group)
{
    if (redo) {
        for (MoveShapeCommand *move : moves)
            move->redo();
    } else {
        for (auto it = moves.crbegin(); it != moves.crend(); ++it)
            (*it)->undo();
    }
    refreshGroup(scene, group);
    announce(scene);
}

} // namespace CommandSupport
