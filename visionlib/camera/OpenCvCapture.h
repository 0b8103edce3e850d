#pragma once

#include "TindaraGlobal.h"
#include "camera/ICameraCapture.h"

#include <QHash>
#include <QString>

#include <opencv2/videoio.hpp>

// ICameraCapture over OpenCV's VideoCapture: index N opens /dev/videoN
// through the V4L2 back end. An index mapped to a file opens that file
// instead (an image sequence such as "frame_%03d.png" or a video), which
// gives a camera without hardware.
class TINDARA_EXPORT OpenCvCapture : public ICameraCapture
{
public:
    explicit OpenCvCapture(QHash<int, QString> files = {});

    bool open(int index) override;
    bool isOpened() const override { return m_capture.isOpened(); }
    bool read(cv::Mat &frame) override;
    bool set(int property, double value) override;
    bool controlRange(int property, CameraControl &control) const override;
    double get(int property) const override;
    void release() override;

private:
    QHash<int, QString> m_files;
    cv::VideoCapture m_capture;
    int m_index = -1;
};
