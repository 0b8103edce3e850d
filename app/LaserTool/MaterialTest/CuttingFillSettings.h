#pragma once

// The fill page of one edit target, as the cutting settings editor hands it
// out. Lengths in millimetres, the angle in degrees.
struct CuttingFillSettings
{
    bool enabled = true;
    int fillType = 0;
    double spacing = 0.04;
    double angle = 0;
    double indentation = 0;
    int fillMode = 0;
    int fillPasses = 1;
};
