#include "camera/OpenCvCapture.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The driver's range of the absolute exposure control of /dev/videoN;
// false when the node or the control is not there.
bool exposureRange(int index, int *minimum, int *maximum)
{
    const QByteArray node = QFile::encodeName(QStringLiteral("/dev/video%1").arg(index));
    const int fd = ::open(node.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    v4l2_queryctrl control {};
    control.id = V4L2_CID_EXPOSURE_ABSOLUTE;
    const bool ok = ::ioctl(fd, VIDIOC_QUERYCTRL, &control) == 0 && !(control.flags & V4L2_CTRL_FLAG_DISABLED);
    ::close(fd);
    if (ok) {
        *minimum = control.minimum;
        *maximum = control.maximum;
    }
    return ok;
}

} // namespace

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
    if (property == cv::CAP_PROP_EXPOSURE && !m_files.contains(m_index)) {
        int minimum = 0;
        int maximum = 0;
        if (exposureRange(m_index, &minimum, &maximum))
            value = std::clamp(value, double(minimum), double(maximum));
    }
    return m_capture.set(property, value);
}

void OpenCvCapture::release()
{
    m_capture.release();
}
