#pragma once

#include <optional>

// Where one canvas item lay relative to the taught template: A is the
// template position at learning, B the item's position (both in the facade's
// length unit, from the work-area centre), angles of items in degrees.
struct ItemParam
{
    double CenterX = 0; // A
    double CenterY = 0;
    double L = 0;       // |B - A|
    double Alpha = 0;   // direction of B seen from A, radians
    double Angle = 0;   // the item's own angle
    double Dx = 0;      // B - A
    double Dy = 0;

    static ItemParam learn(double ax, double ay, double bx, double by, double itemAngle);

    bool operator==(const ItemParam &o) const
    {
        return CenterX == o.CenterX && CenterY == o.CenterY && L == o.L && Alpha == o.Alpha && Angle == o.Angle
            && Dx == o.Dx && Dy == o.Dy;
    }
};

// A copy's place on a found part.
struct ItemPose
{
    double x = 0;
    double y = 0;
    double angle = 0;
};

namespace ItemPosing {
// An angle brought into (-180, 180]; nothing for a non-finite angle.
std::optional<double> normalised(double degrees);
// The pose of an item learnt as `param` on a part found at (x, y) turned by
// `partAngle` degrees. Nothing when L is not a finite number >= 0 or the
// part's values are not finite: such a copy stays where it is.
std::optional<ItemPose> poseOnPart(const ItemParam &param, double x, double y, double partAngle);
} // namespace ItemPosing
