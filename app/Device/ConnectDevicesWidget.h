#pragma once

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
// the connection state and the controller's run state. It also holds the
// controller exchange: replies into the shared device state, job data
// delivery, the status poll and the marking clock.
class ConnectDevicesWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit ConnectDevicesWidget(QWidget *parent = nullptr);
    ~ConnectDevicesWidget() override;

    void applyScale(double factor) override;

    // Field-lens size in millimetres; -1 until known.
    int getSceneSize() const { return m_lensSize; }

    // A "VK-A" machine key is being served; only selects log lines.
    static inline bool interruptLocked = false;
    // Latest job-data request: 0 none, 1 preview, 2 mark. Set by whoever asks
    // for data and by the machine keys; a "VK-A" board gets only data of the
    // latest kind.
    static inline int32_t pendingRequest = 0;

    QByteArray markData() const { return m_markData; }
    QByteArray previewData() const { return m_previewData; }
    QVariantMap globalParams() const { return m_globalParams; }
    bool itemsRefreshed() const { return m_itemsRefreshed; }
    MarkingClock &markClock() { return m_markClock; }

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
    void checkConnection();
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

private:
    void startDiscovery();
    void connectToDevice(const QHostAddress &address);
    void showConnected();
    void ReadSuccessedIp();
    void SaveSuccessedIp();
    void checkRunningJob(bool network);
    void initPowerEventHandling();
    void updateStyleSheet();
    void checkFirmwareReconnect(QTimer *timer);
    void InitSystemSetting();
    void initializeTimer();
    void processTelnetString(const QString &reply);
    void parseDeviceInfo(const QString &text);
    void applyFullDump(const QVariantMap &entries);
    void updateStatusLabel();
    void updateMarkSourceLight();
    bool channelUp() const;

    QByteArray MarkDataByteConcate();
    QByteArray PreviewDataByteConcate();
    bool sendPreview(bool lengthen);
    bool sendMark(bool repeat);
    void startRetry(bool preview);
    void retryPreviewSend(QTimer *timer);
    void retryMarkSend(QTimer *timer);

    void setLabel(const QString &text);

    Ui::ConnectDevicesWidget *ui;
    QByteArray m_markData;
    QByteArray m_previewData;
    ComNetwork *m_link = nullptr;
    QList<DeviceInfo> m_deviceList;
    QHostAddress m_lastDeviceIp;
    QString m_lastDeviceMac;
    QTimer *m_connectTimer = nullptr;
    int32_t m_connectAttempts = 0;
    ConfigSettings *m_settings = nullptr;
    QVariantMap m_globalParams;
    int32_t m_lensSize = -1;
    QTimer *m_statusTimer = nullptr;
    QTimer *m_markTimer = nullptr;
    QTimer *m_tipCloseTimer = nullptr;
    MarkingClock m_markClock;
    double m_markSeconds = 0.0;
    bool m_timingRunning = false;
    QTimer *m_wakeTimer = nullptr;
    bool m_reconnecting = false;
    bool m_lostBoxShown = false;
    bool m_itemsRefreshed = false;
    QVariantMap m_statusCopy;
    bool m_baseSizesRecorded = false;
    int32_t m_firmwareChecks = 0;
    int32_t m_previewRetries = 0;
    int32_t m_markRetries = 0;
};
