#pragma once

// One calibration mark: radius and centre in pixels.
struct GridCircle
{
    float radius = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};
