/*
 * Declares an undo command that stores two scale factors instead of the item's old size.
 */
#pragma once

#include "QuarvelGlobal.h"

#include <QUndoCommand>

class DrawScene;
class QGraphicsItem;
class QUndoStack;

// Scales an item's width and height about its centre.
class GroupedWHCommand : public QUndoCommand
{
public:
    GroupedWHCommand(DrawScene *scene, QUndoStack *undoStack, QGraphicsItem *item, int value, double sx, double sy,
                     QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

    double scaleX() const { return m_sx; }
    double scaleY() const { return m_sy; }

private:
    // Shared by redo and undo. Leaves the item alone if it is null or either factor is zero.
    void scale(double sx, double sy);

    DrawScene *m_scene;
    QUndoStack *m_undoStack;
    QGraphicsItem *m_item;
    double m_sx;
    double m_sy;
    int m_value;
};
