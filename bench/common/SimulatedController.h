#pragma once

// The main window's link on an in-process controller simulator over TCP
// loopback, for the benchmarks that drive the program's roads. Only the
// benchmarks that link the program include it.

#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "TolvicWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QSettings>

#include <functional>

// Runs the event loop until done() holds or the seconds pass.
inline bool waitFor(const std::function<bool()> &done, int seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Starts the simulator as a controller set up on site (laser type 1, the
// galvo scale sets of both lenses) that also reports `extra`, and points the
// program's link settings at it. Before the main window is made.
inline bool startSimulatedController(ControllerSimulator &simulator, const QList<QPair<QString, QString>> &extra = {})
{
    if (!simulator.start())
        return false;
    QList<QPair<QString, QString>> parameters = simulator.parameters();
    parameters.append({QStringLiteral("$LATY"), QStringLiteral("1")});
    for (int code = 7; code <= 12; ++code)
        parameters.append({QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')), QStringLiteral("1")});
    simulator.setParameters(parameters + extra);
    QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
    file.setValue("Link/TelnetPort", simulator.telnetPort());
    file.setValue("Link/DataPort", simulator.dataPort());
    file.setValue("Link/CommandSerialPort", "/nonexistent/command");
    file.setValue("Link/DataSerialPort", "/nonexistent/data");
    return true;
}

// Opens the window's link over the network and waits for the controller's
// parameters to reach the connection panel.
inline bool connectToSimulator(TolvicWidget &window, ControllerSimulator &simulator)
{
    ComNetwork *link = window.comNetwork();
    bool dumped = false;
    const QMetaObject::Connection watch = QObject::connect(
        window.connectPanel(), &ConnectDevicesWidget::sendUpdateMarkSettingWidget, [&dumped] { dumped = true; });
    link->setConnectType(0);
    link->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    link->connectDevice(QHostAddress(QHostAddress::LocalHost));
    const bool connected =
        waitFor([&] { return dumped && link->isDeviceConnected() && simulator.dataConnected(); }, 20);
    QObject::disconnect(watch);
    return connected;
}
