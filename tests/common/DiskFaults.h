#pragma once

#include "FileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

// The faults a written file meets, for the tests of every file the program
// writes: a full disk, a read-only file, and a program killed just before the
// new file takes the old one's place.
namespace DiskFaults {

enum class Fault { FullDisk, ReadOnly, Killed };

inline const char *faultName(Fault fault)
{
    switch (fault) {
    case Fault::FullDisk: return "full disk";
    case Fault::ReadOnly: return "read-only";
    case Fault::Killed: return "killed before the rename";
    }
    return "";
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets or clears the immutable flag, which refuses a write even to the
// administrator. False where the file system or the user may not.
inline bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// A file the program may not write: immutable where that can be set, else
// without write permission (which holds for a user other than root). Undone
// when it goes.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path)
        : m_path(path)
    {
        m_immutable = setImmutable(path, true);
        if (!m_immutable) {
            m_permissions = QFile::permissions(path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    ~ReadOnlyFile()
    {
        if (m_immutable)
            setImmutable(m_path, false);
        else
            QFile::setPermissions(m_path, m_permissions);
    }
    // False where neither way stops this user (root on a file system without
    // the immutable flag).
    bool holds() const { return m_immutable || ::geteuid() != 0; }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

private:
    QString m_path;
    bool m_immutable = false;
    QFile::Permissions m_permissions;
};

// A small memory disk mounted on folder (the administrator only), filled to
// the last block on request. Unmounted when it goes.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder, int kibibytes = 512)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0777";
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted) {
            // The flag is off again before the disk goes, as a later run
            // would meet a file it cannot remove.
            for (const QFileInfo &info : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden))
                setImmutable(info.filePath(), false);
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_folder; }

    // Takes every free block with a filler file.
    void fill()
    {
        QFile filler(m_folder + QStringLiteral("/.filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, '\0');
        while (filler.write(byte) == 1) {
        }
    }
    void drain() { QFile::remove(m_folder + QStringLiteral("/.filler")); }

private:
    QString m_folder;
    bool m_mounted = false;
};

// Makes the file writer fail at files ending in fileName (every file when
// empty) with an errno value, or stop as a killed program would
// (FileWriter::stopHere), until it goes.
class WriterFault
{
public:
    explicit WriterFault(int fault, const QString &fileName = {})
    {
        qApp->setProperty(FileWriter::faultProperty, fault);
        qApp->setProperty(FileWriter::faultFileProperty, fileName);
    }
    ~WriterFault()
    {
        qApp->setProperty(FileWriter::faultProperty, QVariant());
        qApp->setProperty(FileWriter::faultFileProperty, QVariant());
    }
    WriterFault(const WriterFault &) = delete;
    WriterFault &operator=(const WriterFault &) = delete;
};

} // namespace DiskFaults
