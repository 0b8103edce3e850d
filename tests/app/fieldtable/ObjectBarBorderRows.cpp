#include "ObjectBarMarks.h"

#include <cmath>

// The object property bar's code page: the quiet zone of a reversed
// barcode, left and right, above and below. The barcode's record must
// hold the value typed, and the job must mark the zone's edge that far
// outside where the same barcode reversed with no zone marks it; a zone
// beyond the field sends nothing. No zone is negative: it would cut the
// box through the outer bars.
namespace {

namespace Marks = ObjectBarMarks;

FieldRow borderRow(const char *name, double s_barCodeParam::*held, bool across)
{
    FieldRow row{QStringLiteral("object bar, reversed barcode"), QLatin1String(name), 0, 1000, true, 2,
                 QStringLiteral("mm")};
    row.inside = 1.25;
    row.reset = [](FieldTableWindow &w) {
        Marks::barcodeMarks(w);
        Marks::resetBarcode(w, false, true);
    };
    row.open = [name](FieldTableWindow &w) { return Marks::barField(w, Marks::barcode(w), name); };
    row.controllerHolds = [held, across](FieldTableWindow &w, double value, bool) -> QString {
        const Marks::BarcodeMarks marks = Marks::barcodeMarks(w);
        if (!marks.measured())
            return QStringLiteral("the barcode as reset marked nothing");
        const double holds = w.facade()->getBCParam(Marks::barcode(w))->*held;
        if (std::abs(holds - value * PropertyBarValues::sceneUnitsPerMm) > 1e-9)
            return QStringLiteral("the barcode holds %1 units for %2 mm").arg(holds).arg(value);
        if (!w.pick(Marks::barcode(w)))
            return QStringLiteral("the barcode could not be picked");
        const QRectF wanted = across ? marks.reversed.adjusted(-value, 0, value, 0) : marks.reversed.adjusted(0, -value, 0, value);
        return Marks::markedWithin(w, wanted.normalized(), QStringLiteral("the zone puts the barcode at"));
    };
    return row;
}

const FieldTable::Registration objectBarBorderRows("ObjectBarBorder", [](std::vector<FieldRow> &rows) {
    rows.push_back(borderRow("LeftRightLE", &s_barCodeParam::LRWidth, true));
    rows.push_back(borderRow("TopBottomLE", &s_barCodeParam::TBWidth, false));
});

} // namespace
