#include "VarTextRows.h"

// A text's date part moved by months and by hours (VarTextRows.h): the
// date marked is the one the clock gives moved by the offset typed.
namespace {

const FieldTable::Registration varTextMonthRows("VarTextMonth", [](std::vector<FieldRow> &rows) {
    rows.push_back(VarTextMarks::dateOffsetRow("MoonOffsetLE", 1, 12000));
    rows.push_back(VarTextMarks::dateOffsetRow("HourOffsetLE", 3, 8784000));
});

} // namespace
