#pragma once

// Sizes for drawing found parts, grown with the picture so outlines and
// labels stay readable on large camera frames.
struct DrawStyle
{
    int lineThickness = 1;
    double labelScale = 0.4;
    double scoreScale = 0.3;
    int textThickness = 1;
    int centreRadius = 2;
    int pointRadius = 1;

    // A 1080-row picture is the reference; the factor stays in 0.4 .. 2.
    static DrawStyle forPicture(int rows, int cols);
    // The conveyor worker's picture: a 720-row reference, an odd outline
    // (so it centres on the part's edge) and thinner text.
    static DrawStyle forConveyorPicture(int rows, int cols);
};
