#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>
#include <QSize>
#include <QtEndian>

#include <array>

// Small files that are wrong the way outside files go wrong: cut short,
// lying about their size, holding numbers no drawing means. Each is made in
// memory, in milliseconds, however large what it claims to be.
namespace BrokenFiles {

// Seeded, so that a failing case fails again.
inline QByteArray garbage(qsizetype size, quint32 seed = 111)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

inline QByteArray encoded(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG of one colour.
inline QByteArray plainPng(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(Qt::white);
    return encoded(image);
}

// A picture of noise: it barely compresses, so cutting it cuts its pixels.
inline QByteArray noisyPicture(QSize size, const char *format = "PNG", quint32 seed = 7)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | random.bounded(0x1000000u);
    }
    return encoded(image, format);
}

inline QByteArray noisyPng(QSize size)
{
    return noisyPicture(size);
}

inline quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (char b : bytes)
        c = table[(c ^ quint8(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// The PNG with its header chunk declaring another size, its checksum made
// right again: only the size is a lie.
inline QByteArray declaringSize(QByteArray png, QSize size)
{
    // Signature (8), chunk length (4), "IHDR" (4), width, height.
    qToBigEndian(quint32(size.width()), png.data() + 16);
    qToBigEndian(quint32(size.height()), png.data() + 20);
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A one-page PDF (as Illustrator's own files hold one) painting content.
// A whole GIF of one black pixel on a logical screen of `screen`: the
// decoder paints it on a canvas of the screen's size.
inline QByteArray gifOnScreen(QSize screen)
{
    QByteArray gif("GIF89a\0\0\0\0\x80\0\0\xff\xff\xff\0\0\0"
                   "\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3b",
                   35);
    gif[6] = char(screen.width() & 0xff);
    gif[7] = char(screen.width() >> 8 & 0xff);
    gif[8] = char(screen.height() & 0xff);
    gif[9] = char(screen.height() >> 8 & 0xff);
    return gif;
}

inline QByteArray pdfPage(const QByteArray &content, const QByteArray &streamKeys = {})
{
    return QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /MediaBox [0 0 200 100] /Contents 4 0 R>>\nendobj\n")
        + "4 0 obj\n<</Length " + QByteArray::number(content.size()) + streamKeys + ">>stream\n" + content
        + "\nendstream\nendobj\n%%EOF\n";
}

// A zlib stream as a Flate filter holds it.
inline QByteArray flate(const QByteArray &data)
{
    return qCompress(data, 9).mid(4);
}

// An SVG drawing a square inside `depth` nested groups.
inline QByteArray nestedSvg(int depth)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        + QByteArray("<g>").repeated(depth) + "<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\"/>"
        + QByteArray("</g>").repeated(depth) + "</svg>\n";
}

// An ASCII DXF drawing of the given entities.
inline QByteArray dxf(const QByteArray &entities)
{
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

inline QByteArray dxfCircle(const char *x, const char *y, const char *radius)
{
    return QByteArray("0\nCIRCLE\n8\n0\n10\n") + x + "\n20\n" + y + "\n30\n0\n40\n" + radius + "\n";
}

// An ASCII STL of one triangle per three corners given.
inline QByteArray stl(const QList<QByteArray> &corners)
{
    QByteArray text("solid broken\n");
    for (qsizetype i = 0; i + 2 < corners.size(); i += 3) {
        text += "facet normal 0 0 1\nouter loop\n";
        for (qsizetype k = i; k < i + 3; ++k)
            text += "vertex " + corners.at(k) + "\n";
        text += "endloop\nendfacet\n";
    }
    return text + "endsolid broken\n";
}

} // namespace BrokenFiles
