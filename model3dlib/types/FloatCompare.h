#pragma once

#include "SolvaneGlobal.h"

// Equality in units in the last place. The sign is dropped, not ordered:
// a value and its negation compare equal, and so do +0.0 and -0.0.
SOLVANE_EXPORT bool IsEqual(float a, float b, int maxUlps);

// Equality within eps; infinities compare exactly, NaN equals nothing.
SOLVANE_EXPORT bool floatEquals(float a, float b, float eps);
