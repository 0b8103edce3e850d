#include "Device/UsbSerialPortFinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// A sysfs-like tree: devices with interface folders, and class/tty entries
// whose "device" links point into it.
void makeInterface(const QString &root, const QString &interfacePath, const QByteArray &number)
{
    QDir().mkpath(root + interfacePath);
    QFile file(root + interfacePath + QStringLiteral("/bInterfaceNumber"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(number + '\n');
}

void makeTty(const QString &root, const QString &name, const QString &deviceTarget)
{
    QDir().mkpath(root + QStringLiteral("/devices/") + deviceTarget);
    QDir().mkpath(root + QStringLiteral("/class/tty/") + name);
    QVERIFY(QFile::link(root + QStringLiteral("/devices/") + deviceTarget,
                        root + QStringLiteral("/class/tty/") + name + QStringLiteral("/device")));
}
} // namespace

class TestUsbSerialPortFinder : public QObject
{
    Q_OBJECT
private slots:
    void matchesInterfaceNumbers()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        // Controller one: a CDC device, the tty's device is the interface.
        makeInterface(root, QStringLiteral("/devices/usb1/1-1/1-1:1.0"), "00");
        makeInterface(root, QStringLiteral("/devices/usb1/1-1/1-1:1.2"), "02");
        makeTty(root, QStringLiteral("ttyACM0"), QStringLiteral("usb1/1-1/1-1:1.0"));
        makeTty(root, QStringLiteral("ttyACM1"), QStringLiteral("usb1/1-1/1-1:1.2"));
        // Controller two: a usb-serial device, one level below its interface.
        makeInterface(root, QStringLiteral("/devices/usb1/1-2/1-2:1.0"), "00");
        makeTty(root, QStringLiteral("ttyUSB0"), QStringLiteral("usb1/1-2/1-2:1.0/ttyUSB0"));
        // Not USB at all, and a USB interface of another number.
        makeTty(root, QStringLiteral("ttyS0"), QStringLiteral("platform/serial8250"));
        makeInterface(root, QStringLiteral("/devices/usb1/1-3/1-3:1.1"), "01");
        makeTty(root, QStringLiteral("ttyACM2"), QStringLiteral("usb1/1-3/1-3:1.1"));

        const QString tty = root + QStringLiteral("/class/tty");
        QCOMPARE(UsbSerialPortFinder::interfaceNumber(tty, QStringLiteral("ttyACM1")), 2);
        QCOMPARE(UsbSerialPortFinder::interfaceNumber(tty, QStringLiteral("ttyUSB0")), 0);
        QCOMPARE(UsbSerialPortFinder::interfaceNumber(tty, QStringLiteral("ttyS0")), -1);
        QCOMPARE(UsbSerialPortFinder::interfaceNumber(tty, QStringLiteral("missing")), -1);
        QCOMPARE(UsbSerialPortFinder::interfaceNumber(tty, QStringLiteral("../tty/ttyACM0")), -1);

        QString command;
        QString data;
        UsbSerialPortFinder::find(command, data, tty, {QStringLiteral("ttyACM0"), QStringLiteral("ttyACM1")});
        QCOMPARE(command, QStringLiteral("ttyACM0"));
        QCOMPARE(data, QStringLiteral("ttyACM1"));

        // The last port listed wins, as with two controllers plugged in.
        UsbSerialPortFinder::find(command, data, tty,
                                  {QStringLiteral("ttyACM0"), QStringLiteral("ttyACM1"), QStringLiteral("ttyS0"),
                                   QStringLiteral("ttyACM2"), QStringLiteral("ttyUSB0")});
        QCOMPARE(command, QStringLiteral("ttyUSB0"));
        QCOMPARE(data, QStringLiteral("ttyACM1"));

        // Nothing found leaves the names as they were.
        QString keepCommand = QStringLiteral("x");
        QString keepData;
        UsbSerialPortFinder::find(keepCommand, keepData, tty, {QStringLiteral("ttyS0")});
        QCOMPARE(keepCommand, QStringLiteral("x"));
        QVERIFY(keepData.isEmpty());
    }
};

VELTRANE_TEST(TestUsbSerialPortFinder)
#include "tst_UsbSerialPortFinder.moc"
