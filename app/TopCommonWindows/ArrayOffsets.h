#pragma once

#include <QList>
#include <QPair>
#include <QPointF>

// The array dialog's working copy of the per-cell offsets, indexed
// [column][row] like the preview's cells.
namespace ArrayOffsets {

using Table = QList<QList<double>>;
using Cell = QPair<int, int>; // (column, row)

// Existing values keep their place, new cells are 0, cells beyond the new
// size are dropped.
void resize(Table &table, int columns, int rows);

bool holds(const Table &table, const Cell &cell);

// The offsets shown for a cell selection: those of the last cell that both
// tables hold, (0, 0) when there is none.
QPointF shown(const Table &x, const Table &y, const QList<Cell> &cells);

// Writes value into every selected cell the table holds, up to the first
// (-1, -1) marker; returns how many cells were written.
int write(Table &table, const QList<Cell> &cells, double value);

} // namespace ArrayOffsets
