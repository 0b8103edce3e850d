#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QMap>
#include <QString>

// Reads the data file of a variable-text file part. The kind comes from
// the file name's suffix: "txt" for text files (one row per non-empty line),
// "excel" for CSV and XLSX files (cells by row and column, both from 0),
// empty for anything else. The outputs are cleared first; a file that is
// missing, is no regular file (a device or pipe would hang the reading),
// is larger than the limits below or cannot be parsed leaves them empty
// apart from the kind, and error (when given) says why.
//
// CSV fields follow RFC 4180: a quoted field keeps its commas and line
// breaks, and a doubled quote inside it is one quote. Blank lines hold no
// cells but keep their row number. XLSX files give the workbook's active
// sheet, every value as text, up to the first cell whose text is empty.
QUARVEL_EXPORT void readVarTextDataFile(const QString &path, QList<QString> &rows, QString &fileType,
                                        QMap<int, QMap<int, QString>> &cells, QString *error = nullptr);

namespace VarTextDataFile {
// Text and CSV files are read whole; larger ones are refused.
inline constexpr qint64 maxTextBytes = 64LL * 1024 * 1024;
// Cells (or text rows) kept from one file, whatever its kind.
inline constexpr qint64 maxCells = 20'000'000;
} // namespace VarTextDataFile
