#pragma once

// One raster point of a relief: x along the image columns, y the height,
// z along −rows, then the colour raster's bytes at its pixel.
struct ReliefPoint
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 0;
};
static_assert(sizeof(ReliefPoint) == 16, "ReliefPoint is three floats and four bytes");
