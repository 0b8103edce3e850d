#pragma once

#include "dev_info.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>

// The program's picture of the controller, shared by every component on the
// user-interface thread. Nothing here is cleared when the link drops: the
// last controller's values stay until another one answers.
namespace CommonApi {
// Parameter codes with their "$" ("$130", "$FM01", "$M206") to the dump's
// texts; status lines store "$M206" and "$HW05" as numbers.
inline QVariantMap GlobaDevParam;
} // namespace CommonApi

// "status", "thickness", "errorCode" and "fm" of the last status lines.
inline QVariantMap DeviceStatusMap;

// The connected controller; Model reads "未连接" until one has answered.
inline dev_info ConnectedDevice;

// 0 USB serial, 1 network; stored as "connectMode" in group "System".
inline int32_t ConnectMode = 0;

// Every model-dependent decision goes through these two tests of DevModel;
// a record may pass both, or neither.
namespace DeviceModel {
inline bool isVkA(const dev_info &device = ConnectedDevice)
{
    return device.DevModel.contains(QLatin1String("VK-A"));
}
inline bool isVkB(const dev_info &device = ConnectedDevice)
{
    return device.DevModel.contains(QLatin1String("VK-B"));
}
} // namespace DeviceModel
