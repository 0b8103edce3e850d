#pragma once

#include <limits>

// One control of a camera as its driver takes it, in the driver's own
// units: V4L2 gives exposure in steps of 100 µs, gain in steps of its own,
// frame rate in frames per second. A value the driver is given lies on
// minimum + k × step within [minimum, maximum].
struct CameraControl
{
    double minimum = 0;
    double maximum = 0;
    double step = 1;
    double defaultValue = 0;
    // What the driver holds now; NaN while it is not known.
    double value = std::numeric_limits<double>::quiet_NaN();
};
