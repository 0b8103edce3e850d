#pragma once

#include <QtGlobal>

// Parameters of a 3D-contour shape, copied whole by its getter and setter.
// Field order matters: the record travels by value between the deliverables.
struct s_image3DParam
{
    qint32 step_deep = 0;    // Z steps between two layers when no per-layer values are given
    double slice_space = 0.0; // layer distance as sliced, millimetres
    double scale3D = 1.0;     // factor on the steps from step_deep; a rebuild sets it to 1
    double zheight = 0.0;     // layers x slice_space x scale3D, set by a rebuild
    double refractive = 0.65; // axis travel per unit of depth inside the block
    double move_time = 0.0;   // seconds the host adds to the time estimate; never stored in a project
};
