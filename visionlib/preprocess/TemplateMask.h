#pragma once

#include <opencv2/core.hpp>

#include <vector>

// Masks that keep only the part itself when a template is taught on a busy
// background: 255 for pixels that count, 0 for those ignored. The functions
// are pure, so the window, the training and the tests share them.
namespace TemplateMask {

// The candidate planes of a colour template, in the order they are tried;
// on equal scores the earlier plane wins.
enum Plane { Red, Green, Blue, Gray, Hue, Saturation, Value, PlaneCount };

struct PlaneScore
{
    bool usable = false; // at least one contour, covering 5 % to 95 %
    double fraction = 0.0;
    double score = 0.0;
    int contours = 0;
    cv::Mat binary; // the Otsu picture after the opening
};

struct AutoMask
{
    cv::Mat mask;
    int plane = -1; // the plane taken, -1 when the gray mask was used
    double score = 0.0;
};

// Otsu, one 3 x 3 closing, outer contours filled (holes too); contours
// smaller than a fifth of the median outer contour are dropped. All zero
// when nothing is found.
cv::Mat adaptiveMaskFromGray(const cv::Mat &gray);

// The seven planes of a three- or four-channel BGR(A) template; empty for
// any other picture.
std::vector<cv::Mat> candidatePlanes(const cv::Mat &image);

// How well one plane separates a part from its background: 1 when its
// contours cover exactly half of it, less towards empty or full, and 0.8
// times that with more than five contours.
PlaneScore scorePlane(const cv::Mat &plane);

// The largest contour of the best plane, filled with its nested contours;
// the gray mask when no plane qualifies. One-channel templates go straight
// to the gray mask. Any other picture gives an empty mask (no mask).
AutoMask autoMaskDetailed(const cv::Mat &image);
inline cv::Mat autoMask(const cv::Mat &image) { return autoMaskDetailed(image).mask; }

// The 5 x 5 closing that follows the automatic mask wherever a template is
// taught with it.
cv::Mat closeForTraining(const cv::Mat &mask);

} // namespace TemplateMask
