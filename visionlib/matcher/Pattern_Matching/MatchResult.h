#pragma once

namespace template_matching {

// One placement in pixels of the searched image (x right, y down). The
// corners are not in drawing order: an outline runs lt, rt, rb, lb.
struct MatchResult
{
    double lt_x = 0, lt_y = 0;
    double lb_x = 0, lb_y = 0;
    double rt_x = 0, rt_y = 0;
    double rb_x = 0, rb_y = 0;
    double center_x = 0, center_y = 0;
    double angle = 0;   // degrees in [-180, 180], counter-clockwise positive
    double score = 0;
};

} // namespace template_matching
