/*
 * Stores how an item lies relative to a template and places a copy on a found part: learn takes
 * the offset once, and poseOnPart turns it by the part's angle and adds the part's position.
 */
#include "ItemParam.h"

#include <cmath>

ItemParam ItemParam::learn(double ax, double ay, double bx, double by, double itemAngle)
{
    ItemParam p;
    p.CenterX = ax;
    p.CenterY = ay;
    p.Dx = bx - ax;
    p.Dy = by - ay;
    p.L = std::hypot(p.Dx, p.Dy);
    p.Alpha = std::atan2(p.Dy, p.Dx);
    p.Angle = itemAngle;
    return p;
}

std::optional<double> ItemPosing::normalised(double degrees)
{
    if (!std::isfinite(degrees))
        return std::nullopt;
    // fmod first: a huge angle would take the add/subtract loop forever.
    double a = std::fmod(degrees, 360.0);
    // -180 moves to 180, so each direction has one value: 270 gives -90, and 540 gives 180.
    if (a <= -180)
        a += 360;
    else if (a > 180)
        a -= 360;
    return a;
}

std::optional<ItemPose> ItemPosing::poseOnPart(const ItemParam &param, double x, double y, double partAngle)
{
    if (!std::isfinite(param.L) || param.L < 0 || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    const auto a = normalised(partAngle);
    if (!a)
        return std::nullopt;
    // The camera's angle turns the other way round than the canvas's; 180
    // stays 180.
    const double n = *normalised(-*a);
    const double theta = -n * M_PI / 180;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // With Dx 10, Dy 0 and a part at 90, n is -90 and the copy lands at (x, y - 10).
    ItemPose pose;
    pose.x = x + param.Dx * c + param.Dy * s;
    pose.y = y - param.Dx * s + param.Dy * c;
    pose.angle = n + param.Angle;
    if (!std::isfinite(pose.x) || !std::isfinite(pose.y) || !std::isfinite(pose.angle))
        return std::nullopt;
    return pose;
}
