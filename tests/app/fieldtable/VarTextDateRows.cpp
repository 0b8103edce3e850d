#include "VarTextRows.h"

// A text's date part, edited in the variable-text element window as the
// operator reaches it (the text picked by its row, its part double-clicked,
// an offset typed and OK clicked). The job then marks the date the clock
// gives moved by that offset: its strokes are those of a plain text
// holding it. Each offset runs as a group of its own (days in
// VarTextDayRows.cpp, seconds beside the data file's row), so that none
// passes its time on two busy cores.
namespace {

const FieldTable::Registration varTextDateRows("VarTextDate", [](std::vector<FieldRow> &rows) {
    rows.push_back(VarTextMarks::dateOffsetRow("AnnualOffsetLE", 0, 1000));
});

} // namespace
