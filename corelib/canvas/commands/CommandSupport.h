#pragma once

#include "canvas/items/CanvasItemCast.h"
#include "canvas/scene/DrawScene.h"

#include <QList>
#include <QPointF>

class MoveShapeCommand;
class QUndoCommand;

// Steps the canvas undo commands and scene operations share.
namespace CommandSupport {

// The shapes of a group, walking nested groups in child order; a shape
// alone for a shape; nothing for other items.
QList<GraphicsItem *> memberShapes(QGraphicsItem *item);

// Makes a group's geometry follow its members again; other items are left
// alone.
void refreshGroup(DrawScene *scene, QGraphicsItem *item);

// Marks an item that a command in its current state keeps out of the scene
// (a deletion or dissolution done). A command that added an item and is
// done deletes it with itself only when it is out of the scene without this
// mark: taken out outside the history, it is nobody else's.
void setHeld(QGraphicsItem *item, bool held);
// Gathers the items among these that are out of the scene, without a
// parent and, with unheldOnly, not marked held; gathered first because a
// group takes its members with it when deleted.
QList<QGraphicsItem *> looseItems(const QList<QGraphicsItem *> &items, bool unheldOnly);

// Tells the facade that the selection or the geometry may have changed.
void announce(DrawScene *scene);

// One MoveShapeCommand under parent per shape of item (all members of a
// group get the group's offset), appended to moves.
void appendChildMoves(QUndoCommand *parent, QList<MoveShapeCommand *> &moves, QGraphicsItem *item,
                      const QPointF &offset, bool alreadyMoved);

// Runs the moves' redo in order, or their undo in reverse order, then
// refreshes the group among the moved items and announces.
void runMoves(const QList<MoveShapeCommand *> &moves, bool redo, DrawScene *scene, QGraphicsItem *group);

} // namespace CommandSupport
