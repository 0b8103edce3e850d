// Text the controller sends on the command channel (device information,
// parameter dumps, status lines) and the answer to a discovery broadcast,
// through the same parsing steps the program applies to them.
#include "Device/ComNetwork.h"
#include "Device/ControllerReplies.h"
#include "Device/DeviceState.h"

#include "FuzzSupport.h"

#include <QHostAddress>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    dev_info device;
    if (ControllerReplies::extractDeviceInfo(text, device))
        ControllerReplies::usbDeviceItemText(device);

    QMap<QString, QString> codes = ControllerReplies::collectCodes(text);
    ControllerReplies::isIncrementalDump(codes, text);
    ControllerReplies::dropOutOfRange(codes);
    // No size the program would store and act on is left out of range.
    for (const char *code : {"$130", "$FM01", "$FM11"}) {
        const auto it = codes.constFind(QLatin1String(code));
        if (it != codes.cend())
            FUZZ_CHECK(ControllerReplies::isFieldSizeInRange(it.value().trimmed().toDouble()));
    }

    // Status lines after the dump was taken over, on the board that switches
    // lenses, so the lens lines act on the dump's values.
    ConnectedDevice.DevModel = QStringLiteral("VK-B");
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    ControllerReplies::applyStatusLines(text);
    ControllerReplies::statusText(DeviceStatusMap.value(QStringLiteral("status")).toString(),
                                  DeviceStatusMap.value(QStringLiteral("errorCode")).toString());
    if (CommonApi::GlobaDevParam.contains(QStringLiteral("$130")))
        FUZZ_CHECK(ControllerReplies::isFieldSizeInRange(
            CommonApi::GlobaDevParam.value(QStringLiteral("$130")).toString().trimmed().toDouble()));
    if (DeviceStatusMap.contains(QStringLiteral("thickness")))
        FUZZ_CHECK(std::isfinite(DeviceStatusMap.value(QStringLiteral("thickness")).toDouble()));
    CommonApi::GlobaDevParam.clear();
    DeviceStatusMap.clear();
    ConnectedDevice = dev_info();

    dev_info found;
    if (ComNetwork::PackageParse(bytes, QHostAddress(QHostAddress::LocalHost), found))
        ControllerReplies::discoveryItemText(found.Model, found.MAC);
    return 0;
}
