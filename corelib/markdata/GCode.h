#pragma once

#include "QuarvelGlobal.h"

#include <QByteArray>
#include <QList>

// Laser settings and field of a G-code test pattern.
struct GCodePatternParams
{
    int laserMode = 0; // 0 / 1: "M106 S0 L0" / "L1"; 2: the M3 form
    int power = 0;     // S = power x 10
    int speed = 0;     // F = speed x 60
    int frequency = 0; // Q = frequency x 1000
    int pulseWidth = 0;
    float fieldWidth = 110.0f; // mm
    float fieldHeight = 110.0f;
};

// G-code test patterns sent to the controller, and the rotary-axis ramps
// of the mark-data generator. The motor that turns the
// work (roller, gripper or extended-range axis) cannot jump to speed, so
// moves along it are led in and out by short ramps of axis-speed words.
class GCode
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

    // One stroke of the block-letter text pattern, mm from the lower-left
    // corner of its 50 x 15 mm block.
    struct Stroke
    {
        int g;
        float dx;
        float dy;
    };
    static const QList<Stroke> &textPatternStrokes();

    // Test patterns; the circle programs come as one entry, the others as
    // one entry per line.
    static QByteArray circle81Text(const GCodePatternParams &params, int radius);
    static QByteArray circle9Text(const GCodePatternParams &params, int radius);
    static QList<QByteArray> circle81List(const GCodePatternParams &params, int radius);
    static QList<QByteArray> circle9List(const GCodePatternParams &params, int radius);
    static QList<QByteArray> genCircle81Commands(const GCodePatternParams &params, int radius);
    static QList<QByteArray> genCircle9Commands(const GCodePatternParams &params, int radius);
    static QList<QByteArray> genDotCommands(const GCodePatternParams &params, unsigned dwell);
    static QList<QByteArray> genRectCommands(const GCodePatternParams &params, float side);
    static QList<QByteArray> genTextCommands(const GCodePatternParams &params);

    static RotaryState &rotaryState();

    // The axis speeds a controller that holds none (0 or less) is marked
    // with, mm/s: those the marking panel offers for it.
    static constexpr double unsetDefaultSpeed = 10.0;
    static constexpr double unsetMaxSpeed = 20.0;

    // Loads the ramp parameters of rotary modes 1 to 3 from the device
    // parameters; other modes leave the state as it is.
    static void setRotateMode(int mode, double diameter, double speed);

    static QList<RampPoint> calMotorAccInterpolation(double X, double Y, int axis, bool direction,
                                                     double V0, double V1, double acc);
    static QList<RampPoint> calMotorDecInterpolation(double X, double Y, int axis, bool direction,
                                                     double V0, double V1, double dec);
};
