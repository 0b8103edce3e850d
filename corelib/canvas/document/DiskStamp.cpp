/*
 * Reads a file's identity, size and write time through stat, so that stamps can be compared
 * without opening the file.
 */
#include "canvas/document/DiskStamp.h"

#include <QFile>

#include <sys/stat.h>

DiskStamp DiskStamp::of(const QString &path)
{
    DiskStamp stamp;
    struct stat info;
    // An empty path or a failed stat gives the default stamp, so two missing files compare equal.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

bool DiskStamp::operator==(const DiskStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}
