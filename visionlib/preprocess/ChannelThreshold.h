#pragma once

#include <QString>

#include <opencv2/core.hpp>

// The single channel the matcher works on and its binary preview, apart from
// the dialog that chooses them. Channels: 0 R, 1 G, 2 B of the BGR picture,
// 3 H, 4 S, 5 V of its HSV conversion (OpenCV's 8-bit ranges).
namespace ChannelThreshold {

constexpr int channelCount = 6;

bool isValidChannel(int channel);

// The channel's letter, "R" … "V"; empty for an unknown channel.
QString channelName(int channel);

// The chosen plane of an 8-bit picture. A gray picture counts as a colour one
// with equal planes (the HSV conversion needs three channels); any other
// picture, or an unknown channel, gives an empty result.
cv::Mat extractChannel(const cv::Mat &image, int channel);

// Pixels above the threshold become 255, all others 0.
cv::Mat binary(const cv::Mat &plane, int threshold);

// Limits a typed threshold to the slider's range.
int clampThreshold(int value);

} // namespace ChannelThreshold
