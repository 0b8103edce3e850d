/*
 * Encodes a text as a QR symbol and returns it as a square grayscale picture. The symbol is first
 * drawn at one pixel per module with its white margin, then enlarged by a whole factor and
 * centred, or shrunk when the square has fewer pixels than the symbol has modules.
 */
#include "PayQrCode.h"

#include <QPainter>
#include <QtDebug>

#include <qrencode.h>

QImage PayQrCode::render(const QString &text, int size)
{
    if (text.isEmpty() || size <= 0)
        return {};
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the smallest symbol that holds the text.
    QRcode *code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) {
        qWarning() << "QRcode_encodeString failed!";
        return {};
    }
    const int width = code->width;
    const int total = width + 2 * QuietZoneModules;

    QImage symbol(total, total, QImage::Format_Grayscale8);
    symbol.fill(255);
    for (int y = 0; y < width; ++y) {
        const unsigned char *row = code->data + y * width;
        // Rows are addressed through scanLine() because QImage pads each one to a multiple of four
        // bytes.
        uchar *line = symbol.scanLine(y + QuietZoneModules);
        for (int x = 0; x < width; ++x) {
            // Bit 0 alone says dark or light; the library keeps other flags in the higher bits.
            if (row[x] & 1)
                line[x + QuietZoneModules] = 0;
        }
    }
    QRcode_free(code);

    QImage out(size, size, QImage::Format_Grayscale8);
    out.fill(255);
    // A 29-module symbol has total 37; at size 200 the scale is 5, the picture 185 pixels wide and
    // the offset 7.
    const int scale = size / total;
    if (scale >= 1) {
        // Whole-pixel modules, centred; the rest of the square stays white.
        const QImage scaled = symbol.scaled(total * scale, total * scale, Qt::KeepAspectRatio,
                                            Qt::FastTransformation);
        const int offset = (size - scaled.width()) / 2;
        QPainter painter(&out);
        painter.drawImage(offset, offset, scaled);
    } else {
        // Too many modules for the square: squeeze rather than overflow.
        out = symbol.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    return out;
}
