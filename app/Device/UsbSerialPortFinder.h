#pragma once

#include <QString>
#include <QStringList>

// Finds the serial ports of the controller's two USB interfaces: interface 0
// carries the command channel, interface 2 the data channel. The kernel
// exposes each tty's USB interface number in sysfs.
class UsbSerialPortFinder
{
public:
    // Fills command and data with the port names found among the present
    // serial ports; a name stays unchanged when its interface is absent. With
    // two controllers plugged in the last one listed wins.
    static void find(QString &command, QString &data);

    // The same over the given tty class folder and port names.
    static void find(QString &command, QString &data, const QString &ttyClassRoot, const QStringList &portNames);

    // The USB interface number of a tty, or -1 when it is not a USB interface.
    static int interfaceNumber(const QString &ttyClassRoot, const QString &portName);
};
