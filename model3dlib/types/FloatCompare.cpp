#include "types/FloatCompare.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
// The bit pattern as a key; values not above zero (and NaN) get the top bit
// flipped, which clears the sign of a negative value.
uint32_t ulpKey(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (!(value > 0.0f))
        bits += 0x80000000u;
    return bits;
}
} // namespace

bool IsEqual(float a, float b, int maxUlps)
{
    const uint32_t difference = ulpKey(a) - ulpKey(b);
    // The magnitude of a wrapped 32-bit difference; for the most negative
    // value it stays negative, so such keys are always "close".
    int32_t magnitude;
    if (difference == 0x80000000u)
        magnitude = INT32_MIN;
    else if (difference & 0x80000000u)
        magnitude = static_cast<int32_t>(0u - difference);
    else
        magnitude = static_cast<int32_t>(difference);
    return magnitude < maxUlps;
}

bool floatEquals(float a, float b, float eps)
{
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    if (std::isnan(a) || std::isnan(b))
        return false;
    const float difference = a - b;
    return eps * eps >= difference * difference;
}
