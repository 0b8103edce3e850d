#include "VarTextRows.h"

#include "text/TextParam.h"

// A text's serial number: the step it counts by. The step shows only once
// the number advances, so its row marks twice: the number held, then, after
// the controller has ended that job, the number one step on.
namespace {

QGraphicsItem *stepText = nullptr;

const FieldTable::Registration varTextStepRows("VarTextStep", [](std::vector<FieldRow> &rows) {
    rows.push_back(VarTextMarks::serialRow(
        stepText, "SeqSteplineEdit", 0, VarTextMarks::largestNumber, [](const s_serialText &s) { return s.step; },
        [](s_serialText &) {}, [](const s_serialText &s) { return qint64(s.current) + s.step; }));
});

} // namespace
