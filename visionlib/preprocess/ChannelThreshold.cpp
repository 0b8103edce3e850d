/*
 * Pulls one 8-bit plane out of a picture and turns a plane into a black-and-white preview. The
 * picture is first brought to three BGR channels, then split directly for indices 0 to 2, or after
 * an HSV conversion for 3 to 5. Unsuitable input gives an empty Mat, which binary passes on.
 */
#include "preprocess/ChannelThreshold.h"

#include <opencv2/imgproc.hpp>

#include <array>

namespace ChannelThreshold {

bool isValidChannel(int channel)
{
    return channel >= 0 && channel < channelCount;
}

QString channelName(int channel)
{
    static const std::array<const char *, channelCount> names{"R", "G", "B", "H", "S", "V"};
    return isValidChannel(channel) ? QString::fromLatin1(names[size_t(channel)]) : QString();
}

cv::Mat extractChannel(const cv::Mat &image, int channel)
{
    if (image.empty() || image.depth() != CV_8U || !isValidChannel(channel))
        return cv::Mat();
    cv::Mat bgr;
    if (image.channels() == 3)
        bgr = image;
    else if (image.channels() == 1)
        cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    else
        return cv::Mat();

    cv::Mat planes[3];
    if (channel < 3) {
        cv::split(bgr, planes);
        // BGR order: R is the last plane.
        return planes[2 - channel].clone();
    }
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::split(hsv, planes);
    return planes[channel - 3].clone();
}

cv::Mat binary(const cv::Mat &plane, int threshold)
{
    if (plane.empty())
        return cv::Mat();
    cv::Mat result;
    // The comparison is strict: with threshold 128 a pixel of 128 becomes 0 and one of 129 becomes
    // 255.
    cv::threshold(plane, result, clampThreshold(threshold), 255, cv::THRESH_BINARY);
    return result;
}

int clampThreshold(int value)
{
    return qBound(0, value, 255);
}

} // namespace ChannelThreshold
