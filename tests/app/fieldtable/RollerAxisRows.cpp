#include "AxisPageRows.h"

#include "DeviceInfo/RollerAxis.h"

// The roller axis page's parameters shown on a "VK-B" controller (its
// pulses per revolution are a "VK-A" row), each sent by the field itself as
// its "$M3nn" code once accepted, within the command table's ranges.
namespace {

FieldRow rollerRow(const char *name, double low, double high, bool lowIncluded, const char *unit)
{
    return axisPageRow<RollerAxis>("roller axis page", "cbRollerSettings", "btnRollerSettings", name, low, high,
                                   lowIncluded, unit);
}

const FieldTable::Registration rollerAxisRows("RollerAxis", [](std::vector<FieldRow> &rows) {
    const double ratio = 1e9;
    const double speed = 100000;
    rows.push_back(rollerRow("leads_M303", 0, ratio, false, "mm"));
    rows.push_back(rollerRow("reductionRatio_M304", 0, ratio, false, ""));
    rows.push_back(rollerRow("startSpeed_M307", 0, speed, false, "mm/s"));
    rows.push_back(rollerRow("RunCurrent_M314", 0, 100, true, "%"));
    rows.push_back(rollerRow("defaultSpeed_M308", 0, speed, false, "mm/s"));
    rows.push_back(rollerRow("maxSpeed_M309", 0, speed, false, "mm/s"));
    rows.push_back(rollerRow("acceleration_M310", 0, speed, false, "mm/s²"));
    rows.push_back(rollerRow("RollerDelay_M316", 0, 999999, true, "μs"));
});

} // namespace
