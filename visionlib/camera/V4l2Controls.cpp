/*
 * Asks a V4L2 driver for the range of exposure, gain or frame rate and writes it to a
 * CameraControl. queryRange opens the device node for one query and picks the helper for the
 * property; frame rates are first gathered as intervals and then turned into a range by
 * frameRateRange, which needs no device. The control is written only on success, and its current
 * value is left alone.
 */
#include "camera/V4l2Controls.h"

#include <QFile>
#include <QString>

#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// An open node, closed when it goes.
class Node
{
public:
    explicit Node(int index)
    {
        const QByteArray path = QFile::encodeName(QStringLiteral("/dev/video%1").arg(index));
        // A failed open leaves -1, which isOpen reports and the destructor skips.
        m_fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    ~Node()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    bool ask(unsigned long request, void *argument) const { return ::ioctl(m_fd, request, argument) == 0; }

private:
    int m_fd = -1;
};

// Other control types, such as menus and switches, are refused, as is a control the driver marks
// disabled.
bool integerControl(const Node &node, quint32 id, CameraControl &control)
{
    v4l2_queryctrl query {};
    query.id = id;
    if (!node.ask(VIDIOC_QUERYCTRL, &query) || (query.flags & V4L2_CTRL_FLAG_DISABLED)
        || query.type != V4L2_CTRL_TYPE_INTEGER || query.maximum < query.minimum)
        return false;
    control.minimum = query.minimum;
    control.maximum = query.maximum;
    // A step of 0 would leave no grid of values to choose from, so it becomes 1.
    control.step = query.step > 0 ? query.step : 1;
    control.defaultValue = query.default_value;
    return true;
}

// Intervals are listed for the pixel format and size set now, so the range can change when those
// do.
bool frameRates(const Node &node, CameraControl &control)
{
    v4l2_format format {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (!node.ask(VIDIOC_G_FMT, &format))
        return false;
    QList<V4l2Controls::Interval> intervals;
    // A driver lists its intervals one by one, or gives one stepwise range.
    for (quint32 i = 0; i < 256; ++i) {
        v4l2_frmivalenum entry {};
        entry.index = i;
        entry.pixel_format = format.fmt.pix.pixelformat;
        entry.width = format.fmt.pix.width;
        entry.height = format.fmt.pix.height;
        // Fails once the index is past the last entry, which ends the list; the bound of 256 stops
        // a driver that never reports an end.
        if (!node.ask(VIDIOC_ENUM_FRAMEINTERVALS, &entry))
            break;
        if (entry.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            intervals.append({entry.discrete.numerator, entry.discrete.denominator});
        } else {
            // The shortest interval is the highest rate, but frameRateRange takes them in either
            // order.
            intervals.append({entry.stepwise.min.numerator, entry.stepwise.min.denominator});
            intervals.append({entry.stepwise.max.numerator, entry.stepwise.max.denominator});
            break;
        }
    }
    return V4l2Controls::frameRateRange(intervals, control);
}

} // namespace

bool V4l2Controls::queryRange(int index, int property, CameraControl &control)
{
    if (index < 0)
        return false;
    const Node node(index);
    if (!node.isOpen())
        return false;
    switch (property) {
    case cv::CAP_PROP_EXPOSURE:
        return integerControl(node, V4L2_CID_EXPOSURE_ABSOLUTE, control);
    case cv::CAP_PROP_GAIN:
        return integerControl(node, V4L2_CID_GAIN, control);
    case cv::CAP_PROP_FPS:
        return frameRates(node, control);
    default:
        return false;
    }
}

bool V4l2Controls::frameRateRange(const QList<Interval> &intervals, CameraControl &control)
{
    double lowest = 0;
    double highest = 0;
    for (const Interval &interval : intervals) {
        if (interval.numerator == 0 || interval.denominator == 0)
            continue;
        // An interval is seconds per frame, so the rate is its inverse: 2/15 s gives 7.5.
        const double rate = double(interval.denominator) / interval.numerator;
        lowest = lowest == 0 ? rate : std::min(lowest, rate);
        highest = std::max(highest, rate);
    }
    // OpenCV's capture passes whole frames per second to the driver, so
    // the range is the whole rates within the intervals (7.5 … 30 gives
    // 8 … 30); the driver then takes the interval nearest to one.
    const double minimum = std::ceil(lowest - 1e-9);
    const double maximum = std::floor(highest + 1e-9);
    // No usable interval leaves highest at 0. A lone 1001/30000 s is 29.97, which rounds to 30 …
    // 29 and is refused for holding no whole rate.
    if (highest <= 0 || minimum > maximum || minimum < 1)
        return false;
    control.minimum = minimum;
    control.maximum = maximum;
    control.step = 1;
    control.defaultValue = maximum;
    return true;
}
