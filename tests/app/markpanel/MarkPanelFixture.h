#pragma once

#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "MarkingFlags.h"
#include "SharedMainWindow.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "facade/Quarvel.h"

#include <QDir>
#include <QGraphicsItem>
#include <QObject>
#include <QPainterPath>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"

#include <memory>

// The controller on loopback, shared by the whole test program.
inline ControllerSimulator &simulator()
{
    static ControllerSimulator *instance = [] {
        auto *created = new ControllerSimulator;
        const bool started = created->start();
        Q_ASSERT(started);
        Q_UNUSED(started)
        return created;
    }();
    return *instance;
}

// Puts the process-wide device state back to "nothing connected".
inline void resetDeviceState()
{
    CommonApi::GlobaDevParam.clear();
    DeviceStatusMap.clear();
    ConnectedDevice = dev_info();
    MarkingFlags::markCount = 1;
    SystemSwitches::mode = QStringLiteral("平面标刻");
    SystemSwitches::diameter = 66.0;
    SystemSwitches::Roller_diameter = 10.0;
    SystemSwitches::continuousMarking = false;
    SystemSwitches::redOutline = false;
    QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/LayerConfig"))
        .removeRecursively();
    simulator().clearRecords();
    // The window's link reaches the simulator; the machine's serial ports
    // stay closed.
    QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
    file.setValue("Link/TelnetPort", simulator().telnetPort());
    file.setValue("Link/DataPort", simulator().dataPort());
    file.setValue("Link/CommandSerialPort", "/nonexistent/command");
    file.setValue("Link/DataSerialPort", "/nonexistent/data");
}

// Cases take turns on one main window, as building it took most of each
// case's time; each finds it as new (SharedMainWindow). By default the rows
// of one table function share it and the next function gets a window of its
// own; given the names of a class's cases, those cases share it across the
// class. The program's parts find each other through a registry that hands
// out the first living window's, so a case that builds its own window runs
// with the shared one gone.
struct SharedRows
{
    SharedRows() = default;
    explicit SharedRows(QByteArrayList sharing)
        : acrossFunctions(true)
        , sharing(std::move(sharing))
    {
    }

    // Before each case.
    void begin()
    {
        const QByteArray current(QTest::currentTestFunction());
        if (acrossFunctions ? !sharing.contains(current) : current != function)
            main.drop();
        function = current;
    }
    // After each case. A case's device parameters set the canvas to the
    // controller's field; a new window starts at the default one.
    void end()
    {
        if (main.isBuilt() && !QTest::currentTestFailed())
            main.window().quarvel()->setGlobaDevParam({});
        main.restore(QTest::currentTestFailed());
    }

    bool acrossFunctions = false;
    QByteArrayList sharing;
    SharedMainWindow main {SharedMainWindow::Hidden};
    QByteArray function;
};

// The real main window offscreen with its marking panel, and helpers that
// put shapes on the canvas and select them as the tools do.
struct PanelWindow
{
    PanelWindow()
        : ownWindow(std::make_unique<TolvicWidget>())
        , window(*ownWindow)
    {
    }
    // The rows' shared window.
    explicit PanelWindow(SharedRows &rows)
        : window(rows.main.window())
    {
    }
    PanelWindow(const PanelWindow &) = delete;
    PanelWindow &operator=(const PanelWindow &) = delete;

    std::unique_ptr<TolvicWidget> ownWindow;
    TolvicWidget &window;

    MarkSettingsWidget *panel() const { return window.markSettings(); }
    const MarkSettingsForm &form() const { return window.markSettings()->form(); }
    Quarvel *facade() const { return window.quarvel(); }
    ObjListWidget *list() const { return window.objListWidget(); }
    ComNetwork *link() const { return window.comNetwork(); }

    // Device parameters as the exchange leaves them after a dump.
    void useDevice(const QVariantMap &params, const QString &model = QString())
    {
        CommonApi::GlobaDevParam = params;
        ConnectedDevice.DevModel = model;
        facade()->setGlobaDevParam(params);
    }

    QGraphicsItem *addSquare(double offset, int light = 1)
    {
        QPainterPath path;
        path.addRect(QRectF(offset - 500, -500, 1000, 1000));
        QGraphicsItem *item = facade()->addScenePathItem(path, true);
        MARK_PARAM param = facade()->getBaseParam(item);
        param.BLUE_LIGHT = light;
        facade()->setBaseParam(item, param);
        return item;
    }
    MARK_PARAM param(QGraphicsItem *item) const { return facade()->getBaseParam(item); }
    void setParam(QGraphicsItem *item, const std::function<void(MARK_PARAM &)> &change)
    {
        MARK_PARAM p = facade()->getBaseParam(item);
        change(p);
        facade()->setBaseParam(item, p);
    }

    // A selection made earlier lets its members go first.
    void dissolveTemporaryGroups()
    {
        facade()->setSelected(nullptr, false);
        for (const auto &entry : facade()->allGraphicsItems()) {
            if (entry.first().id == GroupShapeId && !entry.first().keep)
                entry.firstKey()->setSelected(true);
        }
        facade()->selectedUnGroup();
        facade()->setSelected(nullptr, false);
    }
    void select(QGraphicsItem *item)
    {
        dissolveTemporaryGroups();
        facade()->setSelected(item, true);
        emit facade()->itemSelected();
    }
    // Several objects together: the scene wraps them in a temporary group.
    void selectTogether(const QList<QGraphicsItem *> &items)
    {
        dissolveTemporaryGroups();
        facade()->setSelecteds(items, true);
        facade()->sceneItemToGroup(false);
        emit facade()->itemSelected();
    }
    void clearSelection()
    {
        dissolveTemporaryGroups();
        emit facade()->itemSelected();
    }

    // Opens the command link to the simulator; the connection panel runs the
    // opening exchange and hands the dump to the panel.
    bool connectCommandLink()
    {
        link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        return TestWait::until([this] { return link()->isTelnetConnected() && simulator().telnetConnected(); },
                               5000);
    }
    // Connects with the simulator's dump extended by extra parameters and
    // waits until the exchange has handed it to the panel.
    bool connectWithDump(const QList<QPair<QString, QString>> &extra)
    {
        const auto saved = simulator().parameters();
        simulator().setParameters(saved + extra);
        QSignalSpy refreshed(window.connectPanel(), &ConnectDevicesWidget::sendUpdateMarkSettingWidget);
        const bool connected = connectCommandLink() && refreshed.wait(10000);
        simulator().setParameters(saved);
        return connected;
    }
    // The command lines the simulator received, after everything sent
    // before has arrived.
    QList<QByteArray> sentLines()
    {
        if (!link()->isTelnetConnected())
            return simulator().commandLines();
        link()->sendTelnet(QByteArrayLiteral("$SYNC\n"));
        const bool arrived = TestWait::until(
            [] { return simulator().commandLines().contains("$SYNC"); }, 5000);
        if (!arrived)
            return {"marker never arrived"};
        QList<QByteArray> lines = simulator().commandLines();
        lines.removeAll("$SYNC");
        simulator().clearRecords();
        return lines;
    }
    void disconnectLinks()
    {
        link()->DestroyTelnet();
        link()->DestroyConnection();
    }
};
