/*
 * Sorts serial ports into command and data channel by the USB interface number read from sysfs.
 * The two-argument find lists the system's ports and passes them to its overload, which asks
 * interfaceNumber about each name and ignores numbers other than 0 and 2.
 */
#include "UsbSerialPortFinder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

void UsbSerialPortFinder::find(QString &command, QString &data)
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    find(command, data, QStringLiteral("/sys/class/tty"), names);
}

void UsbSerialPortFinder::find(QString &command, QString &data, const QString &ttyClassRoot,
                               const QStringList &portNames)
{
    for (const QString &name : portNames) {
        const int number = interfaceNumber(ttyClassRoot, name);
        qDebug().noquote() << "硬件实例ID:" << name
                           << (number >= 0 ? QStringLiteral("MI_%1").arg(number, 2, 10, QLatin1Char('0')) : QString());
        if (number == 0)
            command = name;
        else if (number == 2)
            data = name;
        qDebug() << "------------------------";
    }
}

int UsbSerialPortFinder::interfaceNumber(const QString &ttyClassRoot, const QString &portName)
{
    // Port names come from the system, but a '/' or ".." must still not walk
    // out of the tty class folder.
    if (portName.isEmpty() || portName.contains(QLatin1Char('/')) || portName.startsWith(QLatin1Char('.')))
        return -1;
    // ttyACM's "device" is the interface itself; usb-serial's ttyUSB sits one
    // level below it.
    QString dir = QFileInfo(ttyClassRoot + QLatin1Char('/') + portName + QStringLiteral("/device")).canonicalFilePath();
    // Looks in the device folder itself and at most two levels above it. A path that does not
    // resolve is empty, so the loop is skipped and the result is -1.
    for (int level = 0; level < 3 && !dir.isEmpty(); ++level) {
        QFile file(dir + QStringLiteral("/bInterfaceNumber"));
        if (file.open(QIODevice::ReadOnly)) {
            bool ok = false;
            // The number is hexadecimal text: "0a" means 10. The first file that opens decides,
            // even when its text does not parse.
            const int number = file.read(16).trimmed().toInt(&ok, 16);
            return ok ? number : -1;
        }
        // The root folder is its own parent, so the climb ends there.
        const QString parent = QFileInfo(dir).path();
        if (parent == dir)
            break;
        dir = parent;
    }
    return -1;
}
