#include "AxisPageRows.h"

#include "DeviceInfo/ZAxisWidget.h"

// The Z axis page's parameters, each sent by the field itself as its "$M2nn"
// code once accepted. The page is opened as the operator opens it: the
// device configuration window from the menu, the axis ticked, then its
// "设置" button.
namespace {

FieldRow axisRow(const char *name, double low, double high, bool lowIncluded, const char *unit)
{
    return axisPageRow<ZAxisWidget>("Z axis page", "cbZAxisSettings", "btnZAxisSettings", name, low, high,
                                    lowIncluded, unit);
}

const FieldTable::Registration axisRows("Axis", [](std::vector<FieldRow> &rows) {
    // The ranges of the controller's command table: ratios and speeds above
    // 0, currents in percent, the homing timeout up to an hour.
    const double ratio = 1e9;
    const double speed = 100000;
    rows.push_back(axisRow("leads_M201", 0, ratio, false, "mm"));
    rows.push_back(axisRow("acceleration_M213", 0, speed, false, "mm/s²"));
    rows.push_back(axisRow("reductionRatio_M209", 0, ratio, false, ""));
    rows.push_back(axisRow("autoSpeed_M204", 0, speed, false, "mm/s"));
    rows.push_back(axisRow("manualSpeed_M205", 0, speed, false, "mm/s"));
    rows.push_back(axisRow("pulses_M207", 0, ratio, false, ""));
    rows.push_back(axisRow("RunCurrent_M225", 0, 100, true, "%"));
    rows.push_back(axisRow("return0Speed_M203", 0, speed, false, "mm/s"));
    rows.push_back(axisRow("return0Acceleration_M223", 0, speed, false, "mm/s²"));
    rows.push_back(axisRow("return0Timeout_M224", 0, 3600, true, "s"));
});

} // namespace
