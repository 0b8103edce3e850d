#pragma once

#include <opencv2/core/mat.hpp>

// The one way the camera thread talks to a camera: open by index, read a
// frame, set a property (OpenCV's CAP_PROP_* numbers), release. The product
// reads V4L2 devices; tests read files or a script.
class ICameraCapture
{
public:
    virtual ~ICameraCapture() = default;

    virtual bool open(int index) = 0;
    virtual bool isOpened() const = 0;
    // False with an empty frame when nothing could be read.
    virtual bool read(cv::Mat &frame) = 0;
    virtual bool set(int property, double value) = 0;
    virtual void release() = 0;
};
