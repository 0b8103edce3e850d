#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QUndoCommand>

class DrawScene;
class QGraphicsItem;

// Replaces one set of items by another: combining, splitting and deleting.
// The removed items stay allocated so that undo can bring them back; the
// command deletes with itself the set it holds out of the scene.
class CombileShapeCommand : public QUndoCommand
{
public:
    CombileShapeCommand(const QList<QGraphicsItem *> &itemsToAdd, const QList<QGraphicsItem *> &itemsToRemove,
                        DrawScene *scene, QList<QGraphicsItem *> *itemList = nullptr);
    ~CombileShapeCommand() override;
    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> addedItems() const { return m_add; }

private:
    QList<QGraphicsItem *> m_add;
    QList<QGraphicsItem *> m_remove;
    DrawScene *m_scene;
    bool m_done = false;
};
