#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUndoCommand>

class DrawScene;
class MoveShapeCommand;
class QGraphicsItem;
class QUndoStack;

// Aligns items to a reference rectangle (kinds 0 to 6) or spreads them with
// equal gaps or centre distances (7 to 10, first and last stay).
class AlignItemsCommand : public QUndoCommand
{
public:
    AlignItemsCommand(const QList<QGraphicsItem *> &items, int kind, const QPointF &centre, const QRectF &reference,
                      double top, double bottom, double left, double right, QGraphicsItem *groupItem,
                      QUndoStack *undoStack, DrawScene *scene, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

    int moveCount() const { return int(m_moves.size()); }

private:
    void align();
    void distribute();

    QList<QGraphicsItem *> m_items;
    int m_kind;
    QPointF m_centre;
    QRectF m_reference;
    double m_top;
    double m_bottom;
    double m_left;
    double m_right;
    QList<MoveShapeCommand *> m_moves;
    QUndoStack *m_undoStack;
    DrawScene *m_scene;
    QGraphicsItem *m_groupItem;
};
