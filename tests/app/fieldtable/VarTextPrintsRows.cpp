#include "VarTextRows.h"

#include "text/TextParam.h"

// A text's serial number printed several times before it advances: the
// number advances at the end of a job whose print count, before the job,
// is a whole multiple of the prints per number. The job marks the number
// held; after the controller has ended it, the next job marks the number
// advanced or the same, as the count typed says.
namespace {

QGraphicsItem *printsText = nullptr;

// Counted before the job: the number advances on every print count that
// divides it.
constexpr int printsBefore = 15;

qint64 afterOneJob(const s_serialText &s)
{
    return s.cur_time % s.time == 0 ? qint64(s.current) + s.step : s.current;
}

const FieldTable::Registration varTextPrintsRows("VarTextPrints", [](std::vector<FieldRow> &rows) {
    // 3 divides the count before the job, the 4 the French case types does not.
    FieldRow prints = VarTextMarks::serialRow(
        printsText, "SeqPrintNumLineEdit", 1, VarTextMarks::largestNumber, [](const s_serialText &s) { return s.time; },
        [](s_serialText &s) { s.cur_time = printsBefore; }, afterOneJob);
    prints.inside = 3;
    rows.push_back(prints);
});

} // namespace
