#include "ObjectBarMarks.h"

// The object property bar's text page: a circular text's start angle and
// angle range, a group of their own beside ObjectBarTextRows.cpp so that
// each stays within its time. Each value must be the one the text holds,
// and the job must mark the text where the screen shows it.
namespace {

const FieldTable::Registration objectBarArcRows("ObjectBarArc", [](std::vector<FieldRow> &rows) {
    rows.push_back(ObjectBarMarks::arcRow("StartAngleLineEdit", 0, 360, true, 108.25, &s_textParam::arcstart, 1));
    rows.push_back(ObjectBarMarks::arcRow("AngleRangeLineEdit", 0, 360, false, 108.25, &s_textParam::arcrange, 1));
});

} // namespace
