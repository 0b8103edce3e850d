#pragma once

#include <opencv2/core.hpp>

#include <optional>

// The one-channel picture the NCC matcher sees: the gray image, or one colour
// plane (0 R, 1 G, 2 B, 3 H, 4 S, 5 V, as ChannelThreshold numbers them).
namespace MatchChannel {

// Gray on: three and four channels are converted, anything else comes back
// as a copy. Gray off: the chosen plane; nothing when the channel is unknown
// (the caller tells the operator and uses the picture as it is). A picture
// whose planes cannot be told apart (two channels, not 8-bit) comes back as
// a copy.
std::optional<cv::Mat> reduce(const cv::Mat &image, bool gray, int channel);

// Three or four BGR(A) channels to gray; a copy of anything else.
cv::Mat toGray(const cv::Mat &image);
// The same into `gray`, reusing its buffer when it fits; the caller must be
// the buffer's only holder.
void toGray(const cv::Mat &image, cv::Mat &gray);

} // namespace MatchChannel
