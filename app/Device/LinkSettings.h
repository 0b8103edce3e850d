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

    // Bounded waits in milliseconds: a network channel that neither opens
    // nor fails, the controller's device information and parameters after
    // the command channel opened, the answers to a discovery broadcast, and
    // the acknowledgement of a data frame before it is sent again.
    int connectTimeoutMs = 5000;
    int parameterTimeoutMs = 10000;
    int discoveryWaitMs = 3000;
    int ackTimeoutMs = 15000;
    // How long the static board is given between the start command and the
    // job's data (a bench board or newer firmware may take it sooner).
    int staticBoardLeadMs = 300;

    // Group "Link": "TelnetPort", "DataPort", "DiscoveryPort",
    // "DiscoveryAddress", "CommandSerialPort", "DataSerialPort",
    // "ConnectTimeoutMs", "ParameterTimeoutMs", "DiscoveryWaitMs",
    // "AckTimeoutMs", "StaticBoardLeadMs". Missing or invalid values keep
    // the defaults.
    static LinkSettings fromSettings(const ConfigSettings &settings);
};
