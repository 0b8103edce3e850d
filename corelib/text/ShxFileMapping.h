#pragma once

#include <QByteArray>
#include <QFile>

// One SHX font file mapped into memory, shared by every font that loads the
// same file name; the process-wide list counts its users.
struct ShxFileMapping
{
    ~ShxFileMapping();

    QFile file;
    const uchar *begin = nullptr;
    const uchar *end = nullptr;
    QByteArray name;
    int refCount = 0;
};

// The listed mapping of exactly this name with one more user, or a new one;
// null when the file cannot be mapped (missing, unreadable or empty).
ShxFileMapping *acquireShxFile(const QByteArray &name);
// One user fewer; the last user's release unmaps and closes the file.
void releaseShxFile(const QByteArray &name);
// Users of the listed mapping of that name (0 when none is listed).
int shxFileUsers(const QByteArray &name);
