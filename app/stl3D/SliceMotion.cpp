#include "stl3D/SliceMotion.h"

#include "stl3D/TruncateToInt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Shorter moves take no measurable time.
constexpr double NegligibleDistance = 0.000001;

const char *moveInputError(double vs, double vm, double a, double d, double s)
{
    if (!std::isfinite(vs) || !std::isfinite(vm) || !std::isfinite(a) || !std::isfinite(d) || !std::isfinite(s)
        || a <= 0 || d <= 0 || s <= 0)
        return "错误：加速度、减速度、距离必须大于0！\n";
    if (vs > vm)
        return "错误：最大速度不能小于起始速度！\n";
    // A cruise at no speed would never end.
    if (vm <= 0)
        return "错误：最大速度必须大于0！\n";
    return nullptr;
}

// Adds a move's time unless it was refused; a refused move's -1 would
// otherwise turn a short job's estimate negative.
void addMove(double &sum, double time, int &failed)
{
    if (time < 0)
        ++failed;
    else
        sum += time;
}

} // namespace

double SliceMotion::computeMoveTime(double vs, double vm, double a, double d, double s)
{
    if (const char *error = moveInputError(vs, vm, a, d, s)) {
        std::fputs(error, stdout);
        std::fflush(stdout);
        return -1.0;
    }
    if (s < NegligibleDistance)
        return 0.0;

    double t = 0.0;
    if (vs < vm) {
        const double tAcc = (vm - vs) / a;
        const double sAcc = a / 2 * tAcc * tAcc + vs * tAcc;
        if (s <= sAcc)
            return (std::sqrt(vs * vs + 2 * a * s) - vs) / a;
        s -= sAcc;
        t = tAcc;
    }

    const double sDec = vm * vm / (2 * d);
    if (s > sDec) {
        t += (s - sDec) / vm;
        s = sDec;
    }
    if (s > NegligibleDistance) {
        // Slowing from vm over s: s = vm·t − d·t²/2, the earlier root.
        // Rounding may leave the radicand a hair below 0 when s is sDec.
        t += (vm - std::sqrt(std::max(0.0, vm * vm - 2 * d * s))) / d;
    }
    return t;
}

SlicePlan SliceMotion::plan(const ZMotorParams &motor, float stride, const QList<float> &spaces, double scale)
{
    SlicePlan plan;
    const double perPulse = motor.distancePerPulse();
    for (const float gap : spaces) {
        plan.pulses.append(gap / perPulse);
        addMove(plan.riseTime,
                computeMoveTime(motor.startSpeed, motor.maxSpeed, motor.acceleration, motor.acceleration, gap),
                plan.failedMoves);
        plan.totalDistance += gap * scale;
    }
    addMove(plan.fallTime,
            computeMoveTime(motor.startSpeed, motor.maxSpeed, motor.acceleration, motor.acceleration,
                            plan.totalDistance),
            plan.failedMoves);

    // Half away from zero; a non-finite stride counts as none.
    const double steps = std::round(stride / perPulse);
    plan.stepDepth = std::isfinite(steps) ? truncateToInt(steps) : 0;
    return plan;
}
