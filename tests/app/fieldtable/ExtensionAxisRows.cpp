#include "AxisPageRows.h"

#include "DeviceInfo/AmplifyWidget.h"

// The extension axis page's parameters, each sent by the field itself as
// its "$M5nn" code once accepted, within the command table's ranges.
namespace {

FieldRow extensionRow(const char *name, double low, double high, bool lowIncluded, const char *unit)
{
    return axisPageRow<AmplifyWidget>("extension axis page", "cbAmplifySettings", "btnAmplifySettings", name, low,
                                      high, lowIncluded, unit);
}

const FieldTable::Registration extensionAxisRows("ExtensionAxis", [](std::vector<FieldRow> &rows) {
    const double ratio = 1e9;
    const double speed = 100000;
    rows.push_back(extensionRow("pulses_M502", 0, ratio, false, ""));
    rows.push_back(extensionRow("leads_M503", 0, ratio, false, "mm"));
    rows.push_back(extensionRow("reductionRatio_M504", 0, ratio, false, ""));
    rows.push_back(extensionRow("startSpeed_M507", 0, speed, false, "mm/s"));
    rows.push_back(extensionRow("defaultSpeed_M508", 0, speed, false, "mm/s"));
    rows.push_back(extensionRow("maxSpeed_M509", 0, speed, false, "mm/s"));
    rows.push_back(extensionRow("acceleration_M510", 0, speed, false, "mm/s²"));
    rows.push_back(extensionRow("RunCurrent_M515", 0, 100, true, "%"));
    rows.push_back(extensionRow("RunCurrent_M514", 0, 100, true, "%"));
    rows.push_back(extensionRow("AmplifyDelay_M516", 0, 999999, true, "μs"));
    // The conveyor step of the lens in use, with the three decimals the
    // page shows; the controller names no range of its own.
    FieldRow step = extensionRow("StepDistance_VC016", -1e15, 1e15, true, "mm");
    step.decimals = 3;
    step.inside = 25.125;
    rows.push_back(step);
});

} // namespace
