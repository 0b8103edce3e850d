#include "VarTextRows.h"

#include "text/TextParam.h"

// A text's serial number written in the digits typed: a number of one
// digit, so that every width pads it, on a text small enough that the
// widest (255 digits) still lies within the field.
namespace {

QGraphicsItem *digitsText = nullptr;

constexpr int smallText = 16;

const FieldTable::Registration varTextDigitsRows("VarTextDigits", [](std::vector<FieldRow> &rows) {
    rows.push_back(VarTextMarks::serialRow(
        digitsText, "SeqBitlineEdit", 0, 255, [](const s_serialText &s) { return s.bits; },
        [](s_serialText &s) { s.current = 7; }, {}, smallText));
});

} // namespace
