#include "ObjectBarMarks.h"

#include <cmath>

// The object property bar's code page: the height, spacing and offsets of
// a barcode's readable text. The barcode's record must hold the value
// typed, and the job must mark the text where that value puts it: from
// the marks of the same barcode with every value at 0, the text's box
// taller (in proportion), wider by the spacing between its two
// characters, or moved by the offset. A text put beyond the field sends
// nothing.
namespace {

namespace Marks = ObjectBarMarks;

// The readable text "12" has one space between characters.
constexpr int codeTextGaps = 1;

FieldRow codeTextRow(const char *name, double low, double high, bool lowIncluded, double inside,
                     std::function<double(const s_codeTextParam &)> held,
                     std::function<QRectF(const QRectF &text, double value)> textAt)
{
    FieldRow row{QStringLiteral("object bar, barcode text"), QLatin1String(name), low, high, lowIncluded, 2,
                 QStringLiteral("mm")};
    row.inside = inside;
    row.reset = [](FieldTableWindow &w) {
        Marks::barcodeMarks(w);
        Marks::resetBarcode(w, true, false);
    };
    row.open = [name](FieldTableWindow &w) { return Marks::barField(w, Marks::barcode(w), name); };
    row.controllerHolds = [held, textAt](FieldTableWindow &w, double value, bool) -> QString {
        const Marks::BarcodeMarks marks = Marks::barcodeMarks(w);
        if (!marks.measured())
            return QStringLiteral("the barcode as reset marked nothing");
        const s_codeTextParam record = w.facade()->getBCParam(Marks::barcode(w))->textParam;
        if (std::abs(held(record) - value * PropertyBarValues::sceneUnitsPerMm) > 1e-9)
            return QStringLiteral("the barcode holds %1 units for %2 mm").arg(held(record)).arg(value);
        if (!w.pick(Marks::barcode(w)))
            return QStringLiteral("the barcode could not be picked");
        const QRectF wanted = marks.bars.united(textAt(marks.text, value).normalized());
        return Marks::markedWithin(w, wanted, QStringLiteral("the value puts the barcode at"));
    };
    return row;
}

const FieldTable::Registration objectBarCodeRows("ObjectBarCode", [](std::vector<FieldRow> &rows) {
    // The height the text is scaled to, kept on whole scene units (1/50
    // mm); its width follows in proportion, about its centre.
    FieldRow height = codeTextRow(
        "FontHeightLE", 0, 1000, false, 2.5, [](const s_codeTextParam &t) { return double(t.size); },
        [](const QRectF &text, double value) {
            const double width = text.width() * value / text.height();
            return QRectF(text.center().x() - width / 2, text.top(), width, value);
        });
    height.step = 1.0 / PropertyBarValues::sceneUnitsPerMm;
    rows.push_back(height);

    rows.push_back(codeTextRow(
        "ColSpaceLE", -1000, 1000, true, 1.25, [](const s_codeTextParam &t) { return t.col_margin; },
        [](const QRectF &text, double value) {
            return text.adjusted(-codeTextGaps * value / 2, 0, codeTextGaps * value / 2, 0);
        }));
    rows.push_back(codeTextRow(
        "XOffsetLE", -1000, 1000, true, 1.25, [](const s_codeTextParam &t) { return t.x_offset; },
        [](const QRectF &text, double value) { return text.translated(value, 0); }));
    rows.push_back(codeTextRow(
        "YOffsetLE", -1000, 1000, true, 1.25, [](const s_codeTextParam &t) { return t.y_offset; },
        [](const QRectF &text, double value) { return text.translated(0, value); }));
});

} // namespace
