#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QString>

// One controller found by discovery, held as item data of the device list.
struct DeviceInfo
{
    QString model;
    QHostAddress address;
    QString mac;
};

Q_DECLARE_METATYPE(DeviceInfo)
