#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <zbar.h>

// Texts of the symbols of one kind that zbar finds in an image. Only the
// areas that link zbar include this header.
inline QStringList decodeWithZbar(const QImage &image, zbar::zbar_symbol_type_t symbology)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray pixels;
    pixels.reserve(grey.width() * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());

    // In C++ the C interface of zbar sits in its namespace.
    using namespace zbar;
    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, symbology, ZBAR_CFG_ENABLE, 1);
    zbar_image_t *frame = zbar_image_create();
    zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(frame, unsigned(grey.width()), unsigned(grey.height()));
    zbar_image_set_data(frame, pixels.constData(), unsigned(pixels.size()), nullptr);

    QStringList texts;
    if (zbar_scan_image(scanner, frame) > 0) {
        for (const zbar_symbol_t *symbol = zbar_image_first_symbol(frame); symbol;
             symbol = zbar_symbol_next(symbol))
            texts << QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
    }
    zbar_image_destroy(frame);
    zbar_image_scanner_destroy(scanner);
    return texts;
}
