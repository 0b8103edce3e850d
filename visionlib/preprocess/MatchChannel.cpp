/*
 * Reduces a picture to one plane for matching, by gray conversion or by taking a channel through
 * ChannelThreshold.
 */
#include "preprocess/MatchChannel.h"

#include "preprocess/ChannelThreshold.h"

#include <opencv2/imgproc.hpp>

namespace MatchChannel {

cv::Mat toGray(const cv::Mat &image)
{
    cv::Mat gray;
    toGray(image, gray);
    return gray;
}

void toGray(const cv::Mat &image, cv::Mat &gray)
{
    if (image.channels() == 3)
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    else if (image.channels() == 4)
        cv::cvtColor(image, gray, cv::COLOR_BGRA2GRAY);
    else
        image.copyTo(gray);
}

std::optional<cv::Mat> reduce(const cv::Mat &image, bool gray, int channel)
{
    if (gray)
        return toGray(image);
    if (!ChannelThreshold::isValidChannel(channel))
        return std::nullopt;
    cv::Mat plane = ChannelThreshold::extractChannel(image, channel);
    // The channel is known to be valid here, so an empty plane means the picture was unsuitable:
    // empty, not 8-bit, or not of one, three or four channels.
    if (plane.empty())
        return image.clone();
    return plane;
}

} // namespace MatchChannel
