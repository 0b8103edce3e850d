#pragma once

#include <QString>

// What a file on disk looks like from outside: which file it is (another
// program's save renames a new file into place), its size and when it was
// last written, to the nanosecond. Two stamps of one path differ once
// anything has written the file.
struct DiskStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    static DiskStamp of(const QString &path);
    bool operator==(const DiskStamp &other) const;
    bool operator!=(const DiskStamp &other) const { return !(*this == other); }
};
