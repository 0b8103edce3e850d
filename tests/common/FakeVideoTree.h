/*
 * Builds device folders in a temporary directory so that enumAllCameras can run without hardware.
 * addNode, setUsbIds and removeNode change the files on disk, while source() and enumerate() hand
 * out the two root paths and a capture check, so a later enumeration reads the tree as it then
 * stands. A node has to be added before it gets USB ids. The directory goes with this object,
 * which must therefore outlive the enumerations.
 */
#pragma once

#include "CameraEnumerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

// A fake /sys/class/video4linux and /dev with by-id and by-path links.
class FakeVideoTree
{
public:
    FakeVideoTree()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("sys"));
        QDir(m_dir.path()).mkpath(QStringLiteral("dev/v4l/by-id"));
        QDir(m_dir.path()).mkpath(QStringLiteral("dev/v4l/by-path"));
    }

    // byId / byPath: link names to create, empty for none. Returns the id
    // the enumerator should give the node.
    QString addNode(int number, const QString &name, const QString &byId = {}, const QString &byPath = {},
                    bool captures = true)
    {
        const QString sysNode = QStringLiteral("%1/sys/video%2").arg(m_dir.path()).arg(number);
        QDir().mkpath(sysNode);
        // A null name writes no name file at all; an empty one writes a file holding just a
        // newline.
        if (!name.isNull()) {
            QFile file(sysNode + QStringLiteral("/name"));
            file.open(QIODevice::WriteOnly);
            file.write(name.toUtf8() + "\n");
        }
        const QString devNode = QStringLiteral("%1/dev/video%2").arg(m_dir.path()).arg(number);
        QFile(devNode).open(QIODevice::WriteOnly);
        if (captures)
            m_capturing->insert(devNode);
        QString id;
        if (!byPath.isEmpty()) {
            id = QStringLiteral("%1/dev/v4l/by-path/%2").arg(m_dir.path(), byPath);
            QFile::link(QStringLiteral("../../video%1").arg(number), id);
        }
        // Runs second so that by-id wins over by-path when both are given; with neither, the
        // returned id is empty. For node 3 the link holds ../../video3, which from dev/v4l/by-id
        // leads to dev/video3.
        if (!byId.isEmpty()) {
            id = QStringLiteral("%1/dev/v4l/by-id/%2").arg(m_dir.path(), byId);
            QFile::link(QStringLiteral("../../video%1").arg(number), id);
        }
        return id;
    }

    // Unplugs a camera: its node, its sysfs entry and its links go.
    void removeNode(int number)
    {
        QDir(QStringLiteral("%1/sys/video%2").arg(m_dir.path()).arg(number)).removeRecursively();
        const QString devNode = QStringLiteral("%1/dev/video%2").arg(m_dir.path()).arg(number);
        QFile::remove(devNode);
        m_capturing->remove(devNode);
        for (const char *folder : {"by-id", "by-path"}) {
            QDir links(QStringLiteral("%1/dev/v4l/%2").arg(m_dir.path(), QLatin1String(folder)));
            // The node is already deleted, so its links dangle; QDir::System makes Qt list broken
            // links too.
            for (const QFileInfo &link : links.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
                // Matching the end of the path, slash included, keeps number 1 from taking links
                // to video11 or video21.
                if (link.symLinkTarget().endsWith(QStringLiteral("/video%1").arg(number)))
                    QFile::remove(link.absoluteFilePath());
            }
        }
    }

    // Puts the node's USB device, with its vendor and product ids, where
    // sysfs has it: two folders above the node's "device" link.
    void setUsbIds(int number, const QString &vendor, const QString &product)
    {
        // For number 2 this is sys/devices/usb2/1-2, which receives the id files; the device link
        // points to the folder 1-2:1.0 inside it.
        const QString usb = QStringLiteral("%1/sys/devices/usb%2/1-%2").arg(m_dir.path()).arg(number);
        QDir().mkpath(usb + QStringLiteral("/1-%1:1.0").arg(number));
        for (const auto &[name, value] : {std::pair{QStringLiteral("idVendor"), vendor}, std::pair{QStringLiteral("idProduct"), product}}) {
            QFile file(usb + QLatin1Char('/') + name);
            file.open(QIODevice::WriteOnly);
            file.write(value.toLatin1() + "\n");
        }
        // The relative target is resolved from the node's own sys folder, which addNode must have
        // made, or the link cannot be created.
        QFile::link(QStringLiteral("../devices/usb%1/1-%1/1-%1:1.0").arg(number),
                    QStringLiteral("%1/sys/video%2/device").arg(m_dir.path()).arg(number));
    }

    QString sysfsRoot() const { return m_dir.path() + QStringLiteral("/sys"); }

    CameraEnumerationSource source() const
    {
        CameraEnumerationSource source;
        source.sysfsRoot = m_dir.path() + QStringLiteral("/sys");
        source.devRoot = m_dir.path() + QStringLiteral("/dev");
        // Shared, so a source taken earlier sees cameras plugged in later.
        const std::shared_ptr<QSet<QString>> capturing = m_capturing;
        source.canCapture = [capturing](const QString &node) { return capturing->contains(node); };
        return source;
    }

    // The source is taken once, but each call of the returned function scans the folders again, so
    // one function follows cameras being added and removed.
    std::function<QList<CameraDeviceInfo>()> enumerate() const
    {
        const CameraEnumerationSource source = this->source();
        return [source] { return enumAllCameras(source); };
    }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<QSet<QString>> m_capturing = std::make_shared<QSet<QString>>();
};
