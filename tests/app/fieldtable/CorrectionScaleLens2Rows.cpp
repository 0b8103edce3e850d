#include "CorrectionScaleRows.h"

// The second lens's scales, "$CF27" to "$CF32", on the page switched to
// that lens with its button.
namespace {
const FieldTable::Registration correctionScaleLens2Rows("CorrectionScaleLens2", [](std::vector<FieldRow> &rows) {
    CorrectionScale::addRows(rows, 1, 27);
});
} // namespace
