#pragma once

#include "camera/CameraControl.h"

#include <QList>

// The driver's ranges of the controls the camera panel sets, asked of the
// V4L2 node itself (OpenCV's capture reports no ranges): the absolute
// exposure and the gain through VIDIOC_QUERYCTRL, the frame rate through
// the frame intervals the current format and size offer.
class V4l2Controls
{
public:
    // property: cv::CAP_PROP_EXPOSURE, CAP_PROP_GAIN or CAP_PROP_FPS. False
    // when the node, the control or the format is not there, or the control
    // is disabled.
    static bool queryRange(int index, int property, CameraControl &control);

    // One frame interval (seconds = numerator / denominator).
    struct Interval
    {
        unsigned numerator = 0;
        unsigned denominator = 0;
    };
    // The whole frame rates from the longest interval's rate to the
    // shortest's; false when no usable interval gives one.
    static bool frameRateRange(const QList<Interval> &intervals, CameraControl &control);
};
