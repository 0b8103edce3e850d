/*
 * Defaults construction and copying, and compares two triangles corner by corner.
 */
#include "types/Triangle.h"

Triangle::Triangle() = default;
Triangle::Triangle(const Triangle &other) = default;
Triangle &Triangle::operator=(const Triangle &other) = default;

bool Triangle::operator==(const Triangle &other) const
{
    // Corners are compared in stored order, so the same face starting at another corner is
    // unequal; colours, normal and flags play no part.
    return vertex1 == other.vertex1 && vertex2 == other.vertex2 && vertex3 == other.vertex3;
}
