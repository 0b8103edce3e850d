// Times the resource library's thumbnails for a folder of generated files:
// a DXF drawing of 100,000 entities, a black-line SVG drawing of 20,000
// elements, a 20 MB Illustrator file (Flate-compressed path content and a
// raw image stream), an NC program and a photograph-sized PNG.

#include "GeneralWidget/ResLibrary/ImageLibModel.h"
#include "PeakMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Lays the entities on a grid 300 wide with a pitch of 3 units, cycling through line, arc and
// polyline by k % 3. For example k = 301 gives x = 3, y = 3 and an arc.
QByteArray dxf(int entities)
{
    QByteArray out = "0\nSECTION\n2\nENTITIES\n";
    for (int k = 0; k < entities; ++k) {
        const QByteArray x = QByteArray::number(k % 300 * 3);
        const QByteArray y = QByteArray::number(k / 300 * 3);
        switch (k % 3) {
        case 0:
            // The fraction is appended as text, which works because x and y are non-negative whole
            // numbers: "3" becomes "3.5".
            out += "0\nLINE\n8\n0\n10\n" + x + "\n20\n" + y + "\n11\n" + x + ".5\n21\n" + y + ".5\n";
            break;
        case 1:
            out += "0\nARC\n10\n" + x + "\n20\n" + y + "\n40\n1\n50\n30\n51\n300\n";
            break;
        default:
            // Flag 70 = 1 closes the outline, and the single bulge (42) bends only the first edge,
            // so the reader meets arcs inside polylines too.
            out += "0\nLWPOLYLINE\n70\n1\n10\n" + x + "\n20\n" + y + "\n42\n0.4\n10\n" + x + ".8\n20\n" + y
                   + "\n10\n" + x + "\n20\n" + y + ".8\n";
        }
    }
    return out + "0\nENDSEC\n0\nEOF\n";
}

// Alternates rectangles (even k) and closed paths with a relative curve (odd k), 150 to a row and
// 6 apart. At 20,000 elements the last row starts at y = 798, inside the 1000 x 1000 page.
QByteArray svg(int elements)
{
    QByteArray out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">\n"
                     "<g fill=\"none\" stroke=\"black\" transform=\"translate(5,5)\">\n";
    for (int k = 0; k < elements; ++k) {
        const QByteArray x = QByteArray::number(k % 150 * 6);
        const QByteArray y = QByteArray::number(k / 150 * 6);
        if (k % 2)
            out += "<path d=\"M" + x + ' ' + y + " l4 0 c1 1 1 3 0 4 z\"/>\n";
        else
            out += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"3\" height=\"2\"/>\n";
    }
    return out + "</g></svg>\n";
}

// The fixed seed makes the bytes the same on every run. The size asked for must leave room after
// the last compressed stream, which can overshoot the 60 % mark; otherwise the image's length
// would go negative.
QByteArray illustrator(qint64 bytes)
{
    QByteArray out = "%PDF-1.6\n%AI file made for the benchmark\n";
    QRandomGenerator random(7);
    int object = 1;
    // Path content until about 60 % of the size, in streams of 1 MB.
    while (out.size() < bytes * 6 / 10) {
        QByteArray content;
        content.reserve(1 << 20);
        while (content.size() < (1 << 20)) {
            const double x = random.bounded(10000) / 10.0;
            const double y = random.bounded(10000) / 10.0;
            content += QByteArray::number(x) + ' ' + QByteArray::number(y) + " m " + QByteArray::number(x + 3) + ' '
                       + QByteArray::number(y + 1) + " l " + QByteArray::number(x + 1) + ' '
                       + QByteArray::number(y + 4) + " l h S\n";
        }
        // qCompress puts a four-byte length before the zlib data; FlateDecode expects the zlib
        // data alone, hence mid(4).
        out += QByteArray::number(object++) + " 0 obj\n<< /Filter /FlateDecode >>\nstream\r\n"
               + qCompress(content, 6).mid(4) + "\r\nendstream\nendobj\n";
    }
    // The rest an image the reader does not understand.
    QByteArray image(bytes - out.size() - 100, '\0');
    // Noise rather than zeros, so the block has no regular content.
    for (char &c : image)
        c = char(random.bounded(256));
    out += QByteArray::number(object) + " 0 obj\n<< /Filter /DCTDecode >>\nstream\n" + image
           + "\nendstream\nendobj\n%%EOF\n";
    return out;
}

// A zigzag of 200 moves per row: k = 0, 1, 2 go to (0,0), (1,1), (2,0), and k = 200 starts again
// at X0 Y1.
QByteArray nc(int moves)
{
    QByteArray out = "G21\nG0 X0 Y0\n";
    for (int k = 0; k < moves; ++k)
        out += "G1 X" + QByteArray::number(k % 200) + " Y" + QByteArray::number(k / 200 + (k % 2)) + "\n";
    return out;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStringList files;
    // A file that can't be written is left out of the list; the count check below turns that into
    // a failure.
    auto add = [&](const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        if (write(path, bytes))
            files << path;
    };
    add(QStringLiteral("entities.dxf"), dxf(100000));
    add(QStringLiteral("elements.svg"), svg(20000));
    add(QStringLiteral("artwork.ai"), illustrator(20ll * 1000 * 1000));
    add(QStringLiteral("program.nc"), nc(50000));
    // One flat colour makes a small PNG, but decoding it still yields 12 million pixels, so its
    // time bears little relation to its file size.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(120, 160, 200));
    if (photo.save(dir.filePath(QStringLiteral("photo.png"))))
        files << dir.filePath(QStringLiteral("photo.png"));
    // Stops unless all five files exist, so totals from different runs cover the same set.
    if (files.size() != 5)
        return 1;

    ImageLibModel model;
    double total = 0;
    for (const QString &path : files) {
        // Started per file, after all the files are written, so generating them isn't timed.
        QElapsedTimer timer;
        timer.start();
        const QPixmap thumb = model.createThumbnail(path, ImageLibModel::thumbnailSize);
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        // A null pixmap would print as 0x0, which shows a file that gave no thumbnail.
        std::printf("thumbnails  %-14s %8.2f MB  %9.1f ms  %dx%d\n", qPrintable(QFileInfo(path).fileName()),
                    QFileInfo(path).size() / 1e6, ms, thumb.width(), thumb.height());
    }
    std::printf("thumbnails  %lld files  %9.1f ms in all  %8.1f ms per thumbnail  peak %.0f MB\n",
                qlonglong(files.size()), total, total / files.size(), peakMemoryMB());
    return 0;
}
