#include "EngravingRows.h"

#include <cmath>

// The 3D engraving page's model sides and place: each decoded in the
// extent of the dots the page's Mark sent and the lift's travel
// (EngravingRows.h).
namespace {

using namespace EngravingRows;

const FieldTable::Registration engravingModelRows("EngravingModel", [](std::vector<FieldRow> &rows) {
    // A side sets the one scale that keeps the proportions; the sides
    // follow the scale the reset puts in force. Each side's range is what
    // the scale's gives it, to thousandths. The height is seen in the
    // lift's travel as well.
    const struct
    {
        const char *name;
        double unitSide;
        bool deep;
    } sides[] = {{"doubleSpinBox_ModelXSize", kBoxX, false},
                 {"doubleSpinBox_ModelYSize", kBoxY, false},
                 {"doubleSpinBox_ModelZSize", kBoxZ, true}};
    for (const auto &s : sides) {
        const double low = std::ceil(s.unitSide * 0.001 * 1000 - 1e-6) / 1000;
        FieldRow side = engravingRow(s.name, low, s.unitSide * 500, true, 3, "mm", s.unitSide * 1.5);
        side.controllerHolds = [unitSide = s.unitSide, deep = s.deep](FieldTableWindow &w, double value,
                                                                     bool accepted) {
            return engravingMarksBox(w, value / unitSide, {}, accepted, deep);
        };
        rows.push_back(side);
    }

    FieldRow placeX = engravingRow("doubleSpinBox_skewX", -500, 500, true, 2, "mm", 10.5);
    placeX.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingMarksBox(w, 1, {value, 0}, accepted);
    };
    rows.push_back(placeX);
    FieldRow placeY = engravingRow("doubleSpinBox_skewY", -500, 500, true, 2, "mm", 10.5);
    placeY.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingMarksBox(w, 1, {0, value}, accepted);
    };
    rows.push_back(placeY);
    // The height moves the model in the view only: the job starts where
    // the lift stands, so it marks the box as at 0, at the centre and to
    // its depth, and never takes the height for another axis.
    FieldRow placeZ = engravingRow("doubleSpinBox_skewZ", -500, 500, true, 2, "mm", 10.5);
    placeZ.controllerHolds = [](FieldTableWindow &w, double, bool accepted) {
        return engravingMarksBox(w, 1, {}, accepted, true);
    };
    rows.push_back(placeZ);
});

} // namespace
