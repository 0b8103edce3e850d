#pragma once

#include "DeviceInfo/AxisPage.h"

class NumberField;

// The gripper axis page: "$M401".."$M416". The orientation also sets the
// canvas's rotary work area while the gripper mode is in use, and the test
// run carries the workpiece diameter.
class GrabPlateWidget : public AxisPage
{
    Q_OBJECT
public:
    explicit GrabPlateWidget(QWidget *parent = nullptr);

protected:
    void orientationChanged(bool upright) override;
    double runSecondValue() const override;

private:
    void buildForm();

    NumberField *m_diameter = nullptr;
};
