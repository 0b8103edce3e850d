#pragma once

#include <QString>
#include <QWidget>

class ComNetwork;
class QLabel;
class QPushButton;
class QSpacerItem;

// The one application-modal window shown while the machine runs a job or a
// preview: what goes on, the estimated and elapsed times, and mark (F2),
// stop (Esc) and pause/resume. It follows the controller's status replies
// by itself: "Hold" shows it paused, any other status running.
class MarkTipDialog : public QWidget
{
    Q_OBJECT
public:
    MarkTipDialog(QWidget *parent, bool pauseVisible, const QString &tipText);

    void setTipText(const QString &text);
    void setEstimatedTimeVisible(bool visible);
    void setTimingVisible(bool visible);
    void setPauseBtnVisible(bool visible);
    void setMarkBtnVisible(bool visible);
    // Enters the paused state and emits pauseTiming(true).
    void setPaused();

    // Empty for 0 or less and for no finite time; "0.500s" below a second;
    // else whole seconds as "1h2min5s", "1min0s" or "59s".
    static QString formatTime(double seconds);
    // Stores the state of the last status line ("<State|...>") of a reply
    // into DeviceStatusMap "status"; other replies change nothing.
    static void updateDeviceStatus(const QString &reply);

    QPushButton *markButton() const { return m_markBtn; }
    QPushButton *stopButton() const { return m_confirmBtn; }
    QPushButton *pauseButton() const { return m_pauseBtn; }

signals:
    void markSignal();
    void confirmBtnClicked();
    // The operator pressed stop (confirmBtnClicked also follows a close on
    // the controller's status).
    void stopClicked();
    void pauseTiming(bool isPause);

public slots:
    void pauseDialog();
    void on_markBtn_clicked();
    // Closes the dialog once the controller is idle, finished or in alarm,
    // or the command link is down.
    void CloseDialog();
    void setEstimatedTime(double seconds);
    void setTimingTime(double seconds);

private slots:
    void onStopClicked();
    void onTelnetReply(const QString &reply);

private:
    void buildForm();
    void showRunning();
    // What closing on the controller's status does before the window goes:
    // tells the listeners, leaves the paused state and stops a "VK-A" job.
    void releaseForStatusClose();
    void sendStopByte();

    ComNetwork *m_network = nullptr;
    QLabel *m_tipLabel = nullptr;
    QLabel *m_estimatedCaption = nullptr;
    QLabel *m_estimatedTime = nullptr;
    QLabel *m_timingTime = nullptr;
    QSpacerItem *m_estimatedSpacer = nullptr;
    QWidget *m_timeBlock = nullptr;
    QPushButton *m_markBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    QPushButton *m_pauseBtn = nullptr;
    // A "Hold" status paused the dialog; the next other status resumes the
    // timing.
    bool m_pausedByDevice = false;
};
