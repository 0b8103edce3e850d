#pragma once

#include "QuarvelGlobal.h"

#include <QList>

// Rotary-axis ramps of the mark-data generator. The motor that turns the
// work (roller, gripper or extended-range axis) cannot jump to speed, so
// moves along it are led in and out by short ramps of axis-speed words.
class QUARVEL_EXPORT GCode
{
public:
    struct RampPoint
    {
        double x; // mm
        double y; // mm
        double v; // mm/s
    };

    // Process-wide ramp state, kept between calls, items and runs.
    struct RotaryState
    {
        quint8 rampAxis = 1; // 0 = galvo X, 1 = galvo Y
        float startSpeed = 1.0f;
        float defaultSpeed = 20.0f;
        float maxSpeed = 20.0f;
        float acceleration = 0.0f;
        float rampSpeed = 0.0f;
        unsigned settleTime = 0;
        double rollerDiameter = 17.0;
        bool moving = false;
        bool direction = false; // travel toward smaller coordinates
        bool sharp = false;
        float subSpeed = 1.0f;
    };

    static RotaryState &rotaryState();

    // Loads the ramp parameters of rotary modes 1 to 3 from the device
    // parameters; other modes leave the state as it is.
    static void setRotateMode(int mode, double diameter, double speed);

    static QList<RampPoint> calMotorAccInterpolation(double X, double Y, int axis, bool direction,
                                                     double V0, double V1, double acc);
    static QList<RampPoint> calMotorDecInterpolation(double X, double Y, int axis, bool direction,
                                                     double V0, double V1, double dec);
};
