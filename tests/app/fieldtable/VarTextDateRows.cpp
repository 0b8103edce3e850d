#include "VarTextRows.h"

// A text's date part, edited in the variable-text element window as the
// operator reaches it (the text picked by its row, its part double-clicked,
// an offset typed and OK clicked). The job then marks the date the clock
// gives moved by that offset: its strokes are those of a plain text
// holding it. The seconds' offset runs in the data-file group.
namespace {

const FieldTable::Registration varTextDateRows("VarTextDate", [](std::vector<FieldRow> &rows) {
    // Years and days: the calendar's two kinds of step.
    rows.push_back(VarTextMarks::dateOffsetRow("AnnualOffsetLE", 0, 1000));
    rows.push_back(VarTextMarks::dateOffsetRow("DayOffsetLE", 2, 366000));
});

} // namespace
