#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// The device configuration window: switches the optional axes in "$FUN1"
// and "$FUN2", opens the setting pages (a new page per click, deleted when
// closed) and relays what they report to the marking panel, the matching
// page and the camera window.
class DeviceInformationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceInformationWidget(QWidget *parent = nullptr);

signals:
    void sendStepDistance(double distance);
    void sendDirection(bool symbol);
    void sendupdateMarkModeSignal();
    void sendExposureSignal(int value);
    void sendAutoFocus();

public slots:
    void onReceiveStep(double distance);
    void onReceiveDirection(bool symbol);
    void on_cbZAxisSettings_clicked(bool checked);
    void on_btnRollerSettings_clicked();
    void on_btnGrabSettings_clicked();
    void on_btnAmplifySettings_clicked();
    void on_btnVisionSettings_clicked();
    void on_btnDevOtherSettings_clicked();
    void on_cbRollerSettings_clicked(bool checked);
    void on_cbGrabSettings_clicked(bool checked);
    void on_cbAmplifySettings_clicked(bool checked);
    void on_btnZAxisSettings_clicked();
    void on_btnWIFISettings_clicked();

private:
    struct AxisRow
    {
        const char *box;
        const char *button;
        const char *code;
        int bit;
    };
    static const AxisRow axisRows[4];

    void buildForm();
    void enableAxisButtons();
    void commitAxis(const char *box, bool checked);
    // Shows a page built for this window; it is deleted when closed.
    void openPage(QWidget *page);
    // The page's maximum speed re-ranges the marking panel's motor speed.
    void joinMotorRange(QWidget *page);
};
