#include "ObjectBarMarks.h"

// The object property bar's code page: the offsets of a barcode's readable
// text, a group of their own beside ObjectBarCodeRows.cpp so that each
// stays within its time. The barcode's record must hold the offset typed,
// and the job must mark the text moved by it from where the same barcode
// marks it with no offset; a text moved beyond the field sends nothing.
namespace {

const FieldTable::Registration objectBarCodeOffsetRows("ObjectBarCodeOffset", [](std::vector<FieldRow> &rows) {
    rows.push_back(ObjectBarMarks::codeTextRow(
        "XOffsetLE", -1000, 1000, true, 1.25, [](const s_codeTextParam &t) { return t.x_offset; },
        [](const QRectF &text, double value) { return text.translated(value, 0); }));
    rows.push_back(ObjectBarMarks::codeTextRow(
        "YOffsetLE", -1000, 1000, true, 1.25, [](const s_codeTextParam &t) { return t.y_offset; },
        [](const QRectF &text, double value) { return text.translated(0, value); }));
});

} // namespace
