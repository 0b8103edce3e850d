#include "VarTextRows.h"

#include "text/TextParam.h"

// A text's serial number printed five times before it advances, and the
// count of prints made so far typed: the number advances at the end of a
// job when that count is a whole multiple of five. The job marks the
// number held; after the controller has ended it, the next job marks the
// number advanced or the same, as the count typed says.
namespace {

QGraphicsItem *countText = nullptr;

constexpr int printsPerNumber = 5;

const FieldTable::Registration varTextCountRows("VarTextCount", [](std::vector<FieldRow> &rows) {
    // 10 is a multiple of the prints per number, the 11 the French case
    // types is not; neither is the top count.
    FieldRow count = VarTextMarks::serialRow(
        countText, "CurrentSeriNumLineEdit", 0, VarTextMarks::largestNumber,
        [](const s_serialText &s) { return s.cur_time; }, [](s_serialText &s) { s.time = printsPerNumber; },
        [](const s_serialText &s) { return s.cur_time % s.time == 0 ? qint64(s.current) + s.step : s.current; });
    count.inside = 10;
    rows.push_back(count);
});

} // namespace
