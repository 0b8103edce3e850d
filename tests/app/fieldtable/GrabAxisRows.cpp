#include "AxisPageRows.h"

#include "DeviceInfo/GrabPlateWidget.h"

// The grab axis page's parameters, each sent by the field itself as its
// "$M4nn" code once accepted, within the command table's ranges. Its lead
// is a hidden row.
namespace {

FieldRow grabRow(const char *name, double low, double high, bool lowIncluded, const char *unit)
{
    return axisPageRow<GrabPlateWidget>("grab axis page", "cbGrabSettings", "btnGrabSettings", name, low, high,
                                        lowIncluded, unit);
}

const FieldTable::Registration grabAxisRows("GrabAxis", [](std::vector<FieldRow> &rows) {
    const double ratio = 1e9;
    const double speed = 100000;
    rows.push_back(grabRow("pulses_M402", 0, ratio, false, ""));
    rows.push_back(grabRow("reductionRatio_M404", 0, ratio, false, ""));
    rows.push_back(grabRow("startSpeed_M407", 0, speed, false, "mm/s"));
    rows.push_back(grabRow("RunCurrent_M414", 0, 100, true, "%"));
    rows.push_back(grabRow("defaultSpeed_M408", 0, speed, false, "mm/s"));
    rows.push_back(grabRow("maxSpeed_M409", 0, speed, false, "mm/s"));
    rows.push_back(grabRow("acceleration_M410", 0, speed, false, "mm/s²"));
    rows.push_back(grabRow("GrabDelay_M416", 0, 999999, true, "μs"));
});

} // namespace
