#pragma once

#include "DeviceInfo/AxisPage.h"

// The roller (rotary) axis page: "$M301".."$M316". The orientation also
// sets the canvas's rotary work area while the roller mode is in use; the
// pulses row is a "VK-A" setting.
class RollerAxis : public AxisPage
{
    Q_OBJECT
public:
    explicit RollerAxis(QWidget *parent = nullptr);

protected:
    void orientationChanged(bool upright) override;

private:
    void buildForm();
};
