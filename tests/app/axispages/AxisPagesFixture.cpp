/*
 * Holds the state shared by the axis page tests: one fixture on top of the exchange fixture, with
 * two probes registered under window names so that lookups by name reach them. The fixture lives
 * as long as the process, so what one test leaves in the probes, settings or simulator records
 * stays until reset() runs.
 */
#include "AxisPagesFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "canvas/scene/DrawScene.h"
#include "facade/Quarvel.h"

#include <QGraphicsView>

#include <QCoreApplication>
#include <QHostAddress>
#include "TestWait.h"

void MarkingPanelProbe::updateMarkMode()
{
    modes = QStringList{QStringLiteral("平面标刻")};
    const char *axisModes[] = {"滚轴标刻", "夹爪标刻", "扩幅标刻"};
    // Bit n of FUN2 adds entry n - 1: with bits 1 and 3 set, the list is flat, roller, extended
    // range.
    for (int bit = 1; bit <= 3; ++bit) {
        if (DeviceParamFields::bitSet(QStringLiteral("FUN2"), bit))
            modes << QString::fromUtf8(axisModes[bit - 1]);
    }
    if (DeviceParamFields::bitSet(QStringLiteral("FUN0"), 5))
        modes << QStringLiteral("批量打标");
}

void MarkingPanelProbe::onUpdateMotorRange()
{
    QString code;
    // Each axis mode has its own speed parameter; in a mode without an axis the previous maximum
    // stays.
    if (SystemSwitches::mode == QStringLiteral("滚轴标刻"))
        code = QStringLiteral("$M309");
    else if (SystemSwitches::mode == QStringLiteral("夹爪标刻"))
        code = QStringLiteral("$M409");
    else if (SystemSwitches::mode == QStringLiteral("扩幅标刻"))
        code = QStringLiteral("$M509");
    else
        return;
    // A missing or unreadable value converts to 0 and so falls back to 20.
    double maximum = CommonApi::GlobaDevParam.value(code).toDouble();
    if (maximum <= 0)
        maximum = 20;
    // The slider counts hundredths: 12.5 becomes 1250, the fallback 2000.
    speedMaximum = qRound(maximum * 100);
}

AxisPages &AxisPages::instance()
{
    static AxisPages fixture;
    return fixture;
}

AxisPages::AxisPages()
    : exchange(ExchangeFixture::instance())
{
    // Registered by address; the static fixture keeps both probes alive for the whole run.
    ObjectRegistry::registerObject(&panel, QStringLiteral("MarkSettingsWidget"));
    ObjectRegistry::registerObject(&camera, QStringLiteral("MainWindow"));
}

void AxisPages::reset()
{
    exchange.reset();
    panel.modes.clear();
    panel.focusUpdates = 0;
    panel.speedMaximum = 0;
    camera.exposures.clear();
    exchange.settings->remove(QStringLiteral("System/ConveyorBeltRunningDirection"));
}

bool AxisPages::connect()
{
    return exchange.connectCommandLink();
}

QList<QByteArray> AxisPages::sentLines()
{
    return exchange.sentLines();
}

DrawScene *AxisPages::scene()
{
    static QGraphicsView *view = exchange.quarvel->CreateGraphicsView();
    return static_cast<DrawScene *>(view->scene());
}

void AxisPages::clearSent()
{
    // Called for its wait, not its result: lines still on their way must arrive before the records
    // are cleared, or they would turn up in the next check.
    sentLines();
    exchange.simulator.clearRecords();
}
