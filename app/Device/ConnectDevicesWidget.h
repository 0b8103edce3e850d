#pragma once

#include "ControllerSession.h"
#include "DeviceInfo.h"
#include "IResizable.h"
#include "MarkingClock.h"
#include "dev_info.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

class ComNetwork;
class ConfigSettings;
class QTimer;

namespace Ui {
class ConnectDevicesWidget;
}

// The strip at the top of the work panel: how the controller is reached,
// the connection state and the controller's run state. The exchange with
// the controller is its ControllerSession's; the panel forwards to it and
// shows what it reports.
class ConnectDevicesWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit ConnectDevicesWidget(QWidget *parent = nullptr);
    ~ConnectDevicesWidget() override;

    void applyScale(double factor) override;

    ControllerSession *session() const { return m_session; }

    // Field-lens size in millimetres; -1 until known.
    int getSceneSize() const { return m_session->lensSize(); }

    // The session's; every component that asks for job data sets the
    // pending request under this name.
    static inline bool &interruptLocked = ControllerSession::interruptLocked;
    static inline int32_t &pendingRequest = ControllerSession::pendingRequest;

    QByteArray markData() const { return m_session->markData(); }
    QByteArray previewData() const { return m_session->previewData(); }
    QVariantMap globalParams() const { return m_session->globalParams(); }
    bool itemsRefreshed() const { return m_session->itemsRefreshed(); }
    MarkingClock &markClock() { return m_session->markClock(); }

signals:
    void sendSource(QList<int> s_List);
    void sendUpdateMarkSettingWidget();
    void sendUpdateDrawToolBar();
    void updateCameraParams();
    void updateStepDistance(double StepDistance);
    void updateDirection(bool symbol);
    void sendeFocusMode();
    void updateMirrorCorrectWidget();
    void sendupdatethcikness();
    void updatePortParams();
    void sendProgressDialogSignal(QString text);
    void sendMDataTip();
    void sendMPreviewTip();
    void sendMWorkInterrupt();
    void sendMPreviewInterrupt();

public slots:
    void onUpdateFirmWare();
    void onResetTimingTime();
    void onMarkingEnded();
    void checkAndReconnect();
    void on_ConnectionMethodCB_currentIndexChanged(int index);
    void on_ConnectBtn_clicked();
    void on_pushButton_clicked();

    void handleReply(QString reply);
    // Finished job data; the bytes are what the core library generated.
    void onPreviewDataReady(const QByteArray &data);
    void onMarkDataReady(const QByteArray &data);

public:
    // Confirms the chosen firmware file with the operator and sends it; the
    // file dialog of onUpdateFirmWare ends here.
    void sendFirmwareFile(const QString &path);
    QList<DeviceInfo> deviceList() const { return m_deviceList; }
    static QString deviceConnectFilePath();

private slots:
    void onFoundDevice(const dev_info &device);
    void onTcpError();
    void onSerialPortError();
    void onOpenFail();
    void onDisplayTurnedOn();
    void onWakeTimeout();
    void onStatusPoll();
    void onMarkTimerTick();
    void onTipCloseTimeout();
    void onPauseTiming(bool paused);
    void onConfirmBtnClicked();
    void onLinkLostDuringJob(bool network, const QString &detail);
    void onTransferFailed(const QString &text);
    void onUsbDeviceNamed(const QString &itemText);

private:
    void startDiscovery();
    void connectToDevice(const QHostAddress &address);
    void showLinkState();
    void showLinkLost(const QString &text);
    void ReadSuccessedIp();
    void SaveSuccessedIp();
    void initPowerEventHandling();
    void updateStyleSheet();
    void checkFirmwareReconnect(QTimer *timer);
    // True, after telling the operator, when no controller can take a
    // firmware image: no link, or one that is down and cannot be reopened
    // from here. The status line is left as it is.
    bool refuseFirmwareWithoutController();
    void InitSystemSetting();
    void connectSession();

    void setLabel(const QString &text);
    void fitDeviceBox();

    Ui::ConnectDevicesWidget *ui;
    ControllerSession *m_session = nullptr;
    ComNetwork *m_link = nullptr;
    QList<DeviceInfo> m_deviceList;
    QHostAddress m_lastDeviceIp;
    QString m_lastDeviceMac;
    ConfigSettings *m_settings = nullptr;
    QTimer *m_wakeTimer = nullptr;
    bool m_reconnecting = false;
    bool m_lostBoxShown = false;
    bool m_baseSizesRecorded = false;
    int32_t m_firmwareChecks = 0;
    // A firmware image is on its way; its end or the link's loss is told.
    bool m_firmwarePending = false;
    bool m_firmwareWired = false;
    void reportFirmware(bool delivered, const QString &reason = QString());
};
