#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class DrawScene;
class QGraphicsItem;

// Moves several items by one offset as one undo step: a nudge of the
// selection with an arrow key or a drag of several selected items. Each item
// moves as GroupedMoveCommand moves one. With alreadyMoved the first redo
// leaves the items where the keys have put them.
class SelectionMoveCommand : public QUndoCommand
{
public:
    SelectionMoveCommand(DrawScene *scene, const QList<QGraphicsItem *> &items, const QPointF &offset,
                         bool alreadyMoved, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items() const { return m_items; }
    // The items are the whole selection as the command is pushed: its first
    // redo leaves the selection as it is.
    void setItemsAreSelection(bool on) { m_itemsAreSelection = on; }
    QPointF offset() const { return m_offset; }

private:
    void moveAll(const QPointF &offset, bool keepSelection);

    DrawScene *m_scene;
    QList<QGraphicsItem *> m_items;
    QPointF m_offset;
    bool m_skipFirstRedo;
    bool m_itemsAreSelection = false;
};
