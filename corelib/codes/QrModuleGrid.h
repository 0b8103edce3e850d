#pragma once

#include <QBitArray>
#include <QString>

// The modules of one encoded 2D symbol, row 0 at the top, column 0 at the
// left. A symbol the encoder refused has no modules and says why.
struct QrModuleGrid
{
    int columns = 0;
    int rows = 0;
    QBitArray dark; // row by row
    QString error;  // empty unless the encoder refused the text

    bool refused() const { return !error.isEmpty(); }
    // Everything outside the grid is light: the walk visits a one-module
    // border in reverse mode.
    bool isDark(int column, int row) const
    {
        return column >= 0 && column < columns && row >= 0 && row < rows
               && dark.testBit(qsizetype(row) * columns + column);
    }
};
