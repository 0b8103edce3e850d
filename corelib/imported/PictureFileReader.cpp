#include "imported/PictureFileReader.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 PictureMiB = 1024 * 1024;

std::function<qint64()> &memoryProvider()
{
    static std::function<qint64()> provider;
    return provider;
}

// "MemAvailable" of /proc/meminfo in bytes; unknown counts as plenty, and
// the decoder's own failure then speaks.
qint64 systemAvailableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return std::numeric_limits<qint64>::max();
    while (!meminfo.atEnd()) {
        const QByteArray line = meminfo.readLine();
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        const qint64 kib = fields.value(1).toLongLong(&ok);
        if (ok && kib >= 0 && kib < std::numeric_limits<qint64>::max() / 1024)
            return kib * 1024;
        break;
    }
    return std::numeric_limits<qint64>::max();
}

// Qt keeps one allocation limit for the whole process: a read raises it for
// its own picture and puts it back, one read at a time.
QMutex &limitLock()
{
    static QMutex lock;
    return lock;
}

QString pictureMiB(qint64 bytes)
{
    return QString::number((bytes + PictureMiB - 1) / PictureMiB);
}

} // namespace

qint64 PictureFileReader::decodedBytes(QSize size, int bitsPerPixel)
{
    if (!size.isValid() || size.isEmpty() || bitsPerPixel <= 0)
        return 0;
    const qint64 rowBytes = (qint64(size.width()) * bitsPerPixel + 31) / 32 * 4;
    // Sides a header may declare can multiply past what a count holds.
    if (rowBytes > std::numeric_limits<qint64>::max() / size.height())
        return std::numeric_limits<qint64>::max();
    return rowBytes * size.height();
}

std::optional<int> PictureFileReader::allocationLimitMiB(qint64 decoded, qint64 available)
{
    if (decoded < 0 || decoded > std::numeric_limits<qint64>::max() / WorkingCopies)
        return std::nullopt;
    if (decoded * WorkingCopies > available)
        return std::nullopt;
    // Qt compares whole megabytes; one more keeps the rounding on our side.
    const qint64 limit = (decoded + PictureMiB - 1) / PictureMiB + 1;
    if (limit > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(limit);
}

bool PictureFileReader::pngCanHold(QSize size, qint64 fileBytes)
{
    if (!size.isValid() || size.isEmpty() || fileBytes <= 0)
        return false;
    // Each row starts with its filter byte; no pixel takes less than a bit.
    const qint64 rows = qint64(size.height()) * (1 + (qint64(size.width()) + 7) / 8);
    return fileBytes >= (rows + DeflateRatio - 1) / DeflateRatio;
}

QSize PictureFileReader::gifScreen(QByteArrayView header)
{
    // "GIF87a"/"GIF89a", then the logical screen's width and height,
    // little-endian: the decoder paints every frame on a canvas that big.
    if (header.size() < 10 || !(header.startsWith("GIF87a") || header.startsWith("GIF89a")))
        return QSize();
    const auto word = [&header](int at) { return int(quint8(header[at])) | int(quint8(header[at + 1])) << 8; };
    return QSize(word(6), word(8));
}

bool PictureFileReader::jpegEnds(QByteArrayView bytes)
{
    // Scan data stuffs every 0xFF it holds, so an end-of-image marker
    // (FF D9) after the first start-of-scan (FF DA) is the file's own end.
    const qsizetype scan = bytes.indexOf(QByteArrayView("\xFF\xDA", 2));
    return scan < 0 || bytes.indexOf(QByteArrayView("\xFF\xD9", 2), scan + 2) >= 0;
}

qint64 PictureFileReader::availableMemory()
{
    if (memoryProvider())
        return memoryProvider()();
    return systemAvailableMemory();
}

void PictureFileReader::setAvailableMemoryProvider(std::function<qint64()> provider)
{
    memoryProvider() = std::move(provider);
}

QImage PictureFileReader::refuse(const QString &reason)
{
    m_error = reason;
    return QImage();
}

QImage PictureFileReader::read(const QString &path)
{
    m_error.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return refuse(tr("文件不存在"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Picture" << path << "cannot be opened:" << file.errorString();
        return refuse(tr("无法读取该文件"));
    }
    // Mapped, not read: the JPEG check looks at every byte once, and the
    // decoder reads the file itself.
    const qint64 size = file.size();
    const uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArrayView whole = mapped ? QByteArrayView(mapped, size) : QByteArrayView();
    const QImage image = readDevice(file, size, whole);
    if (mapped)
        file.unmap(const_cast<uchar *>(mapped));
    if (image.isNull())
        qWarning().noquote() << "Picture" << path << "refused:" << m_error;
    return image;
}

QImage PictureFileReader::readData(const QByteArray &bytes)
{
    m_error.clear();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readDevice(buffer, bytes.size(), bytes);
}

QImage PictureFileReader::readDevice(QIODevice &device, qint64 deviceBytes, QByteArrayView whole)
{
    if (deviceBytes == 0)
        return refuse(tr("文件为空"));

    // The content decides the format: a picture saved under another suffix
    // still reads.
    const QByteArray header = device.peek(10);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return refuse(tr("不是可以读取的图片文件"));
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refuse(tr("图片文件不完整或已损坏"));
    // A GIF names its first frame's size, but decodes to its screen's.
    if (reader.format() == "gif")
        size = size.expandedTo(gifScreen(header));
    // The JPEG decoder paints what a cut-off file lacks in grey and calls
    // it a success: the file must hold its end marker after its first scan.
    if (reader.format() == "jpeg" && !whole.isEmpty() && !jpegEnds(whole))
        return refuse(tr("图片文件不完整或已损坏"));
    if (reader.format() == "png" && !pngCanHold(size, deviceBytes))
        return refuse(tr("图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(deviceBytes));

    // Indexed and one-bit pictures become 32-bit ones on the canvas.
    const int bits = std::max(int(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()), 32);
    const qint64 decoded = decodedBytes(size, bits);
    const qint64 available = availableMemory();
    const std::optional<int> limit = allocationLimitMiB(decoded, available);
    if (!limit)
        return refuseMemory(size, decoded, available);

    QImage image;
    {
        const QMutexLocker locked(&limitLock());
        // Lowered too: a decoder that allocates more than the header
        // declared is refused rather than trusted.
        const int previous = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(*limit);
        // QT_IMAGEIO_MAXALLOC overrides whatever the program sets.
        const int effective = QImageReader::allocationLimit();
        if (effective != 0 && effective < *limit) {
            QImageReader::setAllocationLimit(previous);
            return refuse(tr("图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限")
                              .arg(pictureMiB(decoded))
                              .arg(effective));
        }
        image = reader.read();
        QImageReader::setAllocationLimit(previous);
    }
    if (image.isNull()) {
        qDebug().noquote() << "Picture not decoded:" << reader.errorString();
        return refuse(tr("图片文件不完整或已损坏"));
    }
    // Decoders that allocate without asking the limit are held to the same
    // rule once they are done.
    const qint64 held = decodedBytes(image.size(), std::max(image.depth(), 32));
    if (!allocationLimitMiB(held, available))
        return refuseMemory(image.size(), held, available);
    return image;
}

QImage PictureFileReader::refuseMemory(QSize size, qint64 decoded, qint64 available)
{
    return refuse(tr("图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(pictureMiB(decoded > std::numeric_limits<qint64>::max() / WorkingCopies
                                          ? std::numeric_limits<qint64>::max() - PictureMiB
                                          : decoded * WorkingCopies))
                      .arg(available / PictureMiB));
}
