#include "camera/OpenCvCapture.h"

#include "camera/V4l2Controls.h"

#include <QDebug>
#include <QFile>

OpenCvCapture::OpenCvCapture(QHash<int, QString> files)
    : m_files(std::move(files))
{
}

bool OpenCvCapture::open(int index)
{
    m_index = index;
    const auto file = m_files.constFind(index);
    if (file != m_files.constEnd()) {
        // "frame_%03d.png" names an image sequence; anything else a video.
        const int api = file->contains(QLatin1Char('%')) ? cv::CAP_IMAGES : cv::CAP_ANY;
        return m_capture.open(QFile::encodeName(*file).toStdString(), api);
    }
    return m_capture.open(index, cv::CAP_V4L2);
}

bool OpenCvCapture::read(cv::Mat &frame)
{
    if (!m_capture.read(frame)) {
        frame.release();
        return false;
    }
    return !frame.empty();
}

bool OpenCvCapture::set(int property, double value)
{
    // Passed on as asked: a caller checks the range (controlRange) and reads
    // back what the driver made of it (get), so no value changes unseen.
    return m_capture.set(property, value);
}

bool OpenCvCapture::controlRange(int property, CameraControl &control) const
{
    // A file has no controls to set.
    if (m_files.contains(m_index))
        return false;
    return V4l2Controls::queryRange(m_index, property, control);
}

double OpenCvCapture::get(int property) const
{
    if (!m_capture.isOpened())
        return std::numeric_limits<double>::quiet_NaN();
    // The V4L2 back end answers in the driver's own units (its range
    // normalisation is off by default), as controlRange gives them.
    return m_capture.get(property);
}

void OpenCvCapture::release()
{
    m_capture.release();
}
