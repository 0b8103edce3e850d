#include "GCode.h"

#include "GenerationEnvironment.h"

#include <QDebug>

#include <cmath>

namespace {
constexpr double RampStep = 0.1; // mm between two ramp points

// Whole ramp steps in a distance; an infinite distance (no acceleration
// configured) gives none.
int rampSteps(double dist)
{
    const double m = dist / RampStep;
    if (!std::isfinite(m) || m <= 0.0)
        return 0;
    if (m > 1e7)
        return 10000000;
    return int(m);
}

// m steps of 0.1 mm along the axis from p, the squared speed changing by
// dv2 per step.
void appendSteps(QList<GCode::RampPoint> &ramp, GCode::RampPoint p, int axis, double step, int m, double dv2)
{
    ramp.reserve(ramp.size() + m + 1);
    for (int k = 0; k < m; ++k) {
        (axis == 0 ? p.x : p.y) += step;
        p.v = std::sqrt(qMax(0.0, p.v * p.v + dv2));
        ramp.append(p);
    }
}
} // namespace

GCode::RotaryState &GCode::rotaryState()
{
    static RotaryState state;
    return state;
}

void GCode::setRotateMode(int mode, double diameter, double speed)
{
    if (mode < 1 || mode > 3)
        return;
    static const char *const fn = "GCode::setRotateMode";
    const QString p = mode == 1 ? QStringLiteral("$M3") : mode == 2 ? QStringLiteral("$M4") : QStringLiteral("$M5");
    const auto key = [&p](const char *n) { return p + QLatin1String(n); };
    RotaryState &s = rotaryState();

    const uint dirBits = GenerationEnvironment::devUInt(key("01"));
    s.rampAxis = (dirBits & 2u) ? 0 : 1;
    if (mode == 2)
        s.rollerDiameter = diameter > 0.0 ? diameter : 17.0;
    else
        s.rollerDiameter = GenerationEnvironment::devDouble(key("03")) / M_PI;
    s.startSpeed = float(GenerationEnvironment::devDouble(key("07")));
    s.defaultSpeed = float(GenerationEnvironment::devDouble(key("08")));
    s.maxSpeed = float(GenerationEnvironment::devDouble(key("09")));
    s.acceleration = float(GenerationEnvironment::devDouble(key("10")));
    s.settleTime = unsigned(GenerationEnvironment::devDouble(key("16")));

    s.rampSpeed = speed <= 0.0 ? s.defaultSpeed : float(qMin(speed, double(s.maxSpeed)));

    qDebug("[%s]rAxis:%d", fn, int(s.rampAxis));
    qDebug("[%s]rDiameter:%f", fn, s.rollerDiameter);
    qDebug("[%s]rStartSpeed:%f", fn, double(s.startSpeed));
    qDebug("[%s]rDefSpeed:%f", fn, double(s.defaultSpeed));
    qDebug("[%s]rMaxSpeed:%f", fn, double(s.maxSpeed));
    qDebug("[%s]rAcc:%f", fn, double(s.acceleration));
    qDebug("[%s]speed_r:%f", fn, double(s.rampSpeed));
    qDebug("[%s]gc_rDelay:%d", fn, int(s.settleTime));
}

QList<GCode::RampPoint> GCode::calMotorAccInterpolation(double X, double Y, int axis, bool direction,
                                                        double V0, double V1, double acc)
{
    static const char *const fn = "GCode::calMotorAccInterpolation";
    qDebug("[%s]X=%f, Y=%f, axis=%d, direction=%d", fn, X, Y, axis, int(direction));
    qDebug("[%s]V0=%f, V1=%f, acc=%f", fn, V0, V1, acc);
    QList<RampPoint> ramp;
    if (V0 < V1) {
        const double step = direction ? -RampStep : RampStep;
        const double dist = (V1 * V1 - V0 * V0) / (2.0 * acc);
        qDebug("[%s]acc dist=%f", fn, dist);
        if (dist < RampStep) {
            ramp.append(axis == 0 ? RampPoint{X - step, Y, V0} : RampPoint{X, Y - step, V0});
        } else {
            const int m = rampSteps(dist);
            if (m > 0) {
                const double back = direction ? -dist : dist;
                const RampPoint p = axis == 0 ? RampPoint{X - back, Y, V0} : RampPoint{X, Y - back, V0};
                ramp.append(p);
                appendSteps(ramp, p, axis, step, m, 2.0 * acc * RampStep);
            }
        }
    }
    ramp.append(RampPoint{X, Y, V1});
    return ramp;
}

QList<GCode::RampPoint> GCode::calMotorDecInterpolation(double X, double Y, int axis, bool direction,
                                                        double V0, double V1, double dec)
{
    static const char *const fn = "GCode::calMotorDecInterpolation";
    qDebug("[%s]X=%f, Y=%f, axis=%d, direction=%d", fn, X, Y, axis, int(direction));
    qDebug("[%s]V0=%f, V1=%f, dec=%f", fn, V0, V1, dec);
    QList<RampPoint> ramp;
    if (V0 > V1) {
        const double step = direction ? -RampStep : RampStep;
        const double dist = (V0 * V0 - V1 * V1) / (2.0 * dec);
        qDebug("[%s]dec dist=%f", fn, dist);
        if (dist < RampStep) {
            ramp.append(axis == 0 ? RampPoint{X + step, Y, V0} : RampPoint{X, Y + step, V0});
        } else {
            appendSteps(ramp, RampPoint{X, Y, V0}, axis, step, rampSteps(dist), -2.0 * dec * RampStep);
        }
    }
    return ramp;
}
