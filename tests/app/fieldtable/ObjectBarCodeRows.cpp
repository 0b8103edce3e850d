#include "ObjectBarMarks.h"

#include <cmath>

// The object property bar's code page: the height and spacing of a
// barcode's readable text (its offsets are a group of their own,
// ObjectBarCodeOffsetRows.cpp). The barcode's record must hold the value
// typed, and the job must mark the text where that value puts it: from
// the marks of the same barcode with every value at 0, the text's box
// taller (in proportion) or wider by the spacing between its two
// characters. A text put beyond the field sends nothing.
namespace {

namespace Marks = ObjectBarMarks;

const FieldTable::Registration objectBarCodeRows("ObjectBarCode", [](std::vector<FieldRow> &rows) {
    // The height the text is scaled to, kept on whole scene units (1/50
    // mm); its width follows in proportion, about its centre.
    FieldRow height = Marks::codeTextRow(
        "FontHeightLE", 0, 1000, false, 2.5, [](const s_codeTextParam &t) { return double(t.size); },
        [](const QRectF &text, double value) {
            const double width = text.width() * value / text.height();
            return QRectF(text.center().x() - width / 2, text.top(), width, value);
        });
    height.step = 1.0 / PropertyBarValues::sceneUnitsPerMm;
    rows.push_back(height);

    rows.push_back(Marks::codeTextRow(
        "ColSpaceLE", -1000, 1000, true, 1.25, [](const s_codeTextParam &t) { return t.col_margin; },
        [](const QRectF &text, double value) {
            return text.adjusted(-Marks::codeTextGaps * value / 2, 0, Marks::codeTextGaps * value / 2, 0);
        }));
});

} // namespace
