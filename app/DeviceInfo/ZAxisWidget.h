#pragma once

#include "DeviceInfo/AxisPage.h"

class QCheckBox;

// The lift (Z) axis page: "$M201".."$M227", homing or laser ranging as an
// opposite pair ("$M220" bit 0, "$FUN1" bit 1), and the current height read
// back from the controller's status reports.
class ZAxisWidget : public AxisPage
{
    Q_OBJECT
public:
    explicit ZAxisWidget(QWidget *parent = nullptr);

signals:
    // The homing or laser-ranging choice changed.
    void sendAutoFocusSignal();

public slots:
    void on_return0_M220_clicked(bool checked);
    void on_returnZMeasure_clicked(bool checked);
    void on_StandbyEnable_M208_clicked(bool checked);
    void on_refreshBtn_clicked();
    void onReceived(const QString &text);

protected:
    bool restoresModeOnClose() const override { return false; }

private:
    void buildForm();
    void showSwitches();

    QCheckBox *m_homing = nullptr;
    QCheckBox *m_ranging = nullptr;
    QCheckBox *m_homingReverse = nullptr;
    QCheckBox *m_standby = nullptr;
};
