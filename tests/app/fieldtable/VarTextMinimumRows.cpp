#include "VarTextRows.h"

#include "text/TextParam.h"

// A text's serial number at its maximum, counting round: the job marks the
// maximum; after the controller has ended it, the number starts again at
// the minimum typed, which the next job marks.
namespace {

QGraphicsItem *minimumText = nullptr;

const FieldTable::Registration varTextMinimumRows("VarTextMinimum", [](std::vector<FieldRow> &rows) {
    rows.push_back(VarTextMarks::serialRow(
        minimumText, "MinimumSeqNumLineEdit", 0, VarTextMarks::largestNumber,
        [](const s_serialText &s) { return s.start; }, [](s_serialText &s) { s.current = s.end; },
        [](const s_serialText &s) { return qint64(s.start); }));
});

} // namespace
