#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class DrawScene;
class QGraphicsItem;

// Puts an item into the scene (and the caller's item list) at the position
// it had when the command was made. Destroyed while the addition is undone,
// it deletes the item, which nothing else refers to then; so it does when
// the item was taken out outside the history.
class AddShapeCommand : public QUndoCommand
{
public:
    AddShapeCommand(QGraphicsItem *item, DrawScene *scene, QList<QGraphicsItem *> *itemList = nullptr,
                    QUndoCommand *parent = nullptr);
    ~AddShapeCommand() override;
    void undo() override;
    void redo() override;

private:
    QGraphicsItem *m_item;
    DrawScene *m_scene;
    QPointF m_position;
    QList<QGraphicsItem *> *m_itemList;
    bool m_done = false;
};
