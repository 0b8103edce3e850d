/*
 * Keeps the per-cell offset tables in step with the array's size, and reads or writes them for a
 * selection while passing over cells outside a table.
 */
#include "TopCommonWindows/ArrayOffsets.h"

namespace ArrayOffsets {

void resize(Table &table, int columns, int rows)
{
    columns = qMax(0, columns);
    rows = qMax(0, rows);
    // Negative sizes were raised to 0 above, so resize(-1, 3) empties the table.
    table.resize(columns);
    for (QList<double> &column : table)
        column.resize(rows, 0.0);
}

bool holds(const Table &table, const Cell &cell)
{
    return cell.first >= 0 && cell.second >= 0 && cell.first < table.size()
        && cell.second < table.at(cell.first).size();
}

QPointF shown(const Table &x, const Table &y, const QList<Cell> &cells)
{
    QPointF offsets;
    for (const Cell &cell : cells) {
        if (holds(x, cell) && holds(y, cell))
            offsets = QPointF(x.at(cell.first).at(cell.second), y.at(cell.first).at(cell.second));
    }
    return offsets;
}

int write(Table &table, const QList<Cell> &cells, double value)
{
    int written = 0;
    for (const Cell &cell : cells) {
        // One index of -1 is enough to stop, so (-1, 4) ends the run, while another cell outside
        // the table, such as (99, 0) in a small one, is only skipped.
        if (cell.first == -1 || cell.second == -1)
            break;
        if (!holds(table, cell))
            continue;
        table[cell.first][cell.second] = value;
        ++written;
    }
    return written;
}

} // namespace ArrayOffsets
