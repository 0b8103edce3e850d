#include "VarTextRows.h"

#include "text/TextParam.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// A text's data-file part, and its date part's seconds, edited in the
// variable-text element window as the operator reaches it (the text picked
// by its row, its part double-clicked, a field typed and OK clicked). The
// job then marks what the part reads: its strokes are those of a plain
// text holding it.
namespace {

using namespace VarTextMarks;

QGraphicsItem *fileText = nullptr;

// A data file of four short lines: line k reads "Rk".
constexpr int fileRows = 4;

QString dataFile()
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("fieldtable-rows.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (int k = 0; k < fileRows; ++k)
            file.write(QStringLiteral("R%1\n").arg(k).toLatin1());
    }
    return path;
}

void resetFile(FieldTableWindow &w)
{
    static const QString path = dataFile();
    s_fileRead file;
    file.fileType = QStringLiteral("txt");
    file.filePath = path;
    for (int k = 0; k < fileRows; ++k)
        file.rows << QStringLiteral("R%1").arg(k);
    file.current = 0;
    file.cycle = true;
    s_varTextData data;
    data.textList = {{{DataFile, file.rows.first()}}};
    data.fileread.insert(0, file);
    setPart(w, textOnce(w, fileText), data, file.rows.first());
}

const FieldTable::Registration varTextFileRows("VarTextFile", [](std::vector<FieldRow> &rows) {
    // The date page's clock step, seconds as far as their int goes: kept
    // here beside the file row so that each group stays within its time.
    rows.push_back(dateOffsetRow("SecondOffsetLE", 5, 2147483647));

    // The row of the data file marked: the row typed, counted from 0, one
    // the file holds.
    FieldRow fileRow{QStringLiteral("variable text, data file"),
                     QStringLiteral("CurrentRowLE"),
                     0,
                     fileRows - 1,
                     true,
                     0,
                     QString()};
    fileRow.reset = resetFile;
    fileRow.open = [](FieldTableWindow &w) { return elementField(w, fileText, "CurrentRowLE"); };
    fileRow.apply = closeElementWindow;
    fileRow.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        const QString row = QStringLiteral("R%1").arg(qint64(value));
        return marksAsText(w, fileText, [row] { return row; });
    };
    rows.push_back(fileRow);
});

} // namespace
