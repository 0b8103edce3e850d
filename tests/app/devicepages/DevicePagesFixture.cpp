#include "DevicePagesFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QTest>

DevicePages &DevicePages::instance()
{
    static DevicePages pages;
    return pages;
}

DevicePages::DevicePages()
    : exchange(ExchangeFixture::instance())
{
    pulseTable = new PluseFrequencyMap;
    ObjectRegistry::registerObject(&powerMapping, QStringLiteral("PowerMapping"));
    ObjectRegistry::registerObject(pulseTable, QStringLiteral("PluseFrequencyMap"));
    ObjectRegistry::registerObject(&camera, QStringLiteral("MainWindow"));
    ObjectRegistry::registerObject(&markingPanel, QStringLiteral("MarkSettingsWidget"));
}

void DevicePages::reset()
{
    exchange.reset();
    powerMapping.shown.clear();
    camera.calls.clear();
    camera.image = QImage();
    markingPanel.updates = 0;
    pulseTable->hide();
    for (const char *key : {"System/LaserSource_tabIndex", "System/CameraUniqueID", "System/CameraExposure",
                            "System/CameraID"})
        exchange.settings->remove(QLatin1String(key));
}

bool DevicePages::connect(bool dataLink)
{
    if (dataLink)
        return exchange.connectNetwork();
    exchange.link->setConnectType(0);
    exchange.link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    return QTest::qWaitFor([this] { return exchange.link->isTelnetConnected() && exchange.simulator.telnetConnected(); },
                           5000);
}

QList<QByteArray> DevicePages::sentLines()
{
    if (exchange.link->isTelnetConnected()) {
        exchange.link->sendTelnet(QByteArrayLiteral("$SYNC\n"));
        const bool arrived = QTest::qWaitFor(
            [this] { return !exchange.simulator.commandLines().isEmpty() && exchange.simulator.commandLines().last() == "$SYNC"; },
            5000);
        if (!arrived)
            return {"marker never arrived"};
        QList<QByteArray> lines = exchange.simulator.commandLines();
        lines.removeAll("$SYNC");
        return lines;
    }
    QCoreApplication::processEvents();
    return exchange.simulator.commandLines();
}

QByteArray DevicePages::loginLine(const QString &id) const
{
    return exchange.quarvel->grblLogin(id).trimmed();
}
