#pragma once

#include "canvas/items/ItemRecords.h"

#include <QUndoCommand>

class QGraphicsItem;

// Writes a shape's array settings (record lengths in millimetres) so that
// undo brings back the settings the shape had.
class SetItemArrayParamCommand : public QUndoCommand
{
public:
    SetItemArrayParamCommand(QGraphicsItem *item, const s_arrayParam &param, QUndoCommand *parent = nullptr);
    ~SetItemArrayParamCommand() override;
    void undo() override;
    void redo() override;

    // The shape's settings in millimetres, tables sized columns x rows; a
    // non-shape gives zeros and empty tables.
    static s_arrayParam read(QGraphicsItem *item);

private:
    static void apply(QGraphicsItem *item, const s_arrayParam &param);

    QGraphicsItem *m_item;
    s_arrayParam m_new;
    s_arrayParam m_old;
};
