/*
 * Reads the link's ports, address, serial names and waits from the settings, starting from the
 * defaults in the struct. Numbers and the address replace a default only when they parse and
 * numbers also lie in range, so one bad entry leaves the others in force.
 */
#include "LinkSettings.h"

#include "ConfigSettings.h"

namespace {
void readPort(const ConfigSettings &settings, const char *key, quint16 &port)
{
    bool ok = false;
    // The range is tested on the int, because the cast would wrap: 65559 would become port 23.
    const int value = settings.value(QStringLiteral("Link"), QLatin1String(key)).toInt(&ok);
    if (ok && value > 0 && value <= 65535)
        port = quint16(value);
}

void readWait(const ConfigSettings &settings, const char *key, int &ms)
{
    bool ok = false;
    const int value = settings.value(QStringLiteral("Link"), QLatin1String(key)).toInt(&ok);
    // No wait shorter than a loopback round trip, none longer than ten minutes.
    if (ok && value >= 50 && value <= 600000)
        ms = value;
}
} // namespace

LinkSettings LinkSettings::fromSettings(const ConfigSettings &settings)
{
    LinkSettings result;
    const QString group = QStringLiteral("Link");
    readPort(settings, "TelnetPort", result.telnetPort);
    readPort(settings, "DataPort", result.dataPort);
    readPort(settings, "DiscoveryPort", result.discoveryPort);
    // Only a literal IP address parses here; a host name gives a null address and the default
    // stays.
    const QHostAddress address(settings.value(group, QStringLiteral("DiscoveryAddress")).toString());
    if (!address.isNull())
        result.discoveryAddress = address;
    // Serial names are taken unchecked; a missing entry leaves an empty name.
    result.commandPortName = settings.value(group, QStringLiteral("CommandSerialPort")).toString();
    result.dataPortName = settings.value(group, QStringLiteral("DataSerialPort")).toString();
    readWait(settings, "ConnectTimeoutMs", result.connectTimeoutMs);
    readWait(settings, "ParameterTimeoutMs", result.parameterTimeoutMs);
    readWait(settings, "DiscoveryWaitMs", result.discoveryWaitMs);
    readWait(settings, "AckTimeoutMs", result.ackTimeoutMs);
    readWait(settings, "StaticBoardLeadMs", result.staticBoardLeadMs);
    return result;
}
