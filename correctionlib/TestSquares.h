#pragma once

#include <opencv2/core/types.hpp>

#include <vector>

// Nested test squares that show what a correction model does to the field.
namespace TestSquares {

// Outline of a square of side `side` centred on the origin, counter-clockwise
// from (-h, -h), with `inserted` points between the corners of each edge:
// 4 (inserted + 1) points, the start not repeated.
std::vector<cv::Point2f> makeSquarePoints(double side, int inserted);

} // namespace TestSquares
