#include "CorrectionScaleRows.h"

// The first lens's scales, "$CF07" to "$CF12".
namespace {
const FieldTable::Registration correctionScaleRows("CorrectionScale", [](std::vector<FieldRow> &rows) {
    CorrectionScale::addRows(rows, 0, 7);
});
} // namespace
