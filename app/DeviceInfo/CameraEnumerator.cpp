/*
 * Lists the video nodes that can capture, giving each a node number, a display name and an
 * identifier. Names come from sysfs, the capability check from the device node or a function
 * supplied by the caller, and identifiers from the links under /dev/v4l. shortCameraId() cuts such
 * an identifier down to a short text.
 */
#include "CameraEnumerator.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Asks the driver what the node can do, without starting a stream. A node that cannot be opened or
// does not answer the query counts as not capturing.
bool queryCapture(const QString &devicePath)
{
    const int fd = ::open(QFile::encodeName(devicePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    v4l2_capability caps {};
    const bool ok = ::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0;
    ::close(fd);
    if (!ok)
        return false;
    // device_caps describes this node; capabilities covers the whole device.
    const quint32 nodeCaps = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    return nodeCaps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE);
}

// The first link in folder that resolves to the node, in name order.
QString linkTo(const QString &folder, const QString &canonicalNode)
{
    const QDir dir(folder);
    // The System filter is needed because these links lead to device nodes, which the Files filter
    // alone does not list.
    const QFileInfoList links = dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &link : links) {
        if (link.isSymLink() && link.canonicalFilePath() == canonicalNode)
            return link.absoluteFilePath();
    }
    return QString();
}

} // namespace

QList<CameraDeviceInfo> enumAllCameras(const CameraEnumerationSource &source)
{
    static const QRegularExpression nodeName(QStringLiteral("^video(\\d+)$"));
    QList<int> numbers;
    const QStringList entries = QDir(source.sysfsRoot).entryList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = nodeName.match(entry);
        if (match.hasMatch())
            numbers << match.captured(1).toInt();
    }
    // Sorted as numbers, since text order would put video10 before video2.
    std::sort(numbers.begin(), numbers.end());

    QList<CameraDeviceInfo> cameras;
    for (int number : numbers) {
        const QString node = QStringLiteral("%1/video%2").arg(source.devRoot).arg(number);
        const bool captures = source.canCapture ? source.canCapture(node) : queryCapture(node);
        if (!captures)
            continue;
        CameraDeviceInfo info;
        // This is the node's number, not its place in the list: with only video0 and video2
        // capturing, the values are 0 and 2.
        info.cvIndex = number;
        QFile nameFile(QStringLiteral("%1/video%2/name").arg(source.sysfsRoot).arg(number));
        if (nameFile.open(QIODevice::ReadOnly))
            info.name = QString::fromUtf8(nameFile.readAll()).trimmed();
        if (info.name.isEmpty())
            info.name = QStringLiteral("Camera %1").arg(number);
        // by-id names carry the serial; by-path tells two identical cameras
        // without one apart by their port.
        const QString canonicalNode = QFileInfo(node).canonicalFilePath();
        // A dangling link also resolves to an empty path, so an empty node path would match one in
        // linkTo().
        if (!canonicalNode.isEmpty()) {
            info.uniqueId = linkTo(source.devRoot + QStringLiteral("/v4l/by-id"), canonicalNode);
            if (info.uniqueId.isEmpty())
                info.uniqueId = linkTo(source.devRoot + QStringLiteral("/v4l/by-path"), canonicalNode);
        }
        // The name is already filled at this point, so the identifier is never empty.
        if (info.uniqueId.isEmpty())
            info.uniqueId = info.name;
        cameras << info;
    }
    if (cameras.isEmpty())
        qDebug() << "[相机枚举] 未找到视频输入设备";
    return cameras;
}

// Accepts both identifier styles. With "#" separators the example below gives "2d3f5b8a"; a link
// path such as "/dev/v4l/by-id/usb-Cam_1234ABCD-video-index0" gives "1234ABCD".
QString shortCameraId(const QString &uniqueId)
{
    if (uniqueId.contains(QLatin1Char('#'))) {
        // "usb#vid_..&pid_..#6&2d3f5b8a&0&0000#{...}": the instance's second field.
        const QStringList parts = uniqueId.split(QLatin1Char('#'));
        // With fewer than three parts there is no instance field, and the text falls through to
        // the path rule below.
        if (parts.size() > 2) {
            const QStringList instance = parts.at(2).split(QLatin1Char('&'));
            return instance.size() > 1 ? instance.at(1) : parts.at(2);
        }
    }
    static const QRegularExpression videoIndex(QStringLiteral("-video-index\\d+$"));
    QString base = QFileInfo(uniqueId).fileName();
    // The suffix has to go before the cut, or the last eight characters would come from
    // "-video-index0" instead of the serial. Shorter names are returned whole.
    base.remove(videoIndex);
    return base.right(8);
}
