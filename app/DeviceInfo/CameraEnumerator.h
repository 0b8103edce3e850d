#pragma once

#include <QList>
#include <QString>

#include <functional>

// One video capture device. cvIndex is N of /dev/videoN, the index OpenCV's
// V4L2 back end opens; uniqueId is what the settings store to find the same
// camera again after a replug or a reboot.
struct CameraDeviceInfo
{
    int cvIndex = -1;
    QString name;
    QString uniqueId;
};

// Where the enumerator looks. Tests point both roots at a fake tree and
// answer the capability question themselves.
struct CameraEnumerationSource
{
    QString sysfsRoot = QStringLiteral("/sys/class/video4linux");
    QString devRoot = QStringLiteral("/dev");
    // True when the device node captures video (metadata nodes do not);
    // null asks the driver with VIDIOC_QUERYCAP.
    std::function<bool(const QString &devicePath)> canCapture;
};

// The video capture devices, in ascending node number. No stream is opened,
// so it is cheap enough to poll once a second on the user-interface thread.
// This one source is compiled into the program and into the vision library,
// so both number and name the cameras alike.
QList<CameraDeviceInfo> enumAllCameras(const CameraEnumerationSource &source = {});

// The id shown beside a camera's name: the serial of a by-id name, the port
// of a by-path name (the last 8 characters once "-video-indexN" is dropped),
// or the instance part of a Windows-style "#"-separated path.
QString shortCameraId(const QString &uniqueId);
