#pragma once

#include "FileTransfer.h"
#include "LinkState.h"
#include "MarkingClock.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>

class ComNetwork;
class ConfigSettings;
class QTimer;

// The exchange with the controller over the program's link: replies into
// the shared device state, the parameter dump and what follows it, job data
// delivery with its retries, the status poll and the marking clock. It knows
// no widget; what a screen should show leaves as signals.
class ControllerSession : public QObject
{
    Q_OBJECT
public:
    // The link and the system settings are the ones registered as
    // "ComNetwork" and "ConfigSettings"; either may be absent.
    explicit ControllerSession(QObject *parent = nullptr);
    ~ControllerSession() override;

    // A "VK-A" machine key is being served; only selects log lines.
    static inline bool interruptLocked = false;
    // Latest job-data request: 0 none, 1 preview, 2 mark. Set by whoever asks
    // for data and by the machine keys; a "VK-A" board gets only data of the
    // latest kind.
    static inline int32_t pendingRequest = 0;

    // How the operator chose to reach the controller (0 USB, 1 network) and
    // whether the screen showing this session is visible. Without a screen
    // the session goes by ConnectMode and counts as shown.
    void setScreenQueries(std::function<int()> connectionMethod, std::function<bool()> shown);

    // Field-lens size in millimetres; -1 until known.
    int lensSize() const { return m_lensSize; }
    QByteArray markData() const { return m_markData; }
    QByteArray previewData() const { return m_previewData; }
    QVariantMap globalParams() const { return m_globalParams; }
    bool itemsRefreshed() const { return m_itemsRefreshed; }
    MarkingClock &markClock() { return m_markClock; }

    // Sends a firmware image; a refused send counts as a lost network link.
    bool sendFirmware(const QByteArray &image);

    // Asks the controller for its device information; its answer asks for
    // the parameters, and the link counts as connected once they are read.
    void startExchange();

    // A failed transfer as the operator reads it: what failed, from the
    // reason FileTransfer gave.
    static QString transferFailureText(const QString &reason, int ackTimeoutMs);

signals:
    void sendSource(QList<int> s_List);
    void sendUpdateMarkSettingWidget();
    void sendUpdateDrawToolBar();
    void updateCameraParams();
    void updateStepDistance(double StepDistance);
    void sendeFocusMode();
    void sendupdatethcikness();
    void updatePortParams();
    void sendProgressDialogSignal(QString text);
    void sendMDataTip();
    void sendMPreviewTip();
    void sendMWorkInterrupt();
    void sendMPreviewInterrupt();

    // The controller-state line ("状态：空闲").
    void controllerStateText(const QString &text);
    // The connection line: link state, reconnect attempts, failed runs.
    void statusMessage(const QString &text);
    // A full dump over USB names the connected controller ("VK-B_123456").
    void usbDeviceNamed(const QString &itemText);
    // The link dropped while a job was running or on its way; the operator
    // has to be told that the job may not have finished and that only the
    // emergency stop halts it now. detail names the link that went.
    void linkLostDuringJob(bool network, const QString &detail);
    // A file the session handed to the link did not arrive whole; the text
    // says what failed. Nothing of it is resent on its own.
    void transferFailed(const QString &text);

public slots:
    void handleReply(QString reply);
    // Finished job data; the bytes are what the core library generated.
    void onPreviewDataReady(const QByteArray &data);
    void onMarkDataReady(const QByteArray &data);
    // A generation run failed or was cancelled: nothing is sent, and the
    // request it answered no longer waits. The status line says which.
    void onMarkDataFailed(const QString &reason, bool cancelled = false);
    void onPreviewDataFailed(const QString &reason, bool cancelled = false);

    void onResetTimingTime();
    void onPauseTiming(bool paused);
    void onConfirmBtnClicked();
    // A 3D page's run stopped, was cancelled or failed after its marking
    // clock started: no "Finish" will come to stop it.
    void onMarkingEnded();
    void onStatusPoll();
    void onMarkTimerTick();
    void onTipCloseTimeout();

    // Link loss as the link reports it, and as a refused send means it.
    void onTcpError();
    void onSerialPortError();
    void onOpenFail();

private slots:
    void onLinkStateChanged();
    void onExchangeTimeout();
    void onTransferAborted(const QString &reason);

private:
    // What the session handed to the link last, for the failure's words.
    enum class Sending { Nothing, Preview, Mark, Firmware };

    void initSettings();
    void initTimers();
    bool jobUnderWay() const;
    void noteSending(Sending what, bool accepted);
    // Why the link did not take a file, and the telling of it.
    QString sendRefusal() const;
    QString reconnectFailure() const;
    void reportUnsent(bool mark, const QString &reason);
    bool channelUp() const;
    int connectionMethod() const;

    void processTelnetString(const QString &reply);
    void parseDeviceInfo(const QString &text);
    void applyFullDump(const QVariantMap &entries);
    void updateStatusLabel();
    void updateMarkSourceLight();
    void checkRunningJob(bool network);
    void failedRun(int kind, const QString &text, bool cancelled);

    QByteArray MarkDataByteConcate();
    QByteArray PreviewDataByteConcate();
    // Both send the packet type of each board family the controller claims;
    // a record of both families gets both and the "VK-B" result decides.
    bool sendPreview(bool lengthen);
    bool sendMark(bool repeat);
    void startRetry(bool preview);
    void retryPreviewSend(QTimer *timer);
    void retryMarkSend(QTimer *timer);

    ComNetwork *m_link = nullptr;
    ConfigSettings *m_settings = nullptr;
    std::function<int()> m_connectionMethod;
    std::function<bool()> m_shown;
    QByteArray m_markData;
    QByteArray m_previewData;
    QVariantMap m_globalParams;
    int32_t m_lensSize = -1;
    QVariantMap m_statusCopy;
    // Variable texts advance on the "Finish" of a job whose mark data the
    // controller acknowledged in full, once: set until such a job arrives,
    // so that a "Finish" of a preview, of a job refused before it was sent
    // or of one whose transfer failed leaves every serial number as marked.
    bool m_itemsRefreshed = true;
    QTimer *m_statusTimer = nullptr;
    QTimer *m_markTimer = nullptr;
    QTimer *m_tipCloseTimer = nullptr;
    MarkingClock m_markClock;
    double m_markSeconds = 0.0;
    bool m_timingRunning = false;
    int32_t m_previewRetries = 0;
    int32_t m_markRetries = 0;
    // The missing login key was told for this connection.
    bool m_loginKeyMissingTold = false;
    // The parameters were asked for; their text gathers until it ends.
    bool m_awaitingDump = false;
    QString m_dumpText;
    QTimer *m_exchangeTimer = nullptr;
    QString m_shownLinkText;
    LinkState::Phase m_linkPhase = LinkState::Phase::Idle;
    Sending m_sending = Sending::Nothing;
    // A job lost with the link was told; told again only after a reconnect.
    bool m_lossTold = false;
};
