#include "VarTextRows.h"

#include "text/TextParam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

// A text's date and data-file parts, edited in the variable-text element
// window as the operator reaches it (the text picked by its row, its part
// double-clicked, a field typed and OK clicked). The job then marks what
// the part reads: its strokes are those of a plain text holding it.
namespace {

using namespace VarTextMarks;

QGraphicsItem *dateText = nullptr;
QGraphicsItem *fileText = nullptr;

// A date of whole days, which every offset row changes.
const QString dateFormat = QStringLiteral("yyyyMMdd");

QGraphicsItem *textOnce(FieldTableWindow &w, QGraphicsItem *&text)
{
    if (!text) {
        text = w.road.addText(QStringLiteral("0000"));
        w.facade()->setSelected(nullptr, false);
    }
    return text;
}

void setPart(FieldTableWindow &w, QGraphicsItem *text, const s_varTextData &data, const QString &shown)
{
    s_textParam *record = w.facade()->getTextParam(text);
    record->varTextData = data;
    record->text = shown;
    w.facade()->setTextParam(text, record);
    w.facade()->setVarText(text, true);
    // Picked afresh, the part list reads the element set here.
    w.facade()->setSelected(nullptr, false);
}

// The date part with no offset.
void resetDate(FieldTableWindow &w)
{
    s_datetime date;
    date.format = dateFormat;
    s_varTextData data;
    const QString today = QDateTime::currentDateTime().toString(dateFormat);
    data.textList = {{{DateTime, today}}};
    data.dateList.insert(0, date);
    setPart(w, textOnce(w, dateText), data, today);
}

// The date now moved by the offset, as a clock-watcher reads it: years,
// months and days on the calendar, then hours, minutes and seconds.
QString dateMovedBy(int unit, qint64 offset)
{
    QDateTime time = QDateTime::currentDateTime();
    switch (unit) {
    case 0: time = time.addYears(int(offset)); break;
    case 1: time = time.addMonths(int(offset)); break;
    case 2: time = time.addDays(offset); break;
    case 3: time = time.addSecs(offset * 3600); break;
    case 4: time = time.addSecs(offset * 60); break;
    default: time = time.addSecs(offset); break;
    }
    return time.toString(dateFormat);
}

FieldRow offsetRow(const char *name, int unit, double limit)
{
    FieldRow row{QStringLiteral("variable text, date"), QLatin1String(name), -limit, limit, true, 0, QString()};
    row.reset = resetDate;
    row.open = [name](FieldTableWindow &w) { return elementField(w, dateText, name); };
    row.apply = closeElementWindow;
    row.controllerHolds = [unit](FieldTableWindow &w, double value, bool) {
        const qint64 offset = qint64(value);
        return marksAsText(w, dateText, [unit, offset] { return dateMovedBy(unit, offset); });
    };
    return row;
}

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

const FieldTable::Registration varTextPagesRows("VarTextPages", [](std::vector<FieldRow> &rows) {
    // Years, days and seconds: the calendar's two steps and the clock's,
    // seconds as far as their int goes.
    rows.push_back(offsetRow("AnnualOffsetLE", 0, 1000));
    rows.push_back(offsetRow("DayOffsetLE", 2, 366000));
    rows.push_back(offsetRow("SecondOffsetLE", 5, 2147483647));

    // The row of the data file marked: the row typed, counted from 0, one
    // the file holds.
    FieldRow fileRow{QStringLiteral("variable text, data file"), QStringLiteral("CurrentRowLE"), 0, fileRows - 1, true,
                     0, QString()};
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
