/*
 * Keeps one set of test doubles for the device pages alive for the whole test run. The constructor
 * registers them by name, reset() empties them between tests, and the calls about links and sent
 * lines are passed on to the exchange fixture.
 */
#include "DevicePagesFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include "TestWait.h"

DevicePages &DevicePages::instance()
{
    static DevicePages pages;
    return pages;
}

DevicePages::DevicePages()
    : exchange(ExchangeFixture::instance())
{
    pulseTable = new PluseFrequencyMap;
    // The names have to match those the pages look up, not the probes' own class names.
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
    // The laser page stores its tab index on closing, so without this the value would outlive its
    // test.
    for (const char *key : {"System/LaserSource_tabIndex", "System/CameraUniqueID", "System/CameraExposure",
                            "System/CameraID"})
        exchange.settings->remove(QLatin1String(key));
}

bool DevicePages::connect(bool dataLink)
{
    return dataLink ? exchange.connectNetwork() : exchange.connectCommandLink();
}

QList<QByteArray> DevicePages::sentLines()
{
    return exchange.sentLines();
}

QByteArray DevicePages::loginLine(const QString &id) const
{
    return exchange.quarvel->grblLogin(id).trimmed();
}
