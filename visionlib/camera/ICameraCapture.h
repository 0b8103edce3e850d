#pragma once

#include "camera/CameraControl.h"

#include <QtGlobal>

#include <opencv2/core/mat.hpp>

#include <limits>

// The one way the camera thread talks to a camera: open by index, read a
// frame, set a property (OpenCV's CAP_PROP_* numbers), report its range
// and read it back, release. The product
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
    // The driver's range of a property (minimum, maximum, step, default);
    // false when the camera has no such control. The value is left as is.
    virtual bool controlRange(int property, CameraControl &control) const
    {
        Q_UNUSED(property)
        Q_UNUSED(control)
        return false;
    }
    // The property as the driver holds it, read back; NaN when unknown.
    virtual double get(int property) const
    {
        Q_UNUSED(property)
        return std::numeric_limits<double>::quiet_NaN();
    }
    virtual void release() = 0;
};
