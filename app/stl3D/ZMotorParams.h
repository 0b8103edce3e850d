#pragma once

#include <QVariantMap>

// The lift (Z) axis motor as the controller reports it ("$M201", "$M207",
// "$M212", "$M213", "$M204"). A missing, empty or non-numeric entry reads as 0.
struct ZMotorParams
{
    double lead = 0.0;         // millimetres per motor revolution
    double pulses = 0.0;       // pulses per revolution
    double startSpeed = 0.0;   // mm/s
    double acceleration = 0.0; // mm/s², also used to slow down
    double maxSpeed = 0.0;     // mm/s, the automatic speed

    // The values as read, zeros included; the map is left as it is.
    static ZMotorParams fromDeviceParams(const QVariantMap &params);

    // Without a device both speed entries are absent; nothing can be estimated.
    bool reported() const { return startSpeed != 0.0 || acceleration != 0.0; }

    // Each 0 replaced by the value a typical lift uses.
    ZMotorParams withFallbacks() const;

    double distancePerPulse() const { return lead / pulses; }
};
