#pragma once

namespace template_matching {

// Settings of the pattern matcher, copied by value.
struct MatcherConfig
{
    int method = 0;              // kept for the caller; no search reads it
    int maxCount = 200;          // most results, and maxima taken per angle
    double minScore = 0.5;       // final normalised correlation, 0..1
    double iouThreshold = 0.2;   // blanking around maxima and overlap limit
    double angleRange = 0;       // degrees either side of 0
    double minArea = 256.0;      // template area at which the pyramid stops
};

} // namespace template_matching
