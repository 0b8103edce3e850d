#include "VarTextRows.h"

#include "text/TextParam.h"

#include <algorithm>

// A text's serial number: the step it counts by, up or (negative) down.
// The step shows only once the number advances, so its rows mark twice:
// the number held, then, after the controller has ended that job, the
// number one step on.
namespace {

QGraphicsItem *stepText = nullptr;

// The number after one finished job: the next one while current + step
// stays at or below the maximum (a step of 0 or more) or at or above the
// minimum (a negative step); past it, a round count starts again at the
// minimum counting up and at the maximum otherwise, and any other count
// stays where it is.
qint64 steppedOnce(const s_serialText &s)
{
    const qint64 next = qint64(s.current) + s.step;
    qint64 value = s.current;
    if (s.step >= 0 ? next <= s.end : next >= s.start)
        value = next;
    else if (s.cycle)
        value = s.step > 0 ? s.start : s.end;
    return std::clamp<qint64>(value, s.start, s.end);
}

const FieldTable::Registration varTextStepRows("VarTextStep", [](std::vector<FieldRow> &rows) {
    const auto step = [](const s_serialText &s) { return s.step; };
    // From 0, round: a step down passes the minimum at once and starts
    // again at the maximum.
    rows.push_back(VarTextMarks::serialRow(stepText, "SeqSteplineEdit", VarTextMarks::leastNumber,
                                           VarTextMarks::largestNumber, step, [](s_serialText &) {}, steppedOnce));

    // Counting down from 5000, not round: a step that passes either end
    // leaves the number where it is.
    FieldRow down = VarTextMarks::serialRow(
        stepText, "SeqSteplineEdit", VarTextMarks::leastNumber, VarTextMarks::largestNumber, step,
        [](s_serialText &s) {
            s.current = 5000;
            s.step = -1;
            s.cycle = false;
        },
        steppedOnce);
    down.page = QStringLiteral("variable text, serial counting down");
    down.inside = -25;
    rows.push_back(down);
});

} // namespace
