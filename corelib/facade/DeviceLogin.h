#pragma once

#include <QByteArray>
#include <QString>

// The controller's login and logout command lines. The login line carries
// the operator's text mixed with the key that the controller's firmware
// shares; the key is a setting ("LoginKey" in group "Device" of the core
// library's "device.ini"), never part of the code, and neither the key
// nor a login line is ever logged.
class DeviceLogin
{
public:
    static constexpr int KeyLength = 30;

    // Empty for an empty text or an unusable key (not 30 printable ASCII
    // characters).
    static QByteArray loginCommand(const QString &text, const QByteArray &key);
    static QByteArray logoutCommand() { return QByteArrayLiteral("$LO\n"); }

    static bool isValidKey(const QByteArray &key);
    // The configured key as stored, possibly empty or invalid.
    static QByteArray configuredKey();
    static QString settingsFileName() { return QStringLiteral("device.ini"); }
};
