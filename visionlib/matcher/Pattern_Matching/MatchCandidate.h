#pragma once

#include <opencv2/core/types.hpp>

namespace template_matching {

// One hypothesis of the rotation search.
struct MatchCandidate
{
    cv::Point2d position;   // template top-left in the unrotated image
    double score = 0;
    double angle = 0;       // search angle: the image is turned by it
    cv::RotatedRect rect;   // filled before the overlap filter
    bool deleted = false;
};

} // namespace template_matching
