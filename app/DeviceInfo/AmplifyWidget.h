#pragma once

#include "DeviceInfo/AxisPage.h"

class QComboBox;
class QLineEdit;

// The extended-range (conveyor) axis page: "$M501".."$M516", the conveyor
// step of vision batch marking for the active field lens ("$VC016" or
// "$VC116"), the belt direction the anti-duplicate check assumes, and the
// lead corrected from a measured test move.
class AmplifyWidget : public AxisPage
{
    Q_OBJECT
public:
    explicit AmplifyWidget(QWidget *parent = nullptr);

    // Named after the active lens's code: "StepDistance_VC016" or "_VC116".
    QLineEdit *stepField() const { return m_step; }

signals:
    void updateStepDistance(double distance);
    void SendDirection(bool symbol);

public slots:
    void on_PitchCalculationBtn_clicked();

private:
    void buildForm();
    void commitStep();
    void onBeltDirection(int index);
    QString stepCode() const;

    QLineEdit *m_step = nullptr;
    QComboBox *m_belt = nullptr;
};
