#pragma once

#include <QHostAddress>
#include <QString>

class ConfigSettings;

// Where the link reaches the controller. The defaults are the controller's
// fixed ports; settings may move them (a test bench, a controller behind a
// port forward) and may name the two USB serial ports outright.
struct LinkSettings
{
    quint16 telnetPort = 23;
    quint16 dataPort = 8989;
    quint16 discoveryPort = 8952;
    QHostAddress discoveryAddress = QHostAddress(QHostAddress::Broadcast);
    QString commandPortName; // empty: found by USB interface number
    QString dataPortName;

    // Group "Link": "TelnetPort", "DataPort", "DiscoveryPort",
    // "DiscoveryAddress", "CommandSerialPort", "DataSerialPort". Missing or
    // invalid values keep the defaults.
    static LinkSettings fromSettings(const ConfigSettings &settings);
};
