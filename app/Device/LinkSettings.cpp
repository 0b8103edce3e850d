#include "LinkSettings.h"

#include "ConfigSettings.h"

namespace {
void readPort(const ConfigSettings &settings, const char *key, quint16 &port)
{
    bool ok = false;
    const int value = settings.value(QStringLiteral("Link"), QLatin1String(key)).toInt(&ok);
    if (ok && value > 0 && value <= 65535)
        port = quint16(value);
}
} // namespace

LinkSettings LinkSettings::fromSettings(const ConfigSettings &settings)
{
    LinkSettings result;
    const QString group = QStringLiteral("Link");
    readPort(settings, "TelnetPort", result.telnetPort);
    readPort(settings, "DataPort", result.dataPort);
    readPort(settings, "DiscoveryPort", result.discoveryPort);
    const QHostAddress address(settings.value(group, QStringLiteral("DiscoveryAddress")).toString());
    if (!address.isNull())
        result.discoveryAddress = address;
    result.commandPortName = settings.value(group, QStringLiteral("CommandSerialPort")).toString();
    result.dataPortName = settings.value(group, QStringLiteral("DataSerialPort")).toString();
    return result;
}
