#include "MaterialTestFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QDir>
#include <QWidget>

namespace {
// The stand-in goes into the registry before the exchange fixture puts its
// own tip probe there: lookups return the first of a name.
MarkTipStandIn *registeredTip()
{
    auto *tip = new MarkTipStandIn;
    ObjectRegistry::registerObject(tip, QStringLiteral("MarkTipDialog"));
    return tip;
}
} // namespace

MaterialTestFixture &MaterialTestFixture::instance()
{
    static MarkTipStandIn *tip = registeredTip();
    static MaterialTestFixture fixture;
    fixture.tip = tip;
    return fixture;
}

MaterialTestFixture::MaterialTestFixture()
    : exchange(ExchangeFixture::instance())
{
    exchange.quarvel->setLayerColor(layerColours());
}

QList<QColor> MaterialTestFixture::layerColours()
{
    QList<QColor> colours{Qt::black};
    for (int row = 0; row < 256; ++row)
        colours << QColor::fromHsv(row % 360, 200, 200);
    colours << QColor(Qt::red) << QColor(Qt::blue) << QColor(Qt::white) << QColor(Qt::black)
            << QColor(QStringLiteral("#c0f3c4"));
    return colours;
}

void MaterialTestFixture::reset()
{
    exchange.reset();
    // Every source kind, so the editor offers MOPA and CO2.
    exchange.quarvel->setGlobaDevParam({{QStringLiteral("$LATY"), 0xF07}});
    MarkingFlags::materialTestFrameActive = false;
    MarkingFlags::materialTestPaused = false;
    SystemSwitches::MaterialPreviewReversed = false;
    exchange.settings->remove(QStringLiteral("System/MaterialPreviewReversed"));
}

bool MaterialTestFixture::connectAs(const QString &model)
{
    ConnectedDevice.DevModel = model;
    DeviceStatusMap.insert(QStringLiteral("status"), QStringLiteral("Idle"));
    // A controller set up on site reports the galvo scales of its lens.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$LATY"), 0xF07);
    for (int code = 7; code <= 12; ++code)
        CommonApi::GlobaDevParam.insert(QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("1"));
    exchange.quarvel->setGlobaDevParam(CommonApi::GlobaDevParam);
    return exchange.connectCommandLink();
}

void keepPicture(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
