/*
 * Undoable change of a shape's array settings. The constructor keeps the new record and reads the
 * old one from the shape; redo and undo then write one or the other through the same apply.
 * Records hold millimetres and shapes hold canvas units, so read divides and apply multiplies by
 * the same factor. Items that are not shapes are left alone.
 */
#include "SetItemArrayParamCommand.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsItem.h"

#include <QObject>

namespace {
constexpr double UnitsPerMm = 50.0;
}

SetItemArrayParamCommand::SetItemArrayParamCommand(QGraphicsItem *item, const s_arrayParam &param,
                                                   QUndoCommand *parent)
    : QUndoCommand(parent), m_item(item), m_new(param)
{
    if (CanvasItemCast::isShape(item)) {
        // Has to be read here, before the first redo: QUndoStack runs redo as soon as the command
        // is pushed, and that overwrites the shape's values.
        m_old = read(item);
        setText(QObject::tr("设置阵列参数"));
    }
}

SetItemArrayParamCommand::~SetItemArrayParamCommand() = default;

s_arrayParam SetItemArrayParamCommand::read(QGraphicsItem *item)
{
    s_arrayParam param;
    if (!CanvasItemCast::isShape(item)) {
        // Zero columns and rows tell the caller that the item has no array to show.
        param.cols = 0;
        param.rows = 0;
        return param;
    }
    const auto *shape = static_cast<const GraphicsItem *>(item);
    param.cols = shape->arrayCols;
    param.rows = shape->arrayRows;
    param.colMargin = shape->arrayColMargin / UnitsPerMm;
    param.rowMargin = shape->arrayRowMargin / UnitsPerMm;
    param.mode = shape->arrayMode;
    auto value = [](const QList<QList<double>> &table, int c, int r) {
        return c < table.size() && r < table[c].size() ? table[c][r] / UnitsPerMm : 0.0;
    };
    // Tables are indexed column first: 2 columns and 3 rows give two lists of three offsets. A
    // cell the shape lacks reads as 0, so the record's tables match its counts.
    for (int c = 0; c < param.cols; ++c) {
        QList<double> xs;
        QList<double> ys;
        for (int r = 0; r < param.rows; ++r) {
            xs.append(value(shape->arrayOffsetX, c, r));
            ys.append(value(shape->arrayOffsetY, c, r));
        }
        param.xOffsets.append(xs);
        param.yOffsets.append(ys);
    }
    return param;
}

void SetItemArrayParamCommand::apply(QGraphicsItem *item, const s_arrayParam &param)
{
    if (!CanvasItemCast::isShape(item))
        return;
    auto *shape = static_cast<GraphicsItem *>(item);
    shape->arrayCols = param.cols;
    shape->arrayRows = param.rows;
    shape->arrayColMargin = param.colMargin * UnitsPerMm;
    shape->arrayRowMargin = param.rowMargin * UnitsPerMm;
    // A short table in the record reads as zeros rather than past its end.
    auto value = [](const QList<QList<double>> &table, int c, int r) {
        return c < table.size() && r < table[c].size() ? table[c][r] * UnitsPerMm : 0.0;
    };
    shape->arrayOffsetX.clear();
    shape->arrayOffsetY.clear();
    for (int c = 0; c < param.cols; ++c) {
        QList<double> xs;
        QList<double> ys;
        for (int r = 0; r < param.rows; ++r) {
            xs.append(value(param.xOffsets, c, r));
            ys.append(value(param.yOffsets, c, r));
        }
        shape->arrayOffsetX.append(xs);
        shape->arrayOffsetY.append(ys);
    }
    shape->arrayMode = param.mode;
    // Comes after counts, margins, offsets and mode are all in place, so the shape is not rebuilt
    // from a mix of old and new values.
    shape->rebuild();
    shape->update();
}

void SetItemArrayParamCommand::undo()
{
    apply(m_item, m_old);
}

void SetItemArrayParamCommand::redo()
{
    apply(m_item, m_new);
}
