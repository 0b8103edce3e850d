#pragma once

#include <QList>
#include <QPointF>

#include <opencv2/core.hpp>

#include <vector>

// Turns the ChArUco corners of one board photograph into the 25 points the
// field-area correction needs: renumbered by their place in the picture
// (the board's own ids are dropped, so an upside-down board reads the same),
// turned about the board centre until the top edge is level, and the first
// five rows picked in id order.
namespace BoardCornerOrder {

// Renumbers corners row by row (rows found by the gaps in y, or by equal
// bands when the gaps give other than gridHeight rows), each row left to
// right; the new ids are 0, 1, 2, ... in that order.
void reorder(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids,
             std::vector<cv::Point2f> &cornersOut, std::vector<int> &idsOut, int gridWidth, int gridHeight);

// The turn that levels the top edge (ids 0 to 4 of renumbered corners).
struct EdgeTurn
{
    bool turned = false;  // false: edge too short, missing or within 0.1 degrees
    double angle = 0.0;   // against the horizontal, 0 to 180 degrees
    double rotation = 0.0; // counter-clockwise on the picture, degrees
    cv::Point2f centre;   // mean of all corners
    cv::Mat matrix;       // 2 x 3: the turn about the centre, or the identity
};
EdgeTurn levelTopEdge(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids);

// The corners of ids 0 to 24 moved by the 2 x 3 matrix, in id order; a
// missing id is warned about and leaves the list one point shorter.
QList<QPointF> fieldPoints(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids,
                           const cv::Mat &matrix);

} // namespace BoardCornerOrder
