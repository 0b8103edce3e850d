/*
 * Shares read-only memory mappings of font files through one process-wide list. Acquiring a name
 * reuses its entry or maps the file; releasing it drops one user and destroys the entry with the
 * last. One mutex guards the list and its counts. Each successful acquire needs one matching
 * release, after which that user must not touch the pointer.
 */
#include "text/ShxFileMapping.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &listMutex()
{
    static QMutex mutex;
    return mutex;
}

QList<ShxFileMapping *> &mappings()
{
    static QList<ShxFileMapping *> list;
    return list;
}

// The caller must hold listMutex. Names are compared byte for byte, so two spellings of one path
// get separate mappings.
ShxFileMapping *findListed(const QByteArray &name)
{
    for (ShxFileMapping *mapping : std::as_const(mappings())) {
        if (mapping->name == name)
            return mapping;
    }
    return nullptr;
}

} // namespace

ShxFileMapping::~ShxFileMapping()
{
    if (begin)
        file.unmap(const_cast<uchar *>(begin));
    file.close();
}

ShxFileMapping *acquireShxFile(const QByteArray &name)
{
    // Held through opening and mapping too, so that two threads asking for a new name cannot both
    // list it.
    QMutexLocker lock(&listMutex());
    if (ShxFileMapping *listed = findListed(name)) {
        ++listed->refCount;
        return listed;
    }
    auto *mapping = new ShxFileMapping;
    mapping->file.setFileName(QString::fromUtf8(name));
    if (mapping->file.isOpen() || mapping->file.open(QIODevice::ReadOnly)) {
        const qint64 size = mapping->file.size();
        if (size > 0)
            mapping->begin = mapping->file.map(0, size);
        if (mapping->begin)
            mapping->end = mapping->begin + size;
    }
    if (!mapping->begin) {
        delete mapping;
        return nullptr;
    }
    mapping->name = name;
    mapping->refCount = 1;
    mappings().append(mapping);
    return mapping;
}

void releaseShxFile(const QByteArray &name)
{
    QMutexLocker lock(&listMutex());
    ShxFileMapping *mapping = findListed(name);
    if (!mapping)
        return;
    if (--mapping->refCount > 0)
        return;
    mappings().removeOne(mapping);
    delete mapping;
}

int shxFileUsers(const QByteArray &name)
{
    QMutexLocker lock(&listMutex());
    const ShxFileMapping *mapping = findListed(name);
    return mapping ? mapping->refCount : 0;
}
