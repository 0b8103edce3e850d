#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QString>

// One controller as discovery or its device information describes it.
struct dev_info
{
    QString ID;
    QString Model = QStringLiteral("未连接");
    QHostAddress address;
    quint16 port = 0;
    QString MAC;
    QString SN;
    QString HWVer;
    QString SWVer;
    QString spare;
    QString Kernel;
    QString Firmware;
    QString WiFiMode; // "AP" or "STA"
    QString DevModel; // searched for "VK-A" and "VK-B"
};

Q_DECLARE_METATYPE(dev_info)
