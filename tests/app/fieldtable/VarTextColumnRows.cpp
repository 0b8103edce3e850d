#include "VarTextRows.h"

#include "text/TextParam.h"

// A text's data-file part read from a table: the column typed is the cell
// marked, one the table holds (a column past its widest row would mark an
// empty cell). Its date part's minutes are kept here, so that each group
// stays within its time.
namespace {

QGraphicsItem *tableText = nullptr;

// A table of four rows and three columns: the cell of column c in row k
// reads the letter c from A, then k.
constexpr int tableRows = 4;
constexpr int tableColumns = 3;

QString tableCell(int row, int column)
{
    return QStringLiteral("%1%2").arg(QChar(char16_t(u'A' + column))).arg(row);
}

void resetTable(FieldTableWindow &w)
{
    s_fileRead file;
    file.fileType = QStringLiteral("excel");
    file.filePath = QStringLiteral("fieldtable-columns.xlsx");
    for (int k = 0; k < tableRows; ++k) {
        for (int c = 0; c < tableColumns; ++c)
            file.cells[k][c] = tableCell(k, c);
    }
    file.current = 0;
    file.colomn = 0;
    file.cycle = true;
    s_varTextData data;
    data.textList = {{{DataFile, tableCell(0, 0)}}};
    data.fileread.insert(0, file);
    VarTextMarks::setPart(w, VarTextMarks::textOnce(w, tableText), data, tableCell(0, 0));
}

const FieldTable::Registration varTextColumnRows("VarTextColumn", [](std::vector<FieldRow> &rows) {
    FieldRow column{QStringLiteral("variable text, data file"),
                    QStringLiteral("CurrentColLE"),
                    0,
                    tableColumns - 1,
                    true,
                    0,
                    QString()};
    column.reset = resetTable;
    column.open = [](FieldTableWindow &w) { return VarTextMarks::elementField(w, tableText, "CurrentColLE"); };
    column.apply = VarTextMarks::closeElementWindow;
    column.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        const QString wanted = tableCell(0, int(value));
        return VarTextMarks::marksAsText(w, tableText, [wanted] { return wanted; });
    };
    rows.push_back(column);

    rows.push_back(VarTextMarks::dateOffsetRow("MinOffsetLE", 4, 527040000));
});

} // namespace
