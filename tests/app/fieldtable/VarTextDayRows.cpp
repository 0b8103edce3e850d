#include "VarTextRows.h"

// A text's date part moved by whole days, typed in the variable-text
// element window and read back from what is marked, as VarTextDateRows.cpp
// does for years.
namespace {

const FieldTable::Registration varTextDayRows("VarTextDay", [](std::vector<FieldRow> &rows) {
    rows.push_back(VarTextMarks::dateOffsetRow("DayOffsetLE", 2, 366000));
});

} // namespace
