#include "AxisPageRows.h"

#include "DeviceInfo/ZAxisWidget.h"

// The Z axis page's places on the lift's travel: the secondary origin, the
// position offset and the position itself, each sent by the field as its
// "$M2nn" code once accepted. The simulated controller reports no travel of
// its own ("$M210", "$M211"), so each is held within the 100 mm the link
// assumes. A position sent is where the controller then reports the lift.
namespace {

FieldRow positionRow(const char *name)
{
    return axisPageRow<ZAxisWidget>("Z axis page", "cbZAxisSettings", "btnZAxisSettings", name, -100, 100, true,
                                    "mm");
}

const FieldTable::Registration zAxisPositionRows("ZAxisPosition", [](std::vector<FieldRow> &rows) {
    rows.push_back(positionRow("origin_M202"));
    rows.push_back(positionRow("positionOffset_M227"));
    rows.push_back(positionRow("coordinate_M206"));
});

} // namespace
