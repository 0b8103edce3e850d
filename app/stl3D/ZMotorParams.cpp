/*
 * Turns the controller's text parameters into lift motor numbers in two passes. fromDeviceParams
 * keeps 0 for whatever could not be read, so reported() can still tell an absent device, and
 * withFallbacks then fills the zeros in a copy.
 */
#include "stl3D/ZMotorParams.h"

#include <cmath>

namespace {

double readNumber(const QVariantMap &params, const char *code)
{
    bool ok = false;
    const double value = params.value(QLatin1String(code)).toString().trimmed().toDouble(&ok);
    // "inf" and "nan" parse; they would poison every time derived from them.
    return ok && std::isfinite(value) ? value : 0.0;
}

double orDefault(double value, double fallback)
{
    // A reported "0" is replaced as well, so pulses cannot reach distancePerPulse as a zero
    // divisor.
    return value == 0.0 ? fallback : value;
}

} // namespace

ZMotorParams ZMotorParams::fromDeviceParams(const QVariantMap &params)
{
    ZMotorParams p;
    p.lead = readNumber(params, "$M201");
    p.pulses = readNumber(params, "$M207");
    p.startSpeed = readNumber(params, "$M212");
    p.acceleration = readNumber(params, "$M213");
    p.maxSpeed = readNumber(params, "$M204");
    return p;
}

ZMotorParams ZMotorParams::withFallbacks() const
{
    ZMotorParams p;
    p.lead = orDefault(lead, 5.0);
    p.pulses = orDefault(pulses, 51200.0);
    p.startSpeed = orDefault(startSpeed, 0.1);
    p.acceleration = orDefault(acceleration, 20.0);
    p.maxSpeed = orDefault(maxSpeed, 10.0);
    return p;
}
