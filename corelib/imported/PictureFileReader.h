#pragma once

#include "QuarvelGlobal.h"

#include <QCoreApplication>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Reads a picture file whole, or refuses it with the reason in the
// operator's language: every picture the canvas or the relief page takes
// comes through here, so a picture that cannot be held never becomes an
// empty object.
//
// Qt's image reader refuses anything above a fixed allocation limit (128 MB
// by default), which a photograph of a few tens of megapixels passes. The
// limit is set for each read from the picture's declared size instead, and
// the picture is refused when what it decodes to, kept several times over
// by the image shape, would not fit in the memory the system has free.
class QUARVEL_EXPORT PictureFileReader
{
    Q_DECLARE_TR_FUNCTIONS(PictureFileReader)

public:
    // The decoded picture is held about this many times over: as loaded,
    // as shown, and as processed for a mark.
    static constexpr int WorkingCopies = 3;
    // Deflate gives at most 1032 bytes for one: a PNG file cannot hold a
    // picture whose rows, at one bit a pixel, need more than this many
    // times its size.
    static constexpr qint64 DeflateRatio = 1032;

    // The image as decoded, or a null image with error() saying why.
    QImage read(const QString &path);
    // The same on a file's bytes.
    QImage readData(const QByteArray &bytes);
    QString error() const { return m_error; }

    // The bytes a picture of that size decodes to at that depth.
    static qint64 decodedBytes(QSize size, int bitsPerPixel);
    // The allocation limit, in whole MiB, a read of that many decoded bytes
    // needs; none when the working copies would not fit in `available`.
    static std::optional<int> allocationLimitMiB(qint64 decoded, qint64 available);
    // Whether a PNG file of fileBytes can hold rows of that size at all.
    static bool pngCanHold(QSize size, qint64 fileBytes);
    // The logical screen a GIF header declares; invalid for anything else.
    static QSize gifScreen(QByteArrayView header);
    // Whether a JPEG file's bytes end its image (no scan without its end).
    static bool jpegEnds(QByteArrayView bytes);

    // The memory the system has free for new work ("MemAvailable"); tests
    // replace the probe, an empty function restores it.
    static qint64 availableMemory();
    static void setAvailableMemoryProvider(std::function<qint64()> provider);

private:
    QImage refuse(const QString &reason);
    QImage refuseMemory(QSize size, qint64 decoded, qint64 available);
    QImage readDevice(QIODevice &device, qint64 deviceBytes, QByteArrayView whole);

    QString m_error;
};
