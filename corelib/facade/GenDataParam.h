#pragma once

// Generation parameters of a job; stored in the project as the canvas
// attributes "planeType", "plateDiam" and "plate".
struct s_genDataParam
{
    int mode = 0;      // 0 flat work; 1 to 3 a rotary-axis set; 4 counts as 0
    double diam = 0.0; // rotary diameter, mm
    int cycle = 1;     // repetitions of the whole job
};
